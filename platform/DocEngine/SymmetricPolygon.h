// Symmetric polygons as the polygon tool describes them: regular polygons,
// stars (points with a sharpness) and complex stars (every k-th corner
// joined, k - 1 being the complexity); and a sample of one for previews.
#pragma once

#include <cstdint>
#include <vector>

#include "Win32/Types.h"

struct SYMPOLY_PROP_DATA {
    std::int32_t sides = 0;
    std::int32_t complexity = 0;     // complex stars
    std::int32_t maxComplexity = 1;  // the largest complexity the sides allow
    std::int32_t sharpness = 0;      // stars: percent
};

// The largest complexity `sides` corners allow: a complex star joins every
// k-th corner for 2 <= k < sides / 2; never below 1.
std::int32_t SYMPGetMaxUserComplexity(std::int32_t sides);
// Fills in the sample's maximum complexity from its sides.
void SYMPGetMaxUserComplexity(SYMPOLY_PROP_DATA& data);
// The polygon tool's current settings: sides, star sharpness, complexity.
SYMPOLY_PROP_DATA SYMPGetPropData();

// A sample shape drawn into a rectangle: the corners of its outline, in
// drawing order, centred in the rectangle and touching its shorter side.
class WSampleSympoly {
public:
    enum Kind { Polygon, Star, ComplexStar };
    WSampleSympoly(Kind kind, const SYMPOLY_PROP_DATA& data) : m_kind(kind), m_data(data) {}
    std::vector<POINT> Outline(const RECT& rect) const;

private:
    Kind m_kind;
    SYMPOLY_PROP_DATA m_data;
};
