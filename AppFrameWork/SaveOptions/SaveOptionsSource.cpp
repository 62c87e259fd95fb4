/*
 * Asks the user how a save to an earlier version should treat the content, and binds the dialog's
 * fields to the answer. ShowSaveToPreviousVersionDialog loads the stored settings, lets the dialog
 * edit a copy inside a SaveOptionsDS, and stores them again only after a confirmation. The
 * source's property table is built in a post-construct callback, so that step has to run before
 * the dialog opens.
 */
#include "AppFrameWork/SaveOptions/SaveOptionsSource.h"

#include "AppFrameWork/QZApp/AppPreferences.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataSourceFactory.h"
#include "Framework/MessageBox.h"
#include "datasources/DataSourcePropertyTable.h"

namespace QZCoreUI {

namespace {

DataSourceFactory<SaveOptionsDS> s_saveOptionsDSFactory(DataContextNames::Frame);

constexpr const wchar_t* kKeepAppearance = L"KeepAppearance";
constexpr const wchar_t* kKeepEditable = L"KeepEditable";

}  // namespace

SaveOptionsDS::SaveOptionsDS() {
    AddPostConstructCallback([this] { BuildTable(); });
}

void SaveOptionsDS::BuildTable() {
    auto& table = Table();
    DataSourcePropertyTable::RegisterStringAccessors(
        table, L"SaveOption", Binding::Getter<QvoString>::FromMember(this, &SaveOptionsDS::GetSaveOption),
        Binding::Setter<QvoString>::FromMember(this, &SaveOptionsDS::SetSaveOption));
    DataSourcePropertyTable::RegisterIntAccessors(
        table, L"DoNotShowAgain", Binding::Getter<int>::FromMember(this, &SaveOptionsDS::GetDoNotShowAgain),
        Binding::Setter<int>::FromMember(this, &SaveOptionsDS::SetDoNotShowAgain));
    DataSourcePropertyTable::RegisterCommand(table, L"OnOK", this, &SaveOptionsDS::OnOK);
    DataSourcePropertyTable::RegisterCommand(table, L"OnCancel", this, &SaveOptionsDS::OnCancel);
}

// A stored option other than 1 reads as KeepAppearance, but the stored number itself stays until
// SetSaveOption replaces it.
QvoString SaveOptionsDS::GetSaveOption() { return settings.options == 1 ? kKeepEditable : kKeepAppearance; }

void SaveOptionsDS::SetSaveOption(const QvoString& option) {
    settings.options = option == kKeepEditable ? 1 : 0;
    NotifyPropertyChanged(L"SaveOption");
}

SaveSettingsDialogResult ShowSaveToPreviousVersionDialog(IDataContext*) {
    SaveSettingsDialogResult result;
    result.settings = QZPrefs::SavingAsOldFormatOptions.GetValue();
    // With "don't ask again" set, the stored choice counts as confirmed, and the caller cannot
    // tell it from a dialog the user accepted.
    if (result.settings.dontAskAgain) {
        result.accepted = 1;
        return result;
    }
    // The dialog's own source, alive for the one question.
    SaveOptionsDS source;
    source.RunPostConstruct();
    source.settings = result.settings;
    // The dialog's return value has the last word on "accepted", whatever the OnOK or OnCancel
    // command set while it ran.
    if (Framework::ModalDialog::Run(kSaveToPreviousVersionDialog, &source))
        source.OnOK();
    else
        source.OnCancel();
    // Copies only the result base out of the source, which ends with this function.
    result = static_cast<const SaveSettingsDialogResult&>(source);
    // After a cancel the returned settings can still hold what was edited in the dialog, so
    // callers must look at "accepted" before they use them.
    if (result.accepted) QZPrefs::SavingAsOldFormatOptions.SetValue(result.settings);
    return result;
}

}  // namespace QZCoreUI
