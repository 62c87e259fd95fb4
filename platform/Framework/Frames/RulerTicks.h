// The choice of a ruler's ticks and labels for a zoom, unit and scale: a
// major step of a small divisor of the unit's counting base times a power of
// that base, its subdivisions, the minor tick heights and the label texts.
#pragma once

#include <vector>

#include "Strings/QvoString.h"

namespace Framework {

struct RulerStep {
    int base = 0;
    int exponent = 0;
    int multiplier = 0;
    int basePower = 0;  // base to the power of |exponent|
    double step = 0;    // base^exponent x multiplier
    int mixedFraction = 0;
};

// The counting base of a unit: 8 for inch and mile, 10 for the metric units
// and pixels, 6 for pica, point, foot, cicero, didot and yard; a custom unit
// takes the base of the unit it is mapped on; anything else 10.
int RulerSubdivisionBase(int unit);

// The smallest step of the form divisor x base^e that covers the target;
// an empty step (step 0) for a base below 2 or a target that is not a
// positive finite number, or whose power does not fit.
RulerStep NiceStep(int base, double target);

struct RulerMajorStep {
    RulerStep step;        // step.step == 0: no ticks on this axis
    int subdivisions = 0;  // minor spaces per major step
    double pixels = 0;     // one major step on screen
    double minorInternal = 0;  // one minor step in internal units
    bool IsValid() const { return step.step > 0 && pixels > 0; }
};

// The major step of an axis: 50 pixels cover the target length, minor ticks
// stay at least 5 pixels apart. Nothing is chosen for a scale below 1e-8 or
// a resolution that makes the step 0 or infinite on screen.
RulerMajorStep ChooseMajorStep(int unit, double resolution, double scale, int base);

// Heights of the minor ticks 1 to n-1 in sixteenths of the major tick.
const std::vector<int>& MinorTickPattern(int subdivisions);
int MinorTickHeight(int subdivisions, int index, int majorLength);

// The label of major tick k (no sign). `fractionMode`: 0 decimal, 1
// fractions, 2 fractions unless there are 10 subdivisions. Sets the step's
// mixed-fraction flag for a mixed number.
QvoString RulerLabelText(RulerStep& step, long k, int subdivisions, int fractionMode, const QvoString& separator);

// Every N-th major tick is labelled, N the smallest with N x spacing >= width;
// spacing is one major step in pixels less the gap between labels. 0 when no
// count fits (no room for labels at all).
int RulerLabelInterval(int spacing, int labelWidth);

// The range of major indices for the values at the two ends of a ruler.
struct RulerTickRange {
    long first = 0, last = -1;
};
RulerTickRange RulerMajorRange(double startValue, double endValue, double step);

}  // namespace Framework
