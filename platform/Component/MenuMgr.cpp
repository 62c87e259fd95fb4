#include "Component/MenuMgr.h"

namespace QvoComponent {

namespace {
MenuMgr::Chooser& CurrentChooser() {
    static MenuMgr::Chooser chooser;
    return chooser;
}
}  // namespace

UINT MenuMgr::TrackPopupMenu(const std::vector<MenuItem>& items, POINT point, UINT) {
    if (!CurrentChooser()) return 0;
    const UINT id = CurrentChooser()(items, point);
    // Only a command the menu holds can be chosen.
    for (const MenuItem& item : items)
        if (!item.IsSeparator() && item.id == id) return id;
    return 0;
}

void MenuMgr::SetChooser(Chooser chooser) { CurrentChooser() = std::move(chooser); }

}  // namespace QvoComponent
