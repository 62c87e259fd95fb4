/*
 * Goes over the documents twice: the first pass asks the save questions, the second closes. A
 * cancel therefore returns before the second pass has begun. Both passes skip a document whose
 * task runs and only note it, so the warning appears once at the end, however many stayed open.
 */
#include "AppFrameWork/QZApp/CloseAllDocuments.h"

#include <vector>

#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "CommonUtil/TaskProgress.h"
#include "DocEngine/CDrawlibApp.h"
#include "ResourceLib/Resources.h"

namespace {

// Shown when a document stays open because its task runs.
constexpr const wchar_t* kBusyWarning = L"e8a652b3-9930-4248-bef7-3fda34eb172d";

bool IsBusy(const CDrawlibDoc* document) {
    return QvoUtl::ITaskProgressMgr::GetInst().IsTaskRunning(document, 0, 3);
}

}  // namespace

bool CloseAllDocuments(CDrawlibApp& app) {
    bool busy = false;
    // Copies: a question's answer may close documents.
    const std::vector<CDrawlibDoc*> documents = app.GetDocumentList();
    for (CDrawlibDoc* document : documents) {
        // The copied list can hold a document closed meanwhile, so membership is tested before the
        // pointer is used.
        if (!app.HasDocument(document)) continue;
        if (IsBusy(document)) {
            busy = true;
            continue;
        }
        // A document of another type gives null here and is closed later without a question.
        auto* qzDocument = dynamic_cast<WQZDoc*>(document);
        if (qzDocument && qzDocument->IsModified() && !qzDocument->SaveModified()) return false;
    }
    for (CDrawlibDoc* document : app.GetDocumentList()) {
        if (!app.HasDocument(document)) continue;
        if (IsBusy(document)) {
            busy = true;
            continue;
        }
        document->OnCloseDocument();
    }
    if (busy) ShowUserWarning(Framework::Resources::GetString(kBusyWarning));
    return true;
}
