// Paths of common shapes, all closed except open arcs, running in the
// positive angle direction (from +x towards +y: counter-clockwise when y
// grows upwards) unless asked otherwise.
//
// Rectangle: rounded corners are quarter circles, each one cubic with arms
// of kKappa * radius. Negative radii count as 0; when two radii on one side
// add up to more than the side, every radius shrinks by the same factor.
// Starts at the left-bottom corner's end on the bottom edge.
//
// Arc: angles in radians, parametric on the ellipse (the point at angle a
// is center + (rx*cos a, ry*sin a)), swept from startAngle to endAngle in the
// given direction; equal angles (modulo a full turn) sweep a full turn,
// angles that are not finite give an empty path. Each cubic covers at most a
// quarter turn. An Open arc is just the curve, a Chord arc is closed by the
// line between its ends, a Pie runs from the centre out to the start, along
// the arc and back.
#pragma once

#include "Curves/Path.h"
#include "Math/Rect.h"

namespace Curves {

// Arm length, over the radius, of the cubic closest to a quarter circle.
inline constexpr double kKappa = 0.5522847498;

struct CornerRadii {
    double leftBottom = 0;
    double rightBottom = 0;
    double rightTop = 0;
    double leftTop = 0;
};

enum class ArcDirection { Positive, Negative };
enum class ArcClosure { Open, Chord, Pie };

// An empty rectangle gives an empty path.
Path Rectangle(const Math::Rect& rect, const CornerRadii& radii = {});
Path Ellipse(Math::Point center, double rx, double ry);
Path Arc(Math::Point center, double rx, double ry, double startAngle, double endAngle, ArcDirection direction,
         ArcClosure closure);

}  // namespace Curves
