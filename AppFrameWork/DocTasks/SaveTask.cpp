#include "AppFrameWork/DocTasks/SaveTask.h"

#include "AppFrameWork/Backup/DocumentBackupState.h"
#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/QZDoc2/DocumentKinds.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "Framework/IAppFramework.h"
#include "CommonUtil/TaskProgress.h"
#include "DocEngine/DocFileIO.h"
#include "ResourceLib/Resources.h"

namespace {

constexpr const wchar_t* kSaveFailedText = L"8c9a12e5-f0d5-4051-9550-2c8889b6a3cb";

SaveTask::SaveStep& CurrentSaveStep() {
    static SaveTask::SaveStep step;
    return step;
}
SaveTask::AfterSaveStep& CurrentAfterSaveStep() {
    static SaveTask::AfterSaveStep step;
    return step;
}

bool WriteNativeFile(CDrawlibDoc* target, SaveRequest& request, QvoUtl::ITaskProgress*) {
    return WIOSaveTuzmarFile(target, request.path) == WIO_OK;
}

QvoString TextOf(const wchar_t* id, const wchar_t* fallback) {
    QvoString text = Framework::Resources::GetString(id);
    return text.IsEmpty() ? QvoString(fallback) : text;
}

}  // namespace

bool IsNativeOutputFormat(int formatId) {
    for (const DocumentKind& kind : kDocumentKinds)
        if (kind.formatId == formatId) return kind.kind >= 1 && kind.kind <= 5;
    return false;
}

void SaveTask::SetSaveStep(SaveStep step) { CurrentSaveStep() = std::move(step); }
void SaveTask::SetAfterSaveStep(AfterSaveStep step) { CurrentAfterSaveStep() = std::move(step); }

SaveTask::SaveTask(WQZDoc* document, std::unique_ptr<SaveRequest> request, std::unique_ptr<ISaveCompletion> completion,
                   QvoUtl::ITaskProgress* progress, bool* result)
    : DocTask(document),
      m_document(document),
      m_request(std::move(request)),
      m_completion(std::move(completion)),
      m_progress(progress),
      m_result(result) {}

SaveTask::~SaveTask() = default;

std::uint32_t SaveTask::GetCloneFeatures() const {
    std::uint32_t mask = DocTask::GetCloneFeatures();
    if (m_document && m_document->GetSaveSelectionOnly()) mask = (mask & ~0x3F000000u) | 0x80000000u;
    return mask;
}

bool SaveTask::DoTask() {
    if (!m_request) return false;
    m_firstPass = !m_request->alreadySavedOnce;
    m_request->alreadySavedOnce = true;
    const SaveStep& step = CurrentSaveStep();
    return step ? step(GetTargetDocument(), *m_request, m_progress)
                : WriteNativeFile(GetTargetDocument(), *m_request, m_progress);
}

void SaveTask::OnSuccess() {
    if (m_document && m_request) {
        if (m_firstPass && !m_document->GetSaveSelectionOnly()) {
            // The document's own file from now on: kept locked while open.
            m_document->LockFile(m_request->path);
            m_document->SetRevertFileName(m_request->path);
        }
        if (const AfterSaveStep& after = CurrentAfterSaveStep()) after(m_document, m_request->path, 0);
    }
    if (m_completion) {
        IAppFramework* framework = IAppFramework::GetInstance();
        m_completion->OnSaved(framework ? framework->GetMainFrameWindow() : nullptr);
    }
    DocTask::OnSuccess();
}

void SaveTask::OnFailure() {
    if (m_document && m_request && !m_document->GetSaveSelectionOnly() &&
        IsNativeOutputFormat(m_request->outputFormat)) {
        // The changes were not written: they stay unsaved and due for backup.
        m_document->GetBackupState().MarkChangedSinceBackup(LocalFileTimeNow100ns());
        m_document->SetModifiedFlag(true);
    }
    if (m_progress && m_progress->HoldsJob())
        ShowUserWarning(m_progress->GetCaption() + L" " + TextOf(kSaveFailedText, L"The document was not saved."));
    DocTask::OnFailure();
}

void SaveTask::OnCleanup() {
    if (m_result) *m_result = GetResult();
    m_request.reset();
    m_completion.reset();
    if (m_progress) {
        auto& manager = QvoUtl::ITaskProgressMgr::GetInst();
        if (!m_progress->HoldsJob() || m_progress->GetState() == 0) manager.Release(m_progress);
        else if (m_progress->GetState() == 1) manager.HandOver(m_progress);
        m_progress = nullptr;
    }
    DocTask::OnCleanup();
}
