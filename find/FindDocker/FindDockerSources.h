// The data sources of the find docker and its pages.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "find/FindDocker/FindAndReplaceDockerDS.h"
#include "find/FindDocker/FindFillStyleDS.h"
#include "find/FindDocker/FindObjectsDockerDS.h"

// Filled as its page is built.
class FindAndReplaceTextDS : public DataSource<FindAndReplaceTextDS> {};
