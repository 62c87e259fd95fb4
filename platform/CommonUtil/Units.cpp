#include "CommonUtil/Units.h"

#include <cmath>

namespace {

struct UnitRow {
    int id;
    const wchar_t* name;
    const wchar_t* shortName;
    double internalUnits;  // per unit; 0 for pixels (by resolution)
};

constexpr UnitRow kUnits[] = {
    {UNIT_INCHES, L"inches", L"in", kInternalUnitsPerInch},
    {UNIT_MILLIMETERS, L"millimeters", L"mm", kInternalUnitsPerMillimetre},
    {UNIT_PICAS, L"picas", L"pc", kInternalUnitsPerInch / 6.0},
    {UNIT_POINTS, L"points", L"pt", kInternalUnitsPerInch / kPointsPerInch},
    {UNIT_CENTIMETERS, L"centimeters", L"cm", kInternalUnitsPerCentimetre},
    {UNIT_PIXELS, L"pixels", L"px", 0.0},
    {UNIT_FEET, L"feet", L"ft", kInternalUnitsPerInch * 12.0},
    {UNIT_METERS, L"meters", L"m", kInternalUnitsPerMetre},
};

const UnitRow* Find(int unit) {
    for (const UnitRow& row : kUnits)
        if (row.id == unit) return &row;
    return nullptr;
}

double UnitSize(const UnitRow& row, double resolution) {
    if (row.id != UNIT_PIXELS) return row.internalUnits;
    const int dpi = DpiFromResolution(resolution);
    return kInternalUnitsPerInch / (dpi > 0 ? dpi : 300);
}

}  // namespace

std::vector<int> UNITGetUnitArray(int) {
    std::vector<int> ids;
    for (const UnitRow& row : kUnits) ids.push_back(row.id);
    ids.push_back(-1);
    return ids;
}

QvoString UNITGetUnitAsString(int unit, int form) {
    const UnitRow* row = Find(unit);
    if (!row) return QvoString();
    return form == 4 ? QvoString(row->name) : QvoString(row->shortName);
}

bool UNITIsKnownUnit(int unit) { return Find(unit) != nullptr; }

double UNITConvertUnitToBase(int unit, double resolution, double value) {
    const UnitRow* row = Find(unit);
    return row ? value * UnitSize(*row, resolution) : 0.0;
}

double UNITConvertBaseToUnit(int unit, double resolution, double value) {
    const UnitRow* row = Find(unit);
    return row ? value / UnitSize(*row, resolution) : 0.0;
}

namespace {
constexpr double kInchesPerKilometre = kInternalUnitsPerKilometre / kInternalUnitsPerInch;
}  // namespace

double ResolutionFromDpi(int dpi) { return std::round(dpi * kInchesPerKilometre); }

int DpiFromResolution(double resolution) { return static_cast<int>(std::round(resolution / kInchesPerKilometre)); }
