/*
 * Fills the view's ruler data from the text being edited: the mode and origin first, then the
 * columns from the frame's geometry and the indents and tabs from the caret's paragraph, handed
 * over together by SetTextInfo. Without a paragraph frame edited in this view it puts the ruler
 * back in normal mode. The ruler's earlier style is kept in a static between the two calls.
 */
#include "StateMachine/TextEditing/TextRulerMarkers.h"

#include <algorithm>
#include <cmath>

#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/ViewFrame/CViewFrameMgr.h"
#include "DocEngine/DrawModel.h"
#include "Framework/Frames/Ruler.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "TextEngine/TextFrameGeometry.h"

namespace {

// The rulers' own style while they show a text.
int s_styleBefore = Framework::kRulerStylePlain;

// Rounds halves away from zero (2.5 gives 3, -2.5 gives -3). The clamp comes first because lround
// has no defined result for a value that does not fit its type.
int Whole(double units) { return int(std::lround(std::clamp(units, -2e9, 2e9))); }

size_t CaretParagraph(const TextContent& text, size_t caret) {
    const std::wstring_view chars = text.text.view();
    return size_t(std::count(chars.begin(), chars.begin() + std::min(caret, chars.size()), L'\n'));
}

}  // namespace

void RefreshRulerTextMarkers(WQZView& view) {
    CViewFrameMgr* frame = view.GetFrameManager();
    Framework::WRuler* ruler = frame ? frame->GetRuler() : nullptr;
    Framework::WRulerData* d = ruler ? ruler->GetRulerData() : nullptr;
    if (!d) return;
    const TextEditSession* session = TextEditSession::Current();
    const bool here = session && &session->View() == &view && session->Content();
    const NodeData* data = here ? CDrawModel::LiveData(session->Frame()) : nullptr;
    const std::optional<TextFrameGeometry> geometry = data ? FrameGeometryOf(*data) : std::nullopt;
    if (!geometry) {
        // A ruler that is not in text mode has nothing to undo, and its style must not be replaced
        // by the saved one.
        if (d->mode != Framework::kRulerModeText) return;
        d->mode = Framework::kRulerModeNormal, d->style = s_styleBefore;
        d->tabsShown = d->indentsShown = 0, d->contextTabValid = 0;
        ruler->Invalidate();
        return;
    }
    // Saved only on entering text mode: a later refresh would otherwise save the text style
    // itself, and leaving could not bring the old one back.
    if (d->mode != Framework::kRulerModeText) s_styleBefore = d->style;
    d->mode = Framework::kRulerModeText, d->style = Framework::kRulerStyleText;
    d->tabsShown = d->indentsShown = 1;
    if (!d->defaultTabKind) d->defaultTabKind = 1;  // left
    // The band starts at the frame's top-left corner.
    const Math::Point corner = geometry->ToDocument(0, 0);
    const DevicePoint origin = view.GetZoom().DocumentToDevice({corner.x, corner.y});
    d->textOriginX = origin.x, d->textOriginY = origin.y, d->currentColumn = 0;
    Framework::RulerColumns columns;
    columns.count = std::min(geometry->columns, Framework::RulerColumns::kMaxColumns);
    columns.equalWidth = 1;
    // Three columns with a gutter of 10 get 10, 10 and 0: the last one shown has no gutter after
    // it, even when the count was cut to kMaxColumns.
    for (int i = 0; i < columns.count; ++i)
        columns.columns[i] = {Whole(geometry->columnWidth), i + 1 < columns.count ? Whole(geometry->gutter) : 0};
    const TextContent& text = *session->Content();
    const ParagraphAttributes& paragraph = text.ParagraphAt(CaretParagraph(text, session->Selection().caret));
    Framework::RulerIndents indents;
    indents.right = Whole(paragraph.rightIndent);
    indents.firstLine = Whole(paragraph.firstIndent), indents.left = Whole(paragraph.leftIndent);
    Framework::RulerTabs tabs;
    for (const TabStop& stop : paragraph.tabs) {
        if (tabs.count >= Framework::RulerTabs::kMaxTabs) break;
        tabs.tabs[tabs.count++] = Framework::RulerTab{0, int(stop.kind), Whole(stop.position)};
    }
    ruler->SetTextInfo(1, columns, Whole(geometry->height), indents, tabs, 0);
}
