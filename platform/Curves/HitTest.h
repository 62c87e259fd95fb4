// What a point hits on a drawn path: its Outline when the outline lies
// within halfWidth + tolerance (half the stroke's width plus the pointer's
// grace), otherwise its Inside when the path is filled and contains the
// point under the fill rule, otherwise None.
#pragma once

#include "Curves/Containment.h"
#include "Curves/Path.h"

namespace Curves {

enum class HitKind { None, Inside, Outline };

struct HitOptions {
    FillRule fillRule = FillRule::NonZero;
    bool filled = true;
    double halfWidth = 0;
    double tolerance = 0;
};

HitKind HitTest(const Path& path, Math::Point p, const HitOptions& options);

}  // namespace Curves
