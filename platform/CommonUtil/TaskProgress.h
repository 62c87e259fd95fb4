// Progress objects of document tasks, one per task, made by the progress
// manager for a document. Headless: a progress object only keeps its state,
// its caption and whether it still holds its job after the task.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "Strings/QvoString.h"

namespace QvoUtl {

class ITaskProgress {
public:
    ITaskProgress(const void* document, int mode) : m_document(document), m_mode(mode) {}
    // True while the job stays with the progress object after the task.
    bool HoldsJob() const noexcept { return m_holdsJob; }
    void SetHoldsJob(bool holds) noexcept { m_holdsJob = holds; }
    // 0 ended, 1 running in the background, others as the manager sets them.
    int GetState() const noexcept { return m_state; }
    void SetState(int state) noexcept { m_state = state; }
    QvoString GetCaption() const { return m_caption; }
    void SetCaption(const QvoString& caption) { m_caption = caption; }
    const void* GetDocument() const noexcept { return m_document; }
    int GetMode() const noexcept { return m_mode; }
    bool IsHandedOver() const noexcept { return m_handedOver; }
    // How far the task is, in percent; setting it tells the manager's
    // observer (headless, the observer is what stands for the progress bar
    // and its Cancel button).
    void SetProgress(int percent);
    int GetProgress() const noexcept { return m_progress; }
    void Cancel() noexcept { m_cancelled = true; }
    bool IsCancelled() const noexcept { return m_cancelled; }

private:
    friend class ITaskProgressMgr;
    const void* m_document;
    int m_mode;
    int m_state = 1;
    bool m_holdsJob = false;
    bool m_handedOver = false;
    bool m_cancelled = false;
    int m_progress = 0;
    QvoString m_caption;
};

class ITaskProgressMgr {
public:
    static ITaskProgressMgr& GetInst();

    // A new progress object for the document (mode 3 background, 0 foreground).
    ITaskProgress* Create(const void* document, int mode);
    // Ends and frees the object.
    void Release(ITaskProgress* progress);
    // The job goes on without its task: the manager keeps the object.
    void HandOver(ITaskProgress* progress);
    // True when a progress object of the document runs (state not 0).
    bool IsTaskRunning(const void* document, int, int) const;
    size_t Count() const;
    // Called whenever a task sets its progress; empty for none.
    using ProgressObserver = std::function<void(ITaskProgress&)>;
    void SetProgressObserver(ProgressObserver observer);

private:
    friend class ITaskProgress;
    ProgressObserver m_observer;
    mutable std::mutex m_lock;
    std::vector<std::unique_ptr<ITaskProgress>> m_objects;
};

}  // namespace QvoUtl
