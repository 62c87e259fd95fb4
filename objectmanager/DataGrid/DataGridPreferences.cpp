/*
 * Defines the object data manager's preferences, each as one global object built from the shared
 * section name, its own key and its default value.
 */
#include "objectmanager/DataGrid/DataGridPreferences.h"

#include "CommonUtil/Units.h"

namespace DataGridPrefs {
CAppPrefObject<bool> BoldRows(L"ObjectDataManager", L"BoldRows", true);
CAppPrefObject<bool> ItalicReadOnly(L"ObjectDataManager", L"ItalicReadOnly", true);
CAppPrefObject<int> GroupDepth(L"ObjectDataManager", L"GroupDepth", 0);
CAppPrefObject<bool> PrintColumnHeaders(L"ObjectDataManager", L"PrintColumnHeaders", true);
CAppPrefObject<bool> PrintRowHeaders(L"ObjectDataManager", L"PrintRowHeaders", true);
CAppPrefObject<bool> PrintGridLines(L"ObjectDataManager", L"PrintGridLines", true);
// A margin's distance and its unit are separate preferences, so a change of unit alone leaves the
// stored distance as it is.
CAppPrefObject<double> LeftMargin(L"ObjectDataManager", L"LeftMargin", 254000.0);
CAppPrefObject<int> LeftMarginUnit(L"ObjectDataManager", L"LeftMarginUnit", UNIT_INCHES);
CAppPrefObject<double> TopMargin(L"ObjectDataManager", L"TopMargin", 254000.0);
CAppPrefObject<int> TopMarginUnit(L"ObjectDataManager", L"TopMarginUnit", UNIT_INCHES);
}  // namespace DataGridPrefs
