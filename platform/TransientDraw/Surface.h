// Where feedback objects draw: a pen and a brush, and shapes in logical
// (document) coordinates that the view's mapping turns into device pixels.
// Every surface also measures the device area of what it drew, so that the
// object manager knows what to repaint when an object changes.
#pragma once

#include <vector>

#include "Skia/SkBitmap.h"
#include "Strings/QvoString.h"
#include "TransientDraw/Geometry.h"
#include "TransientDraw/PenStyle.h"

struct RIPImage;
typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace Transient {

class ISurface {
public:
    virtual ~ISurface() = default;
    virtual void BeginDrawing() = 0;
    virtual void EndDrawing() = 0;
    virtual void SetPen(const CPenStyle& pen) = 0;
    virtual void SetBrush(const CBrushStyle& brush) = 0;
    virtual const CPenStyle& GetPen() const = 0;
    virtual const CBrushStyle& GetBrush() const = 0;

    virtual void DrawLine(LPoint from, LPoint to) = 0;
    virtual void DrawPolyline(const std::vector<LPoint>& points) = 0;
    // Filled with the brush, outlined with the pen.
    virtual void DrawPolygon(const std::vector<LPoint>& points) = 0;
    // Two opposite corners.
    virtual void DrawRectangle(LPoint a, LPoint b) = 0;
    // Angles in radians, counter-clockwise in logical space.
    virtual void DrawArc(LPoint centre, double radius, double startAngle, double sweepAngle) = 0;
    // A rectangle in device pixels (markers keep their size at every zoom).
    virtual void DrawDeviceRectangle(const RECT& rect) = 0;
    // A line of text in the interface font, `pixelHeight` high (0: the
    // font's own size; labels keep their size at every zoom), in the pen's
    // colour, its box's top left at the device point, the box (with `margin`
    // pixels round the text) filled with the brush first.
    virtual void DrawDeviceText(POINT at, const QvoString& text, int pixelHeight, int margin) = 0;

    virtual POINT LogicalToDevice(LPoint p) const = 0;
    virtual LPoint DeviceToLogical(POINT p) const = 0;
};

// The drawing logic every surface shares; subclasses put device shapes somewhere.
class SurfaceBase : public ISurface {
public:
    explicit SurfaceBase(const Matrix& lpToDp) : m_matrix(lpToDp) {}

    void BeginDrawing() override {}
    void EndDrawing() override {}
    void SetPen(const CPenStyle& pen) override { m_pen = pen; }
    void SetBrush(const CBrushStyle& brush) override { m_brush = brush; }
    const CPenStyle& GetPen() const override { return m_pen; }
    const CBrushStyle& GetBrush() const override { return m_brush; }

    void DrawLine(LPoint from, LPoint to) override { DrawPolyline({from, to}); }
    void DrawPolyline(const std::vector<LPoint>& points) override;
    void DrawPolygon(const std::vector<LPoint>& points) override;
    void DrawRectangle(LPoint a, LPoint b) override;
    void DrawArc(LPoint centre, double radius, double startAngle, double sweepAngle) override;
    void DrawDeviceRectangle(const RECT& rect) override;
    void DrawDeviceText(POINT at, const QvoString& text, int pixelHeight, int margin) override;

    POINT LogicalToDevice(LPoint p) const override { return m_matrix.ToDevice(p); }
    LPoint DeviceToLogical(POINT p) const override { return m_matrix.ToLogical(p); }

    // The device area drawn since the last reset (the pen's width included).
    RECT GetDrawnBounds() const { return m_drawn; }
    void ResetDrawnBounds() { m_drawn = RECT{}; }

protected:
    // Device points; `closed` joins the last to the first; `fill` uses the brush.
    virtual void PutShape(const std::vector<POINT>& points, bool closed, bool fill) = 0;
    // The text's box is already filled; the text's own top left.
    virtual void PutText(POINT at, const QvoString& text, int pixelHeight) = 0;

private:
    void Emit(const std::vector<POINT>& points, bool closed, bool fill);

    Matrix m_matrix;
    CPenStyle m_pen = DefaultSurfaceStyle::kQZBlackPen;
    CBrushStyle m_brush = DefaultSurfaceStyle::kQZNullBrush;
    RECT m_drawn{};
};

// Measures only: nothing is drawn.
class BoundsSurface : public SurfaceBase {
public:
    using SurfaceBase::SurfaceBase;

protected:
    void PutShape(const std::vector<POINT>&, bool, bool) override {}
    void PutText(POINT, const QvoString&, int) override {}
};

// Draws on a raster's pixels (the view window's surface), clipped to a
// device rectangle when one is given.
class RasterSurface : public SurfaceBase {
public:
    RasterSurface(RIPImage* pixels, const Matrix& lpToDp, const RECT* clip = nullptr);
    ~RasterSurface() override;
    RasterSurface(const RasterSurface&) = delete;
    RasterSurface& operator=(const RasterSurface&) = delete;

    bool IsValid() const { return m_cairo != nullptr; }

protected:
    void PutShape(const std::vector<POINT>& points, bool closed, bool fill) override;
    void PutText(POINT at, const QvoString& text, int pixelHeight) override;

private:
    SkBitmap m_pixels;  // shares the raster's pixels, so a surface kept longer never dangles
    cairo_surface_t* m_surface = nullptr;
    cairo_t* m_cairo = nullptr;
};

}  // namespace Transient
