// The application's hooks for the Options dialog: the save-to-earlier-version
// choice and the page setup of a document.
#pragma once

#include "Settings/SettingsHooks.h"

class SupportQZCoreUI : public Settings::ISupportQZCoreUI {
public:
    // From and to the preference "QZCore/SavingAsOldFormatOptions".
    void GetSaveOldSettings(Settings::SaveOldVersionRecord& record) override;
    void SetSaveOldSettings(const Settings::SaveOldVersionRecord& record) override;
    // Passed on to the document's page setup; other documents are left alone.
    void ApplyPageSettings(IDrawDocComponent* document, const WPageInfo& changed, const WPageInfo& current, int extra1,
                           int extra2) override;
    void FillPageInfo(IDrawDocComponent* document, WPageInfo& info) override;
};
