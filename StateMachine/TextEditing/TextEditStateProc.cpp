/*
 * Drives text editing on the canvas. A key, command or typed character is applied to a copy of the
 * session's content and selection, which is then written back either as one named edit or as a
 * plain selection change. Entry begins the session and SM_EXIT ends it; Escape and a press outside
 * the text leave by sending that same message. File-level variables hold what spans several
 * messages: half a surrogate pair, a waiting accent and whether the pointer is selecting. A handle
 * drag takes precedence over caret placement in presses, moves and releases.
 */
#include "StateMachine/TextEditing/TextEditStateProc.h"

#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "Tools/ObjectGeometry.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "StateMachine/TextEditing/TextAccents.h"
#include "StateMachine/TextEditing/TextCaretFeedback.h"
#include "StateMachine/TextEditing/TextClipboard.h"
#include "StateMachine/TextEditing/TextColours.h"
#include "StateMachine/TextEditing/TextCommands.h"
#include "StateMachine/TextEditing/TextEditKeys.h"
#include "StateMachine/TextEditing/TextHandleDrag.h"
#include "ToolBase/IDrawStateMachine.h"
#include "ToolBase/StateMachineFunctions.h"
#include "DocEngine/TransactionMgr.h"
#include "Win32/Environment.h"
#include "Win32/Messages.h"

namespace {

// GetKeyState sets the high bit while a key is down, which makes the result negative.
bool Held(int key) { return ::GetKeyState(key) < 0; }

// A high surrogate waiting for its low half (characters come as UTF-16 units).
wchar_t s_pendingHigh = 0;
// The accent the next typed letter takes; empty when none waits.
AccentTable s_pendingAccent;
// The pointer is down in the edited text: moves extend the selection.
bool s_pointerSelecting = false;

// The state asks itself to leave: its SM_EXIT ends the session and pops it.
void Leave(IDrawState& self, const IDrawState::StateMessage& msg) {
    if (IDrawStateMachine* machine = msg.view ? msg.view->GetDrawStateMachine() : nullptr) {
        const GUID id = self.Identifier();
        machine->SendStateMessage(SM_EXIT, 0, 0, &id);
    }
}

// The session of this view's document; ends the editing when its text is gone.
TextEditSession* SessionFor(IDrawState& self, const IDrawState::StateMessage& msg) {
    TextEditSession* session = TextEditSession::Current();
    if (!session || !msg.view || msg.view->GetDrawlibDocument() != &session->Document()) return nullptr;
    // Leaving can end the session, so the caller gets null instead of a pointer that may no longer
    // be valid.
    if (!session->Content()) {
        Leave(self, msg);
        return nullptr;
    }
    return session;
}

// The caller has already changed its own copy of the content, so the edit only swaps that copy in
// whole. An unchanged result makes no edit and just sets the selection, leaving `name` unused.
void ApplyKeyResult(TextEditSession& session, const TextContent& content, TextSelection selection, TextKeyResult result,
                    const wchar_t* name) {
    if (!result.changed) {
        session.SetSelection(selection);
        return;
    }
    session.Edit(name, [&](TextContent& text, TextSelection& s) {
        text = content;
        s = selection;
        return true;
    });
}

// The caret index a line up or down, at the caret's x; the text's start
// or end from its first or last line.
size_t LineAboveOrBelow(const TextEditSession& session, size_t caret, bool up) {
    const CDrawModel& model = *session.Document().GetDrawModel();
    const TextCaretShapes shapes = CaretShapesOf(model, session.Frame(), caret, caret);
    // Without the two end points of a caret there is nothing to measure from, so the caret stays
    // where it is.
    if (shapes.caret.size() != 2) return caret;
    const Transient::LPoint bottom = shapes.caret[0], top = shapes.caret[1];
    const double height = top.y - bottom.y;
    // Probes half a caret height beyond the line: a caret from y 10 to 30 looks at 40 for the line
    // above and at 0 for the line below.
    const double y = up ? top.y + height / 2 : bottom.y - height / 2;
    const size_t index = CaretIndexAt(model, session.Frame(), bottom.x, y);
    const TextCaretShapes there = CaretShapesOf(model, session.Frame(), index, index);
    // The hit test gives an index even when there is no line at the probed height. An unchanged
    // caret bottom shows that it came back to the line it started from.
    const bool sameLine = there.caret.size() == 2 && there.caret[0].y == bottom.y;
    if (!sameLine) return index;
    return up ? 0 : session.Content()->text.length();
}

// A text command of the view (43002 to 43039) on the edited text.
void OnTextCommand(TextEditSession& session, unsigned id) {
    // A command drops the waiting accent, so it cannot land on a letter typed later at another
    // place.
    s_pendingAccent = {};
    TextContent content = *session.Content();
    TextSelection selection = session.Selection();
    const TextCommandResult result = ApplyTextCommand(content, selection, id);
    // ApplyTextCommand left the selection alone for a line move, so the caret is moved here,
    // before the result is written back.
    if (result.line) {
        selection.caret = LineAboveOrBelow(session, selection.caret, result.line < 0);
        if (!result.extend) selection.anchor = selection.caret;
    }
    const bool kern = id == kTextRangeKernIncrease || id == kTextRangeKernDecrease;
    ApplyKeyResult(session, content, selection, {result.handled, result.changed},
                   kern ? L"Character Formatting" : L"Delete Text");
}

bool OnKey(IDrawState& self, const IDrawState::StateMessage& msg, TextEditSession& session) {
    const unsigned key = unsigned(msg.wParam);
    const bool ctrl = Held(VK_CONTROL), shift = Held(VK_SHIFT);
    if (ctrl && (key == 'Z' || key == 'Y')) {
        CDrawlibDoc& document = session.Document();
        // Ctrl+Shift+Z redoes, just as Ctrl+Y does.
        if (key == 'Z' && !shift) TRAUndo(&document);
        else TRARedo(&document);
        // Undo or redo may have removed the text itself, so the session is looked up again, which
        // leaves the editing if the text is gone. Otherwise the selection is set once more against
        // the changed text.
        if (TextEditSession* still = SessionFor(self, msg)) still->SetSelection(still->Selection());
        return true;
    }
    // Ctrl+Shift+< and Ctrl+Shift+> kern the selected range.
    if (ctrl && shift && (key == 0xBC || key == 0xBE)) {
        OnTextCommand(session, key == 0xBE ? kTextRangeKernIncrease : kTextRangeKernDecrease);
        return true;
    }
    bool consumed = false;
    if (const AccentTable accent = AccentForKey(key, shift, ctrl, &consumed); consumed) {
        // The new table replaces any waiting one, so two accent keys in a row do not add up.
        s_pendingAccent = accent;
        return true;
    }
    // Keys that move away or delete drop the accent. Shift does not, so a capital letter can still
    // take it.
    if ((key >= VK_LEFT && key <= VK_DOWN) || key == VK_INSERT || key == VK_DELETE) s_pendingAccent = {};
    TextContent content = *session.Content();
    TextSelection selection = session.Selection();
    // Up and down need the layout, which ApplyTextKey does not have, so they are dealt with before
    // it is called.
    if (key == VK_UP || key == VK_DOWN) {
        selection.caret = LineAboveOrBelow(session, selection.caret, key == VK_UP);
        if (!shift) selection.anchor = selection.caret;
        session.SetSelection(selection);
        return true;
    }
    if ((ctrl && key == 'C') || (ctrl && !shift && key == VK_INSERT)) {
        CopyTextToClipboard(content, selection, true);
        return true;
    }
    // Must be tested before ApplyTextKey, which would take Shift+Delete as an ordinary delete and
    // copy nothing.
    if ((ctrl && key == 'X') || (shift && !ctrl && key == VK_DELETE)) {
        CopyTextToClipboard(content, selection, false);
        // Delete at a bare caret would erase the next character, so a cut without a selection must
        // stop here.
        if (!selection.Empty()) {
            const TextKeyResult cut = ApplyTextKey(content, selection, VK_DELETE, false, false);
            ApplyKeyResult(session, content, selection, cut, L"Cut Text");
        }
        return true;
    }
    if ((ctrl && key == 'V') || (shift && !ctrl && key == VK_INSERT)) {
        if (const std::optional<TextContent> piece = TextToPaste()) {
            InsertPiece(content, selection, *piece);
            ApplyKeyResult(session, content, selection, {true, true}, L"Paste Text");
        }
        return true;
    }
    const TextKeyResult result = ApplyTextKey(content, selection, key, shift, ctrl);
    // A refused key goes back to the state procedure, which passes it on to the standard response.
    if (!result.handled) return false;
    ApplyKeyResult(session, content, selection, result, L"Delete Text");
    return true;
}

// Characters arrive as UTF-16 units. A high half is stored and reported as handled; the text
// changes only once the low half completes the character.
bool OnChar(TextEditSession& session, wchar_t unit) {
    wchar_t ch = unit;
    if (unit >= 0xD800 && unit <= 0xDBFF) {
        s_pendingHigh = unit;
        return true;
    }
    if (unit >= 0xDC00 && unit <= 0xDFFF) {
        // A low half with nothing waiting is swallowed, as it stands for no character.
        if (!s_pendingHigh) return true;
        // 0xD83D followed by 0xDE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The result needs a
        // wchar_t wider than 16 bits.
        ch = wchar_t(0x10000 + ((s_pendingHigh - 0xD800) << 10) + (unit - 0xDC00));
    }
    // This also discards a high half that was followed by an ordinary character.
    s_pendingHigh = 0;
    if (!s_pendingAccent.empty()) {
        const AccentTable accent = s_pendingAccent;
        // Asked about the character as typed, before Accented replaces it. If it does not end the
        // accent, the table stays for the next one.
        if (EndsAccent(ch)) s_pendingAccent = {};
        ch = Accented(accent, ch);
    }
    TextContent content = *session.Content();
    TextSelection selection = session.Selection();
    const TextKeyResult result = ApplyTextChar(content, selection, ch);
    if (!result.handled) return false;
    ApplyKeyResult(session, content, selection, result, L"Type Text");
    return true;
}

// A press in the edited text places the caret (Shift extends); elsewhere it
// ends the editing and reaches the state below.
bool OnPress(IDrawState& self, const IDrawState::StateMessage& msg, TextEditSession& session) {
    const int x = GET_X_LPARAM(LPARAM(msg.lParam)), y = GET_Y_LPARAM(LPARAM(msg.lParam));
    // Handles come first because they can lie where a press would otherwise place the caret or end
    // the editing.
    if (TextHandleDrag::Press(session.View(), session.Document(), session.Frame(), x, y, Held(VK_MENU))) return true;
    const DocumentPoint at = msg.view->DeviceToDocument(x, y);
    const CDrawModel& model = *session.Document().GetDrawModel();
    // Three device pixels measured in document units give the grace around the box: at 0.5 units
    // per pixel it grows by 1.5.
    const DocumentPoint near = msg.view->DeviceToDocument(x + 3, y);
    const std::optional<DocumentRect> box = ObjectBounds(model, session.Frame());
    if (!box || !box->Grown(std::abs(near.x - at.x)).Contains(at)) {
        IDrawViewComponent* view = msg.view;
        // The editing has to end before the press is sent again, or the press would come back to
        // this state.
        Leave(self, msg);
        if (IDrawStateMachine* machine = view->GetDrawStateMachine())
            machine->SendStateMessage(msg.message, msg.wParam, msg.lParam, nullptr);
        return true;
    }
    const size_t index = CaretIndexAt(model, session.Frame(), at.x, at.y);
    TextSelection selection = session.Selection();
    selection.caret = index;
    // Shift keeps the old anchor, so the selection then reaches from there to the pressed place.
    if (!(msg.wParam & MK_SHIFT)) selection.anchor = index;
    session.SetSelection(selection);
    s_pointerSelecting = true;
    return true;
}

// The caret to the pointer; `collapse`: without the selection's other end.
void OnDrag(const IDrawState::StateMessage& msg, TextEditSession& session, bool collapse = false) {
    const DocumentPoint at =
        msg.view->DeviceToDocument(GET_X_LPARAM(LPARAM(msg.lParam)), GET_Y_LPARAM(LPARAM(msg.lParam)));
    TextSelection selection = session.Selection();
    // Only the caret follows the pointer; the anchor stays where the press left it, so dragging
    // back past it reverses the selection.
    selection.caret = CaretIndexAt(*session.Document().GetDrawModel(), session.Frame(), at.x, at.y);
    if (collapse) selection.anchor = selection.caret;
    session.SetSelection(selection);
}

}  // namespace

bool TextEditStateProc(IDrawState& self, const IDrawState::StateMessage& msg) {
    // Command ids arrive as the message itself, so they are sorted out before the switch. They
    // count as handled even when no session is running.
    if (IsTextCommand(msg.message)) {
        if (TextEditSession* session = SessionFor(self, msg)) OnTextCommand(*session, msg.message);
        return true;
    }
    switch (msg.message) {
    case SM_ENTER: {
        WQZView* view = dynamic_cast<WQZView*>(msg.view);
        CDrawlibDoc* document = msg.view ? msg.view->GetDrawlibDocument() : nullptr;
        const WNodeHandle frame(static_cast<std::uintptr_t>(msg.wParam));
        // Cleared before the checks below, so nothing from an earlier edit remains even when no
        // session begins.
        s_pendingHigh = 0, s_pointerSelecting = false, s_pendingAccent = {};
        // Without a text to edit the state edits nothing until it leaves.
        if (!view || !document || !document->GetDrawModel() || !document->GetDrawModel()->GetData(frame)) return true;
        // Undoes TextEditEnterParam: caret 5 in a newly made text arrives as 11, which gives 11 >>
        // 1 = 5 with bit 0 set.
        TextEditSession::Begin(*view, *document, frame, size_t(msg.lParam) >> 1, (msg.lParam & 1) != 0);
        return true;
    }
    case SM_EXIT:
        // The handle drag is dropped first, while the session it belongs to still exists. The
        // break then lets the standard response see the exit as well.
        TextHandleDrag::Cancel();
        TextEditSession::End();
        s_pointerSelecting = false;
        break;
    case WM_CHAR:
        if (TextEditSession* session = SessionFor(self, msg)) return OnChar(*session, wchar_t(msg.wParam));
        return true;
    case WM_KEYDOWN:
        // Tested before the session lookup, so Escape also leaves a state that was entered without
        // a text to edit.
        if (msg.wParam == VK_ESCAPE) {
            Leave(self, msg);
            return true;
        }
        if (TextEditSession* session = SessionFor(self, msg)) {
            if (OnKey(self, msg, *session)) return true;
        }
        break;
    case WM_LBUTTONDOWN:
        if (TextEditSession* session = SessionFor(self, msg)) return OnPress(self, msg, *session);
        return true;
    case TextColourMessages::kFill:
        if (TextEditSession* session = SessionFor(self, msg); session && msg.lParam)
            ApplyFillToSelectedCharacters(*session, *reinterpret_cast<const Fill*>(msg.lParam));
        return true;
    case TextColourMessages::kOutlineColor:
    case TextColourMessages::kOutline:
        // Characters carry no outline of their own: the object keeps its outline.
        return true;
    case WM_LBUTTONDBLCLK:
        // The word under the pointer (the press before it placed the caret there).
        if (TextEditSession* session = SessionFor(self, msg)) {
            const std::wstring_view text = session->Content()->text.view();
            const size_t at = session->Selection().caret;
            // Going to the word's end and then one word back finds its start from any place inside
            // it. In "ab cde" with the caret at 4, this goes to 6 and then to 3, and selects 3 to
            // 6.
            const size_t start = MovedCaret(text, MovedCaret(text, at, CaretMove::WordEnd), CaretMove::WordLeft);
            session->SetSelection({MovedCaret(text, start, CaretMove::WordEnd), start});
            // Otherwise the button release that follows would move the caret to the pointer and
            // cut the word selection short.
            s_pointerSelecting = false;
        }
        return true;
    case WM_MOUSEMOVE:
        if (TextHandleDrag::Active()) {
            if (TextEditSession* session = SessionFor(self, msg))
                TextHandleDrag::Move(session->View(), GET_X_LPARAM(LPARAM(msg.lParam)), GET_Y_LPARAM(LPARAM(msg.lParam)),
                                     Held(VK_SHIFT), Held(VK_CONTROL));
            return true;
        }
        // The button is checked as well as the flag, so a move without it does not select even if
        // the flag is still set.
        if (s_pointerSelecting && (msg.wParam & MK_LBUTTON))
            if (TextEditSession* session = SessionFor(self, msg)) OnDrag(msg, *session);
        return true;
    case WM_LBUTTONUP:
        if (TextHandleDrag::Active()) {
            if (TextEditSession* session = SessionFor(self, msg)) {
                // When Release returns false, the gesture is treated as a click: the handle took
                // the press before a caret could be placed, so the caret is placed now, and
                // without Shift the selection collapses to it.
                if (!TextHandleDrag::Release(session->View(), session->Document(), GET_X_LPARAM(LPARAM(msg.lParam)),
                                             GET_Y_LPARAM(LPARAM(msg.lParam)), Held(VK_SHIFT), Held(VK_CONTROL)))
                    OnDrag(msg, *session, !(msg.wParam & MK_SHIFT));
            }
            // Runs whether or not a session was found, so the drag does not outlast the button.
            TextHandleDrag::Cancel();
            return true;
        }
        if (s_pointerSelecting)
            if (TextEditSession* session = SessionFor(self, msg)) OnDrag(msg, *session);
        s_pointerSelecting = false;
        return true;
    default: break;
    }
    // Reached by the exit message, by keys the text refused and by messages not listed above.
    return SMStandardStateResponse(self, msg);
}
