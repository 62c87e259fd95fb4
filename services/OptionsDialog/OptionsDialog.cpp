#include "services/OptionsDialog/OptionsDialog.h"

#include <algorithm>
#include <vector>

#include "AppFrameWork/OptionsPageTree/OptionsPageGroups.h"
#include "AppFrameWork/OptionsPageTree/OptionsPageTree.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "Filter/FilterLists.h"
#include "Filter/WDrawFilterManager.h"
#include "Settings/SettingsDialog.h"
#include "services/OptionsDialog/SupportQZCoreUI.h"
#include "snapping/Guidelines/QZSupportPresetGuidelines.h"
#include "Utilities/CallJournal.h"

namespace {
bool g_open = false;
OptionsDialogShowing g_last;

// The application interface that saves the user-interface state.
const GUID kFrameWndIid = GuidFromString(L"{347EF39B-2B18-4B7C-95A8-73943D726753}").value_or(GUID{});

// Handed to the dialog with the page tree.
const GUID kFirstTreeId = GuidFromString(L"476c6294-fa6a-82b0-41ca-0a4d66f90baa").value_or(GUID{});
const GUID kSecondTreeId = GuidFromString(L"cd3fd32d-0b01-6daf-467c-529c658b4fe5").value_or(GUID{});

// The groups the dialog shows: 83, 85, 87, 88, 89 and, with a document, 86.
// The group the page belongs to gets the page's record, every other one its
// own; a page of no such group goes alone.
std::map<int, OptionItemRecord> BuildPageGroups(int page, bool withDocument) {
    std::vector<int> groups = {83, kOptionsGroupWorkspace, kOptionsGroupCustomization, kOptionsGroupToolbox,
                               kOptionsGroupGlobal};
    if (withDocument) groups.push_back(kOptionsGroupDocument);
    const int pageGroup = OptionsGroupOfPage(page);
    std::map<int, OptionItemRecord> records;
    if (std::find(groups.begin(), groups.end(), pageGroup) == groups.end()) {
        records.emplace(page, OptionsPageTree::Build(page));
        return records;
    }
    for (int group : groups) records.emplace(group, OptionsPageTree::Build(group == pageGroup ? page : group));
    return records;
}

// Clears the open flag on every path out.
struct OpenFlagScope {
    OpenFlagScope() { g_open = true; }
    ~OpenFlagScope() { g_open = false; }
};

// TODO: WQZApp::IsActiveDocumentInPlaceActive answers false until
// documents know they are edited in place as embedded items.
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
    Settings::OptionsDialogRequest request;
    WQZDoc* document = GetActiveDocument();
    {
        FilterManagerHandle filters(document);
        request.importFilters = FLTGetImportFilters(filters.get());
        request.exportFilters = FLTGetExportFilters(filters.get());
    }

    request.page = page;
    switch (page) {
        case 21: request.subPage = L"d4b1b11b-499f-43af-8572-d0aab4dec1cc"; request.page = 87; break;
        case 22: request.subPage = L"62bf3380-59e5-4ffa-aefb-8e3782a5125d"; request.page = 87; break;
        case 23: request.subPage = L"0b74320f-8805-00a9-46c8-4bf8f0173bdd"; request.page = 87; break;
        default: break;
    }
    if (!Settings::IsOptionsDialogAvailable()) return;

    request.pageGroups = BuildPageGroups(request.page, document != nullptr);
    AddOptionsPagesOfComponents(request.componentPages);
    request.firstTreeId = kFirstTreeId;
    request.secondTreeId = kSecondTreeId;

    SupportQZCoreUI coreHooks;
    QZSupportPresetGuidelines guidelineHooks;
    request.coreHooks = &coreHooks;
    request.guidelineHooks = &guidelineHooks;
    const int result = Settings::ShowOptionsDialog(request);
    if (result < 0) return;
    // Closed with OK: each group opens on its last page next time.
    if (result == 0)
        for (const auto& [group, record] : request.pageGroups)
            if (!record.entries.empty()) RememberOptionsPage(record);
    g_last.page = request.page;
    g_last.subPage = request.subPage;
    ++g_last.count;
}

bool IsOptionsDialogOpen() { return g_open; }
const OptionsDialogShowing& LastOptionsDialogShowing() { return g_last; }
void OUTUpdateOutlineUnits() { QvoUtils::JournalStep("OUTUpdateOutlineUnits"); }
