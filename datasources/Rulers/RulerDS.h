// The data source behind the ruler context menu: its commands open the
// grid, ruler and guideline set-ups and choose the kind of a tab stop.
#pragma once

#include "Binding/DataSourceImpl.h"

namespace Framework {
class WRulerWnd;
}

class RulerDS : public DataSource<RulerDS> {
public:
    RulerDS();
    // The ruler window that opened the menu; null until the menu is shown.
    void SetRulerWindow(Framework::WRulerWnd* window) { m_window = window; }
    Framework::WRulerWnd* GetRulerWindow() const { return m_window; }

    void OnGridSetup();
    void OnRulerSetup();
    void OnGuidelinesSetup();
    void OnLeftTab();
    void OnCentreTab();
    void OnRightTab();
    void OnDecimalTab();

private:
    void BuildTable();
    void NotifySetup(int code);
    void SendTabCommand(unsigned command);

    Framework::WRulerWnd* m_window = nullptr;
};

// A ruler data source for the provider, its commands registered; null when
// it cannot be made.
RulerDS* CreateRulerDS(IDataSourceProvider* provider);

// The menus the rulers show: in the normal mode and in the text mode.
inline constexpr const wchar_t* kRulerMenu = L"725bafb4-96e5-4106-a39e-ddb067be3580";
inline constexpr const wchar_t* kRulerTextMenu = L"8dc6e868-1d87-4842-b7f4-3945a11efd1b";
