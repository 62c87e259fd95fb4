/*
 * Builds GUID-keyed maps of the filters in the engine's table, one for import and one for export.
 */
#include "Filter/FilterLists.h"

#include "Filter/WDrawFilterManager.h"

namespace {
// {00000000-f17e-4c7a-9d1b-0a1f5e1d0000} with the identifier in Data1.
constexpr GUID kFilterGuidBase{0, 0xF17E, 0x4C7A, {0x9D, 0x1B, 0x0A, 0x1F, 0x5E, 0x1D, 0x00, 0x00}};

// The manager is tested for null and not otherwise consulted.
FilterMap Collect(const WDrawFilterManager* manager, bool forExport) {
    FilterMap filters;
    if (!manager) return filters;
    for (const FilterInfo& info : FLTGetFilters())
        if (forExport ? info.canExport : info.canImport) filters.emplace(FLTGetFilterGuid(info.id), info);
    return filters;
}
}  // namespace

GUID FLTGetFilterGuid(int filterId) {
    // The identifier replaces Data1: PNG, 802 or 0x322, gives a GUID starting 00000322.
    GUID id = kFilterGuidBase;
    id.Data1 = static_cast<decltype(id.Data1)>(filterId);
    return id;
}

FilterMap FLTGetImportFilters(const WDrawFilterManager* manager) { return Collect(manager, false); }
FilterMap FLTGetExportFilters(const WDrawFilterManager* manager) { return Collect(manager, true); }
