/*
 * Turns a pointer drag into a spacing change: the drag moves one edge of the text's box, the new
 * size over the old gives a ratio, and that ratio goes to StretchTextObject. The right edge
 * follows horizontal modes, the bottom edge the others.
 */
#include "StateMachine/TextEditing/TextSpacingDrag.h"

#include "StateMachine/TextEditing/TextObjectOperations.h"

namespace {
// Within this of 1 (as single-precision constants) a drag changes nothing.
constexpr double kLeastRatio = double(0.995f), kMostRatio = double(1.005f);
}  // namespace

DocumentRect SpacingDragBox(const DocumentRect& box, int mode, DocumentPoint from, DocumentPoint to) {
    DocumentRect dragged = box;
    if (IsHorizontalSpacing(mode)) dragged.right += to.x - from.x;
    else dragged.bottom += to.y - from.y;
    return dragged;
}

// A box 200 wide dragged to 250 gives 1.25; dragged to 200.5 it gives 1.0025, too close to 1, so
// the result is empty. An empty box is refused before the division.
std::optional<double> SpacingDragRatio(const DocumentRect& box, const DocumentRect& dragged, int mode) {
    const bool horizontal = IsHorizontalSpacing(mode);
    const double size = horizontal ? box.Width() : box.Height();
    if (!(size > 0)) return std::nullopt;
    const double ratio = (horizontal ? dragged.Width() : dragged.Height()) / size;
    // Dragged onto or past the opposite edge: no spacing gives that.
    if (!(ratio > 0) || (ratio >= kLeastRatio && ratio <= kMostRatio)) return std::nullopt;
    return ratio;
}

// The mode is passed on as the handle number. StretchTextObject reads Shift and Ctrl itself, so
// the keys held during this call, not at the press, choose what changes.
bool ApplySpacingDrag(CDrawlibDoc& document, const WNodeHandle& text, const DocumentRect& box,
                      const DocumentRect& dragged, int mode) {
    const std::optional<double> ratio = SpacingDragRatio(box, dragged, mode);
    return ratio && StretchTextObject(document, text, mode, *ratio, false) == 1;
}

std::vector<Transient::LPoint> SpacingCurvePoints(const DocumentRect& box) {
    return {{box.left, box.bottom}, {box.right, box.bottom}, {box.right, box.top}};
}

QvoString SpacingCursor(int mode, bool secondSet) {
    if (mode == kSpacingLines || mode == kSpacingParagraphs)
        return secondSet ? L"d3a428ca-66fc-8fb3-44a3-773a02d1e853" : L"5074d5fd-8eaf-acbc-4556-bab8faa19ba3";
    if (mode == kSpacingLetters || mode == kSpacingWords)
        return secondSet ? L"b9a7f6f8-e9fa-0b94-48ae-2879aff5a4d5" : L"6481d8d1-b824-fcb9-4b66-f0691456cc73";
    return QvoString();
}
