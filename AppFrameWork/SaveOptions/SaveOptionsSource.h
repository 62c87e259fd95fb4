// The dialog that asks, before a save to an earlier file version, whether
// content is to stay editable or keep its appearance, and its data source.
#pragma once

#include <cstdint>

#include "AppFrameWork/QZApp/SaveOldSettings.h"
#include "Binding/DataSourceImpl.h"

class IDataContext;

namespace QZCoreUI {

struct SaveSettingsDialogResult {
    SaveOldSettings settings;
    // The dialog was confirmed, or it was not shown at all.
    uint32_t accepted = 0;
};

class SaveOptionsDS : public DataSource<SaveOptionsDS>, public SaveSettingsDialogResult {
public:
    SaveOptionsDS();

    // "KeepEditable" for option 1, else "KeepAppearance"; any text but
    // those two (compared case-sensitively) sets option 0.
    QvoString GetSaveOption();
    void SetSaveOption(const QvoString& option);
    int GetDoNotShowAgain() { return settings.dontAskAgain ? 1 : 0; }
    void SetDoNotShowAgain(const int& on) { settings.dontAskAgain = on != 0 ? 1 : 0; }
    void OnOK() { accepted = 1; }
    void OnCancel() { accepted = 0; }

private:
    void BuildTable();
};

inline constexpr const wchar_t* kSaveToPreviousVersionDialog = L"90b23836-4248-4aba-aa77-e83a63d51528";

// Asks unless the stored choice says not to ask again; a confirmed choice
// is stored ("QZCore/SavingAsOldFormatOptions"), a cancelled one is not.
SaveSettingsDialogResult ShowSaveToPreviousVersionDialog(IDataContext* parent);

}  // namespace QZCoreUI
