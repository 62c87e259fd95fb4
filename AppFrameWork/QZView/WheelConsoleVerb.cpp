// The console's mouse wheel: "wheel <x> <y> <delta> [shift] [ctrl]" turns
// the wheel over the active view with the pointer at x, y.
#include "AppFrameWork/QZView/WheelConsoleVerb.h"

#include "AppFrameWork/QZView/ViewConsoleVerbs.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Framework/ConsoleVerbs.h"
#include "Win32/Environment.h"
#include "Win32/Messages.h"
#include "Win32/Windows.h"

namespace ViewWheel {

std::optional<WheelInput> ParseWheel(const std::vector<QvoString>& words, QvoString& error) {
    WheelInput input;
    if (words.size() < 3) {
        error = L"needs <x> <y> <delta> [shift] [ctrl]";
        return std::nullopt;
    }
    if (!ViewConsoleVerbs::ParseInt(words[0], input.x) || !ViewConsoleVerbs::ParseInt(words[1], input.y) ||
        !ViewConsoleVerbs::ParseInt(words[2], input.delta) || input.delta < -32768 || input.delta > 32767) {
        error = L"x, y and delta must be whole numbers (delta -32768 to 32767)";
        return std::nullopt;
    }
    for (size_t i = 3; i < words.size(); ++i) {
        if (words[i] == L"shift") input.shift = true;
        else if (words[i] == L"ctrl") input.ctrl = true;
        else {
            error = L"unknown wheel option \"" + words[i] + L"\" (shift or ctrl)";
            return std::nullopt;
        }
    }
    return input;
}

namespace {

QvoString RunWheel(WQZView* view, const std::vector<QvoString>& words) {
    QvoString error;
    const std::optional<WheelInput> input = ParseWheel(words, error);
    if (!input) return error;
    if (!view) return L"there is no view";
    const HWND window = view->GetViewHandle();
    if (!window) return L"the view has no window";
    POINT at{input->x, input->y};
    ClientToScreen(window, &at);
    SetCursorPos(at.x, at.y);
    // Keys held by "key hold" count as the line's own modifiers.
    WPARAM keys = 0;
    if (input->ctrl || ::GetKeyState(VK_CONTROL) < 0) keys |= MK_CONTROL;
    if (input->shift || ::GetKeyState(VK_SHIFT) < 0) keys |= MK_SHIFT;
    // The wheel message carries the pointer in screen coordinates.
    SendMessageW(window, WM_MOUSEWHEEL, keys | (static_cast<WPARAM>(static_cast<WORD>(input->delta)) << 16),
                 MAKELPARAM(at.x, at.y));
    return {};
}

const bool kRegistered = [] {
    Framework::RegisterConsoleVerb(
        L"wheel", [](const std::vector<QvoString>& w) { return RunWheel(GetActiveQZView(), w); },
        L"<x> <y> <delta> [shift] [ctrl]   turns the mouse wheel over the view (120 a notch, forward positive)");
    return true;
}();

}  // namespace
}  // namespace ViewWheel
