// The grid of a document as the grid code sees it: its settings from the
// document's preferences, and snapping a point to it in a view's drawing
// plane.
#pragma once

#include "AppFunctionalCore/Grid/Grid.h"

class CDocPrefs;
struct DrawingPlane;

namespace QZGrid {

// The document's grid settings and the engine's unit services.
class DocumentGrid : public IGridDocument {
public:
    explicit DocumentGrid(const CDocPrefs& prefs) : m_prefs(prefs) {}
    bool HasPreferences() const override { return true; }
    GridSettings GetGridSettings() const override;
    BaselineGridSettings GetBaselineGridSettings() const override;
    double GetUnitScale() const override { return 1.0; }
    double ConvertUnitToUnit(double value, int fromUnit, int toUnit, double unitScale) const override;
    bool IsValidCustomUnit(int) const override { return false; }
    int CustomUnitMappedUsing(int unit) const override { return unit; }
    void ReportInternalError(int, const char*, int) const override {}

private:
    const CDocPrefs& m_prefs;
};

// Moves the point to the nearest grid intersection in the plane (the flat
// plane when null); the coordinates stay within 32 bits.
void SnapToDocumentGrid(const CDocPrefs& prefs, const DrawingPlane* plane, GridIntPoint& point);

}  // namespace QZGrid
