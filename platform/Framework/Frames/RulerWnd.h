// One of the three ruler windows of a frame (vertical ruler, horizontal
// ruler, corner box). It paints itself from the shared ruler data and turns
// the mouse into ruler actions: guidelines dragged out of a ruler, the
// origin dragged out of the corner, a ruler relocated with Shift. Each action
// ends in a ruler notification to the corner window, which hands it to the
// owning `WRuler`.
#pragma once

#include <memory>

#include "Framework/Frames/RulerData.h"
#include "Clipboard/DropTarget.h"
#include "MFC/OleDropTarget.h"
#include "MFC/Wnd.h"
#include "Raster/CgiDC.h"
#include "TransientDraw/ObjectMgr.h"

namespace Framework {

class WRuler;
struct RulerSet;

// Releases a ruler window's drawing context when its last holder lets it go.
struct RulerCGIDCReleaserIfOwned {
    HWND window = nullptr;
    void operator()(__CGIDC* dc) const;
};

class WRulerWnd : public CWnd {
public:
    static constexpr UINT kNotifyMessage = 0xB500;
    // Hot tracking of the corner box: the pointer came over it, and left it.
    static constexpr UINT kHotTrackOnMessage = 0xB403;
    static constexpr UINT kHotTrackOffMessage = 0xB404;
    static constexpr const wchar_t* kClassName = L"PXA60_Ruler";
    // Notification codes.
    enum : int {
        kNotifyMove = 0x467,
        kNotifyRelocateBegin = 0x46B,
        kNotifyDragBegin = 0x46C,
        kNotifyRelocated = 0x46D,
        kNotifyDropped = 0x46E,
        kNotifyRulerDoubleClick = 0x46F,
        kNotifyCornerDoubleClick = 0x472,
        kNotifyCtrlDoubleClick = 0x473,
        kNotifyShiftDoubleClick = 0x474,
        kNotifyIndentsSet = 0x477,
        kNotifyColumnsSet = 0x479,
        kNotifyTabsSet = 0x47B,
        kNotifyGuidelinesSetup = 0x47C,
        kNotifyGridSetup = 0x47D,
        kNotifyRulerSetup = 0x47E,
        kNotifyTabChanged = 0x481,
        kNotifyAltDragBegin = 0x482,
        kNotifyAltDropped = 0x483,
        kNotifyTabPreview = 0x484,
        kNotifyIndentPreview = 0x485,
        kNotifyColumnPreview = 0x486,
    };

    // The window's drop target: hands the drags over the window to the
    // owner's OnDragEnter ... OnDragLeave, points in view coordinates.
    class CDropTarget : public QvoClip::DropTarget, public COleDropTarget {
    public:
        explicit CDropTarget(WRuler* owner) : m_owner(owner) {}
        DROPEFFECT OnDragEnter(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) override;
        DROPEFFECT OnDragOver(CWnd* window, COleDataObject* data, DWORD keyState, CPoint point) override;
        BOOL OnDrop(CWnd* window, COleDataObject* data, DROPEFFECT effect, CPoint point) override;
        DROPEFFECT OnDropEx(CWnd* window, COleDataObject* data, DROPEFFECT defaultEffect, DROPEFFECT effects,
                            CPoint point) override;
        void OnDragLeave(CWnd* window) override;

    private:
        WRuler* m_owner;
    };

    explicit WRulerWnd(int kind) : m_kind(kind) {}
    ~WRulerWnd() override;

    // Creates the window (class "PXA60_Ruler", hidden) under the parent.
    bool CreateRulerWindow(WRuler* owner, CWnd* parent, UINT id);
    int GetKind() const { return m_kind; }
    WRuler* GetOwner() const { return m_owner; }
    void ClearOwner() { m_owner = nullptr; }
    WRulerData* GetData() const;

    // Sends a ruler notification to the corner window after setting the
    // notification argument; false without ruler data or corner.
    bool Notify(int code, int argument);
    // Begins a drag of a kind (0 guideline or origin, 1 relocation, 6 Alt guideline).
    void BeginDrag(int kind, int source, POINT viewPoint);

    // Painting on a drawing context (a device context, a canvas, or a
    // canvas with a device context for the labels); by kind, or one part.
    void PaintRuler(__CGIDC* dc);
    void PaintHorizontalRuler(__CGIDC* dc);
    void PaintVerticalRuler(__CGIDC* dc);
    void PaintCorner(__CGIDC* dc);
    // The window's drawing context: the one in use when a holder still has
    // it, else a new one; released when the last holder lets it go (a kept
    // device context would hold the window's surface from other drawing).
    std::shared_ptr<__CGIDC> GetCurrentDC();
    void DropCurrentDC();
    // The registered drop target; null when the registration failed.
    CDropTarget* GetDropTarget() const { return m_dropTarget.get(); }
    // Redraws the tracking lines and the drag feedback for the data's
    // current cursor and drag state.
    void UpdateTracking();

    // The ruler position recorded at the last relocation (frame coordinates).
    POINT GetRecordedPosition() const { return m_recordedPosition; }
    void SetRecordedPosition(POINT position) { m_recordedPosition = position; }

    // Points between this window's client coordinates and the view's.
    POINT ToView(POINT point) const;
    POINT FromView(POINT point) const;
    // The ruler set that gives this window its sizes and fonts.
    const RulerSet& GetRulerSet() const;

    // The tab kind command ids of the text mode.
    static constexpr UINT kTabLeftCommand = 43092;
    static constexpr UINT kTabCentreCommand = 43093;
    static constexpr UINT kTabRightCommand = 43094;
    static constexpr UINT kTabDecimalCommand = 43095;

    // Hands the ruler menu its commands: set by the program (the ruler's data
    // source); null shows no menu.
    using MenuHook = void (*)(WRulerWnd& window, POINT screenPoint, bool textMode);
    static void SetMenuHook(MenuHook hook);
    static MenuHook GetMenuHook();

protected:
    BOOL OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // The tab kind commands: the context tab takes the kind, else the default kind does.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    int OnCreate(CREATESTRUCTW* create) override;
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnPaint() override;
    BOOL OnEraseBkgnd(HDC dc) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnRButtonUp(UINT flags, CPoint point) override;
    void OnContextMenu(CWnd* wnd, CPoint screenPoint) override;

private:
    void PaintStrip(__CGIDC* dc, bool horizontal);
    void PaintTicksAndLabels(__CGIDC* dc, const RECT& client, bool horizontal);
    // The text band's tab stops, gutters and indent markers (text style).
    void PaintTextMarkers(__CGIDC* dc, bool horizontal);
    void OnHotTrack(bool on);
    void DrawTrackingLine(HDC dc, int position);
    // The XOR line at the cursor's place along this ruler (normal mode).
    void UpdateTrackingLine();
    void DrawFeedback(bool shown);
    // The feedback lines on the view's transient layer; false when the view has none.
    bool ShowTransientFeedback(bool shown, POINT start, POINT end, const RECT& view);
    void DrawRelocationOutline(POINT viewPoint);
    void StartArmedDrag(POINT viewPoint);
    POINT Snap(POINT viewPoint) const;
    int SourceOfKind() const;
    // The text mode's press on the ruler along horizontal text: an indent
    // marker, a gutter or a tab stop begins a drag, elsewhere a tab stop is
    // added. Moves preview the change, the release sets it.
    void TextPress(POINT point);
    void TextMove(POINT point);
    void TextRelease(POINT point);

    int m_kind;
    WRuler* m_owner = nullptr;
    POINT m_recordedPosition{};
    RulerTabs m_tabSnapshot;
    int m_pressColumn = 0;
    int m_textPressX = 0;  // the text drag's last pointer place along the ruler
    std::weak_ptr<__CGIDC> m_currentDC;
    std::unique_ptr<CDropTarget> m_dropTarget;
    std::shared_ptr<Transient::IObjectMgr> m_feedbackLayer;  // while feedback lines are registered there
    // The tracking line last drawn (XOR), -1 none; and the drag feedback shown.
    int m_drawnTracking = -1;
    bool m_feedbackDrawn = false;
    POINT m_feedbackStart{}, m_feedbackEnd{};
    bool m_outlineDrawn = false;
    POINT m_outlinePoint{};
};

}  // namespace Framework
