/*
 * Records calls rather than opening a window: ShowWelcomeScreen() journals the call, stores the
 * text and raises the counter, which TimesShown() and LastShownText() read back.
 */
#include "WelcomeScreen/WelcomeScreen.h"

#include <atomic>
#include <mutex>

#include "Utilities/CallJournal.h"

namespace WelcomeScreen {
namespace {
// Atomic because TimesShown() reads it without taking g_lock.
std::atomic<int> g_shown{0};
std::mutex g_lock;
QvoString g_lastText;
}  // namespace

CAppPrefObject<int>& StartUpInitialAction() {
    static CAppPrefObject<int> preference(L"WelcomeScreen", L"StartUpInitialAction", 0);
    return preference;
}

void ShowWelcomeScreen(void*, int, const QvoString& text) {
    QvoUtils::JournalStep("WelcomeScreen::ShowWelcomeScreen");
    std::lock_guard<std::mutex> guard(g_lock);
    g_lastText = text;
    ++g_shown;
}

int TimesShown() { return g_shown; }

QvoString LastShownText() {
    std::lock_guard<std::mutex> guard(g_lock);
    return g_lastText;
}

}  // namespace WelcomeScreen
