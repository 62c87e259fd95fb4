// What the guidelines page of the Options dialog asks of the active
// document: its guidelines and a temporary transaction around the page's
// changes.
#pragma once

#include "Settings/SettingsHooks.h"

class QZSupportPresetGuidelines : public Settings::IQZSupportPresetGuidelines {
public:
    void ApplyPreset(const PGINFO* description) override;
    // Opens a transaction on the active document; false without one.
    bool BeginTempTransaction() override;
    // Keeps (commit) or gives back what changed since the begin.
    void EndTempTransaction(bool commit) override;
    // The unlocked guidelines of the active page and the master page, in
    // internal units; empty without a document.
    std::vector<Settings::ListedGuideline> GetGuidelines() override;
    void DoGuidelineCommand(int code, const Settings::GUIDELINE& guideline) override;
    void ReplaceGuideline(const Settings::GUIDELINE& old, const Settings::GUIDELINE& replacement) override;
};
