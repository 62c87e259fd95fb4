// The action word of a console pointer line ("down", "move", "up"), as the
// left-button message it sends and the buttons held with it; shared by the
// verbs that press on a window of their own (dockers, rulers).
#pragma once

#include "Strings/QvoString.h"
#include "Win32/Messages.h"

namespace Framework {

// False for any other word; `error` then says which words there are.
inline bool LeftPointerMessage(const QvoString& action, UINT& message, WPARAM& buttons, QvoString& error) {
    buttons = MK_LBUTTON;
    if (action == L"down") message = WM_LBUTTONDOWN;
    else if (action == L"move") message = WM_MOUSEMOVE;
    else if (action == L"up") message = WM_LBUTTONUP, buttons = 0;
    else {
        error = L"unknown mouse action \"" + action + L"\" (down, move or up)";
        return false;
    }
    return true;
}

}  // namespace Framework
