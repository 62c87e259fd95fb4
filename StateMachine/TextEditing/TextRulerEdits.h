// What the rulers along the text edited on the canvas set: the tab stops
// and indents of the caret's paragraph, and the frame's columns. Each is
// one undoable step; false while no paragraph text is edited or nothing changes.
#pragma once

#include <vector>

#include "DocEngine/DrawText.h"

// Positions in document units from the column's start.
bool SetEditedParagraphTabs(const std::vector<TabStop>& tabs);
bool SetEditedParagraphIndents(double firstLine, double left, double right);
// Equal columns with `gutter` between each two.
bool SetEditedFrameColumns(int columns, double gutter);
