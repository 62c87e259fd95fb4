// The projected-axes preview: a box spanned by the three projected axes,
// its faces coloured by plane, the face of the active drawing plane
// highlighted, the axes as labelled arrows; the same geometry tells which
// face a click on the preview hit.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "Framework/ImageList.h"
#include "snapping/Previews/PreviewPort.h"

struct CubePoint {
    double x = 0, y = 0;
};

// Face ids: 0 the X–Y face, 1 the Z–Y face, 2 the X–Z face.
struct CubeFace {
    std::array<CubePoint, 4> corners;
    int id = 0;
    bool hidden = false;
    bool highlight = false;
};

// The six values the preview shows: X, Y, Z angles (degrees) and scales.
struct ProjectedAxesValues {
    std::array<double, 3> angles{30, 90, 30};
    std::array<double, 3> scales{1, 1, 1};
};

struct CubeGeometry {
    CubePoint xAxis, yAxis, zAxis;
    double angleYZ = 0, angleXY = 0, angleZX = 0;
    CubePoint rotation;
    std::vector<CubeFace> faces;  // the hidden copies first
    std::array<CubePoint, 3> ends;
    CubePoint origin;
};

// `activeFace`: the face to highlight, -1 for none.
CubeGeometry BuildCubeGeometry(const ProjectedAxesValues& values, int activeFace);
// The face of the active view's drawing plane in its document's profile; -1
// when there is no such view or the plane is none of the profile's.
int ActivePlaneFace();

// Option bits: which faces are filled.
enum CubeFaceFill : unsigned {
    kFillXYVisible = 0x1, kFillXYHidden = 0x2,
    kFillXZVisible = 0x10, kFillXZHidden = 0x20,
    kFillZYVisible = 0x100, kFillZYHidden = 0x200,
    kFillAllFaces = 0x6333,
};

// Draws into an off-screen raster of the target's size; port units are
// 10000 to the pixel with y up and the origin at the centre.
class CubePreviewRenderer {
public:
    // dc may be null (hit tests only); nothing is drawn without one.
    CubePreviewRenderer(HDC dc, const RECT& target);

    void Fit(const CubeGeometry& geometry);
    void Clear(COLORREF colour) { m_port.Clear(colour); }
    void DrawFace(const CubeFace& face, unsigned options);
    void DrawAxes(const CubeGeometry& geometry);
    // The point in port units.
    bool HitFace(const CubeFace& face, double px, double py) const;
    bool CopyToTarget() const { return m_port.CopyToTarget(); }

    const PreviewPort& Port() const noexcept { return m_port; }
    // The labels' glyph height in port units.
    double LabelHeight() const { return m_port.Width() < 601 ? 141111 : 211667; }
    // Cube units to port units, rounded half away from zero.
    CubePoint Map(const CubePoint& p) const;
    RIPImage* GetImage() const noexcept { return m_port.GetImage(); }

private:
    void Hatch(const std::array<CubePoint, 4>& corners, COLORREF colour);

    PreviewPort m_port;
    double m_scale = 1;
    CubePoint m_shift;
    double m_boxLeft = 0, m_boxRight = 0;
};

// The preview image of one set of values.
class ProjectedAxesPreview : public Framework::FlexibleImage {
public:
    explicit ProjectedAxesPreview(const ProjectedAxesValues& values) : m_values(values) {}
    void Draw(HDC dc, const RECT& rect) override;
    // The face at (x, y), fractions of the last drawn rectangle from its top
    // left; -1 for none.
    int HitTest(double x, double y) const;
    const CubeGeometry& GetGeometry() const noexcept { return m_geometry; }

private:
    ProjectedAxesValues m_values;
    CubeGeometry m_geometry;
    RECT m_rect{};
};

// Makes a preview of the values its source gives at each new key.
class ProjectedAxesCubeImageList : public Framework::ImageListBase {
public:
    explicit ProjectedAxesCubeImageList(std::function<ProjectedAxesValues()> values) : m_values(std::move(values)) {}

protected:
    std::shared_ptr<Framework::IImage> CreateImage(const QvoString& key) override;

private:
    std::function<ProjectedAxesValues()> m_values;
};

// The face at (x, y) on the list's preview of the key; -1 when there is no
// such preview or no face there.
int HitTestCubePreview(const Framework::ImageListBase& list, const QvoString& key, double x, double y);
