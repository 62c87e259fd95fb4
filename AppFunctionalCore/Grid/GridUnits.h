// The size of one unit of the engine's unit numbers in internal units.
#pragma once

#include <optional>

#include "AppFunctionalCore/Grid/GridDocument.h"
#include "Math/Units.h"

namespace QZGrid {

// The size of a built-in unit; nothing for a number that is none. Unit 6
// depends on the document's unit scale, so it needs the document.
std::optional<double> InternalUnitsPerUnit(int unit, const IGridDocument& document);

// The size used for a grid direction: 0 counts as inches, a custom unit is
// looked up as the unit it maps to, and any other unknown number is reported
// as an internal error and counts as inches.
double GridUnitSize(int unit, const IGridDocument& document);

}  // namespace QZGrid
