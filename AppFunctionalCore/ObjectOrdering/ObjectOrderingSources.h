// The data sources of object ordering and of the duplicate offset.
#pragma once

#include "AppFunctionalCore/ObjectOrdering/DupOffsetDataSource.h"
#include "AppFunctionalCore/ObjectOrdering/ObjectOrderingDataSource.h"
