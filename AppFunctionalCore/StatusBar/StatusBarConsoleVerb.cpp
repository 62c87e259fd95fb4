// "statusbar": prints each area of the status bar as "[status] <n> = <text>"
// and the swatches as "[status] fill = ..." and "[status] outline = ...".
#include "AppFunctionalCore/StatusBar/StatusTexts.h"
#include "Framework/ConsoleOutput.h"
#include "Framework/ConsoleVerbs.h"

namespace {

constexpr int kShownAreas[] = {STATUSBAR_CURSOR, STATUSBAR_DETAILS, STATUSBAR_OBJECT, STATUSBAR_DESCRIPTION};

QvoString RunStatusBar(const std::vector<QvoString>& words) {
    if (!words.empty()) return L"statusbar takes no arguments";
    WDrawStatBar* bar = GetDrawStatusBar();
    if (!bar) return L"there is no status bar";
    for (int area : kShownAreas)
        Framework::PrintLine(QvoString::Format(L"[status] %d = ", area) + bar->GetCategoryText(area));
    Framework::PrintLine(L"[status] fill = " + bar->GetFillSwatch().text);
    Framework::PrintLine(L"[status] outline = " + bar->GetOutlineSwatch().text);
    return {};
}

const bool kRegistered = [] {
    Framework::RegisterConsoleVerb(L"statusbar", RunStatusBar, L"  print each area of the status bar");
    return true;
}();

}  // namespace
