/*
 * Presents a document's preferences as the grid's document interface and snaps a point with them.
 * SnapToDocumentGrid builds a short-lived document, grid record and view on the stack, then leaves
 * the arithmetic to ComputeGridSpacing and SnapPointToGrid. Nothing is cached, so each call reads
 * the preferences afresh.
 */
#include "AppFunctionalCore/Grid/DocumentGrid.h"

#include <vector>

#include "AppFrameWork/QZDoc2/DrawingProfile.h"
#include "CommonUtil/Units.h"
#include "DocEngine/DocPrefs.h"

namespace QZGrid {

GridSettings DocumentGrid::GetGridSettings() const {
    const CDocPrefs::GridValues& grid = m_prefs.GetGridValues();
    GridSettings settings;
    settings.horizontalFrequency = grid.frequencyX;
    settings.verticalFrequency = grid.frequencyY;
    settings.horizontalUnit = grid.unitX;
    settings.verticalUnit = grid.unitY;
    settings.drawingScale = m_prefs.GetDrawingScale();
    settings.origin = {grid.originX, grid.originY};
    return settings;
}

// The colour is not set here and keeps the default of BaselineGridSettings, 0xFF00C0C0.
BaselineGridSettings DocumentGrid::GetBaselineGridSettings() const {
    BaselineGridSettings settings;
    settings.offset = m_prefs.GetBaselineGridOffset();
    settings.spacing = m_prefs.GetBaselineGridSpacing();
    return settings;
}

// Converts in two steps through the engine's base unit, with the horizontal resolution in both;
// the unit scale passed in is ignored.
double DocumentGrid::ConvertUnitToUnit(double value, int fromUnit, int toUnit, double) const {
    const double base = UNITConvertUnitToBase(fromUnit, m_prefs.GetResolutionX(), value);
    return UNITConvertBaseToUnit(toUnit, m_prefs.GetResolutionX(), base);
}

namespace {
class PlaneOf : public IGridDrawingPlane {
public:
    explicit PlaneOf(const DrawingPlane& plane) : m_plane(plane) {}
    GridPoint ToPlane(GridPoint p) const override { return Map(p, true); }
    GridPoint FromPlane(GridPoint p) const override { return Map(p, false); }

private:
    // The plane transforms work in place on a vector, so the single point is wrapped in one and
    // read back. Moving into the plane is the inverse transform.
    GridPoint Map(GridPoint p, bool inverse) const {
        std::vector<Math::Point> points{{p.x, p.y}};
        if (inverse) m_plane.InverseTransformPoints(points, {});
        else m_plane.TransformPoints(points, {});
        return {points[0].x, points[0].y};
    }
    const DrawingPlane& m_plane;
};

// Keeps references only, so the document and the plane must outlive it.
class ViewOf : public IGridView {
public:
    ViewOf(const IGridDocument& document, const IGridDrawingPlane& plane) : m_document(document), m_plane(plane) {}
    const IGridDocument* GetGridDocument() const override { return &m_document; }
    const IGridDrawingPlane* GetDrawingPlane() const override { return &m_plane; }

private:
    const IGridDocument& m_document;
    const IGridDrawingPlane& m_plane;
};
}  // namespace

void SnapToDocumentGrid(const CDocPrefs& prefs, const DrawingPlane* plane, GridIntPoint& point) {
    const DocumentGrid document(prefs);
    GridRecord grid;
    // Must be set before ComputeGridSpacing, which returns early without a document and would
    // leave both spacings at one inch.
    grid.document = &document;
    ComputeGridSpacing(grid);
    const PlaneOf inPlane(plane ? *plane : DrawingProfile::DefaultPlane());
    SnapPointToGrid(grid, ViewOf(document, inPlane), point);
}

}  // namespace QZGrid
