// Settings of the application object itself.
#pragma once

#include "AppFrameWork/QZApp/SaveOldSettings.h"
#include "Controls/WheelBehaviour.h"
#include "Preferences/PrefObject.h"

namespace QZPrefs {
// "Text Engine/SavingTextAsOldFormatOptions": the text engine's earlier key
// of the save-to-earlier-version choice; it seeds the default of the next one.
extern CAppPrefObject<QZCoreUI::SaveOldSettings> SavingTextAsOldFormatOptions;
// "QZCore/SavingAsOldFormatOptions"; its default is derived, when the
// library is loaded, from the text engine's key.
extern CAppPrefObject<QZCoreUI::SaveOldSettings> SavingAsOldFormatOptions;
// "CreateNewDocment/FirstTime" (spelled so in the file): no new document made yet.
extern CBoxPrefObject<bool> CreateNewDocumentFirstTime;
// "Zoom Tool/MouseWheelBehavior".
extern CAppPrefObject<QvoCtl::EWheelBehaviour> MouseWheelBehavior;

// The option word of the text engine's choice without its "don't ask again" flag.
QZCoreUI::SaveOldSettings DeriveSaveOldSettingsDefault(const QZCoreUI::SaveOldSettings& textEngineChoice);
}  // namespace QZPrefs
