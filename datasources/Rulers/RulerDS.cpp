/*
 * Turns the ruler menu's named commands into messages to the ruler window in m_window. Set-ups
 * travel through NotifySetup with the ruler's kind, tab choices through SendTabCommand as
 * WM_COMMAND. The commands are registered by the post-construct step that CreateRulerDS runs, and
 * they do nothing until SetRulerWindow has supplied a window.
 */
#include "datasources/Rulers/RulerDS.h"

#include <new>

#include "Framework/Frames/RulerWnd.h"
#include "datasources/DataSourcePropertyTable.h"

RulerDS::RulerDS() {
    AddPostConstructCallback([this] { BuildTable(); });
}

void RulerDS::BuildTable() {
    auto& table = Table();
    DataSourcePropertyTable::RegisterCommand(table, L"OnGridSetup", this, &RulerDS::OnGridSetup);
    DataSourcePropertyTable::RegisterCommand(table, L"OnRulerSetup", this, &RulerDS::OnRulerSetup);
    DataSourcePropertyTable::RegisterCommand(table, L"OnGuidelinesSetup", this, &RulerDS::OnGuidelinesSetup);
    DataSourcePropertyTable::RegisterCommand(table, L"OnLeftTab", this, &RulerDS::OnLeftTab);
    DataSourcePropertyTable::RegisterCommand(table, L"OnCentreTab", this, &RulerDS::OnCentreTab);
    DataSourcePropertyTable::RegisterCommand(table, L"OnRightTab", this, &RulerDS::OnRightTab);
    DataSourcePropertyTable::RegisterCommand(table, L"OnDecimalTab", this, &RulerDS::OnDecimalTab);
}

// The set-ups go to the corner window, whichever ruler's menu asked.
void RulerDS::NotifySetup(int code) {
    // Each test depends on the one before it; when the window, its data or the notify window is
    // missing, the command is dropped silently.
    if (!m_window || !m_window->GetData() || !m_window->GetData()->notifyWindow) return;
    m_window->Notify(code, m_window->GetKind());
}

void RulerDS::OnGridSetup() { NotifySetup(Framework::WRulerWnd::kNotifyGridSetup); }
void RulerDS::OnRulerSetup() { NotifySetup(Framework::WRulerWnd::kNotifyRulerSetup); }
void RulerDS::OnGuidelinesSetup() { NotifySetup(Framework::WRulerWnd::kNotifyGuidelinesSetup); }

void RulerDS::SendTabCommand(unsigned command) {
    // SendMessage returns after the window has handled the command, so the tab kind is dealt with
    // before the menu command ends.
    if (m_window && m_window->m_hWnd) m_window->SendMessage(WM_COMMAND, command, 0);
}

void RulerDS::OnLeftTab() { SendTabCommand(Framework::WRulerWnd::kTabLeftCommand); }
void RulerDS::OnCentreTab() { SendTabCommand(Framework::WRulerWnd::kTabCentreCommand); }
void RulerDS::OnRightTab() { SendTabCommand(Framework::WRulerWnd::kTabRightCommand); }
void RulerDS::OnDecimalTab() { SendTabCommand(Framework::WRulerWnd::kTabDecimalCommand); }

// The nothrow form gives null when memory runs out. The caller owns the result until a data
// context accepts it.
RulerDS* CreateRulerDS(IDataSourceProvider* provider) {
    auto* source = new (std::nothrow) RulerDS();
    if (!source) return nullptr;
    source->SetDataSourceProvider(provider);
    source->RunPostConstruct();
    return source;
}
