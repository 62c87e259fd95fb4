#include "AppFunctionalCore/Grid/GridUnits.h"

namespace QZGrid {

namespace {
struct UnitSize {
    int unit;
    double internalUnits;
};

constexpr UnitSize kUnitSizes[] = {
    {1, 254000.0},         {2, 10000.0},      {3, 42333.0},          {4, 3528.0},
    {5, 100000.0},         {7, 3048000.0},    {8, 160934400000.0},   {9, 10000000.0},
    {10, 10000000000.0},   {12, 45110.778714}, {13, 3759.231496},    {16, 9144000.0},
    {37, 2500.0},          {38, 2500.0},
};

constexpr int kScaledInchUnit = 6;
constexpr int kErrorUnknownUnit = 5002;
}  // namespace

std::optional<double> InternalUnitsPerUnit(int unit, const IGridDocument& document) {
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
        if (auto size = InternalUnitsPerUnit(document.CustomUnitMappedUsing(unit), document)) return *size;
    }
    document.ReportInternalError(kErrorUnknownUnit, "Grid", 250);
    return kInternalUnitsPerInch;
}

}  // namespace QZGrid
