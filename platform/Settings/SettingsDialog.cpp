#include "Settings/SettingsDialog.h"

#include <cstdio>

#include "Utilities/CallJournal.h"

namespace Settings {
namespace {
OptionsDialogUser& User() {
    static OptionsDialogUser user;
    return user;
}
OptionsDialogRequest& Last() {
    static OptionsDialogRequest last;
    return last;
}
int g_showCount = 0;
}  // namespace

bool IsOptionsDialogAvailable() { return !QvoUtils::FailurePoint("Settings.GetOptionsDialog"); }

int ShowOptionsDialog(OptionsDialogRequest& request) {
    if (!IsOptionsDialogAvailable()) return -1;
    QvoUtils::JournalStep("Settings.ShowOptionsDialog");
    if (request.subPage.IsEmpty())
        std::printf("Options dialog opened at page %d\n", request.page);
    else
        std::printf("Options dialog opened at page %d (%s)\n", request.page, request.subPage.ToUtf8().c_str());
    std::fflush(stdout);
    ++g_showCount;
    Last() = request;
    Last().coreHooks = nullptr;
    Last().guidelineHooks = nullptr;
    // A copy, so a user that replaces itself while answering stays alive.
    const OptionsDialogUser user = User();
    return user ? user(request) : 0;
}

OptionsDialogUser SetOptionsDialogUser(OptionsDialogUser user) {
    OptionsDialogUser previous = std::move(User());
    User() = std::move(user);
    return previous;
}

const OptionsDialogRequest& LastOptionsDialogRequest() { return Last(); }
int OptionsDialogShowCount() { return g_showCount; }

}  // namespace Settings
