#include "AppFrameWork/DocTasks/OpenTask.h"

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "CommonUtil/TaskProgress.h"
#include "Utilities/CallJournal.h"

namespace {
// Opens nested in an open on the same thread fail at once.
thread_local int t_openNesting = 0;

class NestingCount {
public:
    NestingCount() : m_depth(++t_openNesting) {}
    ~NestingCount() { --t_openNesting; }
    bool IsOutermost() const noexcept { return m_depth == 1; }

private:
    int m_depth;
};
}  // namespace

OpenTask::OpenTask(WQZDoc* document, std::unique_ptr<OpenRecord> request, QvoUtl::ITaskProgress* progress,
                   bool* result)
    : DocTask(document), m_document(document), m_request(std::move(request)), m_progress(progress), m_result(result) {}

OpenTask::~OpenTask() = default;

int OpenTask::NestingDepth() { return t_openNesting; }

bool OpenTask::DoTask() {
    NestingCount nesting;
    if (!nesting.IsOutermost() || !m_document || !m_request) return false;
    return ReadFile();
}

bool OpenTask::ReadFile() { return m_document->ReadNativeFile(*m_request); }

void OpenTask::OnSuccess() { DocTask::OnSuccess(); }

void OpenTask::OnFailure() {
    if (m_document) m_document->SetFileLoadedState(false);
    DocTask::OnFailure();
}

void OpenTask::OnCleanup() {
    bool success = GetResult();
    if (m_document && m_request) m_document->CompleteOpen(*m_request, success);
    if (m_result) *m_result = success;
    if (m_progress && !(m_progress->HoldsJob() && m_progress->GetState() != 0)) {
        QvoUtl::ITaskProgressMgr::GetInst().Release(m_progress);
        m_progress = nullptr;
    }
    DocTask::OnCleanup();
}

bool RunOpenTaskWithRecord(WQZDoc* document, const OpenRecord& record) {
    if (!document) return false;
    bool opened = false;
    document->SetFileLoadedState(true);
    auto task = std::make_unique<OpenTask>(document, std::make_unique<OpenRecord>(record), nullptr, &opened);
    PxaCore::DocTaskManager::Instance().StartDocTask(std::move(task), false);
    return opened;
}
