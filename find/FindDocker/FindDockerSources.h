// The data sources of the find docker and its pages.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "find/FindDocker/FindAndReplaceDockerDS.h"
#include "find/FindDocker/FindAndReplaceTextDS.h"
#include "find/FindDocker/FindFillStyleDS.h"
#include "find/FindDocker/FindObjectsDockerDS.h"
