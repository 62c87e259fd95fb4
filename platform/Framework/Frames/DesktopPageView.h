// The frame around one view: the view pane, the rulers (top and left), the
// vertical scroll bar at the right, at the bottom the horizontal scroll bar
// or, while tabs are on, the page-tab strip that carries its own horizontal
// bar, and the size box in the corner between the bars. Scroll messages of
// the bars go on to the view; key messages go to the framework's key
// handling first.
#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>

#include "Framework/Frames/RulerInfoProvider.h"
#include "Framework/Frames/Ruler.h"
#include "Framework/Frames/TabView.h"
#include "Framework/Frames/WindowMover.h"
#include "MFC/CreateContext.h"
#include "MFC/Wnd.h"

namespace Framework {

// A part of a window that could not be made.
class ResourceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the framework, the view and their behaviours ask of the frame that holds the view.
class IAppDesktopPageView {
public:
    virtual ~IAppDesktopPageView() = default;
    virtual int SetTabsVisible(bool visible) = 0;
    // The pointer moved over the view (view client coordinates): the ruler markers follow.
    virtual int TrackRulerPoint(POINT viewPoint) = 0;
    virtual void ShowRulers() = 0;
    virtual void HideRulers() = 0;
    virtual int RefreshRulers() = 0;
    virtual bool AreRulersShown() const = 0;
    // Pixels per kilometre at the zoom (below 1.0 the default); ruler scales.
    virtual int SetVerticalResolution(double resolution) = 0;
    virtual int SetHorizontalResolution(double resolution) = 0;
    virtual int SetVerticalScale(double scale) = 0;
    virtual int SetHorizontalScale(double scale) = 0;
    virtual int SetResolutionFactor(int factor) = 0;
    virtual int SetRulerOrigin(POINT origin) = 0;
    virtual int SetRulerOrigin(double x, double y) = 0;
    virtual bool ChangeHorizontalUnit(int unit) = 0;
    virtual bool ChangeVerticalUnit(int unit) = 0;
    // The labels' fraction mode (0 decimal, 1 fractions, 2 fractions unless 10 subdivisions).
    virtual int SetRulerOption(int fractionMode) = 0;
    virtual int GetTickSubdivisions() = 0;
    virtual int SetTickSubdivisions(int base) = 0;
    // The minor step of the horizontal / vertical ruler in internal units, -1.0 without rulers.
    virtual double GetRulerValueX() const = 0;
    virtual double GetRulerValueY() const = 0;
    // 26 the text mode, 1 the normal mode; bit 2 indents shown, bit 8 tabs shown.
    virtual bool SetRulerStyle(int flags) = 0;
    virtual WRulerData* SetRulerStyleIndex(int column) = 0;
    virtual int SetRulerTicks(int direction, const RulerColumns& columns, int frameLengthAcross,
                              const RulerIndents& indents, const RulerTabs& tabs, int rightToLeft) = 0;
    virtual void SetRulerPixelOrigin(POINT origin) = 0;
    virtual void ShowTabs() = 0;
    virtual void HideTabs() = 0;
    virtual void ShowDrag() = 0;
    virtual void HideDrag() = 0;
    virtual bool TabsShown() const = 0;
    virtual bool DragShown() const = 0;
    virtual IAppTabView* GetTabViewInterface() const = 0;
    // The display metrics of the view window (the primary display's without a view).
    virtual const WindowPainter::IMetrics& GetMetrics() = 0;
    virtual void SetScrollBarsFromStyle(DWORD style) = 0;
    virtual void ShowScrollBars(bool horizontal, bool vertical) = 0;
    virtual HWND GetScrollBar(int bar) const = 0;
    // False for a point (frame client coordinates) on a ruler or on the tab strip.
    virtual bool IsOutsideRulersAndTabs(POINT point) const = 0;
    virtual void ShowCornerButton() = 0;
    virtual void HideCornerButton() = 0;
    // Ruler scale factors; false when there are no rulers to take them.
    virtual bool SetFirstRulerFactor(double factor) = 0;
    virtual bool SetSecondRulerFactor(double factor) = 0;
    virtual void MoveRulerMarkers(POINT viewPoint) = 0;
    virtual void SetView(CWnd* view) = 0;
    virtual CWnd* GetView() const = 0;
    virtual void InvalidateLayout() = 0;
};

// What a view offers its frame for the frame's scroll operations.
class IFrameScrollTarget {
public:
    virtual ~IFrameScrollTarget() = default;
    virtual bool OnFrameScroll(UINT code, UINT position, bool doScroll) = 0;
    virtual bool OnFrameScrollBy(SIZE amount, bool doScroll) = 0;
};

class WDesktopPageView;

// Run by the rulers after a ruler was dropped at a new place: the frame lays itself out again.
class WRulerKnobMovementBehavior : public WBehavior {
public:
    explicit WRulerKnobMovementBehavior(WDesktopPageView& frame) : m_frame(&frame) {}
    int Do() override;

private:
    WDesktopPageView* m_frame;
};

class WDesktopPageView : public CWnd, public IRulerInfoProvider, public IAppDesktopPageView {
public:
    // Child ids of the frame's parts (the framework's standard ones).
    static constexpr UINT kFrameId = 59648;
    static constexpr UINT kPaneId = 59648;
    static constexpr UINT kHorzScrollId = 59904;
    static constexpr UINT kVertScrollId = 59920;
    static constexpr UINT kSizeBoxId = 59936;
    // The tab strip takes the horizontal bar's place and id.
    static constexpr UINT kTabViewId = kHorzScrollId;
    static constexpr UINT kRulerIdFirst = 59940;
    static constexpr DWORD kFrameStyle = WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL;
    // Window classes of the frame and of its pane.
    static constexpr LPCWSTR kFrameClass = L"AfxMDIFrame";
    static constexpr LPCWSTR kPaneClass = L"DesktopPageView";
    // Scroll-bar styles.
    static constexpr DWORD kBarVertical = 0x0001;
    static constexpr DWORD kSizeBox = 0x0008;
    static constexpr DWORD kSizeGrip = 0x0010;
    static constexpr DWORD kThickFrame = 0x00040000;
    static constexpr DWORD kMaximized = 0x01000000;

    static constexpr int kRulerThickness = 20;
    static constexpr int kScrollThickness = WindowPainter::LogicalDimensions::ScrollbarThickness;

    WDesktopPageView();
    ~WDesktopPageView() override;

    // Creates the frame, its pane (from the context; none without a
    // context: SetView gives the view later), its rulers and scroll bars.
    BOOL Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent, UINT id,
                void* context = nullptr) override;
    BOOL CreateFrame(CWnd* parent, UINT id = kFrameId, DWORD style = kFrameStyle);
    BOOL DestroyWindow() override;
    BOOL PreTranslateMessage(MSG* msg) override;

    // IAppDesktopPageView
    int SetTabsVisible(bool visible) override;
    int TrackRulerPoint(POINT viewPoint) override;
    void ShowRulers() override;
    void HideRulers() override;
    int RefreshRulers() override;
    bool AreRulersShown() const override { return m_rulersShown; }
    int SetVerticalResolution(double resolution) override;
    int SetHorizontalResolution(double resolution) override;
    int SetVerticalScale(double scale) override;
    int SetHorizontalScale(double scale) override;
    int SetResolutionFactor(int factor) override;
    int SetRulerOrigin(POINT origin) override { return SetRulerOrigin(double(origin.x), double(origin.y)); }
    int SetRulerOrigin(double x, double y) override;
    bool ChangeHorizontalUnit(int unit) override;
    bool ChangeVerticalUnit(int unit) override;
    int SetRulerOption(int fractionMode) override;
    int GetTickSubdivisions() override;
    int SetTickSubdivisions(int base) override;
    double GetRulerValueX() const override;
    double GetRulerValueY() const override;
    bool SetRulerStyle(int flags) override;
    WRulerData* SetRulerStyleIndex(int column) override;
    int SetRulerTicks(int direction, const RulerColumns& columns, int frameLengthAcross, const RulerIndents& indents,
                      const RulerTabs& tabs, int rightToLeft) override;
    void SetRulerPixelOrigin(POINT origin) override;
    void ShowTabs() override;
    void HideTabs() override;
    void ShowDrag() override;
    void HideDrag() override;
    bool TabsShown() const override { return m_tabView && m_tabView->TabsShown(); }
    bool DragShown() const override { return m_tabView && m_tabView->DragShown(); }
    IAppTabView* GetTabViewInterface() const override { return m_tabView.get(); }
    void SetScrollBarsFromStyle(DWORD style) override;
    void ShowScrollBars(bool horizontal, bool vertical) override;
    HWND GetScrollBar(int bar) const override { return GetScrollBarCtrl(bar); }
    bool IsOutsideRulersAndTabs(POINT point) const override;
    void ShowCornerButton() override;
    void HideCornerButton() override;
    bool SetFirstRulerFactor(double factor) override;
    bool SetSecondRulerFactor(double factor) override;
    void MoveRulerMarkers(POINT viewPoint) override;
    void SetView(CWnd* view) override;
    CWnd* GetView() const override { return m_view; }
    void InvalidateLayout() override { InvalidateFrameLayout(); }

    // IRulerInfoProvider (and the frame's metrics)
    RECT GetLayoutRect() override { return m_layoutRect; }
    CWnd* GetWindow() override { return this; }
    const WindowPainter::IMetrics& GetMetrics() override;

    // The frame's own operations.
    virtual void SetUpdateTabBehavior(std::shared_ptr<WUpdateTabBehavior> behavior);
    // Lays the frame out again. Headless there is no framework layout pass
    // to wait for, so the base frame lays out at once.
    virtual void InvalidateFrameLayout() { RecalcLayout(); }
    // The view's frame scroll: scroll code or a pixel amount; false for another view.
    virtual bool DoScroll(CWnd* view, UINT code, bool doScroll);
    virtual bool DoScrollBy(CWnd* view, SIZE amount, bool doScroll);
    // Places the parts in the rectangle (frame client coordinates).
    virtual void LayoutChildren(const RECT& rect, IWindowMover& mover);
    virtual bool RegisterPaneClass(LPCWSTR className);
    // The rectangle less the scroll bars shown.
    virtual RECT GetInsideRect(const RECT& rect) const;
    // The bar's control: vertical the child 59920; horizontal, while tabs
    // are on, the tab strip's own bar, else the child 59904; null otherwise.
    HWND GetScrollBarCtrl(int bar) const;

    // Lays out the client area now.
    virtual void RecalcLayout();

    WRuler* GetRuler() const { return m_ruler.get(); }
    WTabView* GetTabView() const { return m_tabView.get(); }
    HWND GetScrollBarHandle(int bar) const { return GetScrollBarCtrl(bar); }
    HWND GetSizeBox() const { return ::GetDlgItem(m_hWnd, static_cast<int>(kSizeBoxId)); }
    bool AreTabsOn() const { return m_tabsOn; }
    void SetTabOption(int option) { m_tabOption = option; }
    bool IsHorizontalBarShown() const { return m_horzShown; }
    bool IsVerticalBarShown() const { return m_vertShown; }
    std::shared_ptr<WRulerKnobMovementBehavior> GetKnobBehavior() const { return m_knobBehavior; }
    // The ruler rectangles of the last layout (empty while the rulers are not laid out).
    RECT GetHorizontalRulerRect() const { return m_ruler ? m_ruler->GetHorizontalLayoutRect() : RECT{}; }
    RECT GetVerticalRulerRect() const { return m_ruler ? m_ruler->GetVerticalLayoutRect() : RECT{}; }
    bool AreRulersLaidOut() const { return m_ruler && m_ruler->IsLaidOut(); }

protected:
    virtual CWnd* CreateViewObject(CCreateContext* context);
    virtual std::unique_ptr<WTabView> CreateTabView();
    // Creates the scroll bar (style nonzero: a bar of that style) or, for
    // style 0, the horizontal bar or the tab strip while tabs are on.
    virtual bool CreateScrollBarCtrl(DWORD style, UINT id);
    virtual std::unique_ptr<WRuler> CreateRulers();

    void OnSize(UINT type, int cx, int cy) override;
    void OnHScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnVScroll(UINT code, UINT pos, CScrollBar* bar) override;
    void OnPaint() override;
    void OnDestroy() override;

private:
    void ForwardScroll(UINT message);
    void LayoutRulers(const RECT& rect, int barWidth, int barHeight, IWindowMover& mover, int& left, int& top);
    void PlaceSizeBox();
    WRulerData* RulerData() const { return m_ruler ? m_ruler->GetRulerData() : nullptr; }
    // Repaints the ruler windows of the kinds given (erasing).
    void RepaintRulerWindows(std::initializer_list<int> kinds);

    std::unique_ptr<WRuler> m_ruler;
    CWnd* m_view = nullptr;
    std::unique_ptr<WTabView> m_tabView;
    bool m_horzShown = false;
    bool m_vertShown = false;
    bool m_tabsOn = true;
    bool m_horzNewlyPushed = false;
    bool m_horzPushed = false;
    int m_tabOption = 1;
    RECT m_layoutRect{};
    bool m_rulersShown = false;
    bool m_cornerShown = true;
    std::shared_ptr<WRulerKnobMovementBehavior> m_knobBehavior;
    // The resolutions and scales last handed on, by axis (vertical, horizontal).
    double m_resolution[2] = {WRulerData::kDefaultResolution, WRulerData::kDefaultResolution};
    double m_scale[2] = {1.0, 1.0};
    WindowPainter::Metrics m_metrics;
};

}  // namespace Framework
