// What the selection handles draw of a document's selection-box record: its
// kind and distort mode, the eight handle points and the rotation centre
// (document coordinates), and which handles have a hint. The program that
// owns the record hands it over through a reader it installs.
#pragma once

#include <array>

class CDrawlibDoc;

namespace PickTool {

// A point that does not exist.
inline constexpr int kNoBoxPoint = 0x1FFFFFFF;

struct SelectionBoxShape {
    struct Point {
        int x = kNoBoxPoint, y = kNoBoxPoint;
        bool Exists() const { return x != kNoBoxPoint && y != kNoBoxPoint; }
    };
    // 0: nothing is shown.
    int kind = 0;
    // 1 scale, 2 rotate and skew, 3 the third mode, 4 none.
    int mode = 1;
    // Top-left, then clockwise: corners at even indices, edges at odd ones.
    std::array<Point, 8> handles{};
    // A handle without a hint takes no action and is not drawn.
    std::array<bool, 8> active{};
    Point centre;
};

// Fills the shape from the document's record; false when the document has none.
using SelectionBoxReader = bool (*)(CDrawlibDoc* document, SelectionBoxShape& shape);
// Answers the reader it replaces.
SelectionBoxReader SetSelectionBoxReader(SelectionBoxReader reader);
bool ReadSelectionBox(CDrawlibDoc* document, SelectionBoxShape& shape);

}  // namespace PickTool
