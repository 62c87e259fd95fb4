// The cross-hair cursor of a view: two lines across the visible area that
// meet at the pointer (on a projected drawing plane, the plane's three
// axes), drawn as a transient object of the view in place of the cursor.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "AppFrameWork/QZDoc2/DrawingProfile.h"
#include "Strings/QvoString.h"
#include "TransientDraw/ObjectMgr.h"
#include "Win32/GdiTypes.h"
#include "Win32/Types.h"

namespace QZCore {

struct CrossHairRect {
    int left = 0, top = 0, right = 0, bottom = 0;  // document coordinates, top the larger y
    friend bool operator==(const CrossHairRect&, const CrossHairRect&) = default;
};
struct CrossHairSegment {
    POINT from, to;
};

// The segment of the line through the centre along (dx, dy) that lies in
// the bounds (top the larger y); nothing unless it meets two edges.
std::optional<CrossHairSegment> ClipLineThroughCentre(POINT centre, double dx, double dy,
                                                      const CrossHairRect& bounds);

// What the cross hair needs of its view.
class ICrossHairView {
public:
    virtual ~ICrossHairView() = default;
    // The view's feedback objects; null when it has no manager.
    virtual Transient::IObjectMgr* GetTransientObjectMgr() = 0;
    // False when this is not the active view or the preference is off.
    virtual bool IsCrossHairWanted() const = 0;
    // The visible area in document coordinates (two corners, as converted).
    virtual std::pair<POINT, POINT> VisibleDocumentCorners() const = 0;
    virtual bool HoldsMouseCapture() const = 0;
    virtual HWND GetWindowHandle() const = 0;
    // The application's cursor name (WQZApp::GetCursorName).
    virtual QvoString GetAppCursorName() const = 0;
    virtual void SetAppCursorName(const QvoString& name) = 0;
    // Directions (dx, dy) of a projected drawing plane's three axes; none on the flat plane.
    virtual std::optional<std::vector<std::pair<double, double>>> DrawingPlaneAxes() const { return std::nullopt; }
};

// The three axis directions of a drawing profile's planes: (m0, m3) and
// (m1, m4) of the first plane's matrix, (m1, m4) of the third.
std::vector<std::pair<double, double>> DrawingPlaneAxesOf(const DrawingProfile& profile);

// The transient object: centre and bounds in document coordinates.
class CTransientCrossHair : public Transient::WBaseObject {
public:
    explicit CTransientCrossHair(ICrossHairView* view = nullptr) : m_view(view) {}

    bool IsHidden() const { return m_hidden; }
    void SetHidden(bool hidden) { m_hidden = hidden; }
    POINT GetCentre() const { return m_centre; }
    CrossHairRect GetBounds() const { return m_bounds; }
    void Place(POINT centre, const CrossHairRect& bounds) { m_centre = centre, m_bounds = bounds; }
    void Reset() {
        m_hidden = false;
        m_centre = POINT{};
        m_bounds = CrossHairRect{};
        ResetDirtyFlag();
    }
    bool IsDirty() const { return GetDirtyState(); }
    // The lines to draw: none while hidden; the plane's axes when given, else
    // the vertical and the horizontal line across the bounds.
    std::vector<CrossHairSegment> Lines(const std::optional<std::vector<std::pair<double, double>>>& axes) const;
    // Draws the lines with the black pen, along the view's plane axes when it
    // has a projected plane; an exception while drawing is swallowed (the
    // frame of transient drawing goes on).
    bool Display(Transient::ISurface* surface, int displayType) override;
    // The same on a device context through a document-to-device mapping.
    bool Draw(HDC dc, const std::optional<std::vector<std::pair<double, double>>>& axes,
              const std::function<POINT(POINT)>& toDevice) const;

private:
    ICrossHairView* m_view;
    bool m_hidden = false;
    POINT m_centre{};
    CrossHairRect m_bounds{};
};

class ICrossHair {
public:
    virtual ~ICrossHair() = default;
    virtual int Show() = 0;
    virtual int Update(POINT documentPoint) = 0;
    virtual int Hide() = 0;
    virtual bool IsShown() const = 0;
};

class CViewCrossHair : public ICrossHair {
public:
    static constexpr int kZOrder = 80;

    explicit CViewCrossHair(ICrossHairView& view) : m_view(&view), m_object(&view) {}
    int Show() override;
    int Update(POINT documentPoint) override;
    int Hide() override;
    bool IsShown() const override;

    const CTransientCrossHair& GetObject() const { return m_object; }
    const QvoString& GetSavedCursor() const { return m_savedCursor; }

private:
    void SetHidden(bool hidden);
    // Marks the object for drawing again: its manager repaints its old and new lines.
    void Redraw() { m_object.SetForceDirty(true); }

    ICrossHairView* m_view;
    CTransientCrossHair m_object;
    QvoString m_savedCursor;
};

}  // namespace QZCore
