/*
 * Checks services around a document: the automatic backup, the lookup of the active document, the
 * announcement of the modified flag, the rules for taking a path name, and the task that opens a
 * file. Some of them depend on the active view and others work on a document that the application
 * does not know, so these tests create one on the stack. Static counters and the journal show
 * whether a step was reached.
 */
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/QZDoc2/AutoBackupTask.h"
#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "Utilities/Path.h"
#include "Win32/Timers.h"
#include "platform/DocEngine/SampleDrawing.h"

namespace {

// Listens from construction to destruction, so where a test declares it decides which changes it
// records.
class ModifiedFlagListener {
public:
    ModifiedFlagListener() { IAppEventBroadcaster::GetInstance().AddListener<bool>(L"DocModifiedFlagChange", Handler()); }
    ~ModifiedFlagListener() {
        IAppEventBroadcaster::GetInstance().RemoveListener<bool>(L"DocModifiedFlagChange", Handler());
    }
    std::vector<bool> values;

private:
    // Used for adding and removing alike, so both name the same object and method.
    QvoUtils::Delegate<void(bool)> Handler() {
        return QvoUtils::Delegate<void(bool)>::FromMember(this, &ModifiedFlagListener::On);
    }
    void On(bool value) { values.push_back(value); }
};

}  // namespace

using DocumentsServices = DocsTest;

TEST_F(DocumentsServices, TheBackupTickNeedsThePreferenceAndAnActiveDocument) {
    // The counter is static and may already have a value, so the test compares against this start
    // and not against zero.
    int before = AutoBackupTask::StepsRun();
    AutoBackupTask::Tick();
    EXPECT_EQ(AutoBackupTask::StepsRun(), before);
    // A document due for backup: modified, with objects, its interval passed.
    WQZDoc* document = app->CreateBlankDocument();
    SampleDrawing::AddRectangles(*document, 1);
    document->SetModifiedFlag(true);
    app->GetAppPrefs().SetAutoBackupInterval(1);
    // Moves the framework's clock by hand, so the interval passes without waiting. The document is
    // then due, and the preference alone decides whether the next two ticks run a step.
    QvoWin32::FrameworkClock::Advance(60000);
    app->GetAppPrefs().SetAutoBackup(false);
    AutoBackupTask::Tick();
    EXPECT_EQ(AutoBackupTask::StepsRun(), before);
    app->GetAppPrefs().SetAutoBackup(true);
    AutoBackupTask::Tick();
    EXPECT_EQ(AutoBackupTask::StepsRun(), before + 1);
}

TEST_F(DocumentsServices, TheActiveDocumentIsTheActiveViewsDocument) {
    EXPECT_EQ(GetActiveDocument(), nullptr);
    WQZDoc* document = app->CreateBlankDocument();
    EXPECT_EQ(GetActiveDocument(), document);
    document->Close(0);
    EXPECT_EQ(GetActiveDocument(), nullptr);
    EXPECT_FALSE(RecoverBackupFilesAtStartup());
}

TEST_F(DocumentsServices, TheModifiedFlagAnnouncesOnlyChanges) {
    WQZDoc* document = app->CreateBlankDocument();
    // Created after the document, so changes made during its creation are not recorded. Of the
    // three calls below, the second repeats the value and is not announced.
    ModifiedFlagListener listener;
    document->SetModifiedFlag(true);
    document->SetModifiedFlag(true);
    document->SetModifiedFlag(false);
    EXPECT_EQ(listener.values, (std::vector<bool>{true, false}));
}

struct PathCase {
    const char* label;
    const wchar_t* path;
    // Whether SetPathName keeps the path; if not, the document's path stays different from it.
    bool taken;
};

TEST_F(DocumentsServices, PathNamesFollowTheNamingRules) {
    const PathCase cases[] = {
        {"native drawing", L"/d/a.pxa", true},  {"template", L"/d/a.pxat", true},
        {"exchange file", L"/d/a.YWL", true},   {"other file", L"/d/a.png", false},
        {"no extension", L"/d/readme", false},
    };
    for (const PathCase& c : cases) {
        // A new document for each case, so a path taken earlier cannot hide a refused one. The YWL
        // case shows that the extension is accepted in capitals.
        WQZDoc document;
        document.SetPathName(c.path);
        EXPECT_EQ(document.GetPathName() == c.path, c.taken) << c.label;
    }
}

TEST_F(DocumentsServices, APathInTheTemporaryFolderGivesATitleInstead) {
    WQZDoc document;
    // The extension would be accepted elsewhere; the folder alone is the reason why the path is
    // refused.
    document.SetPathName(SystemIO::Path::Combine(SystemIO::Path::GetTempFolder(), L"x.pxa"));
    EXPECT_TRUE(document.GetPathName().IsEmpty());
    EXPECT_TRUE(document.GetTitle().StartsWith(L"Graphic"));
}

TEST_F(DocumentsServices, APathIsNotTakenWhileOpenedAsNew) {
    WQZDoc document;
    document.SetOpenedAsNew(true);
    document.SetPathName(L"/d/a.pxa");
    EXPECT_TRUE(document.GetPathName().IsEmpty());
}

TEST_F(DocumentsServices, TheOpenTaskChecksThatTheFileExists) {
    WQZDoc document;
    ClearJournal();
    EXPECT_FALSE(RunOpenTask(&document, home.Wide("nothing.pxa"), 7, 0));
    EXPECT_FALSE(RunOpenTask(nullptr, home.Touch("x.pxa"), 7, 0));
    // Neither the missing file nor the null document got as far as the reader. The third call has
    // both a document and a file, so the reader is called, and the task fails only there.
    EXPECT_FALSE(Contains("WIOReadTuzmarFile"));
    EXPECT_FALSE(RunOpenTask(&document, home.Touch("y.pxa"), 7, 0));
    EXPECT_TRUE(Contains("WIOReadTuzmarFile"));
    EXPECT_FALSE(document.DidFileLoad());
}
