/*
 * Converts lengths between measuring units by way of internal units. A table gives the built-in
 * units their sizes, and only the pixel's size is computed, from the resolution passed in. A size
 * of 0 stands for unknown, and the converters answer 0 for it instead of dividing. Custom units
 * sit in a separate map behind a mutex and take no part in the conversions, so a custom number
 * converts to 0 until it is replaced by the unit it is mapped on.
 */
#include "Framework/Frames/RulerUnits.h"

#include <clocale>
#include <map>
#include <mutex>

#include "Math/Units.h"

namespace Framework::RulerUnits {

namespace {

struct UnitInfo {
    int unit;
    double internal;  // internal units per unit; 0 for the pixel
    const wchar_t* name;
};

// The mile is the engine's own value (ten times 63360 inches).
constexpr UnitInfo kUnits[] = {
    {kInch, kInternalUnitsPerInch, L"in"},
    {kMillimetre, kInternalUnitsPerMillimetre, L"mm"},
    {kPica, kInternalUnitsPerInch / 6.0, L"pc"},
    {kPoint, kInternalUnitsPerInch / kPointsPerInch, L"pt"},
    {kCentimetre, kInternalUnitsPerCentimetre, L"cm"},
    {kPixel, 0.0, L"px"},
    {kFoot, kInternalUnitsPerInch * 12.0, L"ft"},
    {kMile, 160934400000.0, L"mi"},
    {kMetre, kInternalUnitsPerMetre, L"m"},
    {kKilometre, kInternalUnitsPerKilometre, L"km"},
    {kCicero, 45110.778714, L"c"},
    {kDidot, 3759.231496, L"dd"},
    {kAgate, kInternalUnitsPerInch / 14.0, L"ag"},
    {kYard, kInternalUnitsPerInch * 36.0, L"yd"},
};

const UnitInfo* Find(int unit) {
    for (const UnitInfo& info : kUnits)
        if (info.unit == unit) return &info;
    return nullptr;
}

// A function-local static is built at first use, so the lock and the map work even when called
// during another file's static initialisation.
std::mutex& CustomLock() {
    static std::mutex lock;
    return lock;
}
std::map<int, int>& CustomUnits() {
    static std::map<int, int> units;
    return units;
}

}  // namespace

double InternalPerUnit(int unit, double resolution) {
    const UnitInfo* info = Find(unit);
    if (!info) return 0.0;
    // Only the pixel depends on the resolution: at 1000 pixels per kilometre it is a thousandth of
    // a kilometre's internal units.
    if (unit != kPixel) return info->internal;
    return resolution > 0 ? kInternalUnitsPerKilometre / resolution : 0.0;
}

double ConvertUnitToUnit(int to, int from, double resolution, double value) {
    const double fromSize = InternalPerUnit(from, resolution), toSize = InternalPerUnit(to, resolution);
    if (fromSize <= 0 || toSize <= 0) return 0.0;
    // One foot to inches: 1 * (12 inches' size) / (1 inch's size) = 12.
    return value * fromSize / toSize;
}

double ConvertUnitToBase(int unit, double resolution, double value) { return value * InternalPerUnit(unit, resolution); }

double ConvertBaseToUnit(int unit, double resolution, double internal) {
    const double size = InternalPerUnit(unit, resolution);
    return size > 0 ? internal / size : 0.0;
}

bool IsValidCustomUnit(int unit) {
    std::lock_guard<std::mutex> hold(CustomLock());
    return CustomUnits().count(unit) != 0;
}

int CustomUnitMappedUsing(int unit) {
    std::lock_guard<std::mutex> hold(CustomLock());
    auto found = CustomUnits().find(unit);
    // 0 can only mean "not registered", because SetCustomUnit erases on 0 and so never stores it.
    return found == CustomUnits().end() ? 0 : found->second;
}

bool SetCustomUnit(int unit, int mappedOn) {
    // The table is constant, so this check needs no lock.
    if (Find(unit)) return false;
    std::lock_guard<std::mutex> hold(CustomLock());
    if (mappedOn == 0)
        CustomUnits().erase(unit);
    else
        CustomUnits()[unit] = mappedOn;
    return true;
}

QvoString UnitAsString(int unit) {
    const UnitInfo* info = Find(unit);
    return info ? QvoString(info->name) : QvoString();
}

QvoString SeparatorString() {
    const std::lconv* conv = std::localeconv();
    const char* point = conv && conv->decimal_point && *conv->decimal_point ? conv->decimal_point : ".";
    return QvoString::FromUtf8(point);
}

}  // namespace Framework::RulerUnits
