/*
 * Links a source text frame to another frame the user clicks, or to a new one made on the spot.
 * Enter unpacks the source and flow handle from the message, moves update the cursor, the rubber
 * band and a ghost of the source's box, and the button release hands the finished click or drag to
 * Release. Afterwards the state sends itself SM_EXIT, and Leave removes the screen aids before
 * popping. m_flowHandle decides the link's direction throughout, and m_ghostRect is set only while
 * a ghost is displayed.
 */
#include "StateMachine/States/CStateTextLinkFrames.h"

#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageGeometry.h"
#include "DocEngine/TransactionMgr.h"
#include "StateMachine/States/TextStates.h"
#include "StateMachine/States/TextLinkRules.h"
#include "StateMachine/TextEditing/LinkIndicators.h"
#include "StateMachine/TextEditing/TextFrameSteps.h"
#include "TextEngine/TextQueries.h"
#include "ToolBase/IDrawStateMachine.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ObjectGeometry.h"
#include "TransientDraw/ObjectMgr.h"
#include "TransientDraw/Polyline.h"
#include "Win32/Messages.h"

namespace {

WNodeHandle ObjectUnder(WQZView& view, const CDrawModel& model, DocumentPoint at) {
    // Subtracting the converted origin leaves the length of three device pixels in document units,
    // free of any scroll offset.
    const DocumentPoint near = view.DeviceToDocument(3, 0), origin = view.DeviceToDocument(0, 0);
    return TopmostObjectAt(model, at, std::abs(near.x - origin.x));
}

// Handles 2 and 8 put the target after the source; any other value puts it before.
bool FollowsSource(unsigned flowHandle) { return flowHandle == 2 || flowHandle == 8; }

bool Inside(const DocumentRect& r, DocumentPoint p) { return r.Contains(p); }

}  // namespace

CStateTextLinkFrames::CStateTextLinkFrames() = default;
CStateTextLinkFrames::~CStateTextLinkFrames() { RemoveGhost(); }

// The manager was given a raw pointer, so the ghost is unregistered before the reset frees it.
// Calling this with no ghost does nothing harmful, which lets the destructor and Leave both use
// it.
void CStateTextLinkFrames::RemoveGhost() {
    if (m_ghost && m_ghostManager) m_ghostManager->UnregisterObject(m_ghost.get());
    m_ghost.reset(), m_ghostManager.reset(), m_ghostRect.reset();
}

void CStateTextLinkFrames::PlaceGhost(WQZView& view, const CDrawModel& model, std::optional<DocumentPoint> pointer) {
    // The source's box moved from its page's centre to the centre of the page shown.
    const WNodeHandle sourcePage = model.GetPageOf(m_source), shown = model.GetActivePage();
    const std::optional<DocumentRect> box = model.GetData(m_source) ? ObjectBounds(model, m_source) : std::nullopt;
    // A ghost is needed only when the source is on a page other than the one shown.
    if (!box || !sourcePage || sourcePage == shown) {
        RemoveGhost();
        return;
    }
    const ZoomPoint from = PageRect(model, sourcePage).Center(), to = PageRect(model, shown).Center();
    // Shifts the box by the distance between page centres: with centres at x = 100 and x = 300,
    // edges at 50 and 90 become 250 and 290.
    const DocumentRect ghost{box->left + to.x - from.x, box->top + to.y - from.y, box->right + to.x - from.x,
                             box->bottom + to.y - from.y};
    // Created and registered once; later calls only restyle and move it. Without a manager the
    // function returns with m_ghostRect still empty, so hit tests find no ghost.
    if (!m_ghost) {
        m_ghostManager = view.GetTransientObjectMgr();
        if (!m_ghostManager) return;
        m_ghost = std::make_unique<Transient::TransientPolygon>();
        // The null brush leaves the inside unfilled, so only the outline is drawn.
        m_ghost->SetBrushStyleSPtr(std::make_shared<const Transient::CBrushStyle>(Transient::CBrushStyle::Null()));
        m_ghost->Show(true);
        m_ghostManager->RegisterObject(m_ghost.get());
    }
    m_ghostRect = ghost;
    const bool hovered = pointer && Inside(ghost, *pointer);
    m_ghost->SetPenStyle(Transient::CPenStyle(kGhostColour, hovered ? Transient::CPenStyle::kLargeDashed : Transient::CPenStyle::kSolid));
    m_ghost->SetRectangle({ghost.left, ghost.top}, {ghost.right, ghost.bottom});
}

void CStateTextLinkFrames::Enter(const StateMessage& msg) {
    m_source = WNodeHandle(static_cast<std::uintptr_t>(msg.wParam));
    // lParam packs two values: the flow handle in the low 16 bits and a rubber band switch in the
    // next 16. 0x00010008 means handle 8 with the band on.
    m_flowHandle = unsigned(msg.lParam & 0xFFFF);
    m_rubberBand = (msg.lParam >> 16 & 0xFFFF) != 0;
    m_drag.End();
    const bool before = m_flowHandle == 4 || m_flowHandle == 6;
    // A frame that already has a predecessor cannot take another one before it. That case, and a
    // source that is no longer live, ends the state at once through SM_EXIT.
    if (!CDrawModel::LiveData(m_source) || (before && TUSRGetPrevTextFrame(m_source))) {
        if (IDrawStateMachine* machine = msg.view ? msg.view->GetDrawStateMachine() : nullptr)
            machine->SendStateMessage(SM_EXIT, 0, 0, &kStateId);
        return;
    }
    if (WQZView* view = dynamic_cast<WQZView*>(msg.view)) {
        view->SetCursorText(FollowsSource(m_flowHandle) ? kCursorAfter : kCursorBefore);
        // No pointer position is known yet, so the ghost starts with a solid outline.
        if (CDrawlibDoc* document = view->GetDrawlibDocument()) PlaceGhost(*view, *document->GetDrawModel(), std::nullopt);
    }
}

void CStateTextLinkFrames::Leave(const StateMessage& msg) {
    m_drag.End();
    if (WQZView* view = dynamic_cast<WQZView*>(msg.view)) {
        // The band is hidden while m_source still names the frame it was drawn from; the handle is
        // cleared further down.
        ShowLinkRubberBand(*view, m_source, {}, false, false);
        view->SetCursorText(QvoString());
    }
    RemoveGhost();
    m_source = WNodeHandle();
    if (IDrawStateMachine* machine = msg.view ? msg.view->GetDrawStateMachine() : nullptr)
        machine->PopState(&kStateId, 0, msg.lParam, SM_RESUME);
}

void CStateTextLinkFrames::LinkTo(CDrawlibDoc& document, const WNodeHandle& target) {
    CDrawModel& model = *document.GetDrawModel();
    const bool after = FollowsSource(m_flowHandle);
    // Checked before anything is logged: a refused link leaves no step behind.
    if (!CanLinkTextFrames(m_source, target, m_flowHandle)) return;
    // The arguments go in reading order, earlier frame first, so the source moves to second place
    // when the target comes before it.
    if (after ? LogLinkTextFrames(document, m_source, target) : LogLinkTextFrames(document, target, m_source))
        model.ReplaceSelection({SelectedAfterLink(model, target)});
}

WNodeHandle CStateTextLinkFrames::SelectedAfterLink(const CDrawModel& model, const WNodeHandle& target) const {
    // The source stays selected while its page is shown (its editing goes on).
    return model.GetPageOf(m_source) == model.GetActivePage() ? m_source : target;
}

void CStateTextLinkFrames::Release(const StateMessage& msg, WQZView& view, CDrawlibDoc& document) {
    CDrawModel& model = *document.GetDrawModel();
    // Both points are read before m_drag.End() closes the drag.
    const DocumentPoint start = m_drag.Start(), end = m_drag.Current();
    const DocumentRect dragged = DocumentRect::FromCorners(start, end);
    // Width and height must both reach the minimum. A smaller drag is treated as a click at its
    // starting point.
    const bool frame = m_drag.IsDrag() && dragged.Width() >= CStateDrawText::kFrameMinimum &&
                       dragged.Height() >= CStateDrawText::kFrameMinimum;
    m_drag.End();
    // The ghost takes precedence over objects beneath it, and a proper dragged frame takes
    // precedence over both.
    const bool inGhost = !frame && m_ghostRect && Inside(*m_ghostRect, start);
    const WNodeHandle target = frame || inGhost ? WNodeHandle() : ObjectUnder(view, model, start);
    if (target && target.GetObjectType() == OBJ_PARAGRAPH_TEXT) {
        LinkTo(document, target);
        return;
    }
    // An object that refuses the link ends the attempt here, before a transaction group is opened.
    if (target && !CanLinkTextFrames(m_source, target, m_flowHandle)) return;
    // A new frame, linked in the same step: inside the shape, the dragged
    // box, or the page under the point.
    CTransactionGrouper group(document.GetTransactionMgr(), L"Link Text Frames");
    if (!group.Start()) return;
    WNodeHandle made;
    if (target) {
        made = CreateTextInsideShape(document, target);
    } else {
        DocumentRect box = dragged;
        // The box defaults to the dragged one; a click in the ghost uses the ghost's rectangle,
        // and a click on empty space fills the active page.
        if (inGhost) {
            box = *m_ghostRect;
        } else if (!frame) {
            const ZoomRect page = ActivePageRect(model);
            box = {page.left, page.top, page.right, page.bottom};
        }
        // On the page shown: the source's layer there, else the active layer.
        const WNodeHandle layer =
            model.GetPageOf(m_source) == model.GetActivePage() ? model.GetLayerOf(m_source) : model.GetActiveLayer();
        made = CreateNewText(document, layer, OBJ_PARAGRAPH_TEXT, box);
    }
    const bool after = FollowsSource(m_flowHandle);
    const bool linked = made && (after ? LogLinkTextFrames(document, m_source, made) : LogLinkTextFrames(document, made, m_source));
    // Cancelling the group also takes back a text frame that was made but could not be linked.
    if (!linked) {
        group.Cancel();
        return;
    }
    model.ReplaceSelection({SelectedAfterLink(model, made)});
    group.Commit();
    (void)msg;
}

// Returns false for every message, including those it acts on.
bool CStateTextLinkFrames::OnMessage(const StateMessage& msg) {
    WQZView* view = dynamic_cast<WQZView*>(msg.view);
    CDrawlibDoc* document = view ? view->GetDrawlibDocument() : nullptr;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const int x = GET_X_LPARAM(LPARAM(msg.lParam)), y = GET_Y_LPARAM(LPARAM(msg.lParam));
    switch (msg.message) {
    case SM_ENTER:
        Enter(msg);
        return false;
    case SM_EXIT:
        Leave(msg);
        return false;
    case WM_KEYDOWN:
        if (msg.wParam == VK_ESCAPE && msg.view)
            if (IDrawStateMachine* machine = msg.view->GetDrawStateMachine()) machine->SendStateMessage(SM_EXIT, 0, 0, &kStateId);
        return false;
    case WM_MOUSEMOVE: {
        if (!view || !model) return false;
        const DocumentPoint at = view->DeviceToDocument(x, y);
        if (m_drag.IsActive()) m_drag.Update(x, y);
        PlaceGhost(*view, *model, at);
        // Over the ghost the target is deliberately null, so objects lying under it do not affect
        // the cursor.
        const WNodeHandle under = m_ghostRect && Inside(*m_ghostRect, at) ? WNodeHandle() : ObjectUnder(*view, *model, at);
        view->SetCursorText(CanLinkTextFrames(m_source, under, m_flowHandle) ? kCursorLink
                            : FollowsSource(m_flowHandle)                     ? kCursorAfter
                                                                              : kCursorBefore);
        if (m_rubberBand) ShowLinkRubberBand(*view, m_source, {at.x, at.y}, !FollowsSource(m_flowHandle), true);
        return false;
    }
    case WM_LBUTTONDOWN:
        if (view && model) m_drag.Begin(msg.view, x, y);
        return false;
    case WM_LBUTTONUP:
        // A release counts only after a press seen by this state, so letting go of the button that
        // brought it up does not place anything.
        if (!view || !model || !m_drag.IsActive()) return false;
        m_drag.Update(x, y);
        if (m_rubberBand) ShowLinkRubberBand(*view, m_source, {}, false, false);
        // Runs before SM_EXIT, because Leave clears the source and the ghost rectangle that
        // Release depends on.
        Release(msg, *view, *document);
        // One press and release uses up the state, whether or not a link came of it.
        if (IDrawStateMachine* machine = msg.view->GetDrawStateMachine()) machine->SendStateMessage(SM_EXIT, 0, 0, &kStateId);
        return false;
    default:
        break;
    }
    // The base class still sees the message, but its result is dropped.
    IDrawState::OnMessage(msg);
    return false;
}
