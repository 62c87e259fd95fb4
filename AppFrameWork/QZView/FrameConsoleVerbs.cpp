// Console verbs for what lies around a view in its frame, as a person would
// use it with the mouse:
//   scroll horizontal|vertical lineup|linedown|pageup|pagedown|thumb <position>
//     (a click on the frame's scroll bar, or its thumb dragged to a position)
//   ruler horizontal|vertical|corner down|move|up <x> <y>
//     (the mouse on a ruler window, in its own client coordinates; the
//     button is held from down to up)
//   type <text>
//     (the text typed into the window with the keyboard focus, such as a
//     name being edited, and confirmed with Enter)
#include <map>

#include "AppFrameWork/QZView/ViewConsoleVerbs.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/ViewFrame/CViewFrameMgr.h"
#include "Framework/ConsolePointer.h"
#include "Framework/ConsoleVerbs.h"
#include "Framework/Frames/Ruler.h"
#include "Framework/Frames/RulerWnd.h"
#include "Win32/Messages.h"
#include "Win32/Windows.h"

namespace {

QvoString RunScroll(const std::vector<QvoString>& words) {
    if (words.size() < 2) return L"needs horizontal|vertical and lineup|linedown|pageup|pagedown|thumb <position>";
    UINT message = 0;
    if (words[0] == L"horizontal") message = WM_HSCROLL;
    else if (words[0] == L"vertical") message = WM_VSCROLL;
    else return L"unknown scroll bar \"" + words[0] + L"\" (horizontal or vertical)";
    static const std::map<QvoString, UINT> codes = {
        {L"lineup", SB_LINEUP}, {L"linedown", SB_LINEDOWN}, {L"pageup", SB_PAGEUP}, {L"pagedown", SB_PAGEDOWN},
        {L"thumb", SB_THUMBPOSITION}};
    const auto code = codes.find(words[1]);
    if (code == codes.end()) return L"unknown scroll \"" + words[1] + L"\" (lineup, linedown, pageup, pagedown or thumb)";
    int position = 0;
    if (code->second == SB_THUMBPOSITION && (words.size() != 3 || !ViewConsoleVerbs::ParseInt(words[2], position)))
        return L"thumb needs a position";
    if (code->second != SB_THUMBPOSITION && words.size() != 2) return L"takes no position";
    WQZView* view = GetActiveQZView();
    CViewFrameMgr* frame = view ? view->GetFrameManager() : nullptr;
    if (!frame || !frame->m_hWnd) return L"there is no view in a frame";
    const int bar = message == WM_HSCROLL ? 0 : 1;
    const LPARAM control = reinterpret_cast<LPARAM>(frame->GetScrollBarHandle(bar));
    ::SendMessageW(frame->m_hWnd, message, WPARAM(code->second | (UINT(position) << 16)), control);
    ::SendMessageW(frame->m_hWnd, message, WPARAM(SB_ENDSCROLL), control);
    return {};
}

QvoString RunRuler(const std::vector<QvoString>& words) {
    if (words.size() != 4) return L"needs horizontal|vertical|corner down|move|up <x> <y>";
    WQZView* view = GetActiveQZView();
    CViewFrameMgr* frame = view ? view->GetFrameManager() : nullptr;
    Framework::WRuler* ruler = frame ? frame->GetRuler() : nullptr;
    if (!ruler || !frame->AreRulersShown()) return L"there are no rulers";
    CWnd* window = nullptr;
    if (words[0] == L"horizontal") window = &ruler->Horizontal();
    else if (words[0] == L"vertical") window = &ruler->Vertical();
    else if (words[0] == L"corner") window = &ruler->Corner();
    else return L"unknown ruler \"" + words[0] + L"\" (horizontal, vertical or corner)";
    int x = 0, y = 0;
    if (!ViewConsoleVerbs::ParseInt(words[2], x) || !ViewConsoleVerbs::ParseInt(words[3], y)) return L"\"" + words[2] + L" " + words[3] + L"\" is not a point";
    UINT message = 0;
    WPARAM buttons = 0;
    QvoString error;
    if (!Framework::LeftPointerMessage(words[1], message, buttons, error)) return error;
    if (!window->m_hWnd) return L"the ruler has no window";
    window->SendMessage(message, buttons, MAKELPARAM(x, y));
    return {};
}

QvoString RunType(const std::vector<QvoString>& words) {
    if (words.empty()) return L"needs the text to type";
    HWND focus = ::GetFocus();
    if (!focus) return L"no window has the keyboard focus";
    QvoString text;
    for (const QvoString& word : words) text += (text.IsEmpty() ? L"" : L" ") + word;
    for (wchar_t ch : text.view()) ::SendMessageW(focus, WM_CHAR, WPARAM(ch), 1);
    ::SendMessageW(focus, WM_KEYDOWN, VK_RETURN, 1);
    return {};
}

const bool kRegistered = [] {
    Framework::RegisterConsoleVerb(L"scroll", RunScroll, L"horizontal|vertical lineup|linedown|pageup|pagedown|thumb <n>");
    Framework::RegisterConsoleVerb(L"ruler", RunRuler, L"horizontal|vertical|corner down|move|up <x> <y>   the mouse on a ruler");
    Framework::RegisterConsoleVerb(L"type", RunType, L"<text>   type into the window with the focus, then Enter");
    return true;
}();

}  // namespace
