// Whether page-size changes apply to the current page only (1) or to the
// document (0), as the page commands show it.
#pragma once

#include "Preferences/PrefObject.h"

namespace QZPrefs::Page {
extern CAppPrefObject<int> ApplyToCurrentPage;
}  // namespace QZPrefs::Page
