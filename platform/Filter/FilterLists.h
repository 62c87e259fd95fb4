// The import and export filters of a filter manager, keyed by filter GUID,
// as the Options dialog lists them.
#pragma once

#include <map>

#include "Filter/FilterIds.h"
#include "Win32/Guid.h"

class WDrawFilterManager;

using FilterMap = std::map<GUID, FilterInfo>;

// The filter's GUID: the filter identifier in the first field of a fixed
// base, so each filter keeps the same GUID in every run.
GUID FLTGetFilterGuid(int filterId);

// The filters the manager can import (export) with; empty without a manager.
FilterMap FLTGetImportFilters(const WDrawFilterManager* manager);
FilterMap FLTGetExportFilters(const WDrawFilterManager* manager);
