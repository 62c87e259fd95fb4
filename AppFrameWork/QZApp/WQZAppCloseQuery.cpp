// Whether the application may close now.
#include "AppFrameWork/DocServices/DocumentTaskProgress.h"
#include "AppFrameWork/DocServices/WDrawingInfo.h"
#include "AppFrameWork/QZApp/AppDataContextLookup.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "MFC/ModuleState.h"
#include "Utilities/CallJournal.h"
#include "macros/CVBAPluginManager.h"

namespace {

constexpr long kQueryCloseEvent = 5;

// Holds the application open for OLE while the documents close.
class OleAppLock {
public:
    OleAppLock() { AfxOleLockApp(); }
    ~OleAppLock() { AfxOleUnlockApp(); }
    OleAppLock(const OleAppLock&) = delete;
    OleAppLock& operator=(const OleAppLock&) = delete;
};

// Deactivates the document's in-place OLE items; true when one was active.
bool DeactivateAllOleObjects(WQZDoc& document) {
    bool anyActive = false;
    for (const auto& view : document.GetViews()) {
        auto* qzView = dynamic_cast<WQZView*>(view.get());
        if (!qzView || !qzView->HasInPlaceActiveItem()) continue;
        anyActive = true;
        qzView->CloseInPlaceOleItem();
    }
    return anyActive;
}

}  // namespace

bool WQZApp::QueryClose(int) {
    // Macros may object to the close (automation event 5 answers "cancel").
    // TODO: the macro integration's part.
    CVBAPluginManager::GetInstance().DeactivateAll();
    return !FireQueryEvent(kQueryCloseEvent, {});
}

bool WQZApp::QueryCloseApplication(bool saveOnly) {
    // A print preview in the frame is ended instead: the application stays open.
    if (IDataSource* print = FindDataSourceInContext(*this, L"PrintDataSource")) {
        Binding::AccessResult preview = Binding::GetProperty(*print, L"FramePanelsPrintPreview");
        if (preview.ok && !preview.value.IsEmpty() && preview.value != L"0") {
            InvokeCommandIfPresent(print, L"EndPrintPreviewSession");
            return false;
        }
    }
    if (saveOnly) return SaveAllModified();

    // TODO: the framework manager's busy query refuses first.
    if (!QueryClose(1)) return false;

    bool oleObjectWasActive = false;
    if (WQZDoc* document = ::GetActiveDocument()) {
        oleObjectWasActive = DeactivateAllOleObjects(*document);
        if (document->RefusesClose(1)) return false;
    }
    if (DocumentTaskProgress::IsAnyTaskRunning({1, 3, 2, 4, 5}, 3)) return false;
    {
        OleAppLock lock;
        if (!WDrawingInfo::CloseAll(*this)) return false;
        if (DocumentTaskProgress::IsAnyTaskRunning({1, 3, 2, 4}, 2)) return false;
        // TODO: tell the framework manager that closing starts (when no
        // OLE object was active and the main window is visible), delete the
        // find-and-replace docker's two objects and close the symbol manager.
        (void)oleObjectWasActive;
    }
    // TODO: tell the framework's PASM system.
    return true;
}
