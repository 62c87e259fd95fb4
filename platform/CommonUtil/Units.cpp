/*
 * Converts values between the units of one table and internal units, and writes them as text. A
 * conversion finds its row by id and multiplies or divides by the row's size, except that a
 * pixel's size is worked out from the resolution. The text functions use the same conversion, then
 * round and trim. Unknown ids give zero or an empty string, so callers that must tell these from
 * real results should ask UNITIsKnownUnit first.
 */
#include "CommonUtil/Units.h"

#include <cmath>
#include <string>

namespace {

struct UnitRow {
    int id;
    const wchar_t* name;
    const wchar_t* shortName;
    double internalUnits;  // per unit; 0 for pixels (by resolution)
    // Rows that leave this out are offered; false keeps a unit convertible but out of
    // UNITGetUnitArray.
    bool offered = true;
};

// The row order is the order in which callers receive the offered ids. It differs from the numeric
// order (meters, 9, come before miles, 8), so rows are found by id and not by index.
constexpr UnitRow kUnits[] = {
    {UNIT_INCHES, L"inches", L"in", kInternalUnitsPerInch},
    {UNIT_MILLIMETERS, L"millimeters", L"mm", kInternalUnitsPerMillimetre},
    {UNIT_PICAS, L"picas", L"pc", kInternalUnitsPerInch / 6.0},
    {UNIT_POINTS, L"points", L"pt", kInternalUnitsPerInch / kPointsPerInch},
    {UNIT_CENTIMETERS, L"centimeters", L"cm", kInternalUnitsPerCentimetre},
    {UNIT_PIXELS, L"pixels", L"px", 0.0},
    {UNIT_FEET, L"feet", L"ft", kInternalUnitsPerInch * 12.0},
    {UNIT_METERS, L"meters", L"m", kInternalUnitsPerMetre},
    {UNIT_MILES, L"miles", L"mi", kInternalUnitsPerInch * 63360.0, false},
    {UNIT_KILOMETERS, L"kilometers", L"km", kInternalUnitsPerKilometre, false},
    {UNIT_DEGREES, L"degrees", L"\u00b0", 1.0, false},
    {UNIT_CICEROS, L"ciceros", L"c", kInternalUnitsPerMillimetre * 4.5110778714, false},
    {UNIT_DIDOTS, L"didots", L"d", kInternalUnitsPerMillimetre * 0.3759231496, false},
    {UNIT_AGATES, L"agates", L"ag", kInternalUnitsPerInch / 14.0, false},
    {UNIT_YARDS, L"yards", L"yd", kInternalUnitsPerInch * 36.0, false},
};

const UnitRow* Find(int unit) {
    for (const UnitRow& row : kUnits)
        if (row.id == unit) return &row;
    return nullptr;
}

double UnitSize(const UnitRow& row, double resolution) {
    if (row.id != UNIT_PIXELS) return row.internalUnits;
    const int dpi = DpiFromResolution(resolution);
    // A resolution that gives no positive dpi counts as 300 dpi, which keeps the pixel size finite
    // and above zero.
    return kInternalUnitsPerInch / (dpi > 0 ? dpi : 300);
}

}  // namespace

std::vector<int> UNITGetUnitArray(int) {
    std::vector<int> ids;
    for (const UnitRow& row : kUnits)
        if (row.offered) ids.push_back(row.id);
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
    // The 0.0 stored for pixels never becomes the divisor, because UnitSize replaces it.
    return row ? value / UnitSize(*row, resolution) : 0.0;
}

namespace {
constexpr double kInchesPerKilometre = kInternalUnitsPerKilometre / kInternalUnitsPerInch;
}  // namespace

// For 96 dpi, 96 x 39370.0787 = 3779527.56 is kept as 3779528; DpiFromResolution divides that to
// about 96.00001 and rounds it back to 96.
double ResolutionFromDpi(int dpi) { return std::round(dpi * kInchesPerKilometre); }

int DpiFromResolution(double resolution) { return static_cast<int>(std::round(resolution / kInchesPerKilometre)); }

QvoString UNITConvToUnitAndStringEx(double value, int unit, double resolution, int precision, bool trim) {
    if (!Find(unit)) return QvoString();
    const int decimals = precision >= 0 && precision <= 10 ? precision : 0;
    const double scale = std::pow(10.0, decimals);
    const double scaled = UNITConvertBaseToUnit(unit, resolution, value) * scale;
    // The magnitude is rounded and the sign put back, so halves move away from zero: -2.25 with
    // one decimal scales to -22.5, becomes -23 and ends as -2.3.
    const double rounded = (scaled < 0 ? -std::floor(-scaled + 0.5) : std::floor(scaled + 0.5)) / scale;
    std::wstring text = QvoString::Format(L"%.*f", decimals, rounded).wstr();
    // The test for a point protects whole numbers: "100" stays as it is, while "2.50" becomes
    // "2.5" and "2.00" becomes "2." and then "2".
    if (trim && text.find(L'.') != std::wstring::npos) {
        while (text.back() == L'0') text.pop_back();
        if (text.back() == L'.') text.pop_back();
    }
    // A small negative value can round to zero and keep its sign: -0.004 with two decimals prints
    // as "-0.00", which becomes "0.00" here, or "0" after trimming.
    if (text.find_first_not_of(L"-0.") == std::wstring::npos && text[0] == L'-') text.erase(0, 1);
    return QvoString(text);
}

QvoString UNITConvToUnitAndString(double value, int unit, double resolution, int precision) {
    return UNITConvToUnitAndStringEx(value, unit, resolution, precision, true);
}
