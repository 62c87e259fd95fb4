/*
 * Acts as a small text editor of its own: the text, selection, length limit and modified mark live
 * in members, and the window answers the few edit messages it needs from them. Typed characters
 * and Backspace pass through one replace step, which also refits the box around the text. Editing
 * ends by focus loss, which renames if the text was changed, or by a cancel key, which sets a flag
 * that blocks the rename before the manager is asked to close the box.
 */
#include "AppFrameWork/PageSorter/WSortViewPageNameEditBox.h"

#include <algorithm>

#include "AppFrameWork/PageSorter/CPageThumbImg.h"
#include "AppFrameWork/PageSorter/PageSorterHost.h"
#include "AppFrameWork/PageSorter/PageSorterLabel.h"
#include "AppFrameWork/PageSorter/WPageImageMgr.h"
#include "Win32/Gdi.h"

namespace {
constexpr DWORD kBoxStyle = 0x50800045;  // child, visible, border, multi-line, centred, auto-scroll
constexpr UINT kKeyEnter = 13, kKeyEscape = 27, kKeyBreak = 3, kBackspace = 8;

RECT Inflate(RECT r, int by) { return RECT{r.left - by, r.top - by, r.right + by, r.bottom + by}; }
}  // namespace

WSortViewPageNameEditBox::WSortViewPageNameEditBox(WPageImageMgr* manager, CPageThumbImg* record, const RECT& maximum)
    : m_manager(manager), m_record(record), m_maximum(maximum) {}

WSortViewPageNameEditBox::~WSortViewPageNameEditBox() {
    // Cleared before the window goes, so a focus loss during destruction neither renames the page
    // nor calls back into the manager.
    m_manager = nullptr;
    if (GetSafeHwnd()) DestroyWindow();
}

bool WSortViewPageNameEditBox::Open(HWND parent, const RECT& rect, const QvoString& text) {
    // A child window can't be created without a parent, so the child bit is dropped for a
    // top-level box.
    const DWORD style = parent ? kBoxStyle : (kBoxStyle & ~WS_CHILD);
    if (!CreateEx(0, kAfxWndClass, L"", style, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                  parent, kControlId))
        return false;
    m_boxRect = rect;
    // TODO: WQZApp::EnableShortcutKeys(false) while the box exists
    // (nested count), and the user-interface font and background brush of
    // the sorter's colour scheme.
    m_shortcutsOff = true;
    // Set before the selection message below, which clamps its ends to the length of this text.
    m_text = text.c_str();
    m_modified = false;
    SendMessage(EM_LIMITTEXT, kTextLimit, 0);
    SendMessage(EM_SETSEL, 0, LPARAM(m_text.size()));
    SendMessage(EM_SCROLLCARET, 0, 0);
    SetFocus();
    return true;
}

// Centres the measured text in the maximum rectangle, keeps its top, then adds 4 pixels per side.
// With a maximum from 100 to 220 and text 60 wide, left is 100 + 30 = 130, so the box spans 126 to
// 194.
RECT WSortViewPageNameEditBox::FitRect() const {
    const int maxWidth = m_maximum.right - m_maximum.left, maxHeight = m_maximum.bottom - m_maximum.top;
    HDC dc = CreateCompatibleDC(nullptr);
    const SIZE measured = MeasureLabelText(dc, QvoString(m_text.c_str()).Left(kReadLimit), maxWidth);
    DeleteDC(dc);
    const int width = std::min<int>(measured.cx, maxWidth), height = std::min<int>(measured.cy, maxHeight);
    const int left = m_maximum.left + (maxWidth - width) / 2;
    return Inflate(RECT{left, m_maximum.top, left + width, m_maximum.top + height}, 4);
}

void WSortViewPageNameEditBox::FitToText() {
    const RECT fitted = FitRect();
    if (fitted.left == m_boxRect.left && fitted.top == m_boxRect.top && fitted.right == m_boxRect.right &&
        fitted.bottom == m_boxRect.bottom)
        return;
    m_boxRect = fitted;
    if (GetSafeHwnd()) MoveWindow(fitted, TRUE);
}

void WSortViewPageNameEditBox::ReplaceSelection(const std::wstring& text) {
    // The two ends may come in either order, so they are sorted first.
    const size_t start = std::min(m_selStart, m_selEnd), end = std::max(m_selStart, m_selEnd);
    // Replaced characters free their room: with 32 characters and 5 selected, one typed character
    // gives 28 and fits a limit of 32; with none selected it gives 33 and is refused.
    const size_t kept = m_text.size() - (end - start);
    if (kept + text.size() > m_limit) return;  // the control refuses what does not fit
    m_text.replace(start, end - start, text);
    m_selStart = m_selEnd = start + text.size();
    m_modified = true;
    FitToText();
}

LRESULT WSortViewPageNameEditBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case EM_SETSEL: {
        const size_t size = m_text.size();
        m_selStart = std::min<size_t>(size_t(wParam), size);
        // A negative end means the end of the text, so 0 and -1 select everything.
        m_selEnd = lParam < 0 ? size : std::min<size_t>(size_t(lParam), size);
        return 0;
    }
    case EM_SCROLLCARET: return 1;
    case EM_GETMODIFY: return m_modified ? 1 : 0;
    case EM_LIMITTEXT: m_limit = wParam ? size_t(wParam) : 0x7FFFFFFE; return 0;
    default: return CWnd::WindowProc(message, wParam, lParam);
    }
}

UINT WSortViewPageNameEditBox::OnGetDlgCode() { return CWnd::OnGetDlgCode() | DLGC_WANTALLKEYS; }

void WSortViewPageNameEditBox::OnKeyDown(UINT key, UINT repeat, UINT flags) {
    if (!m_manager) return;
    if (key == kKeyEnter) {
        // The focus loss renames and closes.
        m_manager->GetHost()->SetFocusToView();
        return;
    }
    if (key == kKeyEscape || key == kKeyBreak) {
        // A cancel never renames, whatever focus loss the close brings.
        m_cancelled = true;
        m_manager->EndPageNameEdit();
        return;
    }
    CWnd::OnKeyDown(key, repeat, flags);
}

void WSortViewPageNameEditBox::OnChar(UINT ch, UINT repeat, UINT flags) {
    if (!m_manager) return;
    if (ch == kBackspace) {
        // With only a caret, the selection grows one character to the left: a caret at 5 selects 4
        // to 5, which is then erased.
        if (m_selStart == m_selEnd && m_selStart > 0) --m_selStart;
        ReplaceSelection(std::wstring());
        return;
    }
    if (ch < 32 || ch == 127) return CWnd::OnChar(ch, repeat, flags);
    ReplaceSelection(std::wstring(1, wchar_t(ch)));
}

void WSortViewPageNameEditBox::OnKillFocus(CWnd* newWnd) {
    // The rename or the base handler may detach the box, so the manager is kept locally for the
    // calls, while the member, tested again at the end, tells whether the box still needs closing.
    WPageImageMgr* manager = m_manager;
    if (manager && m_modified && !m_cancelled) manager->RenameFromEditor(manager->GetRenamedPage(), GetText());
    CWnd::OnKillFocus(newWnd);
    if (manager && m_manager) manager->EndPageNameEdit();
}

void WSortViewPageNameEditBox::OnDestroy() {
    m_shortcutsOff = false;
    CWnd::OnDestroy();
}
