// Pop-up menus of the component library: a list of items tracked at a
// point, answering the chosen command. Headless, the choice comes from the
// installed chooser (a test), else from the console's queued "answer menu"
// (the menu and the choice printed); without an answer the menu is
// dismissed and answers 0.
#pragma once

#include <functional>
#include <vector>

#include "Strings/QvoString.h"
#include "Win32/Types.h"

namespace QvoComponent {

struct MenuItem {
    UINT flags = 0;  // 0 a string item, 0x801 a separator
    UINT id = 0;
    QvoString text;
    bool IsSeparator() const noexcept { return flags == 0x801; }
};

class MenuMgr {
public:
    using Chooser = std::function<UINT(const std::vector<MenuItem>& items, POINT point)>;

    // flags 0x102: return the command, track the right button.
    static UINT TrackPopupMenu(const std::vector<MenuItem>& items, POINT point, UINT flags);
    static void SetChooser(Chooser chooser);
};

}  // namespace QvoComponent
