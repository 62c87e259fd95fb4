/*
 * Converts between caret positions in a text and points in the document, and paints the result
 * over the view. CaretShapesOf does the main work: Display draws its boxes and caret line, and
 * UnderlinesOf takes the lower edges of the same boxes to mark misspelt words. CaretIndexAt goes
 * the other way, from a point to a position. Each call that needs a layout makes a new one from
 * the frame's current data, so no shape outlives a change of text.
 */
#include "StateMachine/TextEditing/TextCaretFeedback.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/TextLayout.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "text/SpellAssist.h"

// Both lists stay empty when the frame has no data or no layout, so callers must check before
// indexing into `caret`.
TextCaretShapes CaretShapesOf(const CDrawModel& model, const WNodeHandle& frame, size_t caret, size_t anchor) {
    TextCaretShapes shapes;
    const NodeData* data = model.GetData(frame);
    if (!data) return shapes;
    const std::unique_ptr<TextLayout> layout = TextLayout::Make(*data, nullptr);
    if (!layout) return shapes;
    const MATRIX m = WorldMatrixOf(model, frame);
    auto world = [&m](double x, double y) { return Transient::LPoint(m.ApplyX(x, y), m.ApplyY(x, y)); };
    // One box per run of characters on one line.
    const size_t from = std::min(caret, anchor), to = std::max(caret, anchor);
    std::optional<TextLayout::Caret> start;
    // `start` holds the left edge of the open box, which closes when the next caret is missing or
    // has another top, or when the range ends. Take range 0 to 5 where carets 0 to 2 share one top
    // and 3 to 5 another: at i = 2 the first box closes at caret 2, and at i = 4 the second closes
    // at caret 5.
    for (size_t i = from; i < to; ++i) {
        const auto here = layout->CaretAt(i), next = layout->CaretAt(i + 1);
        if (!here) continue;
        if (!start) start = here;
        const bool lineEnds = !next || next->top != start->top || i + 1 == to;
        if (!lineEnds) continue;
        const double right = next && next->top == start->top ? next->x : here->x;
        // A box without width, as when only the line end of an empty line is selected, is left
        // out.
        if (right != start->x)
            shapes.selection.push_back({world(start->x, start->bottom), world(right, start->bottom), world(right, start->top),
                                        world(start->x, start->top)});
        start.reset();
    }
    if (const auto at = layout->CaretAt(caret)) shapes.caret = {world(at->x, at->bottom), world(at->x, at->top)};
    return shapes;
}

std::vector<std::pair<Transient::LPoint, Transient::LPoint>> UnderlinesOf(const CDrawModel& model,
                                                                        const WNodeHandle& frame, size_t start,
                                                                        size_t end) {
    std::vector<std::pair<Transient::LPoint, Transient::LPoint>> lines;
    // Corners 0 and 1 are the bottom left and bottom right as CaretShapesOf pushes them, so
    // changing the corner order there would move these underlines.
    for (const auto& box : CaretShapesOf(model, frame, end, start).selection) lines.emplace_back(box[0], box[1]);
    return lines;
}

// Keeps only a reference to the session. The session owns its feedback in its last member, which
// is destroyed first, so the frame and selection read here outlast it.
TextCaretFeedback::TextCaretFeedback(const TextEditSession& session) : m_session(session) { SetZorder(100); }

bool TextCaretFeedback::Display(Transient::ISurface* surface, int) {
    // Content() is null once an undo has taken back the frame, and then nothing is drawn.
    if (!surface || !m_session.Content()) return false;
    const TextSelection selection = m_session.Selection();
    const TextCaretShapes shapes =
        CaretShapesOf(*m_session.Document().GetDrawModel(), m_session.Frame(), selection.caret, selection.anchor);
    surface->SetPen(Transient::CPenStyle::Null());
    surface->SetBrush(Transient::CBrushStyle(kSelectionColour, kSelectionAlpha));
    for (const auto& box : shapes.selection) surface->DrawPolygon(box);
    // The caret line shows only without a selection. The size check covers a layout that gives no
    // caret, where the list is empty.
    if (shapes.caret.size() == 2 && selection.Empty()) {
        surface->SetPen(Transient::DefaultSurfaceStyle::kQZBlackPen);
        surface->DrawLine(shapes.caret[0], shapes.caret[1]);
    }
    if (IsSpellAssistMarkupShown()) {
        surface->SetPen(Transient::CPenStyle(kMisspeltColour));
        const CDrawModel& model = *m_session.Document().GetDrawModel();
        for (const SpellAssistWord& word : MisspeltWords(m_session.Document()))
            for (const auto& [from, to] : UnderlinesOf(model, m_session.Frame(), word.start, word.end))
                surface->DrawLine(from, to);
    }
    return true;
}

// Gives 0 when the frame has no data or layout, or when its matrix can't be inverted, so a caller
// can't tell these cases from the start of the text.
size_t CaretIndexAt(const CDrawModel& model, const WNodeHandle& frame, double x, double y) {
    const NodeData* data = model.GetData(frame);
    const std::unique_ptr<TextLayout> layout = data ? TextLayout::Make(*data, nullptr) : nullptr;
    // The inverse is sought only when a layout exists, so the single test below covers both.
    const std::optional<MATRIX> inverse = layout ? WorldMatrixOf(model, frame).Inverse() : std::nullopt;
    if (!inverse) return 0;
    return layout->IndexAt(inverse->ApplyX(x, y), inverse->ApplyY(x, y));
}
