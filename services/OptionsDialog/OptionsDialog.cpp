#include "services/OptionsDialog/OptionsDialog.h"

#include <cstdio>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "Utilities/CallJournal.h"

namespace {
bool g_open = false;
OptionsDialogShowing g_last;

// The application interface that saves the user-interface state.
const GUID kFrameWndIid = GuidFromString(L"{347EF39B-2B18-4B7C-95A8-73943D726753}").value_or(GUID{});

// Clears the open flag on every path out.
struct OpenFlagScope {
    OpenFlagScope() { g_open = true; }
    ~OpenFlagScope() { g_open = false; }
};

void SavePreferencesBeforeShowing() {
    WQZApp* app = WQZApp::Get();
    if (!app || app->IsActiveDocumentInPlaceActive()) return;
    void* frameWnd = nullptr;
    if (!app->FindInterfaceByIID(kFrameWndIid, &frameWnd) || !frameWnd) return;
    app->WriteApplicationPreferences();
    static_cast<IFrameWnd*>(frameWnd)->SaveUserInterfaceState();
}
}  // namespace

void OpenOptionsDialog(int page, int flag) {
    if (g_open) return;
    OpenFlagScope scope;
    SavePreferencesBeforeShowing();
    ShowOptionsDialog(page, flag);
    OUTUpdateOutlineUnits();
}

void ShowOptionsDialogAtPage14() { OpenOptionsDialog(14, 0); }

void ShowOptionsDialog(int page, int) {
    QvoString subPage;
    int shownPage = page;
    switch (page) {
        case 21: subPage = L"d4b1b11b-499f-43af-8572-d0aab4dec1cc"; shownPage = 87; break;
        case 22: subPage = L"62bf3380-59e5-4ffa-aefb-8e3782a5125d"; shownPage = 87; break;
        case 23: subPage = L"0b74320f-8805-00a9-46c8-4bf8f0173bdd"; shownPage = 87; break;
        default: break;
    }
    g_last.page = shownPage;
    g_last.subPage = subPage;
    ++g_last.count;
    if (subPage.IsEmpty())
        std::printf("Options dialog opened at page %d\n", shownPage);
    else
        std::printf("Options dialog opened at page %d (%s)\n", shownPage, subPage.ToUtf8().c_str());
    std::fflush(stdout);
}

bool IsOptionsDialogOpen() { return g_open; }
const OptionsDialogShowing& LastOptionsDialogShowing() { return g_last; }
void OUTUpdateOutlineUnits() { QvoUtils::JournalStep("OUTUpdateOutlineUnits"); }
