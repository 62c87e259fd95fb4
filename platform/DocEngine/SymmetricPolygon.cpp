/*
 * Turns the settings of a regular polygon, star or complex star into the points of a preview
 * outline. The complexity limit is worked out from the sides first, because Outline clamps against
 * the stored limit. Outline starts at the top corner and returns nothing for fewer than three
 * sides or an empty rectangle.
 */
#include "DocEngine/SymmetricPolygon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

// Seven sides give 6 / 2 - 1 = 2, hence a widest step of 3, below 3.5.
std::int32_t SYMPGetMaxUserComplexity(std::int32_t sides) { return std::max<std::int32_t>(1, (sides - 1) / 2 - 1); }

void SYMPGetMaxUserComplexity(SYMPOLY_PROP_DATA& data) { data.maxComplexity = SYMPGetMaxUserComplexity(data.sides); }

SYMPOLY_PROP_DATA SYMPGetPropData() {
    SYMPOLY_PROP_DATA data;
    data.sides = 5;
    data.sharpness = 53;
    data.complexity = 1;
    SYMPGetMaxUserComplexity(data);
    return data;
}

std::vector<POINT> WSampleSympoly::Outline(const RECT& rect) const {
    std::vector<POINT> points;
    const int sides = m_data.sides;
    if (sides < 3 || rect.right <= rect.left || rect.bottom <= rect.top) return points;
    const double cx = (rect.left + rect.right) / 2.0, cy = (rect.top + rect.bottom) / 2.0;
    const double radius = std::min(rect.right - rect.left, rect.bottom - rect.top) / 2.0;
    auto at = [&](double turn, double r) {
        const double angle = 2 * std::numbers::pi * turn - std::numbers::pi / 2;  // first corner on top
        return POINT{static_cast<LONG>(std::lround(cx + r * std::cos(angle))),
                     static_cast<LONG>(std::lround(cy + r * std::sin(angle)))};
    };
    if (m_kind == Star) {
        // Sharpness 100 still leaves a tenth of the radius; 53 leaves 0.523 of it.
        const double inner = radius * (1.0 - std::clamp(m_data.sharpness, 0, 100) / 100.0 * 0.9);
        for (int i = 0; i < 2 * sides; ++i) points.push_back(at(i / (2.0 * sides), i % 2 ? inner : radius));
    } else {
        const int step = m_kind == ComplexStar ? std::clamp(m_data.complexity, 1, m_data.maxComplexity) + 1 : 1;
        for (int i = 0; i < sides; ++i) points.push_back(at(static_cast<double>(i * step % sides) / sides, radius));
    }
    points.push_back(points.front());
    return points;
}
