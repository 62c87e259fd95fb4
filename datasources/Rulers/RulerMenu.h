// The ruler context menu: shown over a ruler window with a fresh `RulerDS`
// in the data context "RulerMenuContext".
#pragma once

#include "Strings/QvoString.h"
#include "Win32/Types.h"

class RulerDS;
namespace Framework {
class DataContext;
class WRulerWnd;
}  // namespace Framework

struct RulerMenuShowing {
    QvoString menu;
    POINT screenPoint{};
    RulerDS* source = nullptr;  // lives in the menu's data context until the next menu
    int count = 0;
};

// Shows the menu of the window's mode (also what the ruler windows call).
void ShowRulerMenu(Framework::WRulerWnd& window, POINT screenPoint, bool textMode);
const RulerMenuShowing& LastRulerMenu();
Framework::DataContext* GetRulerMenuContext();
