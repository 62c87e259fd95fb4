#include "DocEngine/DocTask.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/NativeXml.h"
#include "Utilities/BackgroundTaskManager.h"
#include "Utilities/CallJournal.h"

namespace PxaCore {

DocTask::DocTask(CDrawlibDoc* source) : m_source(source) {}

DocTask::~DocTask() = default;

void DocTask::run() {
    bool result = false;
    try {
        result = DoTask();
    } catch (...) {
        // A task that throws has failed; its handlers still run.
        result = false;
    }
    m_result = result;
}

void DocTask::OnPrep() {
    if (m_prep) m_prep->Prepare(GetTargetDocument());
}

void DocTask::OnPostRun() {
    if (m_prep) m_prep->Undo();
}

void DocTask::CloneTarget() {
    if (m_source && WantsClone()) m_clone = CloneDocumentForTask(*m_source);
}

std::unique_ptr<CDrawlibDoc> CloneDocumentForTask(const CDrawlibDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    if (!model) return nullptr;
    NativeXmlReadResult copy = DrawModelFromXml(DrawModelToXml(*model, document.GetDocumentInfo()));
    if (!copy.model) return nullptr;
    auto clone = std::make_unique<CDrawlibDoc>();
    clone->ResetDrawing(std::move(copy.model));
    clone->SetTitle(document.GetTitle());
    clone->SetDocumentInfo(document.GetDocumentInfo());
    return clone;
}

DocTaskManager& DocTaskManager::Instance() {
    static DocTaskManager manager;
    return manager;
}

void DocTaskManager::Finish(DocTask& task) {
    if (task.GetResult()) task.OnSuccess();
    else task.OnFailure();
    task.OnCleanup();
    task.OnPostRun();
}

bool DocTaskManager::StartDocTask(std::unique_ptr<DocTask> task, bool background) {
    if (!task) return false;
    QvoUtils::JournalStep(std::string("DocTask.Start.") + task->taskName());
    ++m_running;
    task->CloneTarget();
    if (task->IsCloned()) task->OnClone();
    task->OnPrep();

    auto& workers = QvoUtils::BackgroundTaskManager::instance();
    if (background && task->IsCloned() && workers.IsStarted()) {
        // The completion deletes the task, so that it (and its clone) always
        // goes on the user-interface thread: copies of the callbacks may
        // outlive the call on the worker, so neither of them owns it. The
        // work ends before its completion is queued.
        DocTask* working = task.release();
        bool queued = workers.Run([working] { working->run(); },
                                  [this, working] {
                                      Finish(*working);
                                      delete working;
                                      --m_running;
                                  });
        if (queued) return true;
        task.reset(working);
    }
    task->run();
    Finish(*task);
    --m_running;
    return true;
}

}  // namespace PxaCore
