/*
 * Implements the window procedure of a small edit class that keeps its text as the window text and
 * everything else in a heap-allocated NumboxEditState hung on the window's user data from
 * WM_CREATE to WM_DESTROY. Keys, typing and focus changes arrive as messages and update that
 * state. When the edit belongs to a box, they are also passed on to the box, its control window or
 * the dialog two levels up. The owner and boxEdit fields start empty, so until they are set the
 * edit only edits.
 */
#include "AppFrameWork/Numbox/NumboxEdit.h"

#include <string>

#include "AppFrameWork/Numbox/Numbox.h"
#include "Framework/MessageBox.h"
#include "Win32/Environment.h"
#include "Win32/Messages.h"
#include "Win32/Windows.h"

LRESULT NumboxEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

NumboxEditState* NumboxEditOf(HWND edit) {
    // Comparing the window procedure first keeps another class's user data from being read as a
    // NumboxEditState. The result is also null before WM_CREATE and after WM_DESTROY.
    if (!IsWindow(edit) || QvoWin32::WindowProcedure(edit) != &NumboxEditProc) return nullptr;
    return reinterpret_cast<NumboxEditState*>(GetWindowLongPtrW(edit, GWLP_USERDATA));
}

void NumboxSelectAll(HWND edit) {
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_SCROLLCARET, 0, 0);
}

bool NumboxKeyIsDown(int virtualKey) { return (GetKeyState(virtualKey) & 0x8000) != 0; }

bool RegisterNumboxEditClass() {
    WNDCLASSW existing;
    if (GetClassInfoW(nullptr, kNumboxEditClassName, &existing)) return true;
    WNDCLASSW wc;
    wc.style = CS_GLOBALCLASS;
    wc.lpfnWndProc = &NumboxEditProc;
    wc.lpszClassName = kNumboxEditClassName;
    return RegisterClassW(&wc) != 0;
}

namespace {

// What the keys of the box's own edit do; false for the default handling.
bool OnBoxEditKey(HWND hwnd, NumboxEditState& state, WPARAM key, LPARAM flags) {
    WNumbox* box = state.owner;
    const HWND control = GetParent(hwnd);
    const HWND dialog = control ? GetParent(control) : nullptr;
    switch (key) {
    case 3:
    case VK_ESCAPE: SendMessageW(dialog, WM_COMMAND, IDCANCEL, 0); return true;
    case VK_TAB: SendMessageW(dialog, WM_NEXTDLGCTL, NumboxKeyIsDown(VK_SHIFT) ? 1 : 0, 0); return true;
    case VK_RETURN: {
        // Commits first, so the dialog's default command already finds the new value.
        box->CommitEdit();
        const LRESULT answer = SendMessageW(dialog, DM_GETDEFID, 0, 0);
        // The low word is an id only when the high word is DC_HASDEFID: 0x534B0005 gives button 5,
        // while an answer of 0 falls back to IDOK.
        const WORD id = HIWORD(static_cast<uintptr_t>(answer)) == DC_HASDEFID ? LOWORD(static_cast<uintptr_t>(answer)) : 0;
        SendMessageW(dialog, WM_COMMAND, id ? id : IDOK, 0);
        return true;
    }
    case VK_UP:
    case VK_DOWN: SendMessageW(control, WM_KEYDOWN, key, flags); return true;
    case VK_DELETE:
    case VK_INSERT:
        // Without a full selection the caret is at the end, so Delete has nothing to remove, yet
        // the parent is still told.
        if (key == VK_DELETE && state.allSelected) {
            SetWindowTextW(hwnd, L"");
            state.allSelected = false;
            state.modified = true;
        }
        box->NotifyParent(NBXN_TYPED);
        return true;
    default: return false;
    }
}

void OnChar(HWND hwnd, NumboxEditState& state, wchar_t c) {
    if (c == L'\t') return;
    // Enter and Escape insert nothing.
    if (c != L'\r' && c != 27) {
        // A selected text counts as empty here: with "12" selected, typing 7 gives "7" and
        // Backspace gives "", while unselected they give "127" and "1".
        std::wstring text = state.allSelected ? std::wstring() : std::wstring(GetWindowText(hwnd).c_str());
        if (c == L'\b') {
            if (!text.empty()) text.pop_back();
        } else if (state.limit == 0 || text.size() < state.limit) {
            text.push_back(c);
        }
        state.allSelected = false;
        SetWindowTextW(hwnd, text.c_str());
        state.modified = true;
    }
    if (state.boxEdit && state.owner) state.owner->NotifyParent(NBXN_TYPED);
}

}  // namespace

LRESULT NumboxEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CREATE) {
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(new NumboxEditState));
        return 0;
    }
    NumboxEditState* state = NumboxEditOf(hwnd);
    if (!state) return DefWindowProcW(hwnd, message, wParam, lParam);
    const bool boxEdit = state->boxEdit && state->owner;
    switch (message) {
    case WM_DESTROY:
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
        delete state;
        return 0;
    // Only the range 0, -1 selects; any other range just drops the selection.
    case EM_SETSEL: state->allSelected = wParam == 0 && lParam == -1; return 0;
    case EM_SCROLLCARET: return 0;
    case EM_GETMODIFY: return state->modified ? 1 : 0;
    case EM_SETMODIFY: state->modified = wParam != 0; return 0;
    case EM_LIMITTEXT: state->limit = static_cast<size_t>(wParam); return 0;
    case WM_GETDLGCODE: return DLGC_WANTALLKEYS | DLGC_WANTCHARS | DLGC_WANTARROWS;
    case WM_CHAR: OnChar(hwnd, *state, static_cast<wchar_t>(wParam)); return 0;
    case WM_KEYDOWN:
        if (boxEdit) OnBoxEditKey(hwnd, *state, wParam, lParam);
        return 0;
    case WM_KEYUP:
        if (boxEdit && (wParam == VK_UP || wParam == VK_DOWN)) SendMessageW(GetParent(hwnd), WM_KEYUP, wParam, lParam);
        return 0;
    case WM_CONTEXTMENU:
    case WM_HELP:
        if (boxEdit) return SendMessageW(GetParent(hwnd), message, wParam, lParam);
        return 0;
    case WM_KILLFOCUS:
        SendMessageW(GetParent(hwnd), WM_COMMAND,
                     static_cast<WPARAM>(MAKELPARAM(GetDlgCtrlID(hwnd), EN_KILLFOCUS)), reinterpret_cast<LPARAM>(hwnd));
        // The parent's handler may have destroyed this window and freed the state, so IsWindow
        // must come before the read of state->modified. The flag is cleared before the commit so
        // that a nested focus loss doesn't commit again.
        if (boxEdit && IsWindow(hwnd) && state->modified) {
            state->modified = false;
            state->owner->CommitTyped();
        }
        return 0;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}
