// The document's selection-box record: what the display of the selection
// shows (kind, mode, box, the eight handles, the rotation centre, the text
// flow handles) and the status hint of each handle place.
#pragma once

#include <array>

#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"

namespace PickDisplay {

// A point that does not exist.
inline constexpr int kNoPoint = 0x1FFFFFFF;

struct BoxPoint {
    int x = kNoPoint, y = kNoPoint;
    friend bool operator==(const BoxPoint&, const BoxPoint&) = default;
};

// Box kinds.
enum BoxKind : int {
    kKindNone = 0,
    kKindThirdMode = 3,
    kKindPlain = 8,
    kKindTransformable = 9,
    kKindTextEditObject = 10,
    kKindParagraphFrame = 11,
};

// Distort modes of the document.
enum DistortMode : int { kModeScale = 1, kModeRotate = 2, kModeThird = 3, kModeNone = 4 };

struct SelectionBoxRecord {
    static constexpr int kHintCount = 14;
    int kind = kKindNone;
    int mode = kModeScale;
    // The box in document coordinates (y grows upwards: y2 is the top).
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // (x1, y2), (mid, y2), (x2, y2), (x2, mid), (x2, y1), (mid, y1), (x1, y1), (x1, mid).
    std::array<BoxPoint, 8> handles{};
    BoxPoint centre;
    std::array<BoxPoint, 2> textFlow{};
    // 0 unused, 1-8 the handles (corners odd, edges even), 9 the centre
    // mark, 10-11 the text-flow handles, 12-13 further places.
    std::array<QvoString, kHintCount> hints{};
    bool guideline = false;
    WNodeHandle guidelineNode;
};

}  // namespace PickDisplay
