/*
 * Checks what the application does with its startup arguments, and which initial action runs when
 * there are none. RunStartupFileArguments takes file names, wildcard patterns and the special
 * COMPSOURCE and WATERMARK forms; RunInitialAction performs one given action; OnOpenWelcomeScreen
 * chooses between them from the command line, the stored preference and the active document.
 * Dialogs and questions are replaced by lambdas that count and answer, and the welcome screen is
 * observed through a running counter. The last tests cover the temporary file made during startup.
 */
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>

#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/QZApp/StartupArguments.h"
#include "AppFrameWork/QZApp/StartupTempFile.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Framework/ConsoleOutput.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "WelcomeScreen/WelcomeScreen.h"

namespace {

// Collects the paths sent with the event. Adding and removing build the delegate from the same
// object and method, so the object must not move while it is subscribed.
class RecentFileListener {
public:
    RecentFileListener() {
        IAppEventBroadcaster::GetInstance().AddListener<QvoString>(
            L"OpenRecentFile", QvoUtils::Delegate<void(QvoString)>::FromMember(this, &RecentFileListener::On));
    }
    ~RecentFileListener() {
        IAppEventBroadcaster::GetInstance().RemoveListener<QvoString>(
            L"OpenRecentFile", QvoUtils::Delegate<void(QvoString)>::FromMember(this, &RecentFileListener::On));
    }
    std::vector<QvoString> paths;

private:
    void On(QvoString path) { paths.push_back(path); }
};

}  // namespace

using StartupArgsRun = DocsTest;

TEST_F(StartupArgsRun, EachNameThatCannotBeOpenedGivesOneErrorOfTheRunAndTheOthersStillRun) {
    // The touched files exist but hold no document, so opening them fails as damaged and not as
    // missing.
    home.Touch("in/a.pxa");
    home.Touch("in/b.pxa");
    SetUserAnswerSource([](const UserMessage&, int) { return int(kAnswerOk); });
    std::vector<QvoString> errors;
    // The sink refers to the local vector, so it has to be taken out again before the test ends.
    Framework::SetOutputSink([&](const QvoString& line, Framework::OutputStream stream) {
        if (stream == Framework::OutputStream::Error) errors.push_back(line);
    });
    // The pattern expands to a.pxa and b.pxa, which with missing.png makes three errors, in
    // argument order. The fourth argument comes after all the failures and must still produce its
    // document.
    app->RunStartupFileArguments({home.Wide("in/*.pxa"), home.Wide("missing.png"), L"COMPSOURCE=;/d/c.pxa"});
    Framework::SetOutputSink(nullptr);
    // Said once, with the reason, as errors of the run rather than boxes.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_TRUE(errors[0].Contains(L"a.pxa\" could not be opened: it is damaged")) << errors[0].ToUtf8();
    EXPECT_TRUE(errors[1].Contains(L"b.pxa\" could not be opened: it is damaged")) << errors[1].ToUtf8();
    EXPECT_TRUE(errors[2].Contains(L"missing.png\" could not be opened: the file does not exist")) << errors[2].ToUtf8();
    // The failed names must not be reported a second time as user messages.
    for (const UserMessage& message : ShownUserMessages())
        EXPECT_FALSE(message.text.Contains(L"a.pxa") || message.text.Contains(L"missing.png")) << message.text.ToUtf8();
    // The component source still made its document.
    ASSERT_EQ(DocumentCount(), 1);
    auto* document = dynamic_cast<WQZDoc*>(app->GetDocumentList()[0]);
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(document->GetStartupRequests().size(), 1u);
    // With nothing in front of the semicolon, the path after it becomes the component and the
    // source stays empty.
    EXPECT_EQ(document->GetStartupRequests()[0].source, L"");
    EXPECT_EQ(document->GetStartupRequests()[0].component, L"/d/c.pxa");
    EXPECT_EQ(document->GetStartupRequests()[0].kind, 6);
    EXPECT_TRUE(EventsFlow());
}

// The question comes before the document is made, so cancelling leaves nothing to clean up. It is
// asked once for the argument.
TEST_F(StartupArgsRun, CancellingTheComponentQuestionCreatesNoDocument) {
    int asked = 0;
    SetUserAnswerSource([&](const UserMessage& message, int buttons) {
        ++asked;
        EXPECT_EQ(buttons, 1);
        EXPECT_EQ(message.warningName, L"CompWarning");
        return int(kAnswerCancel);
    });
    app->RunStartupFileArguments({L"COMPSOURCE=Parts;/d/src.pxa"});
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(DocumentCount(), 0);
}

TEST_F(StartupArgsRun, AnsweringOkAppliesTheComponentSource) {
    SetUserAnswerSource([](const UserMessage&, int) { return int(kAnswerOk); });
    app->RunStartupFileArguments({L"COMPSOURCE=Parts;/d/src.pxa"});
    ASSERT_EQ(DocumentCount(), 1);
    auto* document = dynamic_cast<WQZDoc*>(app->GetDocumentList()[0]);
    ASSERT_EQ(document->GetStartupRequests().size(), 1u);
    // Here both parts are given: the text before the semicolon is the component, the path after it
    // the source.
    EXPECT_EQ(document->GetStartupRequests()[0].source, L"/d/src.pxa");
    EXPECT_EQ(document->GetStartupRequests()[0].component, L"Parts");
    EXPECT_EQ(recorder->newDocuments, 1);
}

// Has the same form as a component source, but the text before the semicolon is stored as the
// watermark, and the document is made without asking.
TEST_F(StartupArgsRun, AWatermarkNeedsNoQuestion) {
    app->RunStartupFileArguments({L"WATERMARK=Draft;/d/bg.png"});
    EXPECT_EQ(CountMessages(UserMessageKind::Question), 0);
    ASSERT_EQ(DocumentCount(), 1);
    auto* document = dynamic_cast<WQZDoc*>(app->GetDocumentList()[0]);
    ASSERT_EQ(document->GetStartupRequests().size(), 1u);
    EXPECT_EQ(document->GetStartupRequests()[0].source, L"/d/bg.png");
    EXPECT_EQ(document->GetStartupRequests()[0].watermark, L"Draft");
}

// A pattern may match nothing without a user message; a plain name that does not exist is
// reported, as the first test shows.
TEST_F(StartupArgsRun, ThePatternMatchingNothingGivesNoWarning) {
    app->RunStartupFileArguments({home.Wide("in/*.nothing")});
    EXPECT_TRUE(ShownUserMessages().empty());
}

TEST_F(StartupArgsRun, TheWelcomeScreenReceivesTheText) {
    // The counter runs on across tests, so the difference is compared and not the total.
    int before = WelcomeScreen::TimesShown();
    app->RunInitialAction(kInitialWelcomeScreen, L"campaign-7", {});
    EXPECT_EQ(WelcomeScreen::TimesShown(), before + 1);
    EXPECT_EQ(WelcomeScreen::LastShownText(), L"campaign-7");
}

TEST_F(StartupArgsRun, TheMostRecentFileOpensAtTheNextIdleCycle) {
    RecentFileListener listener;
    // The action merely queues the event: the listener has nothing until pending events are
    // dispatched, and then gets the first path of the list, not the older one.
    app->RunInitialAction(kInitialOpenRecentFile, L"", {L"/d/last.pxa", L"/d/older.pxa"});
    EXPECT_TRUE(listener.paths.empty());
    IAppEventBroadcaster::GetInstance().DispatchPendingEvents();
    EXPECT_EQ(listener.paths, (std::vector<QvoString>{L"/d/last.pxa"}));
}

TEST_F(StartupArgsRun, WithoutRecentFilesTheRecentFileActionDoesNothing) {
    RecentFileListener listener;
    app->RunInitialAction(kInitialOpenRecentFile, L"", {});
    // Dispatching proves that no event was queued, rather than that it had not arrived yet.
    IAppEventBroadcaster::GetInstance().DispatchPendingEvents();
    EXPECT_TRUE(listener.paths.empty());
    EXPECT_EQ(DocumentCount(), 0);
}

TEST_F(StartupArgsRun, TheNewDocumentActionShowsTheDialog) {
    int shown = 0;
    SetNewDocumentDialogRunner([&](NewDocumentSettings&) {
        ++shown;
        // True accepts the dialog, after which one document exists.
        return true;
    });
    app->RunInitialAction(kInitialNewDocument, L"", {});
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(DocumentCount(), 1);
}

TEST_F(StartupArgsRun, TheOpenActionShowsTheOpenDialog) {
    int shown = 0;
    WQZOpenImport::SetOpenDialogRunner([&](WQZOpenImport::OpenDialogResult&) {
        ++shown;
        // False ends the dialog without a choice, so the test can be sure of nothing but that it
        // was shown.
        return false;
    });
    app->RunInitialAction(kInitialOpenDocument, L"", {});
    EXPECT_EQ(shown, 1);
}

TEST_F(StartupArgsRun, AfterRecoveryAndForUnknownActionsNothingRuns) {
    int before = WelcomeScreen::TimesShown();
    // Values without an action, negative ones included, are passed over silently, even with a
    // recent file at hand.
    for (int action : {int(kInitialAfterRecovery), 5, 99, -1}) app->RunInitialAction(action, L"", {L"/d/x.pxa"});
    IAppEventBroadcaster::GetInstance().DispatchPendingEvents();
    EXPECT_EQ(WelcomeScreen::TimesShown(), before);
    EXPECT_EQ(DocumentCount(), 0);
}

// With no file arguments and no active document the stored action decides, and its default is the
// welcome screen.
TEST_F(StartupArgsRun, WithoutFilesAndWithTheDefaultActionTheWelcomeScreenShows) {
    int before = WelcomeScreen::TimesShown();
    app->OnOpenWelcomeScreen();
    EXPECT_EQ(WelcomeScreen::TimesShown(), before + 1);
}

TEST_F(StartupArgsRun, DownloadParametersResetTheStoredActionAndReachTheWelcomeScreen) {
    CAppPrefObject<int>& preference = WelcomeScreen::StartUpInitialAction();
    ASSERT_TRUE(preference.IsAttached());
    // An action other than the default, so that the reset to 0 can be seen. The reset is written
    // to the preference itself and does not just apply to this start.
    preference.SetValue(3);
    ApplicationInfo::AppStartup::GetInstance().Parse({L"qzcore", L"-DL_PARAMS=offer-12"});
    int before = WelcomeScreen::TimesShown();
    app->OnOpenWelcomeScreen();
    EXPECT_EQ(preference.GetValue(), 0);
    EXPECT_EQ(WelcomeScreen::TimesShown(), before + 1);
    EXPECT_EQ(WelcomeScreen::LastShownText(), L"offer-12");
}

TEST_F(StartupArgsRun, TheMinimisedSwitchTurnsTheWelcomeScreenIntoANewDocument) {
    // Action 0 would show the welcome screen; set explicitly, so that the new document can be put
    // down to the switch.
    WelcomeScreen::StartUpInitialAction().SetValue(0);
    ApplicationInfo::AppStartup::GetInstance().Parse({L"qzcore", L"-MIN"});
    int shown = 0;
    SetNewDocumentDialogRunner([&](NewDocumentSettings&) {
        ++shown;
        return true;
    });
    int before = WelcomeScreen::TimesShown();
    app->OnOpenWelcomeScreen();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(DocumentCount(), 1);
    EXPECT_EQ(WelcomeScreen::TimesShown(), before);
}

TEST_F(StartupArgsRun, FileArgumentsOfTheCommandLineAreOpenedInsteadOfTheInitialAction) {
    // The argument passes through the parsed command line, not through a direct call, and takes
    // precedence over the stored action.
    ApplicationInfo::AppStartup::GetInstance().Parse({L"qzcore", L"WATERMARK=Draft;/d/bg.png"});
    int before = WelcomeScreen::TimesShown();
    app->OnOpenWelcomeScreen();
    EXPECT_EQ(DocumentCount(), 1);
    EXPECT_EQ(WelcomeScreen::TimesShown(), before);
}

TEST_F(StartupArgsRun, WithAnActiveDocumentNoInitialActionRuns) {
    // Once a document is active, the stored action is skipped and the welcome screen stays away.
    app->CreateBlankDocument();
    int before = WelcomeScreen::TimesShown();
    app->OnOpenWelcomeScreen();
    EXPECT_EQ(WelcomeScreen::TimesShown(), before);
}

TEST(StartupArgsTempFile, IsCreatedExclusivelyInThePrivateTemporaryFolder) {
    TempHome home;
    QvoString path;
    ASSERT_TRUE(CreateStartupTempFile(path));
    EXPECT_TRUE(path.StartsWith(home.Wide().view()));
    QvoString folder, name;
    ASSERT_TRUE(SystemIO::Path::Split(path, folder, name));
    EXPECT_EQ(folder, SystemIO::Path::GetTempFolder());
    EXPECT_TRUE(name.StartsWith(L"StartupDlgTempfile"));
    EXPECT_TRUE(name.EndsWith(L".tmp"));
    struct stat info{};
    ASSERT_EQ(::stat(path.ToUtf8().c_str(), &info), 0);
    // Read and write for the owner, nothing for the group or others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    struct stat folderInfo{};
    ASSERT_EQ(::stat(folder.ToUtf8().c_str(), &folderInfo), 0);
    // 0077 picks out the permissions of group and others; none may be set on the folder.
    EXPECT_EQ(folderInfo.st_mode & 0077, 0u);
}

// Takes the first candidate name in advance. Seeding with 1234 and drawing once gives the number
// for the occupied name; seeding again makes the next draw repeat it, so a name built from that
// draw collides and another must be found.
TEST(StartupArgsTempFile, ANameAlreadyTakenIsNeverReused) {
    TempHome home;
    std::srand(1234);
    QvoString taken = SystemIO::Path::Combine(SystemIO::Path::GetTempFolder(),
                                              QvoString::Format(L"StartupDlgTempfile%d.tmp", std::abs(std::rand())));
    ASSERT_TRUE(SystemIO::File::WriteAll(taken, "someone else's"));
    std::srand(1234);
    QvoString path;
    ASSERT_TRUE(CreateStartupTempFile(path));
    EXPECT_NE(path, taken);
    std::string bytes;
    ASSERT_TRUE(SystemIO::File::ReadAll(taken, bytes));
    // The existing file must keep its content, which creating by truncation would destroy.
    EXPECT_EQ(bytes, "someone else's");
}
