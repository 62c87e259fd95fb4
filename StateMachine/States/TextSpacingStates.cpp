/*
 * Runs three interactive states over one text: selecting characters by their nodes, dragging the
 * selected letters, and dragging a spacing marker. Messages arrive at each state's OnMessage,
 * which hands the longer work to the free functions; progress is kept in the file-wide s_edit,
 * s_move and s_spacing, so one edit of each kind is held at a time. The character state opens the
 * TextEditSession on SM_ENTER and pushes the other two, which read that session and leave through
 * SM_EXIT. A letter or spacing drag only draws a preview until the button is released, and the
 * text changes then.
 */
#include "StateMachine/States/TextSpacingStates.h"

#include <cmath>
#include <memory>

#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/DrawRenderer.h"
#include "PickTool/Markers.h"
#include "StateMachine/Preferences/TextOptionsPreferences.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/TextEditing/TextCaretFeedback.h"
#include "StateMachine/TextEditing/TextCharacterFeedback.h"
#include "StateMachine/TextEditing/TextCharacterNodes.h"
#include "StateMachine/TextEditing/TextCharacterShift.h"
#include "StateMachine/TextEditing/TextSpacingDrag.h"
#include "ToolBase/EditCommands.h"
#include "ToolBase/IQZStatusManager.h"
#include "ToolBase/IStateMachineApp.h"
#include "ToolBase/StateMachineFunctions.h"
#include "ToolBase/WDrawStatBar.h"
#include "Tools/ObjectGeometry.h"
#include "Tools/ToolDrawState.h"
#include "Tools/ToolStateIds.h"
#include "TransientDraw/ObjectMgr.h"
#include "Win32/Environment.h"
#include "Win32/Messages.h"
#include "services/OptionsDialog/OptionsDialog.h"
#include "text/EditTextDialog.h"

void CStateTextManualKern::InitEventMap() {
    EventRegister0<CStateTextManualKern>::Create(*this, L"NodeSizeChange", this,
                                                 &CStateTextManualKern::OnNodeSizeChange);
}

namespace {

constexpr uint32_t kEditTextCommand = 33636;
constexpr int kTextOptionsPage = 19;
// Selection notices: recount, and show the nodes anew.
constexpr uint32_t kSelectionNotice = 16389, kRecountNotice = 16396;

// The macro gives a signed value, so a pointer five pixels left of the view reads as -5 and not as
// 65531.
int X(const IDrawState::StateMessage& msg) { return GET_X_LPARAM(LPARAM(msg.lParam)); }
int Y(const IDrawState::StateMessage& msg) { return GET_Y_LPARAM(LPARAM(msg.lParam)); }
// GetKeyState sets the high bit while the key is down, which makes the result negative; the toggle
// bit alone does not.
bool Held(int key) { return ::GetKeyState(key) < 0; }
// Holds only while the nudge messages form one unbroken range from kNudgeLeft to kMicroNudgeDown.
bool IsNudge(uint32_t message) { return message >= ToolDrawState::kNudgeLeft && message <= ToolDrawState::kMicroNudgeDown; }

CDrawModel* ModelOf(IDrawViewComponent* view) {
    CDrawlibDoc* document = view ? view->GetDrawlibDocument() : nullptr;
    return document ? document->GetDrawModel() : nullptr;
}

// The session editing this view's document; null when none.
TextEditSession* SessionOf(IDrawViewComponent* view) {
    // A session on another document, or one without content, counts as none, so callers can use
    // Content() without testing it.
    TextEditSession* session = TextEditSession::Current();
    return session && view && view->GetDrawlibDocument() == &session->Document() && session->Content() ? session
                                                                                                       : nullptr;
}

// The state asks itself to leave; the state below resumes.
void Leave(const IDrawState& self, IDrawViewComponent* view) {
    if (IDrawStateMachine* machine = view ? view->GetDrawStateMachine() : nullptr) {
        const GUID id = self.Identifier();
        machine->SendStateMessage(SM_EXIT, 0, 0, &id);
    }
}

void SetCursor(IDrawViewComponent* view, const QvoString& cursor) {
    // Only a WQZView takes a cursor text; with any other view, or none, nothing happens.
    if (auto* zoomed = dynamic_cast<WQZView*>(view)) zoomed->SetCursorText(cursor);
}

void ShowStatus(const QvoString& text) {
    if (IQZStatusManager* status = GetStateMachineApp().GetStatusManager()) status->SetCategoryText(text, STATUSBAR_DETAILS);
}

std::shared_ptr<Transient::IObjectMgr> ManagerOf(IDrawViewComponent* view) {
    auto* zoomed = dynamic_cast<WQZView*>(view);
    return zoomed ? zoomed->GetTransientObjectMgr() : nullptr;
}

// ---- character editing ----

struct CharacterEdit {
    // The text whose characters are edited. EndCharacterEditing takes a null node to mean that
    // there is no cursor to put back.
    WNodeHandle node;
    // The cursor text found on entry, put back when the editing ends.
    QvoString savedCursor;
    // The spacing mode a press on a marker leaves for the spacing state.
    int spacingMode = 0;
    std::unique_ptr<RegisteredFeedback<CharacterNodesFeedback>> nodes;
    // A press off the nodes drags a marquee.
    bool marquee = false, marqueeAdds = false;
    // The press in device pixels; it is converted to document units when needed.
    int pressX = 0, pressY = 0;
    std::unique_ptr<RegisteredFeedback<DragPreview>> band;
};
// Shared beyond the character state: EnterSpacing takes the spacing mode from here.
CharacterEdit s_edit;

void ShowCharacterStatus(IDrawViewComponent* view) {
    TextEditSession* session = SessionOf(view);
    if (!session) return;
    ShowStatus(CharacterSelectionStatus(*session->Content(), session->Frame().GetObjectType(), session->Selection()));
    if (s_edit.nodes) (*s_edit.nodes)->Update();
}

void SelectCharacters(IDrawViewComponent* view, TextSelection selection) {
    if (TextEditSession* session = SessionOf(view)) session->SetSelection(selection);
    ShowCharacterStatus(view);
}

// The marker grace turned into document units at the pointer, so it shrinks as the view zooms in.
// At 10 units a pixel, a grace of 4 pixels would give 40.
double Tolerance(IDrawViewComponent* view, int x, int y) {
    return std::abs(view->DeviceToDocument(x + PickTool::kMarkerGracePixels, y).x - view->DeviceToDocument(x, y).x);
}

// The feedback goes first, then the session, which is ended only if it still edits this text.
// Because s_edit is cleared at the end, a second call finds a null node and leaves cursor and
// status text alone.
void EndCharacterEditing(IDrawViewComponent* view) {
    s_edit.band.reset();
    s_edit.nodes.reset();
    if (TextEditSession* session = TextEditSession::Current(); session && session->Frame() == s_edit.node)
        TextEditSession::End();
    if (s_edit.node) {
        SetCursor(view, s_edit.savedCursor);
        ShowStatus(QvoString());
    }
    s_edit = CharacterEdit{};
}

// The node's id comes in wParam, as EditSelectedTextCharacters pushes it. The session must begin
// before the node display is made and the status is shown, since ShowCharacterStatus reads the
// session.
bool EnterCharacterEditing(const IDrawState::StateMessage& msg) {
    auto* view = dynamic_cast<WQZView*>(msg.view);
    CDrawlibDoc* document = msg.view ? msg.view->GetDrawlibDocument() : nullptr;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const WNodeHandle node(static_cast<std::uintptr_t>(msg.wParam));
    const NodeData* data = model ? model->GetData(node) : nullptr;
    if (!view || !data || !IsTextObjectType(data->objectType) || !data->geometry.text.IsSet()) return false;
    s_edit = CharacterEdit{};
    s_edit.node = node;
    s_edit.savedCursor = view->GetCursorText();
    view->SetCursorText(CStateTextManualKern::kCursor);
    model->ReplaceSelection({node});
    if (!TextEditSession::Begin(*view, *document, node, 0, false)) return false;
    s_edit.nodes = std::make_unique<RegisteredFeedback<CharacterNodesFeedback>>(ManagerOf(msg.view), *msg.view, node);
    ShowCharacterStatus(msg.view);
    return true;
}

// Tries the targets in a fixed order: spacing marker, character node, empty page on a double
// click, and last a marquee. A marker lying over a node therefore wins.
void OnCharacterPress(const IDrawState::StateMessage& msg, TextEditSession& session) {
    IDrawViewComponent* view = msg.view;
    const int x = X(msg), y = Y(msg);
    if (const int marker = SpacingMarkerAt(*view, s_edit.node, x, y)) {
        // The mode waits in s_edit because the push below passes 0 as wParam; EnterSpacing picks
        // it up from there.
        s_edit.spacingMode = SpacingModeFor(marker, Held(VK_SHIFT), s_edit.node.GetObjectType() == OBJ_ARTISTIC_TEXT);
        view->GetDrawStateMachine()->PushState(CStateTextSpacing::kStateId, 0, msg.lParam, SM_ENTER);
        return;
    }
    const CDrawModel& model = *session.Document().GetDrawModel();
    const DocumentPoint at = view->DeviceToDocument(x, y);
    if (const std::optional<size_t> index = CharacterNodeAt(model, s_edit.node, at, Tolerance(view, x, y))) {
        const bool extend = (msg.wParam & MK_CONTROL) || Held(VK_CONTROL);
        // The selection is set before the letter state is pushed, because EnterLetterMove reads it
        // from the session and refuses an empty one.
        SelectCharacters(view, SelectionAfterNodePress(session.Selection(), *index, extend));
        // A press drags the selected characters; a double click only selects.
        if (msg.message == WM_LBUTTONDOWN && !SessionOf(view)->Selection().Empty())
            view->GetDrawStateMachine()->PushState(CStateTextMoveLetter::kStateId, msg.wParam, msg.lParam, SM_ENTER);
        return;
    }
    if (msg.message == WM_LBUTTONDBLCLK) {
        // A double click on the empty page opens the text options.
        const PageArea page = GetPageArea(model, model.GetActivePage());
        // Document y grows upward, so the page's bottom is the smaller value; points on the edges
        // count as on the page.
        const bool onPage = at.x >= page.left && at.x <= page.right && at.y >= page.bottom && at.y <= page.top;
        if (onPage && !TopmostObjectAt(model, at, Tolerance(view, x, y))) OpenOptionsDialog(kTextOptionsPage);
        return;
    }
    // Whether this press is a click or a marquee is settled at release. Shift makes the marquee
    // add to the selection, while on a node it is Ctrl that extends.
    s_edit.marquee = true;
    s_edit.marqueeAdds = (msg.wParam & MK_SHIFT) != 0;
    s_edit.pressX = x, s_edit.pressY = y;
    s_edit.band = std::make_unique<RegisteredFeedback<DragPreview>>(ManagerOf(view), kDragPreviewPen);
}

void OnMarqueeMove(const IDrawState::StateMessage& msg) {
    // Both corners are converted on each move, so the press point follows the view's present
    // mapping as well.
    const DocumentPoint a = msg.view->DeviceToDocument(s_edit.pressX, s_edit.pressY);
    const DocumentPoint b = msg.view->DeviceToDocument(X(msg), Y(msg));
    // The corners go round the rectangle: a press at (0,0) and a pointer at (10,5) give (0,0),
    // (10,0), (10,5), (0,5).
    if (s_edit.band) (*s_edit.band)->SetShapes({{{a.x, a.y}, {b.x, a.y}, {b.x, b.y}, {a.x, b.y}}}, true);
}

void OnMarqueeRelease(const IDrawState& self, const IDrawState::StateMessage& msg, TextEditSession& session) {
    s_edit.marquee = false;
    s_edit.band.reset();
    IDrawViewComponent* view = msg.view;
    const int x = X(msg), y = Y(msg);
    const CDrawModel& model = *session.Document().GetDrawModel();
    const DocumentPoint a = view->DeviceToDocument(s_edit.pressX, s_edit.pressY), b = view->DeviceToDocument(x, y);
    // Measured in device pixels on both axes, so the zoom has no effect. With a grace of 3, a
    // press at (100,100) released at (103,97) is a click, and at (104,100) a marquee.
    const bool click = std::abs(x - s_edit.pressX) <= CStateTextMoveLetter::kGracePixels &&
                       std::abs(y - s_edit.pressY) <= CStateTextMoveLetter::kGracePixels;
    if (click) {
        // A click on another object leaves the characters and selects it.
        const WNodeHandle hit = TopmostObjectAt(model, b, Tolerance(view, x, y));
        if (hit && hit != s_edit.node) {
            // Fetched before leaving, because SM_EXIT ends the session that leads to the model; do
            // not use `session` after Leave.
            CDrawModel* edited = session.Document().GetDrawModel();
            Leave(self, view);
            edited->ReplaceSelection({hit});
            return;
        }
        // A click on the edited text itself, off its nodes, keeps the selection; only a click on
        // nothing clears it.
        if (!hit) SelectCharacters(view, TextSelection{});
        return;
    }
    std::optional<TextSelection> inside = CharacterNodesIn(model, s_edit.node, DocumentRect::FromCorners(a, b));
    const TextSelection current = session.Selection();
    // The result is one unbroken span, so characters between the two ranges join it: 2 to 4 with a
    // marquee over 7 to 9 gives 2 to 9.
    if (inside && s_edit.marqueeAdds && !current.Empty())
        inside = TextSelection{std::max(inside->End(), current.End()), std::min(inside->Start(), current.Start())};
    // A plain marquee that catches no node clears the selection, while an adding one leaves it as
    // it was.
    if (inside) SelectCharacters(view, *inside);
    else if (!s_edit.marqueeAdds) SelectCharacters(view, TextSelection{});
}

}  // namespace

void CStateTextManualKern::OnNodeSizeChange() {
    // Outside a character edit there is no node display, and the event is ignored.
    if (s_edit.nodes) (*s_edit.nodes)->Update();
}

bool CStateTextManualKern::EditSelectedTextCharacters(IDrawViewComponent* view) {
    // ModelOf gives null for a null view, so the test of `model` also covers the uses of `view`
    // below.
    const CDrawModel* model = ModelOf(view);
    if (!model || model->GetSelectionCount() != 1) return false;
    const WNodeHandle text = model->GetFirstSelected();
    if (!IsTextObjectType(text.GetObjectType())) return false;
    // Over the pick tool: any text edited with the text tool is left first.
    IDrawStateMachine* machine = view->GetDrawStateMachine();
    if (!machine || !machine->EnterState(ToolStateIds::kPick)) return false;
    // A successful push is not proof enough: SM_ENTER cancels the state again when the editing
    // cannot begin. The top of the stack is therefore compared with this state's id.
    return machine->PushState(kStateId, text.GetId(), 0, SM_ENTER) && machine->GetState(0) &&
           machine->GetState(0)->Identifier() == kStateId;
}

// Cases that return true keep the message from SMStandardStateResponse; SM_EXIT and messages not
// listed go on to it.
bool CStateTextManualKern::OnMessage(const StateMessage& msg) {
    IDrawStateMachine* machine = msg.view ? msg.view->GetDrawStateMachine() : nullptr;
    if (IsNudge(msg.message)) {
        if (CDrawlibDoc* document = msg.view ? msg.view->GetDrawlibDocument() : nullptr)
            NudgeSelectedTextCharacters(*document, msg.message);
        ShowCharacterStatus(msg.view);
        return true;
    }
    switch (msg.message) {
    case SM_ENTER:
        if (!EnterCharacterEditing(msg)) {
            // Entry can fail after the cursor was changed, so that is undone from s_edit before
            // the state is cancelled.
            EndCharacterEditing(msg.view);
            if (machine) machine->CancelState();
        }
        return true;
    case SM_EXIT:
        EndCharacterEditing(msg.view);
        break;
    case SM_CANCEL:
        // Only a marquee is a drag to cancel; the editing goes on.
        s_edit.marquee = false;
        s_edit.band.reset();
        return true;
    case EditCommand::kDelete:
        // Deleting the object would pull the text from under its characters.
        return true;
    case EditCommand::kUndo:
    case EditCommand::kRedo:
        // The standard response runs first, because the session test below has to see the document
        // as the step left it.
        SMStandardStateResponse(*this, msg);
        // The step may have taken the text away.
        if (SessionOf(msg.view)) ShowCharacterStatus(msg.view);
        else Leave(*this, msg.view);
        return true;
    case kSelectionNotice:
    case kRecountNotice:
        ShowCharacterStatus(msg.view);
        return true;
    case SM_RESUME:
        // A letter move or spacing drag ended.
        SetCursor(msg.view, kCursor);
        ShowCharacterStatus(msg.view);
        return true;
    case kEditTextCommand: {
        CDrawlibDoc* document = msg.view ? msg.view->GetDrawlibDocument() : nullptr;
        // Copied before leaving, since SM_EXIT clears s_edit and the node with it.
        const WNodeHandle node = s_edit.node;
        Leave(*this, msg.view);
        if (document && document->GetDrawModel() && document->GetDrawModel()->GetData(node)) {
            OpenEditTextDialog(*document, node, false, false);
            // The node is looked up again because the dialog has run in between; it is selected
            // only if it still has data.
            if (CDrawModel* model = document->GetDrawModel(); model->GetData(node) && model->GetFirstSelected() != node)
                model->ReplaceSelection({node});
        }
        return true;
    }
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        if (TextEditSession* session = SessionOf(msg.view)) OnCharacterPress(msg, *session);
        return true;
    case WM_MOUSEMOVE:
        if (s_edit.marquee) {
            OnMarqueeMove(msg);
        } else if (SessionOf(msg.view) && !(msg.wParam & MK_LBUTTON)) {
            // Reached only with the left button up and no marquee, so the cursor tells what a
            // press here would hit. OnCharacterPress uses the same marker test.
            const bool onMarker = SpacingMarkerAt(*msg.view, s_edit.node, X(msg), Y(msg)) != kSpacingMarkerNone;
            SetCursor(msg.view, onMarker ? kSpacingMarkerCursor : kCursor);
        }
        return true;
    case WM_LBUTTONUP:
        if (s_edit.marquee)
            if (TextEditSession* session = SessionOf(msg.view)) OnMarqueeRelease(*this, msg, *session);
        // Done even when the session is gone, so that no band stays behind after the release.
        s_edit.marquee = false;
        s_edit.band.reset();
        return true;
    default: break;
    }
    return SMStandardStateResponse(*this, msg);
}

// ---- moving letters ----

namespace {

// The progress of one letter drag. `dragging` is set once the pointer leaves the grace, `live`
// when the characters are few enough for the outlines to follow each move, and `ended` at release
// or Escape. A non-null `preview` also tells that the entry succeeded.
struct LetterMove {
    bool dragging = false, live = false, shown = false, ended = false, xLocked = false;
    int pressX = 0, pressY = 0;
    // In document units. `last` already has the sideways lock applied, so `last` minus `start` is
    // the offset to show.
    DocumentPoint start, last;
    std::unique_ptr<RegisteredFeedback<DragPreview>> preview;
};
LetterMove s_move;

WQZView* Zoomed(IDrawViewComponent* view) { return dynamic_cast<WQZView*>(view); }

// The offset is measured from the start of the drag, not from the previous move, so nothing adds
// up: a start of (100,50) and a last point of (130,45) give (30,-5).
void ShowMovePreview(bool shown) {
    s_move.shown = shown;
    if (!s_move.preview) return;
    (*s_move.preview)->SetOffset(s_move.last.x - s_move.start.x, s_move.last.y - s_move.start.y);
    (*s_move.preview)->Show(shown);
}

void StartMoveTimer(IDrawViewComponent* view) {
    WQZView* zoomed = Zoomed(view);
    // A live move shows its outlines at once and needs no timer.
    if (!zoomed || s_move.live) return;
    // A preference of zero or less becomes a delay of 1.
    zoomed->StartViewTimer(CStateTextMoveLetter::kMoveTimerId, unsigned(std::max(1, QZPrefs::MoveTimerDelay.GetValue())),
                           [zoomed] {
                               // Stopping itself makes the timer fire once. It then sends a
                               // message instead of drawing, so the state can first check whether
                               // the drag still goes on.
                               zoomed->StopViewTimer(CStateTextMoveLetter::kMoveTimerId);
                               if (IDrawStateMachine* machine = zoomed->GetDrawStateMachine())
                                   machine->SendStateMessage(CStateTextMoveLetter::kMoveTimerMessage, 0, 0, nullptr);
                           });
}

void StopMoveTimer(IDrawViewComponent* view) {
    if (WQZView* zoomed = Zoomed(view)) zoomed->StopViewTimer(CStateTextMoveLetter::kMoveTimerId);
}

// The pointer in document units, on the start's x when sideways moves are locked.
DocumentPoint MovePoint(IDrawViewComponent* view, int x, int y) {
    DocumentPoint at = view->DeviceToDocument(x, y);
    if (s_move.xLocked) at.x = s_move.start.x;
    return at;
}

// Needs an open session with characters selected. The outlines are built once here from the
// selection, and later moves only shift them.
bool EnterLetterMove(const IDrawState::StateMessage& msg) {
    TextEditSession* session = SessionOf(msg.view);
    if (!session || session->Selection().Empty()) return false;
    s_move = LetterMove{};
    const TextSelection selection = session->Selection();
    const CharacterSelectionCounts counts =
        CountSelectedCharacters(*session->Content(), session->Frame().GetObjectType(), selection);
    // One character that can move only up and down locks the whole selection to vertical moves.
    s_move.xLocked = counts.upDownOnly > 0;
    // With a limit of 50, 50 characters follow live and 51 wait for the timer. A negative
    // preference counts as 0; converted directly to size_t it would become a huge limit.
    s_move.live = counts.Sum() <= size_t(std::max(0, QZPrefs::LiveMoveCharacterLimit.GetValue()));
    s_move.pressX = X(msg), s_move.pressY = Y(msg);
    s_move.start = s_move.last = msg.view->DeviceToDocument(s_move.pressX, s_move.pressY);
    s_move.preview = std::make_unique<RegisteredFeedback<DragPreview>>(ManagerOf(msg.view), kDragPreviewPen);
    (*s_move.preview)
        ->SetShapes(CaretShapesOf(*session->Document().GetDrawModel(), session->Frame(), selection.caret, selection.anchor)
                        .selection,
                    true);
    // Hidden at first, because the press may turn out to be a mere click.
    ShowMovePreview(false);
    return true;
}

void OnLetterDrag(IDrawViewComponent* view, int x, int y) {
    // The grace is tested only until the drag begins, so a pointer coming back near the press
    // still moves the letters.
    if (!s_move.dragging) {
        // The press becomes a drag only once the pointer leaves its grace.
        if (std::abs(x - s_move.pressX) <= CStateTextMoveLetter::kGracePixels &&
            std::abs(y - s_move.pressY) <= CStateTextMoveLetter::kGracePixels)
            return;
        s_move.dragging = true;
        SetCursor(view, CStateTextMoveLetter::kCursor);
    }
    StartMoveTimer(view);
    const DocumentPoint at = MovePoint(view, x, y);
    // Under the sideways lock, a purely horizontal move ends here with nothing to redraw.
    if (at.x == s_move.last.x && at.y == s_move.last.y) return;
    s_move.last = at;
    // With many characters this hides the outlines on each move, until the timer message shows
    // them again.
    ShowMovePreview(s_move.live);
    if (IQZStatusManager* status = GetStateMachineApp().GetStatusManager())
        status->ShowDistancePairStatus(view, int(std::lround(at.x - s_move.start.x)), int(std::lround(at.y - s_move.start.y)),
                                       nullptr);
}

// Runs on SM_EXIT, also after a refused entry, so each step has to cope with an empty s_move.
void EndLetterMove(IDrawViewComponent* view) {
    StopMoveTimer(view);
    s_move.preview.reset();
    s_move = LetterMove{};
}

}  // namespace

bool CStateTextMoveLetter::IsPreviewShown() { return s_move.preview && s_move.shown; }

bool CStateTextMoveLetter::OnMessage(const StateMessage& msg) {
    if (IsNudge(msg.message)) {
        // Once letters are being dragged a nudge is swallowed, so the text does not change under
        // its outlines.
        if (!s_move.dragging)
            if (CDrawlibDoc* document = msg.view ? msg.view->GetDrawlibDocument() : nullptr)
                NudgeSelectedTextCharacters(*document, msg.message);
        return true;
    }
    switch (msg.message) {
    case SM_ENTER:
        if (!EnterLetterMove(msg)) Leave(*this, msg.view);
        return true;
    case SM_EXIT:
        EndLetterMove(msg.view);
        break;
    case SM_CANCEL:
        // As Escape: the letters stay where they were.
        Leave(*this, msg.view);
        return true;
    case WM_MOUSEMOVE:
        // Without a preview the entry was refused, and after `ended` the drag is over; moves in
        // either case are ignored.
        if (s_move.preview && !s_move.ended) OnLetterDrag(msg.view, X(msg), Y(msg));
        return true;
    case kMoveTimerMessage:
        // Many characters: their outlines show once the pointer rests.
        if (!s_move.live && !s_move.shown && !s_move.ended && s_move.dragging) ShowMovePreview(true);
        return true;
    case WM_LBUTTONUP: {
        if (!s_move.preview) return true;
        // Set, and the timer stopped, before the text is shifted, so a move or timer message
        // arriving meanwhile draws nothing.
        s_move.ended = true;
        StopMoveTimer(msg.view);
        if (s_move.dragging) {
            // Taken from the release itself, since the pointer may have gone on after the last
            // move message.
            const DocumentPoint at = MovePoint(msg.view, X(msg), Y(msg));
            const double dx = at.x - s_move.start.x, dy = at.y - s_move.start.y;
            // A move of less than the least on both axes is a click.
            CDrawlibDoc* document = msg.view->GetDrawlibDocument();
            // One axis is enough: with a least move of 4, (3,5) shifts the letters by both
            // amounts, while (3,3) leaves them in place.
            if (document && (std::abs(dx) >= kLeastMove || std::abs(dy) >= kLeastMove))
                ShiftSelectedTextCharacters(*document, dx, dy);
        }
        Leave(*this, msg.view);
        return true;
    }
    case WM_KEYDOWN:
        // Escape acts when the key comes up; its press is swallowed here so that the standard
        // response does not get it.
        if (msg.wParam == VK_ESCAPE) return true;
        break;
    case WM_KEYUP:
        if (msg.wParam == VK_ESCAPE) {
            // The letters stay where they were.
            s_move.ended = true;
            Leave(*this, msg.view);
            return true;
        }
        break;
    default: break;
    }
    return SMStandardStateResponse(*this, msg);
}

// ---- spacing ----

namespace {

// One spacing drag. `box` holds the text's bounds as they were at the press, and a non-null
// `curve` means that a drag is going on.
struct SpacingDrag {
    int mode = 0;
    WNodeHandle text;
    DocumentRect box;
    DocumentPoint start;
    std::unique_ptr<RegisteredFeedback<DragPreview>> curve;
};
SpacingDrag s_spacing;

// Works from the box and point of the press each time, so successive moves do not add up.
DocumentRect DraggedBox(IDrawViewComponent* view, int x, int y) {
    return SpacingDragBox(s_spacing.box, s_spacing.mode, s_spacing.start, view->DeviceToDocument(x, y));
}

bool EnterSpacing(const IDrawState::StateMessage& msg) {
    TextEditSession* session = SessionOf(msg.view);
    int mode = s_edit.spacingMode;
    // Cleared as soon as it is read, even if the entry fails below, so that a later entry cannot
    // pick up an old mode.
    s_edit.spacingMode = 0;
    // Entered without a marker press: the mode comes in wParam's low word.
    if (!mode) mode = int(msg.wParam & 0xFFFF);
    const CDrawModel* model = ModelOf(msg.view);
    // Relies on the spacing modes running without a gap from kSpacingLines to kSpacingWords; a
    // mode of 0 or an unknown one is refused.
    if (!session || !model || mode < kSpacingLines || mode > kSpacingWords) return false;
    const std::optional<DocumentRect> box = ObjectBounds(*model, session->Frame());
    if (!box) return false;
    s_spacing = SpacingDrag{mode, session->Frame(), *box, msg.view->DeviceToDocument(X(msg), Y(msg)), nullptr};
    SetCursor(msg.view, SpacingCursor(mode, false));
    s_spacing.curve = std::make_unique<RegisteredFeedback<DragPreview>>(ManagerOf(msg.view), kSpacingPreviewPen);
    (*s_spacing.curve)->SetShapes({SpacingCurvePoints(*box)}, false);
    return true;
}

}  // namespace

bool CStateTextSpacing::OnMessage(const StateMessage& msg) {
    switch (msg.message) {
    case SM_ENTER:
        if (!EnterSpacing(msg)) Leave(*this, msg.view);
        return true;
    case SM_EXIT:
        s_spacing = SpacingDrag{};
        break;
    case SM_CANCEL:
        // The spacing stays as it was.
        Leave(*this, msg.view);
        return true;
    case WM_MOUSEMOVE:
        if (s_spacing.curve) {
            const DocumentRect dragged = DraggedBox(msg.view, X(msg), Y(msg));
            (*s_spacing.curve)->SetShapes({SpacingCurvePoints(dragged)}, false);
            // The distances shown are how far the right and bottom edges have moved from the box
            // at the press.
            if (IQZStatusManager* status = GetStateMachineApp().GetStatusManager())
                status->ShowDistancePairStatus(msg.view, int(std::lround(dragged.right - s_spacing.box.right)),
                                               int(std::lround(dragged.bottom - s_spacing.box.bottom)), nullptr);
        }
        return true;
    case WM_LBUTTONUP:
        if (s_spacing.curve) {
            const DocumentRect dragged = DraggedBox(msg.view, X(msg), Y(msg));
            // The curve goes before the spacing is applied; with it gone, a further move or
            // release finds no drag to act on.
            s_spacing.curve.reset();
            if (CDrawlibDoc* document = msg.view->GetDrawlibDocument())
                ApplySpacingDrag(*document, s_spacing.text, s_spacing.box, dragged, s_spacing.mode);
        }
        Leave(*this, msg.view);
        return true;
    default: break;
    }
    return SMStandardStateResponse(*this, msg);
}
