/*
 * Holds the out-of-line parts of the matrix, path and text value types.
 */
#include "DocEngine/DrawTypes.h"

#include <cmath>
#include <numbers>

MATRIX MATRIX::Rotation(double degrees, double cx, double cy) {
    const double radians = degrees * std::numbers::pi / 180;
    const double c = std::cos(radians), s = std::sin(radians);
    // The translation terms keep the centre fixed: 90 degrees about (1, 0) gives tx = 1 and ty =
    // -1, so (1, 0) stays put and (2, 0) goes to (1, 1).
    return FromRecord(c, -s, cx - c * cx + s * cy, s, c, cy - s * cx - c * cy);
}

double MATRIX::LinearScale() const noexcept { return std::sqrt(std::fabs(Determinant())); }

void CurvePath::CloseLast() {
    if (!IsEmpty()) edit().back().closes = true;
}

bool CurvePath::AllClosed() const {
    const auto& all = nodes();
    if (all.empty()) return false;
    for (size_t i = 0; i < all.size(); ++i) {
        // A subpath ends at the last node or just before the next Move; that end node carries the
        // closing flag.
        const bool lastOfSubpath = i + 1 == all.size() || all[i + 1].kind == CurveNode::Move;
        if (lastOfSubpath && !all[i].closes) return false;
    }
    return true;
}

int CurvePath::SubpathCount() const {
    int count = 0;
    for (const CurveNode& node : nodes()) count += node.kind == CurveNode::Move;
    return count;
}

const CharAttributes& TextContent::AttributesAt(size_t index) const {
    size_t start = 0;
    for (const TextRun& run : runs) {
        // With runs of 3 and 2 characters, index 3 takes the second run and index 5 falls through
        // to the base.
        if (index < start + run.length) return run.attributes;
        start += run.length;
    }
    return base;
}

const ParagraphAttributes& TextContent::ParagraphAt(size_t index) const {
    static const ParagraphAttributes defaults;
    if (paragraphs.empty()) return defaults;
    return paragraphs[std::min(index, paragraphs.size() - 1)];
}
