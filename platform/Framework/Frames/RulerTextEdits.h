// What the text mode's gestures on a ruler do to the edited frame's tab
// stops, indents and columns (internal units along the text). Each edit
// works on the ruler's copy; the window hands it to the owner.
#pragma once

#include <optional>
#include <utility>

#include "Framework/Frames/RulerData.h"

namespace Framework {

// Tab kinds as the corner's images number them (1 left, 2 right, 3
// decimal, 4 centre) and as a stop keeps them (0 left, 1 right, 2 centre, 3 decimal).
int StopKindOfImage(int image);
// The corner's next default kind: left, right, centre, decimal, left.
int NextDefaultTabKind(int image);

// Adds a stop of `kind` at `position` in position order. Refused (false)
// when the list holds `maximum` stops, or a stop lies within `nearest`
// of the position.
bool AddTabStop(RulerTabs& tabs, int position, int kind, int nearest, int maximum);
// Moves stop `index` to `position` (kept in position order) or, without a
// position, takes it out; the stop's new index, -1 when taken out.
int MoveTabStop(RulerTabs& tabs, int index, std::optional<int> position);

// Indent marker kinds: 1 first line, 2 left, 3 left and first line together, 4 right.
// The positions the marker may take within a column `width` wide.
std::pair<int, int> IndentDragRange(const RulerIndents& indents, int kind, int width);
// The marker at `position` (within its range): the indents it sets.
void ApplyIndentMarker(RulerIndents& indents, int kind, int position, int width);

// Column drag kinds at gutter `gutter` (between columns gutter and gutter + 1):
// 1 its leading edge, 2 its trailing edge, 3 the gutter itself.
void ResizeColumns(RulerColumns& columns, int gutter, int kind, int movement);

}  // namespace Framework
