// The data sources of pages, page layout and the paper-type history.
#pragma once

#include "datasources/PageData/PageDataSource.h"
#include "datasources/PageData/PageLayoutSource.h"
#include "datasources/PageData/PaperTypeSource.h"
