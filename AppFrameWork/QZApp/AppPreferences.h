// Settings of the application object itself.
#pragma once

#include "AppFrameWork/QZApp/SaveOldSettings.h"
#include "Controls/WheelBehaviour.h"
#include "Preferences/PrefObject.h"

namespace QZPrefs {
// "Text Engine/SavingTextAsOldFormatOptions": the text engine's earlier key
// of the save-to-earlier-version choice; it seeds the default of the next one.
extern CAppPrefObject<QZCoreUI::SaveOldSettings> SavingTextAsOldFormatOptions;
// "QZCore/SavingAsOldFormatOptions".
extern CAppPrefObject<QZCoreUI::SaveOldSettings> SavingAsOldFormatOptions;
// "CreateNewDocment/FirstTime" (spelled so in the file): no new document made yet.
extern CBoxPrefObject<bool> CreateNewDocumentFirstTime;
// "Zoom Tool/MouseWheelBehavior".
extern CAppPrefObject<QvoCtl::EWheelBehaviour> MouseWheelBehavior;
}  // namespace QZPrefs
