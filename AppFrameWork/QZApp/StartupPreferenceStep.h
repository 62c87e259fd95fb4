// The start-up preference step: tells the workspace manager where the user's
// workspace and preferences are, before the framework starts.
#pragma once

#include "Framework/StartupRecord.h"
#include "CommonUtil/WorkspaceManager.h"
#include "Strings/QvoString.h"

// Fills the workspace start-up information and hands it to the workspace
// manager; true (the framework may start).
bool RunStartupPreferenceStep(StartupRecord& record);
// The information the step hands over (the step's steps 1 to 5).
WorkspaceStartupInfo MakeWorkspaceStartupInfo(const StartupRecord& record, bool factorySettings);
// Factory settings are asked for by F8 held down or the "FACTORY" switch.
bool AreFactorySettingsRequested();

// "HKEY_CURRENT_USER\" (with the root), the product registry key, "\" and
// the version subkey. False, the text holding at most the root, when the
// product registry key is empty.
bool GetProductRegistryPath(QvoString& path, bool withRoot);
// The product registry path with root and "\Application Preferences"; empty
// without a product registry key.
QvoString GetApplicationPreferencesKey();

// Registers under "wkspIcon" the icons of the workspaces the resources do not know.
void RegisterWorkspaceIcons();

// True from the preference step until the application has read its
// preferences (which clears it): the start uses factory settings.
bool IsFactorySettingsStart();
void SetFactorySettingsStart(bool on);
