// The object data manager's application preferences: how the grid shows
// rows and values, and how its sheet prints. Shared by every document.
#pragma once

#include "Preferences/PrefObject.h"

namespace DataGridPrefs {
// Level-0 rows bold while group members are listed; values that cannot be
// edited italic; how many levels of group members are listed (0 to 99).
extern CAppPrefObject<bool> BoldRows;
extern CAppPrefObject<bool> ItalicReadOnly;
extern CAppPrefObject<int> GroupDepth;
inline constexpr int kMaxGroupDepth = 99;

// The printed sheet: a row of field names, a column of row numbers, cell
// outlines, and the table's distance from the page's left and top edges
// (internal units) with the unit each is shown in.
extern CAppPrefObject<bool> PrintColumnHeaders;
extern CAppPrefObject<bool> PrintRowHeaders;
extern CAppPrefObject<bool> PrintGridLines;
extern CAppPrefObject<double> LeftMargin;
extern CAppPrefObject<int> LeftMarginUnit;
extern CAppPrefObject<double> TopMargin;
extern CAppPrefObject<int> TopMarginUnit;
}  // namespace DataGridPrefs
