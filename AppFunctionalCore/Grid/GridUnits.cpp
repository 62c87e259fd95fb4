/*
 * Turns a unit number into its length in internal units. Most numbers are looked up in a fixed
 * table, while unit 6 is worked out from the document. The plain lookup gives nothing for a number
 * it doesn't know; the grid's lookup builds on it and falls back to the inch.
 */
#include "AppFunctionalCore/Grid/GridUnits.h"

namespace QZGrid {

namespace {
struct UnitSize {
    int unit;
    double internalUnits;
};

// The pica, the point and the mile are the grid table's own values (the
// mile's is ten times 63360 inches), kept as the engine has them.
constexpr UnitSize kUnitSizes[] = {
    {1, kInternalUnitsPerInch},
    {2, kInternalUnitsPerMillimetre},
    {3, 42333.0},
    {4, 3528.0},
    {5, kInternalUnitsPerCentimetre},
    {7, kInternalUnitsPerInch * 12},
    {8, 160934400000.0},
    {9, kInternalUnitsPerMetre},
    {10, kInternalUnitsPerKilometre},
    {12, 45110.778714},
    {13, 3759.231496},
    {16, kInternalUnitsPerInch * 36},
    {37, 2500.0},
    {38, 2500.0},
};

constexpr int kScaledInchUnit = 6;
constexpr int kErrorUnknownUnit = 5002;
}  // namespace

std::optional<double> InternalUnitsPerUnit(int unit, const IGridDocument& document) {
    // Unit 6 has no row in the table because its size follows the document's current unit scale,
    // so it is computed anew on each call.
    if (unit == kScaledInchUnit)
        return kInternalUnitsPerInch * document.ConvertUnitToUnit(1.0, 1, kScaledInchUnit, document.GetUnitScale());
    for (const UnitSize& size : kUnitSizes)
        if (size.unit == unit) return size.internalUnits;
    return std::nullopt;
}

double GridUnitSize(int unit, const IGridDocument& document) {
    if (unit == 0) unit = 1;
    if (auto size = InternalUnitsPerUnit(unit, document)) return *size;
    if (document.IsValidCustomUnit(unit)) {
        // One mapping step is followed: a custom unit that maps to another custom unit ends in the
        // error below.
        if (auto size = InternalUnitsPerUnit(document.CustomUnitMappedUsing(unit), document)) return *size;
    }
    document.ReportInternalError(kErrorUnknownUnit, "Grid", 250);
    return kInternalUnitsPerInch;
}

}  // namespace QZGrid
