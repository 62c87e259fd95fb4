/*
 * Defines the drop-action preferences of two sections, Cradlet and Symmetry, and one boolean. Both
 * sections default to action 2 for an empty container and to 0 otherwise.
 */
#include "datasources/Preferences/CradletPreferences.h"

namespace QZPrefs {
namespace {
// The cast does not check that the number names an enumerator.
constexpr IQZCradletCommands::EDropAction DropAction(int value) { return static_cast<IQZCradletCommands::EDropAction>(value); }
}  // namespace

CAppPrefObject<IQZCradletCommands::EDropAction> CradletDropActionEmptyContainer(L"Cradlet", L"DefaultDropActionEmptyContainer",
                                                                                 DropAction(2));
CAppPrefObject<IQZCradletCommands::EDropAction> CradletDropAction(L"Cradlet", L"DefaultDropAction", DropAction(0));
CAppPrefObject<bool> CradletEditDisplayWithPageContext(L"Cradlet", L"EditDisplayWithPageContext", true);
// The key repeats one of the Cradlet section; the section name keeps them apart.
CAppPrefObject<IQZCradletCommands::EDropAction> SymmetryDropActionEmptyContainer(L"Symmetry", L"DefaultDropActionEmptyContainer",
                                                                                  DropAction(2));
CAppPrefObject<IQZCradletCommands::EDropAction> SymmetryDropAction(L"Symmetry", L"DefaultDropAction", DropAction(0));
}  // namespace QZPrefs
