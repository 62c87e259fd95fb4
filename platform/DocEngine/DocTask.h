// Document tasks: long operations on a document (open, save, print, backup)
// that the document's task manager runs, possibly on a worker thread and on a
// clone of the document, and whose handlers run on the user-interface thread.
//
// Handler order: CloneTarget and OnClone (when the task asked for a clone),
// OnPrep (the attached preparation step), DoTask, then OnSuccess or OnFailure
// by its result, OnCleanup, OnPostRun. Only DoTask may run on a worker, and
// only on a clone: a task that works on its source document runs in the
// caller's thread, so the user-interface thread never shares a drawing.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

class CDrawlibDoc;

namespace PxaCore {

// A step that prepares the document for a task and undoes its changes after.
class IDocTaskPrep {
public:
    virtual ~IDocTaskPrep() = default;
    virtual void Prepare(CDrawlibDoc* document) = 0;
    virtual void Undo() = 0;
};

// Feature bits of a clone.
inline constexpr std::uint32_t kCloneWholeDocument = 0x00000001u;
inline constexpr std::uint32_t kCloneDefaultFeatures = 0x3F000001u;

class DocTask {
public:
    explicit DocTask(CDrawlibDoc* source);
    virtual ~DocTask();
    DocTask(const DocTask&) = delete;
    DocTask& operator=(const DocTask&) = delete;

    // The work: runs DoTask on the target and stores its result.
    void run();
    virtual const char* taskName() const = 0;

    virtual void OnSuccess() {}
    virtual void OnFailure() {}
    virtual void OnCleanup() {}
    // Runs the attached preparation step on the target.
    virtual void OnPrep();
    // Undoes the preparation step.
    virtual void OnPostRun();
    // The base makes the clone when the task wants one (WantsClone); a
    // derived class calls it first and may clone more.
    virtual void CloneTarget();
    // Takes ownership of the preparation step.
    virtual void EnablePrep(std::unique_ptr<IDocTaskPrep> prep) { m_prep = std::move(prep); }
    virtual std::uint32_t GetCloneFeatures() const { return kCloneDefaultFeatures; }
    virtual void OnClone() {}
    // True when the work is to run on a clone of the source document.
    virtual bool WantsClone() const { return false; }

    CDrawlibDoc* GetSourceDocument() const noexcept { return m_source; }
    // The clone while there is one, else the source.
    CDrawlibDoc* GetTargetDocument() const noexcept { return m_clone ? m_clone.get() : m_source; }
    bool IsCloned() const noexcept { return m_clone != nullptr; }
    bool GetResult() const noexcept { return m_result; }

protected:
    virtual bool DoTask() = 0;
    void SetResult(bool result) noexcept { m_result = result; }

private:
    CDrawlibDoc* m_source;
    std::unique_ptr<CDrawlibDoc> m_clone;
    std::unique_ptr<IDocTaskPrep> m_prep;
    bool m_result = false;
};

// A copy of the document's drawing in a document of its own (not added to
// the application); null when the document holds no drawing.
std::unique_ptr<CDrawlibDoc> CloneDocumentForTask(const CDrawlibDoc& document);

class DocTaskManager {
public:
    static DocTaskManager& Instance();

    // Runs the task through its handlers and deletes it. In the background
    // (when allowed, the task works on a clone and the background task
    // manager runs) DoTask runs on a worker and the handlers after it run
    // when the user-interface thread delivers the completions; otherwise all
    // of it runs now. True when the task was started (it then always ends).
    bool StartDocTask(std::unique_ptr<DocTask> task, bool background);
    // Tasks started and not yet finished.
    int RunningTasks() const noexcept { return m_running.load(); }

private:
    static void Finish(DocTask& task);
    std::atomic<int> m_running{0};
};

}  // namespace PxaCore
