// The frame around one view: rulers along the top and left, the horizontal
// scroll bar beside the page-tab strip at the bottom, the vertical scroll bar
// at the right, the corner (size box) between the bars, and the view in the
// rest. Scroll messages from the bars are handed to the view.
#pragma once

#include <memory>

#include "AppFramework/Frames/Ruler.h"
#include "AppFramework/Frames/TabView.h"
#include "MFC/Wnd.h"

namespace Framework {

// What the view and its behaviours ask of the frame that holds the view.
class IAppDesktopPageView {
public:
    virtual ~IAppDesktopPageView() = default;
    virtual void ShowRulers() = 0;
    virtual void HideRulers() = 0;
    virtual bool AreRulersShown() const = 0;
    virtual void ShowTabs() = 0;
    virtual void HideTabs() = 0;
    virtual void ShowDrag() = 0;
    virtual void HideDrag() = 0;
    virtual void ShowCornerButton() = 0;
    virtual void HideCornerButton() = 0;
    // Ruler scale factors; false when there are no rulers to take them.
    virtual bool SetFirstRulerFactor(double factor) = 0;
    virtual bool SetSecondRulerFactor(double factor) = 0;
    // The pointer moved over the view (view client coordinates): the ruler markers follow.
    virtual void MoveRulerMarkers(POINT viewPoint) = 0;
    virtual void SetView(CWnd* view) = 0;
    virtual CWnd* GetView() const = 0;
    virtual void InvalidateLayout() = 0;
};

class WDesktopPageView : public CWnd, public IAppDesktopPageView {
public:
    // Control ids of the frame's own windows.
    static constexpr UINT kFrameId = 59648;
    static constexpr UINT kHorzScrollId = 59904;
    static constexpr UINT kVertScrollId = 59920;
    static constexpr UINT kSizeBoxId = 59936;
    static constexpr UINT kTabViewId = 59905;
    static constexpr UINT kRulerIdFirst = 59940;
    // Frame styles: child, visible, both scroll bars.
    static constexpr DWORD kFrameStyle = WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL;

    static constexpr int kRulerThickness = 20;
    static constexpr int kScrollThickness = 16;

    WDesktopPageView();
    ~WDesktopPageView() override;

    // Creates the frame window under the parent with its bars, rulers and tabs.
    BOOL CreateFrame(CWnd* parent, UINT id = kFrameId, DWORD style = kFrameStyle);

    void ShowRulers() override;
    void HideRulers() override;
    bool AreRulersShown() const override { return m_rulersShown; }
    void ShowTabs() override;
    void HideTabs() override;
    void ShowDrag() override;
    void HideDrag() override;
    void ShowCornerButton() override;
    void HideCornerButton() override;
    bool SetFirstRulerFactor(double factor) override;
    bool SetSecondRulerFactor(double factor) override;
    void MoveRulerMarkers(POINT viewPoint) override;
    void SetView(CWnd* view) override;
    CWnd* GetView() const override { return m_view; }
    void InvalidateLayout() override { RecalcLayout(); }

    WRuler* GetRuler() const { return m_ruler.get(); }
    WTabView* GetTabView() const { return m_tabView.get(); }
    // The scroll-bar control for SB_HORZ or SB_VERT; null for others.
    HWND GetScrollBarHandle(int bar) const;
    HWND GetSizeBox() const { return ::GetDlgItem(m_hWnd, static_cast<int>(kSizeBoxId)); }
    // Places the parts in the client area.
    virtual void RecalcLayout();

protected:
    // Factories the frame of the system overrides.
    virtual std::unique_ptr<WRuler> CreateRulers();
    virtual std::unique_ptr<WTabView> CreateTabView();

    int OnCreate(CREATESTRUCTW* create) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnDestroy() override;

private:
    void ForwardScroll(UINT message);

    CWnd* m_view = nullptr;
    std::unique_ptr<WRuler> m_ruler;
    std::unique_ptr<WTabView> m_tabView;
    HWND m_horzBar = nullptr;
    HWND m_vertBar = nullptr;
    HWND m_sizeBox = nullptr;
    bool m_rulersShown = false;
    bool m_cornerShown = true;
};

}  // namespace Framework
