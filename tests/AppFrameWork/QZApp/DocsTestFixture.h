// An application for the document tests, with the dialogs and questions
// answered by the test and the events the tests watch recorded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AppFrameWork/DocServices/DocumentTaskProgress.h"
#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/DocServices/WOpenTemplateDS.h"
#include "AppFrameWork/OpenImport/WQZOpenImport.h"
#include "AppFrameWork/QZApp/AppTestFixture.h"
#include "AppFrameWork/QZDoc2/NewDocumentDialog.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "Framework/Events/EventBroadcaster.h"
#include "Config/AppStartup.h"

// Records the notifications of a few events.
class EventRecorder {
public:
    // The listeners are bound to this object's address, so the destructor has to remove each of
    // them, naming the same event, object and method as here.
    EventRecorder() {
        auto& hub = IAppEventBroadcaster::GetInstance();
        hub.AddListener<bool>(L"DeepFreeze", QvoUtils::Delegate<void(bool)>::FromMember(this, &EventRecorder::OnFreeze));
        hub.AddListener<>(L"NewDocument", QvoUtils::Delegate<void()>::FromMember(this, &EventRecorder::OnNewDocument));
        hub.AddListener<>(L"DocsProbe", QvoUtils::Delegate<void()>::FromMember(this, &EventRecorder::OnProbe));
    }
    ~EventRecorder() {
        auto& hub = IAppEventBroadcaster::GetInstance();
        hub.RemoveListener<bool>(L"DeepFreeze",
                                 QvoUtils::Delegate<void(bool)>::FromMember(this, &EventRecorder::OnFreeze));
        hub.RemoveListener<>(L"NewDocument",
                             QvoUtils::Delegate<void()>::FromMember(this, &EventRecorder::OnNewDocument));
        hub.RemoveListener<>(L"DocsProbe", QvoUtils::Delegate<void()>::FromMember(this, &EventRecorder::OnProbe));
    }
    // A copy would have another address than the one registered, and its destructor would try to
    // remove listeners that were never added.
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    // Notifies the probe event; true when it was held back (events disabled).
    bool ProbeIsHeld() {
        // A held probe is not lost: it is delivered once events are enabled again and then raises
        // the counter. Each call therefore adds one probe sooner or later, which tests that check
        // the count must allow for.
        int before = probes;
        IAppEventBroadcaster::GetInstance().NotifyListeners(L"DocsProbe");
        return probes == before;
    }

    // Values in order of arrival, so a test can check the last state as well as the whole
    // sequence.
    std::vector<bool> freezes;
    int newDocuments = 0;
    int probes = 0;

private:
    void OnFreeze(bool on) { freezes.push_back(on); }
    void OnNewDocument() { ++newDocuments; }
    void OnProbe() { ++probes; }
};

class DocsTest : public AppTest {
protected:
    // The recorder is made last, so notifications sent while the application is created are not in
    // its lists.
    void SetUp() override {
        AppTest::SetUp();
        ApplicationInfo::AppStartup::GetInstance().Parse({L"qzcore"});
        ResetDocumentServices();
        CreateApp();
        recorder = std::make_unique<EventRecorder>();
    }
    // The recorder goes first, so it has unregistered before the base class tears down.
    void TearDown() override {
        recorder.reset();
        ResetDocumentServices();
        AppTest::TearDown();
        ApplicationInfo::AppStartup::GetInstance().Reload();
    }
    // Tests install lambdas that capture their local variables by reference. These must be dropped
    // before another test runs, or a later dialog would call into a dead stack frame. With empty
    // runners nobody answers.
    static void ResetDocumentServices() {
        ClearShownUserMessages();
        SetUserAnswerSource({});
        SetNewDocumentDialogRunner({});
        SetTemplateDialogRunner({});
        WQZOpenImport::SetOpenDialogRunner({});
    }

    int DocumentCount() const { return static_cast<int>(app->GetDocumentList().size()); }

    static int CountMessages(UserMessageKind kind) {
        int count = 0;
        // The comparison adds 1 for a message of the kind and 0 for others.
        for (const UserMessage& message : ShownUserMessages()) count += message.kind == kind;
        return count;
    }

    // Events flow again: a notification reaches its listeners at once.
    bool EventsFlow() { return !recorder->ProbeIsHeld(); }

    // A document of this program that counts as loaded from the path.
    WQZDoc* OpenLoadedDocument(const QvoString& path) {
        // Handed to the application and not deleted here. No file is read, so the path need not
        // exist: tests pass "/d/b.pxa" without creating it.
        auto* document = new WQZDoc();
        app->AddDocument(document);
        document->SetPathName(path, false);
        document->InitNewDocument();
        return document;
    }

    // Held by pointer so that SetUp and TearDown decide when it listens, not the fixture's
    // constructor and destructor.
    std::unique_ptr<EventRecorder> recorder;
};
