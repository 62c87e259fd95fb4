/*
 * Opens the context menu of real ruler windows and calls the commands of the RulerDS behind it.
 * The menu hands its source over through LastRulerMenu, and the source passes each command on to
 * the ruler that owns the window. A recording ruler counts the calls, so no dialog opens.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Framework/DataContext.h"
#include "Framework/Frames/Ruler.h"
#include "Binding/DataSourceAccess.h"
#include "datasources/Rulers/RulerDS.h"
#include "datasources/Rulers/RulerMenu.h"

namespace {

using namespace Framework;

class TestProvider : public IRulerInfoProvider {
public:
    CWnd* window = nullptr;
    WindowPainter::Metrics metrics;
    CWnd* GetWindow() override { return window; }
    RECT GetLayoutRect() override { return RECT{}; }
    const WindowPainter::IMetrics& GetMetrics() override { return metrics; }
};

// Each override counts its call and returns the new count in place of opening a dialog or setting
// tabs.
class RecordingRuler : public WRuler {
public:
    int grids = 0, setups = 0, guidelineSetups = 0, tabSets = 0;
    int GridSetupDialog() override { return ++grids; }
    int OnRulerSetup() override { return ++setups; }
    int GuidelinesSetupDialog() override { return ++guidelineSetups; }
    int SetTabs(const RulerTabs&) override { return ++tabSets; }
};

class RulerDSTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The view is a child of the top window, and the ruler needs both, so the three are
        // created in this order.
        ASSERT_TRUE(m_top.CreateEx(0, nullptr, L"", WS_VISIBLE, 0, 0, 300, 200, nullptr, 0));
        ASSERT_TRUE(m_view.Create(nullptr, L"", WS_VISIBLE, CRect(20, 20, 300, 200), &m_top, 1));
        m_provider.window = &m_top;
        ASSERT_TRUE(m_ruler.Create(&m_provider, &m_view));
    }
    // Opens the window's menu and runs one of its commands by name.
    RulerDS* MenuOf(WRulerWnd& window) {
        // SendMessage returns after the message has been handled, so LastRulerMenu already
        // describes this menu.
        window.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(window.m_hWnd), MAKELPARAM(5, 5));
        return LastRulerMenu().source;
    }

    // Members are destroyed in reverse order: the ruler goes first, while the provider and the
    // windows it was created with still exist.
    CWnd m_top, m_view;
    TestProvider m_provider;
    RecordingRuler m_ruler;
};

TEST_F(RulerDSTest, TheMenuOfEitherRulerOpensTheSameSetups) {
    for (WRulerWnd* window : {&m_ruler.Horizontal(), &m_ruler.Vertical()}) {
        // The count runs on across menus and tests, so only its increase is checked.
        const int shown = LastRulerMenu().count;
        RulerDS* source = MenuOf(*window);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(LastRulerMenu().count, shown + 1);
        EXPECT_EQ(LastRulerMenu().menu, kRulerMenu);
        EXPECT_EQ(source->GetRulerWindow(), window);
        EXPECT_EQ(source->GetDataSourceName(), L"RulerDS");
        source->OnGridSetup();
        source->OnRulerSetup();
        source->OnGuidelinesSetup();
    }
    EXPECT_EQ(m_ruler.grids, 2);
    EXPECT_EQ(m_ruler.setups, 2);
    EXPECT_EQ(m_ruler.guidelineSetups, 2);
    // One source at a time lives in the menu's data context.
    EXPECT_EQ(GetRulerMenuContext()->GetDataSourceCount(), 1u);
}

TEST_F(RulerDSTest, CommandsAreReachedByName) {
    RulerDS* source = MenuOf(m_ruler.Horizontal());
    ASSERT_NE(source, nullptr);
    const Binding::AccessResult result = Binding::InvokeCommand(*source, L"OnGridSetup");
    EXPECT_TRUE(result.ok) << result.error.ToUtf8();
    EXPECT_EQ(m_ruler.grids, 1);
}

TEST_F(RulerDSTest, TabCommandsChangeTheContextTabOrElseTheDefaultKind) {
    RulerDS* source = MenuOf(m_ruler.Horizontal());
    ASSERT_NE(source, nullptr);
    WRulerData& d = *m_ruler.GetRulerData();
    // With no tab under the menu the command sets the kind for new tabs and leaves the existing
    // ones alone.
    source->OnCentreTab();
    EXPECT_EQ(d.defaultTabKind, 4);  // the corner's image numbering
    EXPECT_EQ(m_ruler.tabSets, 0);

    // Index 1 is the second of two tabs, and contextTabValid makes the command use it. Its kind
    // becomes 3 and SetTabs is called once, while the default stays at the 4 set before.
    d.textInfo.tabs.count = 2;
    d.contextTab = 1;
    d.contextTabValid = 1;
    source->OnDecimalTab();
    EXPECT_EQ(d.textInfo.tabs.tabs[1].kind, 3);
    EXPECT_EQ(m_ruler.tabSets, 1);
    EXPECT_EQ(d.defaultTabKind, 4);
}

TEST(RulerDSWithoutWindow, CommandsDoNothing) {
    // The caller owns the source that CreateRulerDS returns.
    std::unique_ptr<RulerDS> source(CreateRulerDS(nullptr));
    ASSERT_NE(source, nullptr);
    source->OnGridSetup();
    source->OnLeftTab();
    EXPECT_EQ(source->GetRulerWindow(), nullptr);
}

}  // namespace
