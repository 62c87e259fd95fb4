/*
 * Chooses where a ruler's ticks fall, how tall they are and what their labels say.
 * RulerSubdivisionBase gives a unit's counting base, from which ChooseMajorStep, by way of
 * NiceStep, picks a major step for the current scale. RulerMajorRange then turns the visible
 * values into tick indices, and RulerLabelText writes the label of an index from the same step. A
 * failed choice is reported as an empty result, with step 0 or last below first, so callers test
 * for that before drawing.
 */
#include "Framework/Frames/RulerTicks.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cwchar>

#include "Framework/Frames/RulerUnits.h"

namespace Framework {

int RulerSubdivisionBase(int unit) {
    // Custom units may map on custom units; a cycle must not hang the ruler.
    for (int hops = 0; hops < 16 && RulerUnits::IsValidCustomUnit(unit); ++hops) unit = RulerUnits::CustomUnitMappedUsing(unit);
    switch (unit) {
        case RulerUnits::kInch:
        case RulerUnits::kMile:
            return 8;
        case RulerUnits::kPica:
        case RulerUnits::kPoint:
        case RulerUnits::kFoot:
        case RulerUnits::kCicero:
        case RulerUnits::kDidot:
        case RulerUnits::kYard:
            return 6;
        // Also reached by a custom unit that is still custom after 16 hops.
        default:
            return 10;
    }
}

namespace {

// The next larger divisor of base, ending at base itself: 1, 2, 4, 8 for base 8 and 1, 2, 5, 10
// for base 10.
int NextDivisor(int base, int above) {
    for (int d = above + 1; d < base; ++d)
        if (base % d == 0) return d;
    return base;
}

// base^|exponent| as an int; -1 when it does not fit.
long long IntPower(int base, int exponent) {
    long long value = 1;
    for (int i = 0; i < std::abs(exponent); ++i) {
        value *= base;
        // Checked after each factor, so the product of two int-sized values cannot overflow the
        // long long. 10^9 fits, 10^10 gives -1.
        if (value > INT_MAX) return -1;
    }
    return value;
}

}  // namespace

// Finds the power of the base at or just below the target, then raises the multiplier through the
// base's divisors until the step covers it. Base 8 with target 0.3 starts at 1/8 and stops at
// multiplier 4, a step of 0.5.
RulerStep NiceStep(int base, double target) {
    RulerStep result;
    // Written as !(target > 0) so that NaN is turned away too.
    if (base < 2 || !(target > 0) || !std::isfinite(target)) return result;
    const double b = base;
    int e = 0;
    if (target >= 1) {
        while (std::pow(b, e + 1) <= target) ++e;
    } else {
        e = -1;
        while (std::pow(b, e) >= target) --e;
    }
    int m = 1;
    while (m < base && target > m * std::pow(b, e)) m = NextDivisor(base, m);
    // No smaller divisor was enough, so the step is the next power: base 8 with target 5 passes 4
    // and becomes 1 x 8^1.
    if (m >= base) m = 1, ++e;
    const long long power = IntPower(base, e);
    if (power < 0) return result;
    result.base = base;
    result.exponent = e;
    result.multiplier = m;
    result.basePower = static_cast<int>(power);
    result.step = std::pow(b, e) * m;
    return result;
}

RulerMajorStep ChooseMajorStep(int unit, double resolution, double scale, int base) {
    RulerMajorStep major;
    if (!(scale >= 1e-8) || !std::isfinite(scale)) return major;
    // The length in the ruler's unit that takes up 50 screen pixels at this scale.
    const double target = RulerUnits::ConvertUnitToUnit(unit, RulerUnits::kPixel, resolution, 50.0 / scale);
    RulerStep step = NiceStep(base, target);
    if (step.step <= 0) return major;
    int subdivisions = base;
    // Pixels are not divided: a step of 5 gets 5 subdivisions of one pixel each, and a step below
    // 1 is raised to 1 with no minor ticks.
    if (unit == RulerUnits::kPixel && step.step < 10) {
        double s = step.step;
        if (s < 1) {
            s = 1;
            subdivisions = 1;
        } else {
            subdivisions = static_cast<int>(std::lround(s));
        }
        step = NiceStep(10, s);
        if (step.step <= 0) return major;
    }
    double pixels = RulerUnits::ConvertUnitToUnit(RulerUnits::kPixel, unit, resolution, scale * step.step);
    // A zero or endless distance would never leave the doubling below.
    if (!(pixels > 0) || !std::isfinite(pixels)) return major;
    const int n = std::max(1, subdivisions);
    // 50 pixels in 20 subdivisions are 2.5 apart; one doubling makes them 5. Step and multiplier
    // double together because the labels compute fractions from the multiplier and decimals from
    // the step.
    while (pixels / n < 5.0) {
        pixels *= 2, step.step *= 2;
        if (step.multiplier > INT_MAX / 2) return major;
        step.multiplier *= 2;
    }
    major.step = step;
    major.subdivisions = subdivisions;
    major.pixels = pixels;
    major.minorInternal = RulerUnits::ConvertUnitToBase(unit, resolution, step.step / n);
    return major;
}

const std::vector<int>& MinorTickPattern(int n) {
    static const std::vector<int> none;
    static const std::vector<std::vector<int>> patterns = [] {
        // Indexed by subdivision count; entry n holds n - 1 heights, and entries 0 and 1 stay
        // empty.
        std::vector<std::vector<int>> p(21);
        p[2] = {8};
        p[3] = {8, 8};
        p[4] = {5, 8, 5};
        p[5] = {8, 8, 8, 8};
        p[6] = {3, 5, 8, 5, 3};
        p[7] = std::vector<int>(6, 8);
        p[8] = {3, 5, 3, 8, 3, 5, 3};
        p[9] = {5, 5, 8, 5, 5, 8, 5, 5};
        p[10] = {5, 5, 5, 5, 8, 5, 5, 5, 5};
        for (int odd : {11, 13, 17, 19}) p[odd] = std::vector<int>(odd - 1, 8);
        p[12] = {2, 3, 2, 5, 2, 8, 2, 5, 2, 3, 2};
        p[14] = {5, 5, 5, 5, 5, 5, 8, 5, 5, 5, 5, 5, 5};
        p[15] = {5, 5, 5, 5, 8, 5, 5, 5, 5, 8, 5, 5, 5, 5};
        p[16] = {2, 3, 2, 5, 2, 3, 2, 8, 2, 3, 2, 5, 2, 3, 2};
        for (int i = 1; i < 18; ++i) p[18].push_back(i % 3 == 0 ? 8 : 5);
        for (int i = 1; i < 20; ++i) p[20].push_back(i % 5 == 0 ? 8 : 5);
        return p;
    }();
    if (n < 2) return none;
    if (n > 20) return patterns[10];
    return patterns[n];
}

int MinorTickHeight(int n, int index, int majorLength) {
    const std::vector<int>& pattern = MinorTickPattern(n);
    if (pattern.empty()) return 0;
    // Above 20 subdivisions the pattern of 10 repeats.
    const int slot = (index - 1) % static_cast<int>(pattern.size() + 1);
    if (slot < 0 || slot >= static_cast<int>(pattern.size())) return majorLength * 8 / 16;
    return pattern[slot] * majorLength / 16;
}

QvoString RulerLabelText(RulerStep& step, long k, int subdivisions, int fractionMode, const QvoString& separator) {
    wchar_t buffer[19];
    const double value = std::fabs(static_cast<double>(k) * step.step);
    std::swprintf(buffer, 19, L"% .6g", value);
    QvoString text(buffer);
    const size_t dot = text.Find(L'.');
    // No decimal point means a number that is already finished, so the fraction code is skipped.
    if (dot == QvoString::npos) return text;
    if (fractionMode == 0 || (fractionMode == 2 && subdivisions == 10)) {
        return text.Left(dot) + separator + text.Mid(dot + 1);
    }
    const long long magnitude = std::llabs(static_cast<long long>(k));
    // A whole step gets here when six digits were too few: 1234567 came out as 1.23457e+06 and is
    // now written in full.
    if (step.exponent >= 0) {
        std::swprintf(buffer, 19, L" %lld ", magnitude * step.multiplier * step.basePower);
        return QvoString(buffer);
    }
    // Tick 3 of a step of 4/8 is 12/8: whole 1, remainder 4, reduced to 1/2 and written as 1 1/2.
    const long long numerator = magnitude * step.multiplier;
    long long denominator = step.basePower;
    if (denominator <= 0) return text;
    const long long whole = numerator / denominator;
    long long remainder = numerator % denominator;
    if (remainder >= 2) {
        // Counting down makes the first common divisor found the greatest, so one division is
        // enough.
        for (long long d = remainder; d >= 2; --d) {
            if (remainder % d == 0 && denominator % d == 0) {
                remainder /= d, denominator /= d;
                break;
            }
        }
    }
    if (whole == 0) {
        std::swprintf(buffer, 19, L" %lld/%lld ", remainder, denominator);
    } else {
        std::swprintf(buffer, 19, L" %lld  %lld/%lld ", whole, remainder, denominator);
        // Set here but not cleared, so the flag tells whether any label made with this step was a
        // mixed number.
        step.mixedFraction = 1;
    }
    return QvoString(buffer);
}

int RulerLabelInterval(int spacing, int labelWidth) {
    if (spacing >= labelWidth) return 1;
    // Tested before the division below; callers must take 0 as no labels and not count by it.
    if (spacing <= 0) return 0;
    // Division rounded up: a label 120 wide at spacing 50 gives 169 / 50 = 3.
    return (labelWidth + spacing - 1) / spacing;
}

RulerTickRange RulerMajorRange(double startValue, double endValue, double step) {
    RulerTickRange range;
    if (!(step > 0)) return range;
    // The ends may come in either order. Values 3 to 47 with step 10 give indices 0 to 6, which
    // reach past both ends so that partly visible steps are covered.
    const double first = std::floor(std::min(startValue, endValue) / step);
    const double last = std::ceil(std::max(startValue, endValue) / step) + 1;
    // A view so large that the indices do not fit shows no ticks.
    if (!std::isfinite(first) || !std::isfinite(last) || std::fabs(first) > 1e15 || std::fabs(last) > 1e15) return range;
    range.first = static_cast<long>(first);
    range.last = static_cast<long>(last);
    return range;
}

}  // namespace Framework
