/*
 * Brings the application up, runs it and takes it down again. StartApp first creates the state
 * manager and the module state, then opens the delayed initializers, sets the language and fills
 * the start-up record. The preference step then decides whether the framework runs at all.
 * Clean-up follows on both paths, and the framework's result is returned.
 */
#include "AppFrameWork/QZApp/StartApp.h"

#include <new>

#include "AppFrameWork/QZApp/ModuleHandles.h"
#include "AppFrameWork/QZApp/StartupCallbacks.h"
#include "AppFrameWork/QZApp/StartupPreferenceStep.h"
#include "AppFrameWork/QZApp/WDrawStateManager.h"
#include "AppFrameWork/NewDocument/NewDocumentSource.h"
#include "AppFrameWork/QZDoc2/NewDocumentDialog.h"
#include "Framework/IAppFramework.h"
#include "Framework/MessageBox.h"
#include "CommonUtil/DelayInitRegistrar.h"
#include "CommonUtil/UILanguage.h"
#include "CommonUtil/WorkspaceManager.h"
#include "MFC/ModuleState.h"
#include "ResourceLib/Resources.h"
#include "Utilities/CallJournal.h"
#include "Win32/Messages.h"

namespace {

// Lets messages sent to this thread by other threads and processes (a shell's
// DDE initiate) be answered while start-up is busy; removes nothing.
void PeekDdeMessages() {
    MSG msg;
    PeekMessageW(&msg, nullptr, WM_DDE_FIRST, WM_DDE_LAST, PM_NOREMOVE);
}

}  // namespace

void PrepareStartupRecord(StartupRecord& record, ILoaderApplication* loader,
                          const ViewClassRegistration& viewClasses) {
    // Drops whatever an earlier use left, so fields not set below hold their defaults.
    record = StartupRecord{};
    record.moduleInstance = GetCoreModuleInstance();
    record.loader = loader;
    // A missing loader or text source is allowed and leaves the loader text empty.
    if (loader && loader->GetTextSource()) loader->GetTextSource()->WriteText(record.loaderText);
    FillStartupCallbacks(record);
    SetViewClassCallback(record, viewClasses);
}

extern "C" __attribute__((visibility("default"))) int StartApp(ILoaderApplication* loader) {
    QvoUtils::JournalStep("StartApp");
    QvoUtlUI::SetAppStateManager(new (std::nothrow) WDrawStateManager());
    // Held on the heap so that the module state lasts until the explicit delete near the end,
    // which restores the previous one.
    auto* moduleState = new (std::nothrow) AFX_MAINTAIN_STATE2(AfxGetStaticModuleState());
    PeekDdeMessages();

    DelayInitRegistrar::GetInst().Open(true);
    IGLB_UILanguage::GetInst().InitLanguage();
    Framework::Resources::AddLegacyComponent(L"LoaderApplication", loader ? loader->GetModuleInstance() : nullptr);
    PeekDdeMessages();

    ViewClassRegistration viewClasses;  // lives on this stack for the whole run
    StartupRecord record;
    PrepareStartupRecord(record, loader, viewClasses);
    PeekDdeMessages();

    // Comes after InitLanguage, because the language object does the loading.
    SetResourceLibraryHandle(IGLB_UILanguage::GetInst().LoadResourceLibrary(L"QZCoreIntl.dll"));

    // This is what the caller gets when the preference step answers false and the framework never
    // runs.
    int result = 1;
    if (RunStartupPreferenceStep(record)) {
        record.workspaceManager = static_cast<IWorkspaceManagerBase*>(&GetWorkspaceManager());
        // The framework shows the New Document dialog for the run.
        SetNewDocumentDialogRunner([](NewDocumentSettings& settings) {
            return Framework::ModalDialog::Run(WNewDocumentDataSource::DialogName(), settings.source);
        });
        result = IAppFramework::GetInstance()->Run(record);
        // Cleared once the run is over, so no dialog can be requested through it during clean-up.
        SetNewDocumentDialogRunner(nullptr);
    }

    // The initializers close while the state manager and the module state still exist; the module
    // state goes last of the three.
    DelayInitRegistrar::GetInst().Close(true);
    QvoUtlUI::DeleteAppStateManager();
    delete moduleState;
    record.loaderText.Empty();
    QvoUtils::JournalStep("StartAppEnd");
    return result;
}
