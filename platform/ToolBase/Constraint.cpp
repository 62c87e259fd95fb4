/*
 * Turns a dragged point around its origin to the nearest allowed angle.
 */
#include "ToolBase/Constraint.h"

#include <cmath>
#include <numbers>

ConstraintSnowFlake::ConstraintSnowFlake(QvoString entryId, double stepDegrees)
    : m_entryId(std::move(entryId)),
      m_stepDegrees(stepDegrees > 0 && std::isfinite(stepDegrees) ? stepDegrees : kDefaultStepDegrees) {}

void ConstraintSnowFlake::Apply(const Math::Point& origin, Math::Point& point) {
    if (!m_on) return;
    const Math::Point drag = point - origin;
    const double length = Math::Length(drag);
    if (!(length > 0) || !std::isfinite(length)) return;
    const double step = m_stepDegrees * std::numbers::pi / 180.0;
    // With a step of 15 degrees, a drag at 50 degrees is 3.33 steps, which rounds to 3 and gives
    // 45 degrees.
    const double angle = std::round(std::atan2(drag.y, drag.x) / step) * step;
    point = origin + Math::Point{length * std::cos(angle), length * std::sin(angle)};
}
