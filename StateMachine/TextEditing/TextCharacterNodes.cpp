/*
 * Finds where the characters' nodes and the two spacing markers lie, and turns presses and boxes
 * on them into markers, modes and selections. CharacterNodePoints is the base: it keeps one entry
 * per character, so CharacterNodeAt and CharacterNodesIn can use its indices directly as text
 * positions. The markers depend on the object's bounds and the view's present pixel size instead.
 * No results are stored, so each answer follows the model and zoom at the time of the call.
 */
#include "StateMachine/TextEditing/TextCharacterNodes.h"

#include <algorithm>
#include <cmath>

#include "DocEngine/DrawModel.h"
#include "DocEngine/DrawText.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/TextLayout.h"
#include "Math/Units.h"
#include "PickTool/Markers.h"
#include "ToolBase/IDrawViewComponent.h"

// An empty list means there is no text to show. Without a layout the list has its full length but
// holds only nulls, and line ends or characters without a caret are null too. Callers must test
// each entry.
std::vector<std::optional<DocumentPoint>> CharacterNodePoints(const CDrawModel& model, const WNodeHandle& text) {
    const NodeData* data = model.GetData(text);
    if (!data || !data->geometry.text.IsSet()) return {};
    const TextContent& content = data->geometry.text.get();
    std::vector<std::optional<DocumentPoint>> nodes(content.text.length());
    const std::unique_ptr<TextLayout> layout = TextLayout::Make(*data, nullptr);
    if (!layout) return nodes;
    const MATRIX m = WorldMatrixOf(model, text);
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (content.text[i] == L'\n') continue;
        const std::optional<TextLayout::Caret> caret = layout->CaretAt(i);
        if (!caret) continue;
        const CharAttributes& a = content.AttributesAt(i);
        // The character's own shifts are turned from points into document units and added before
        // the matrix, so they rotate and scale along with the text.
        const double x = caret->x + DocUnits::FromPoints(a.horizontalShift);
        const double y = caret->bottom + DocUnits::FromPoints(a.baselineShift);
        nodes[i] = DocumentPoint{m.ApplyX(x, y), m.ApplyY(x, y)};
    }
    return nodes;
}

// The tolerance is a square around the point, applied to each axis, and among nodes inside it the
// smallest dx + dy wins. With a tolerance of 5, a node off by (4, 4) is a hit while one off by (0,
// 6) is not. On a tie the earlier character stays.
std::optional<size_t> CharacterNodeAt(const CDrawModel& model, const WNodeHandle& text, DocumentPoint at,
                                      double tolerance) {
    const auto nodes = CharacterNodePoints(model, text);
    std::optional<size_t> nearest;
    double best = 0;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i]) continue;
        const double dx = std::abs(nodes[i]->x - at.x), dy = std::abs(nodes[i]->y - at.y);
        if (dx > tolerance || dy > tolerance) continue;
        if (!nearest || dx + dy < best) nearest = i, best = dx + dy;
    }
    return nearest;
}

std::optional<TextSelection> CharacterNodesIn(const CDrawModel& model, const WNodeHandle& text, const DocumentRect& box) {
    const auto nodes = CharacterNodePoints(model, text);
    std::optional<size_t> first, last;
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (!nodes[i] || !box.Contains(*nodes[i])) continue;
        if (!first) first = i;
        last = i;
    }
    if (!first) return std::nullopt;
    // Selections are one unbroken range, so characters between the first and last hit are included
    // even if their nodes lie outside the box. Hits on 2 and 5 give caret 6 and anchor 2, which
    // selects 2 to 5.
    return TextSelection{*last + 1, *first};
}

// Line ends are counted apart from the characters; the others count as `upDownOnly` in paragraph
// text and as `free` in other types. In artistic text "ab\ncd" with 1 to 4 selected, `free` is 2
// and `lineEnds` is 1. The end is clamped, so a selection reaching past the text is harmless to
// the loop.
CharacterSelectionCounts CountSelectedCharacters(const TextContent& text, int objectType, TextSelection selection) {
    CharacterSelectionCounts counts;
    const size_t end = std::min(selection.End(), text.text.length());
    for (size_t i = selection.Start(); i < end; ++i) {
        if (text.text[i] == L'\n') ++counts.lineEnds;
        else if (objectType == OBJ_PARAGRAPH_TEXT) ++counts.upDownOnly;
        else ++counts.free;
    }
    return counts;
}

QvoString CharacterSelectionStatus(const TextContent& text, int objectType, TextSelection selection) {
    const size_t selected = CountSelectedCharacters(text, objectType, selection).Sum();
    // `%d` reads an int, so the size_t has to be cast before it goes through the format call.
    if (selected) return QvoString::Format(L"%d characters selected", int(selected));
    const wchar_t* kind = objectType == OBJ_PARAGRAPH_TEXT ? L"Paragraph Text" : L"Artistic Text";
    return QvoString::Format(L"%s: %d characters", kind, int(text.text.length()));
}

namespace {

// The size of a device pixel in document units, along x and y.
DocumentPoint PixelSize(IDrawViewComponent& view) {
    // Taken as the difference of two converted points, which cancels the view's scroll position.
    // The absolute value is needed because an axis may run the opposite way in the document.
    const DocumentPoint o = view.DeviceToDocument(0, 0), px = view.DeviceToDocument(1, 1);
    return {std::abs(px.x - o.x), std::abs(px.y - o.y)};
}

}  // namespace

// Null when the text has no model or bounds, or when `marker` is neither of the two kinds.
std::optional<DocumentPoint> SpacingMarkerPoint(IDrawViewComponent& view, const WNodeHandle& text, int marker) {
    const CDrawModel* model = CDrawModel::ModelOf(text);
    const std::optional<DocumentRect> box = model ? ObjectBounds(*model, text) : std::nullopt;
    if (!box) return std::nullopt;
    const DocumentPoint pixel = PixelSize(view);
    // The offset is in pixels times the size of one pixel, so the marker keeps its distance on
    // screen: at 0.5 units per pixel, 10 pixels would be 5 units.
    if (marker == kSpacingMarkerLines) return DocumentPoint{box->left, box->bottom - kSpacingMarkerOffsetPixels * pixel.y};
    if (marker == kSpacingMarkerLetters) return DocumentPoint{box->right + kSpacingMarkerOffsetPixels * pixel.x, box->bottom};
    return std::nullopt;
}

// The lines marker is tried first and so wins where both are within reach. The grace distance is
// scaled by the pixel size, which keeps the target equally large on screen at any zoom.
int SpacingMarkerAt(IDrawViewComponent& view, const WNodeHandle& text, int x, int y) {
    const DocumentPoint at = view.DeviceToDocument(x, y), pixel = PixelSize(view);
    for (int marker : {kSpacingMarkerLines, kSpacingMarkerLetters}) {
        const std::optional<DocumentPoint> p = SpacingMarkerPoint(view, text, marker);
        if (p && std::abs(p->x - at.x) <= PickTool::kMarkerGracePixels * pixel.x &&
            std::abs(p->y - at.y) <= PickTool::kMarkerGracePixels * pixel.y)
            return marker;
    }
    return kSpacingMarkerNone;
}

// Shift adds 1 to the marker's own number, and for artistic text a result of 2 becomes 1. Anything
// but the two markers gives 0.
int SpacingModeFor(int marker, bool shift, bool artistic) {
    if (marker != kSpacingMarkerLines && marker != kSpacingMarkerLetters) return 0;
    const int mode = marker + (shift ? 1 : 0);
    return artistic && mode == 2 ? 1 : mode;
}

// The result has its caret at the end and its anchor at the start, except that a plain press on a
// selected node returns the selection untouched. With 2 to 5 selected (characters 2, 3 and 4), a
// plain press on 7 selects just 7.
TextSelection SelectionAfterNodePress(TextSelection current, size_t index, bool extend) {
    const size_t start = current.Start(), end = current.End();
    const bool selected = index >= start && index < end;
    if (!extend) return selected ? current : TextSelection{index + 1, index};
    // Extending onto a selected node cuts the range short before it: with 2 to 5 selected,
    // pressing 3 leaves only character 2, and pressing 2 leaves nothing.
    if (selected) return TextSelection{index, start};
    // Without this case a bare caret at 4 would count as a start, and extending to 7 would select
    // 4 to 7 instead of 7 alone.
    if (current.Empty()) return TextSelection{index + 1, index};
    // Grows the range to take in the pressed node and whatever lies between: 2 to 5 becomes 2 to 8
    // for a press on 7, and 0 to 5 for a press on 0.
    return TextSelection{std::max(end, index + 1), std::min(start, index)};
}
