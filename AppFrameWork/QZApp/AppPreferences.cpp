#include "AppFrameWork/QZApp/AppPreferences.h"

namespace QZPrefs {

CAppPrefObject<QZCoreUI::SaveOldSettings> SavingTextAsOldFormatOptions(L"Text Engine", L"SavingTextAsOldFormatOptions",
                                                                         QZCoreUI::SaveOldSettings{});

QZCoreUI::SaveOldSettings DeriveSaveOldSettingsDefault(const QZCoreUI::SaveOldSettings& textEngineChoice) {
    QZCoreUI::SaveOldSettings settings = textEngineChoice;
    settings.dontAskAgain = 0;
    return settings;
}

// A choice stored under the text engine's key becomes the starting value of
// the application's key. Relies on the object above being constructed first
// (same file, earlier line).
CAppPrefObject<QZCoreUI::SaveOldSettings> SavingAsOldFormatOptions(
    L"QZCore", L"SavingAsOldFormatOptions", DeriveSaveOldSettingsDefault(SavingTextAsOldFormatOptions.GetValue()));
CBoxPrefObject<bool> CreateNewDocumentFirstTime(L"CreateNewDocment", L"FirstTime", true);
CAppPrefObject<QvoCtl::EWheelBehaviour> MouseWheelBehavior(L"Zoom Tool", L"MouseWheelBehavior",
                                                            static_cast<QvoCtl::EWheelBehaviour>(1));

}  // namespace QZPrefs
