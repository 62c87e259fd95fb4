// What the grid needs of a document: its grid and baseline settings and the
// engine's unit services. The document object implements it; tests give
// their own, so the grid can be used on its own.
#pragma once

#include <cstdint>

namespace QZGrid {

// A point in internal units (254000 to the inch), y growing upwards.
struct GridPoint {
    double x = 0;
    double y = 0;
};

// A colour as 0xAARRGGBB.
using GridColour = uint32_t;

// The document preferences of the grid, one value per direction where the
// grid has two.
struct GridSettings {
    double horizontalFrequency = 1.0;  // lines per unit
    double verticalFrequency = 1.0;
    int horizontalUnit = 1;  // the engine's unit numbers
    int verticalUnit = 1;
    double drawingScale = 1.0;  // the drawing scale factor
    GridPoint origin;
};

struct BaselineGridSettings {
    double offset = 0;   // from the top of the page, internal units
    double spacing = 0;  // internal units
    GridColour colour = 0xFF00C0C0;
};

class IGridDocument {
public:
    virtual ~IGridDocument() = default;
    // False when the document has no preferences (yet).
    virtual bool HasPreferences() const = 0;
    virtual GridSettings GetGridSettings() const = 0;
    virtual BaselineGridSettings GetBaselineGridSettings() const = 0;
    // The unit-scale value of the document's world scale.
    virtual double GetUnitScale() const = 0;

    // The engine's unit services.
    virtual double ConvertUnitToUnit(double value, int fromUnit, int toUnit, double unitScale) const = 0;
    virtual bool IsValidCustomUnit(int unit) const = 0;
    virtual int CustomUnitMappedUsing(int unit) const = 0;
    // The engine's internal-error report.
    virtual void ReportInternalError(int code, const char* source, int line) const = 0;
};

}  // namespace QZGrid
