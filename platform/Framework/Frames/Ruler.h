// The rulers of a frame: a horizontal strip, a vertical strip and their
// corner box (three `WRulerWnd` windows sharing one `WRulerData`), the
// mapping between ruler values, view pixels and internal units, and the
// virtual operations and behaviours the rulers' gestures end in.
#pragma once

#include <cstdint>
#include <memory>

#include "Framework/Frames/Behaviors.h"
#include "Framework/Frames/RulerData.h"
#include "Framework/Frames/RulerInfoProvider.h"
#include "Framework/Frames/RulerWnd.h"
#include "Framework/Frames/WindowMover.h"
#include "Clipboard/QvoClip.h"
#include "MFC/Wnd.h"

namespace Framework {

// Window kinds of the three ruler windows.
enum RulerWindowKind : int { kRulerVertical = 0, kRulerHorizontal = 1, kRulerCorner = 2 };

class WRuler {
public:
    // The seven behaviours the frame installs, in their order.
    enum Behavior : int {
        kRulerDropBehavior = 0,
        kVerticalGuidelineBehavior,
        kHorizontalGuidelineBehavior,
        kVerticalContextBehavior,
        kHorizontalContextBehavior,
        kCornerContextBehavior,
        kOriginMovedBehavior,
        kBehaviorCount
    };
    // Placement states of the two rulers (the frame's layout keeps them).
    enum Placement : int { kFree = 0, kDockedLeft = 1, kPushedRight = 2, kDockedTop = 3, kPushedBottom = 4 };

    WRuler();
    virtual ~WRuler();
    WRuler(const WRuler&) = delete;
    WRuler& operator=(const WRuler&) = delete;

    // Makes the ruler data and the three windows, hidden, as children of
    // the provider's window; coordinates are the view window's. False when a
    // window cannot be made (the frame then runs without rulers).
    bool Create(IRulerInfoProvider* provider, CWnd* view);
    // The same without a provider: the windows go under `frame` with ids
    // firstId to firstId + 2 and measure in the frame's coordinates until a
    // view is given.
    bool Create(CWnd* frame, UINT firstId);
    void SetViewWindow(CWnd* view);
    void Show(bool shown);
    // Places the rulers in the frame's client rectangle (the corner at its top-left).
    void Layout(const RECT& client, int thickness);
    // Sizes the three windows for the frame rectangle, then places them at the stored ruler position.
    void Layout(const RECT& frame, IWindowMover& mover);
    // Moves the rulers to the position, clamped so each lies inside the frame.
    void PlaceRulers(POINT position, const RECT& frame, IWindowMover& mover);
    // Repaints the three windows with erasing.
    void Invalidate();

    int VerticalRulerWidth() const;
    int HorizontalRulerHeight() const;

    // A change of unit repaints the corner and that ruler; the same unit repaints nothing.
    bool SetHorizontalUnit(int unit);
    bool SetVerticalUnit(int unit);
    // The subdivision base of both rulers: derived from the horizontal unit
    // when not set (and again after that unit changes), or as the owner set it.
    int GetSubdivisionBase();
    void SetSubdivisionBase(int base);
    int GetHorizontalUnit() const { return m_unit[kRulerAxisHorizontal]; }
    int GetVerticalUnit() const { return m_unit[kRulerAxisVertical]; }

    // The edited text frame's columns, indents and tabs.
    void SetTextInfo(int direction, const RulerColumns& columns, int frameLengthAcross, const RulerIndents& indents,
                     const RulerTabs& tabs, int rightToLeft);
    const RulerTextInfo& GetTextInfo() const { return m_textInfo; }
    // The text bands along both rulers and the edited column's text area,
    // from the text frame origin, the columns and the current column.
    void RecomputeTextArea();

    // Conversions along an axis (kRulerAxisVertical: y, kRulerAxisHorizontal: x);
    // pixels are view client pixels.
    double AxisOrigin(int axis) const;
    int ValueToPixel(int axis, double value) const;
    double PixelToValue(int axis, int pixel) const;
    int InternalToPixel(int axis, double internal) const;
    double PixelToInternal(int axis, int pixel) const;

    WRulerData* GetRulerData() const { return m_data.get(); }
    // The two lines of the origin cross (0 horizontal, 1 vertical) shown on
    // the view's transient layer while the origin is dragged.
    Transient::TransientPolyline& OriginCrossLine(int which) { return which ? m_crossVertical : m_crossHorizontal; }
    WRulerWnd* GetRulerWindow(int kind);
    IRulerInfoProvider* GetProvider() const { return m_provider; }

    WRulerWnd& Horizontal() { return m_horizontal; }
    WRulerWnd& Vertical() { return m_vertical; }
    WRulerWnd& Corner() { return m_corner; }

    int GetVerticalPlacement() const { return m_verticalPlacement; }
    int GetHorizontalPlacement() const { return m_horizontalPlacement; }
    void SetVerticalPlacement(int state) { m_verticalPlacement = state; }
    void SetHorizontalPlacement(int state) { m_horizontalPlacement = state; }
    bool IsLaidOut() const { return m_laidOut; }
    void SetLaidOut(bool laidOut) { m_laidOut = laidOut; }
    RECT GetHorizontalLayoutRect() const { return m_horizontalRect; }
    RECT GetVerticalLayoutRect() const { return m_verticalRect; }
    void SetLayoutRects(const RECT& horizontal, const RECT& vertical) {
        m_horizontalRect = horizontal, m_verticalRect = vertical;
    }

    void SetFirstFactor(double factor) { m_firstFactor = factor; }
    void SetSecondFactor(double factor) { m_secondFactor = factor; }
    double FirstFactor() const { return m_firstFactor; }
    double SecondFactor() const { return m_secondFactor; }
    // The pointer's place over the view (view client coordinates): the
    // tracking lines follow while no drag runs.
    void SetMarker(POINT point);
    POINT Marker() const { return m_marker; }
    // Redraws the tracking lines of both rulers for the data's cursor position.
    void UpdateTracking();

    void SetBehavior(Behavior which, std::shared_ptr<WBehavior> behavior);
    std::shared_ptr<WBehavior> GetBehavior(Behavior which) const;
    // Drop behaviours: slots 0 and 1 take drops from the horizontal and the
    // vertical ruler; the origin slot takes drops from the corner.
    static constexpr int kDropSlots = 4;
    void SetDropBehavior(int slot, std::shared_ptr<WDropPointBehavior> behavior);
    std::shared_ptr<WDropPointBehavior> GetDropBehavior(int slot) const;
    void SetOriginBehavior(std::shared_ptr<WDropPointBehavior> behavior);
    std::shared_ptr<WDropPointBehavior> GetOriginBehavior() const;

    // A ruler notification (the corner window's private message): code in
    // the high word, the control id in the low word. 0 for another id.
    LRESULT OnRulerNotification(WPARAM wParam, LPARAM lParam);

    // What the ruler's gestures end in; the program's ruler overrides them.
    virtual int PreviewIndents(const RulerIndents&) { return 1; }
    virtual int SetIndents(const RulerIndents&) { return 1; }
    virtual int PreviewColumns(const RulerColumns&) { return 1; }
    virtual int SetColumns(const RulerColumns&) { return 1; }
    virtual int PreviewTabs(const RulerTabs&) { return 1; }
    virtual int SetTabs(const RulerTabs&) { return 1; }
    virtual int RulerSetupDialog() { return 1; }
    virtual int OnRulerDoubleClick() { return RulerSetupDialog(); }
    virtual int GridSetupDialog() {
        RulerSetupDialog();
        return 1;
    }
    virtual int OnRulerSetup() {
        OnRulerDoubleClick();
        return 1;
    }
    virtual int GuidelinesSetupDialog();
    virtual int OnCornerDoubleClick() { return 1; }
    // Drag and drop over the ruler windows (points in view client
    // coordinates); the answers are drop effects, 0 for none.
    virtual uint32_t OnDragEnter(const QvoClip::DataPtr& data, uint32_t keyState, POINT point);
    virtual uint32_t OnDragOver(const QvoClip::DataPtr& data, uint32_t keyState, POINT point);
    // True when the drop was taken.
    virtual bool OnDrop(const QvoClip::DataPtr& data, uint32_t effect, POINT point);
    virtual uint32_t OnDropEx(const QvoClip::DataPtr& data, uint32_t defaultEffect, uint32_t effects, POINT point);
    virtual void OnDragLeave() {}

private:
    bool CreateWindows(CWnd* parent, UINT firstId);
    void ApplyUnit(int axis, int unit);
    bool RunPointBehavior(Behavior which, POINT point);
    bool RunBehavior(Behavior which);
    void RecordRelocation(int source);
    void FinishOriginDrag();

    RulerTextInfo m_textInfo;
    std::unique_ptr<WRulerData> m_data;
    int m_unit[2] = {1, 1};
    bool m_laidOut = false;
    WRulerWnd m_vertical{kRulerVertical};
    WRulerWnd m_horizontal{kRulerHorizontal};
    WRulerWnd m_corner{kRulerCorner};
    IRulerInfoProvider* m_provider = nullptr;
    RECT m_horizontalRect{}, m_verticalRect{};
    std::shared_ptr<WBehavior> m_behaviors[kBehaviorCount];
    std::shared_ptr<WDropPointBehavior> m_extraDrops[2];  // drop slots 2 and 3: kept, not run
    int m_verticalPlacement = kDockedLeft;
    int m_horizontalPlacement = kDockedTop;
    double m_firstFactor = 1.0;
    double m_secondFactor = 1.0;
    POINT m_marker{-1, 0};
    // Sizes Layout gives the windows before PlaceRulers moves them.
    SIZE m_pendingSize[3]{};
    bool m_sizesPending = false;
    Transient::TransientPolyline m_crossHorizontal{Transient::DefaultSurfaceStyle::kQZLightBluePen};
    Transient::TransientPolyline m_crossVertical{Transient::DefaultSurfaceStyle::kQZLightBluePen};
};

}  // namespace Framework
