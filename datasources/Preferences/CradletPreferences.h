// What happens to objects dropped on a container (cradlet) or a symmetry group.
#pragma once

#include "AppFrameWork/Commands/IQZCradletCommands.h"
#include "Preferences/PrefObject.h"

namespace QZPrefs {
extern CAppPrefObject<IQZCradletCommands::EDropAction> CradletDropActionEmptyContainer;
extern CAppPrefObject<IQZCradletCommands::EDropAction> CradletDropAction;
extern CAppPrefObject<bool> CradletEditDisplayWithPageContext;
extern CAppPrefObject<IQZCradletCommands::EDropAction> SymmetryDropActionEmptyContainer;
extern CAppPrefObject<IQZCradletCommands::EDropAction> SymmetryDropAction;
}  // namespace QZPrefs
