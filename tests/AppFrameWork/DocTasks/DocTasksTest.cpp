/*
 * Runs document tasks through the DocTaskManager and checks on which thread, on which document and
 * in which order their steps happen. A probe task logs its handlers; the open and save tasks are
 * then checked for what they leave in the document when they fail or succeed. Background work
 * needs a started worker, and its completion waits until the user-interface thread calls
 * DeliverCompleted. The fixture's log and thread ids outlive the tasks, which the manager takes
 * over.
 */
#include <thread>

#include "AppFrameWork/DocTasks/OpenTask.h"
#include "AppFrameWork/DocTasks/SaveTask.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DocTask.h"
#include "Utilities/BackgroundTaskManager.h"
#include "platform/DocEngine/SampleDrawing.h"

namespace {

// Records where and in which order its handlers ran.
class ProbeTask : public PxaCore::DocTask {
public:
    // The log and the thread ids are references because the task is handed to the manager: the
    // results must land in variables of the caller that live longer than the task.
    ProbeTask(CDrawlibDoc* document, bool succeed, bool clone, std::vector<std::string>& log,
              std::thread::id& workThread, std::thread::id& successThread)
        : DocTask(document), m_succeed(succeed), m_clone(clone), m_log(log), m_work(workThread),
          m_success(successThread) {}
    const char* taskName() const override { return "probe"; }
    bool WantsClone() const override { return m_clone; }
    void OnClone() override { m_log.push_back("clone"); }
    void OnSuccess() override {
        m_success = std::this_thread::get_id();
        m_log.push_back("success");
    }
    void OnFailure() override { m_log.push_back("failure"); }
    void OnCleanup() override { m_log.push_back("cleanup"); }

protected:
    bool DoTask() override {
        m_work = std::this_thread::get_id();
        // With a clone the target differs from the source, so this entry tells which document the
        // work was done on.
        m_log.push_back(GetTargetDocument() != GetSourceDocument() ? "work on clone" : "work on source");
        return m_succeed;
    }

private:
    bool m_succeed, m_clone;
    std::vector<std::string>& m_log;
    std::thread::id& m_work;
    std::thread::id& m_success;
};

class DocTasks : public DocsTest {
protected:
    // The workers stop before the base class tears the documents down. The save step is static, so
    // a replacement left in place would carry over into later tests.
    void TearDown() override {
        QvoUtils::BackgroundTaskManager::instance().Stop();
        SaveTask::SetSaveStep({});
        DocsTest::TearDown();
    }
    std::vector<std::string> log;
    std::thread::id work, success;
};

}  // namespace

TEST_F(DocTasks, ABackgroundTaskWorksOnACloneAndCompletesOnTheUserInterfaceThread) {
    WQZDoc* document = app->CreateBlankDocument();
    SampleDrawing::AddRectangles(*document, 3);
    auto& workers = QvoUtils::BackgroundTaskManager::instance();
    workers.Start(1);
    auto& manager = PxaCore::DocTaskManager::Instance();
    // The final true asks for background work, while the probe's own clone flag makes it work on a
    // copy; the next test shows that the first has no effect without the second.
    ASSERT_TRUE(manager.StartDocTask(std::make_unique<ProbeTask>(document, true, true, log, work, success), true));

    // Nothing completes until the user-interface thread delivers.
    while (workers.PendingCompletions() == 0) std::this_thread::yield();
    // The work is done, yet the task still counts as running, because its completion has not been
    // delivered.
    EXPECT_EQ(manager.RunningTasks(), 1);
    EXPECT_EQ(std::find(log.begin(), log.end(), "success"), log.end());
    workers.DeliverCompleted();

    EXPECT_EQ(log, (std::vector<std::string>{"clone", "work on clone", "success", "cleanup"}));
    EXPECT_NE(work, std::this_thread::get_id());
    EXPECT_EQ(success, std::this_thread::get_id());
    EXPECT_EQ(manager.RunningTasks(), 0);
}

TEST_F(DocTasks, AFailingTaskReportsFailureAndATaskOnItsSourceRunsAtOnce) {
    WQZDoc* document = app->CreateBlankDocument();
    QvoUtils::BackgroundTaskManager::instance().Start(1);
    // Without a clone the work never leaves this thread, even when asked to.
    PxaCore::DocTaskManager::Instance().StartDocTask(
        std::make_unique<ProbeTask>(document, false, false, log, work, success), true);
    // No DeliverCompleted is needed here: work, failure and cleanup have all run when StartDocTask
    // returns, although a worker is available.
    EXPECT_EQ(log, (std::vector<std::string>{"work on source", "failure", "cleanup"}));
    EXPECT_EQ(work, std::this_thread::get_id());
}

namespace {
// An open whose read starts a second open of another document on the same thread.
class NestingOpenTask : public OpenTask {
public:
    // The base class gets a record of its own made from the path. The inner document and the
    // result variable belong to the test and must outlive the task.
    NestingOpenTask(WQZDoc* document, WQZDoc* inner, const QvoString& path, bool& innerResult)
        : OpenTask(document, MakeRecord(path), nullptr), m_inner(inner), m_path(path), m_innerResult(innerResult) {}
    static std::unique_ptr<OpenRecord> MakeRecord(const QvoString& path) {
        auto record = std::make_unique<OpenRecord>();
        record->path = path;
        return record;
    }

protected:
    bool ReadFile() override {
        OpenRecord record;
        record.path = m_path;
        // Starts the second open while the outer one is in the middle of its read, then lets the
        // outer read go on so that its success can be checked too.
        m_innerResult = RunOpenTaskWithRecord(m_inner, record);
        return OpenTask::ReadFile();
    }

private:
    WQZDoc* m_inner;
    QvoString m_path;
    bool& m_innerResult;
};
}  // namespace

TEST_F(DocTasks, AnOpenInsideAnOpenFailsAtOnceAndLeavesItsDocumentNotLoaded) {
    WQZDoc* source = app->CreateBlankDocument();
    SampleDrawing::AddRectangles(*source, 2);
    const QvoString path = home.Wide("drawing.pxa");
    ASSERT_EQ(WIOSaveTuzmarFile(source, path), WIO_OK);
    auto* outer = new WQZDoc();
    auto* inner = new WQZDoc();
    app->AddDocument(outer);
    app->AddDocument(inner);
    // The result and the loaded state both start as true, the opposite of what is expected, so the
    // checks prove that the refused inner open wrote them.
    bool innerResult = true;
    inner->SetFileLoadedState(true);
    PxaCore::DocTaskManager::Instance().StartDocTask(std::make_unique<NestingOpenTask>(outer, inner, path, innerResult),
                                                     false);
    EXPECT_FALSE(innerResult);
    EXPECT_FALSE(inner->DidFileLoad());
    EXPECT_TRUE(outer->DidFileLoad());
    // The count is back at 0 after both opens, the refused one included.
    EXPECT_EQ(OpenTask::NestingDepth(), 0);
    outer->Close(0);
    inner->Close(0);
}

TEST_F(DocTasks, AFailedNativeSaveLeavesTheDocumentModifiedAndDueForBackup) {
    struct Case {
        const char* label;
        int format;
        bool selectionOnly;
        bool staysModified;
    };
    // Nothing is drawn into the blank documents, so the flag in the first two rows comes from the
    // failed save and not from an edit. A failed save of a selection or to a foreign format leaves
    // both flags off.
    const Case cases[] = {
        {"native drawing", 0x703, false, true},
        {"template", 0x708, false, true},
        {"selection only", 0x703, true, false},
        {"foreign format", 0x1234, false, false},
    };
    // Replaces the writing step by one that fails at once, so the cases test what SaveTask does
    // after a failure and not the file code.
    SaveTask::SetSaveStep([](CDrawlibDoc*, SaveRequest&, QvoUtl::ITaskProgress*) { return false; });
    for (const Case& c : cases) {
        WQZDoc* document = app->CreateBlankDocument();
        document->SetSaveSelectionOnly(c.selectionOnly);
        auto request = std::make_unique<SaveRequest>();
        request->path = home.Wide("out.pxa");
        request->outputFormat = c.format;
        // Starts as true so that the failure has to be written through the pointer.
        bool saved = true;
        PxaCore::DocTaskManager::Instance().StartDocTask(
            std::make_unique<SaveTask>(document, std::move(request), nullptr, nullptr, &saved), false);
        EXPECT_FALSE(saved) << c.label;
        EXPECT_EQ(document->IsModified(), c.staysModified) << c.label;
        EXPECT_EQ(document->GetBackupState().changedSinceBackup, c.staysModified) << c.label;
        document->Close(0);
    }
}

TEST_F(DocTasks, ASuccessfulFirstSaveMakesTheFileTheDocumentsOwn) {
    WQZDoc* document = app->CreateBlankDocument();
    SampleDrawing::AddRectangles(*document, 1);
    auto request = std::make_unique<SaveRequest>();
    request->path = home.Wide("saved.pxa");
    bool saved = false;
    PxaCore::DocTaskManager::Instance().StartDocTask(
        std::make_unique<SaveTask>(document, std::move(request), nullptr, nullptr, &saved), false);
    EXPECT_TRUE(saved);
    // The document was blank and had no file before; the path from the request is now the one it
    // reverts to, and it holds the lock on it.
    EXPECT_EQ(document->GetRevertFileName(), home.Wide("saved.pxa"));
    EXPECT_TRUE(document->IsFileLocked());
    document->Close(0);
}
