// The settings component's Options dialog. Headless, showing prints the
// page and hands the request to the dialog's user (a test or script standing
// in for the person at the dialog), who may call the hooks back; the request
// is kept afterwards without its hooks.
#pragma once

#include <functional>
#include <map>

#include "Filter/FilterLists.h"
#include "Settings/OptionItems.h"
#include "Settings/SettingsHooks.h"
#include "Win32/Guid.h"

namespace Settings {

struct OptionsDialogRequest {
    int page = 0;
    QvoString subPage;  // the page's category inside its group, or empty
    FilterMap importFilters;
    FilterMap exportFilters;
    std::map<int, OptionItemRecord> pageGroups;        // keyed by group number
    std::map<GUID, OptionItemRecord> componentPages;  // keyed by component
    GUID firstTreeId{}, secondTreeId{};
    // Valid while the dialog shows only.
    ISupportQZCoreUI* coreHooks = nullptr;
    IQZSupportPresetGuidelines* guidelineHooks = nullptr;
};

// False when the settings component or its dialog interface cannot be
// obtained (failure point "Settings.GetOptionsDialog").
bool IsOptionsDialogAvailable();

// Shows the dialog modally; the dialog's result (0 when closed with OK),
// -1 when it could not be shown. The groups' selected pages are left as the
// user last chose them.
int ShowOptionsDialog(OptionsDialogRequest& request);

// Who answers the dialog; without one it closes with OK at once. It may
// choose another page in a group (the record's selected page id). Returns
// the previous one.
using OptionsDialogUser = std::function<int(OptionsDialogRequest&)>;
OptionsDialogUser SetOptionsDialogUser(OptionsDialogUser user);

// The last request shown (hooks cleared) and how many were shown.
const OptionsDialogRequest& LastOptionsDialogRequest();
int OptionsDialogShowCount();

}  // namespace Settings
