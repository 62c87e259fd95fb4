// The lines of the moving rectangle that alignment guides line up, and the
// numbers the search and the guides share.
#pragma once

#include <cstdint>

// Which list of the search and of the feedback a guide belongs to.
enum AlignmentListKind : int {
    AlignLeft = 0,
    AlignRight = 1,
    AlignCentreX = 2,
    AlignTop = 3,
    AlignBottom = 4,
    AlignCentreY = 5,
    AlignWidth = 6,
    AlignHeight = 7,
    AlignRotation = 8,
};

namespace AlignmentGuides {
inline constexpr int kListCount = 9;
// An offset or distance that was not found.
inline constexpr std::int64_t kNone = 2147483647;
// Offsets this close (internal units) to the best are shown with it.
inline constexpr std::int64_t kTogether = 10;
// The object snap's kind for an alignment-guide result, and for none.
inline constexpr std::int32_t kAlignmentGuideSnapKind = 9;
inline constexpr std::int32_t kNoSnapKind = 13;

// Kinds 0, 1, 2 and 6 move along x; 3, 4, 5 and 7 along y.
constexpr bool IsXKind(int kind) { return kind == AlignLeft || kind == AlignRight || kind == AlignCentreX || kind == AlignWidth; }
}  // namespace AlignmentGuides
