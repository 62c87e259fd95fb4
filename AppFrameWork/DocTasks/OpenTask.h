// The task that reads a native file into its document.
#pragma once

#include <memory>

#include "AppFrameWork/QZDoc2/OpenRecord.h"
#include "DocEngine/DocTask.h"

class WQZDoc;
namespace QvoUtl {
class ITaskProgress;
}

class OpenTask : public PxaCore::DocTask {
public:
    // `result`, when given, receives the open's outcome when the task ends.
    OpenTask(WQZDoc* document, std::unique_ptr<OpenRecord> request, QvoUtl::ITaskProgress* progress,
             bool* result = nullptr);
    ~OpenTask() override;

    const char* taskName() const override { return "open"; }
    void OnSuccess() override;
    void OnFailure() override;
    void OnCleanup() override;

    // Opens nested on this thread (tests).
    static int NestingDepth();

protected:
    bool DoTask() override;
    // The read itself: the document's open step with the request.
    virtual bool ReadFile();
    WQZDoc* GetDocument() const noexcept { return m_document; }

private:
    WQZDoc* m_document;
    std::unique_ptr<OpenRecord> m_request;
    QvoUtl::ITaskProgress* m_progress;
    bool* m_result;
};

// Runs the open of the record's file into the document as an open task, in
// the foreground; true when the file was read and the load finished.
bool RunOpenTaskWithRecord(WQZDoc* document, const OpenRecord& record);
