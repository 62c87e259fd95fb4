// A document of grid settings only, for the grid's tests.
#pragma once

#include <vector>

#include "AppFunctionalCore/Grid/GridDocument.h"

namespace QZGridTest {

// Stands in for a document by answering the grid's questions from public fields, which a test sets
// before the call. Unit codes are ignored: converting 3 at scale 2 gives 6 for any pair of units.
// Reported errors are collected for inspection.
class FakeGridDocument final : public QZGrid::IGridDocument {
public:
    bool HasPreferences() const override { return hasPreferences; }
    QZGrid::GridSettings GetGridSettings() const override { return grid; }
    QZGrid::BaselineGridSettings GetBaselineGridSettings() const override { return baseline; }
    double GetUnitScale() const override { return unitScale; }
    // One inch is `unitScale` of the scaled unit.
    double ConvertUnitToUnit(double value, int, int, double scale) const override { return value * scale; }
    bool IsValidCustomUnit(int unit) const override { return unit == kCustomUnit; }
    int CustomUnitMappedUsing(int) const override { return 2; }
    void ReportInternalError(int code, const char*, int) const override { errors.push_back(code); }

    static constexpr int kCustomUnit = 200;
    bool hasPreferences = true;
    QZGrid::GridSettings grid;
    QZGrid::BaselineGridSettings baseline;
    double unitScale = 1.0;
    // Mutable because errors are reported through a const method.
    mutable std::vector<int> errors;
};

}  // namespace QZGridTest
