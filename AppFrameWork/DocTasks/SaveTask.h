// The task that saves a document into a file.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "DocEngine/DocTask.h"
#include "Strings/QvoString.h"

class WQZDoc;
class CDrawlibDoc;
namespace QvoUtl {
class ITaskProgress;
}

// The save record: where to, in which format, with which options.
struct SaveRequest {
    QvoString path;
    QvoString filterName;
    std::map<std::int32_t, std::int32_t> options;
    bool alreadySavedOnce = false;
    // The format written; its kind decides whether a failure leaves the
    // document due for backup.
    int outputFormat = 0x703;
};

// Told when a save succeeded, with the main window.
class ISaveCompletion {
public:
    virtual ~ISaveCompletion() = default;
    virtual void OnSaved(void* mainWindow) = 0;
};

class SaveTask : public PxaCore::DocTask {
public:
    SaveTask(WQZDoc* document, std::unique_ptr<SaveRequest> request, std::unique_ptr<ISaveCompletion> completion,
             QvoUtl::ITaskProgress* progress, bool* result = nullptr);
    ~SaveTask() override;

    const char* taskName() const override { return "save"; }
    std::uint32_t GetCloneFeatures() const override;
    void OnSuccess() override;
    void OnFailure() override;
    void OnCleanup() override;
    bool IsFirstPass() const noexcept { return m_firstPass; }

    // The document's save step (writing the file) and its after-save step.
    // The default save step writes the native file; the default after-save
    // step does nothing.
    using SaveStep = std::function<bool(CDrawlibDoc* target, SaveRequest& request, QvoUtl::ITaskProgress* progress)>;
    using AfterSaveStep = std::function<void(WQZDoc* source, const QvoString& path, std::uint16_t versionCreated)>;
    static void SetSaveStep(SaveStep step);
    static void SetAfterSaveStep(AfterSaveStep step);

protected:
    bool DoTask() override;

private:
    WQZDoc* m_document;
    std::unique_ptr<SaveRequest> m_request;
    bool m_firstPass = false;
    std::unique_ptr<ISaveCompletion> m_completion;
    QvoUtl::ITaskProgress* m_progress;
    bool* m_result;
};

// True for format kinds whose failed save leaves the document modified and
// due for backup (native drawings, templates, symbol and pattern files).
bool IsNativeOutputFormat(int formatId);
