#include "AppFrameWork/QZApp/AppPreferences.h"

namespace QZPrefs {

CAppPrefObject<QZCoreUI::SaveOldSettings> SavingTextAsOldFormatOptions(L"Text Engine", L"SavingTextAsOldFormatOptions",
                                                                         QZCoreUI::SaveOldSettings{});

namespace {
// A choice stored under the text engine's key becomes the starting value of
// the application's key, without its "don't ask again" flag. Relies on the
// object above being constructed first (same file, earlier line).
QZCoreUI::SaveOldSettings DefaultSaveOldSettings() {
    QZCoreUI::SaveOldSettings settings = SavingTextAsOldFormatOptions.GetValue();
    settings.dontAskAgain = 0;
    return settings;
}
}  // namespace

CAppPrefObject<QZCoreUI::SaveOldSettings> SavingAsOldFormatOptions(L"QZCore", L"SavingAsOldFormatOptions",
                                                                     DefaultSaveOldSettings());
CBoxPrefObject<bool> CreateNewDocumentFirstTime(L"CreateNewDocment", L"FirstTime", true);
CAppPrefObject<QvoCtl::EWheelBehaviour> MouseWheelBehavior(L"Zoom Tool", L"MouseWheelBehavior",
                                                            static_cast<QvoCtl::EWheelBehaviour>(1));

}  // namespace QZPrefs
