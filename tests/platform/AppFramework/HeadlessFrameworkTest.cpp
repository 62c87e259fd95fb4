/*
 * Runs the headless framework through whole application lives inside the test process and compares
 * what came out. A test sets flags in g_app and perhaps writes a script of console lines, then
 * calls Run, which returns the exit status once the application has ended. During the run the
 * framework creates the test data sources below and calls their hooks and the callbacks in the
 * startup record, and these write what they saw back into g_app. Console output and errors reach
 * the fixture through an output sink, and the order of the steps is read from the call journal.
 * The framework, arguments, journal and answers are shared by the process, so the fixture resets
 * them around each test.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Framework/Answers.h"
#include "Framework/ConsoleOutput.h"
#include "Framework/HeadlessFramework.h"
#include "Framework/MessageBox.h"
#include "Binding/DataSourceFactory.h"
#include "Config/AppStartup.h"
#include "Utilities/CallJournal.h"
#include "Win32/Timers.h"
#include "Win32/Windows.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

using namespace DataSourcePropertyTable;

// What the test application does and saw; reset by the fixture.
struct AppScript {
    // OnStartUp returns false when this is set, while closeInStartUp asks for the close and lets
    // OnStartUp succeed.
    bool failStartUp = false;
    bool closeInStartUp = false;
    bool refuseClose = false;
    int idleWanted = 0;  // idle counts below this want more idle time
    bool startTimer = false;
    bool postInFrameShow = false;
    bool openDocumentContext = false;
    bool activateFixedDocument = false;
    std::vector<int> idleCounts;
    std::vector<UINT> messages;
    std::vector<QvoString> ddeCommands;
    // Filled by destructors, so it gives the order in which the sources went.
    std::vector<std::string> destroyed;
    int timerTicks = 0;
    int queryCloses = 0;
    // Stays null when the run ends before OnFrameShow.
    HWND frameAtShow = nullptr;
};
// Global because the framework creates the sources itself and the callbacks are plain functions,
// so a test has no object of its own to read from.
AppScript g_app;

// Plays two parts: a data source with the property Count and the commands Bump and Ask, which
// scripts use by name, and the application whose hooks the framework calls. The hooks leave
// journal entries beginning with "App.", which the tests on order compare.
class FrameworkTestAppDS : public DataSource<FrameworkTestAppDS>, public Framework::IFrameworkApp {
public:
    static const wchar_t* GetRegisteredName() { return L"FrameworkTestAppDS"; }
    FrameworkTestAppDS() {
        AddPostConstructCallback([this] {
            auto& t = Table();
            RegisterIntAccessors(t, L"Count", Binding::Getter<int>::FromMember(this, &FrameworkTestAppDS::GetCount),
                                 Binding::Setter<int>::FromMember(this, &FrameworkTestAppDS::SetCount));
            RegisterCommand(t, L"Bump", this, &FrameworkTestAppDS::Bump);
            RegisterCommand(t, L"Ask", this, &FrameworkTestAppDS::Ask);
        });
    }
    ~FrameworkTestAppDS() override { g_app.destroyed.push_back("app"); }

    bool OnStartUp() override {
        QvoUtils::JournalStep("App.OnStartUp");
        if (g_app.closeInStartUp) IAppFramework::GetInstance()->CloseApplication(0);
        return !g_app.failStartUp;
    }
    void OnFrameShow() override {
        QvoUtils::JournalStep("App.OnFrameShow");
        g_app.frameAtShow = IAppFramework::GetInstance()->GetMainFrameWindow();
        if (g_app.startTimer) SetTimer(nullptr, 0, 100, &OnTimer);
        // This message is the one that MessageCallback claims, so it is never dispatched to the
        // frame.
        if (g_app.postInFrameShow) PostMessageW(g_app.frameAtShow, WM_USER + 9, 0, 0);
        // The new context is a child with its own name built on "sdiDoc", so a document source
        // found there reports "TestDocument".
        if (g_app.openDocumentContext) GetDataContext()->CreateChildDataContext(L"TestDocument", L"sdiDoc");
        IAppFramework* framework = IAppFramework::GetInstance();
        // Without the flag the active document is set to null explicitly, so a choice made in an
        // earlier run cannot carry over.
        framework->SetActiveDocumentContext(g_app.activateFixedDocument ? framework->GetDataContext(L"sdiDoc") : nullptr);
    }
    void OnFrameHide() override { QvoUtils::JournalStep("App.OnFrameHide"); }
    void OnPreShutDown() override { QvoUtils::JournalStep("App.OnPreShutDown"); }
    void OnShutDown() override { QvoUtils::JournalStep("App.OnShutDown"); }
    bool OnQueryClose() override {
        // Counted before the answer, so refused closes count as well.
        ++g_app.queryCloses;
        return !g_app.refuseClose;
    }

    int GetCount() { return count; }
    void SetCount(const int& value) { count = value; }
    void Bump() { ++count; }
    void Ask() {
        int answer = Framework::MessageBoxW::Show(L"Really?", L"", MB_YESNO | MB_ICONQUESTION);
        // Anything but Yes gives -100. Both values differ from the starting 0, so a script can
        // tell an answered question from one that was never asked.
        count = answer == IDYES ? 100 : -100;
    }
    static void OnTimer(HWND, UINT, UINT_PTR, DWORD) { ++g_app.timerTicks; }

    int count = 0;
};

class FrameworkTestViewDS : public DataSource<FrameworkTestViewDS> {
public:
    static const wchar_t* GetRegisteredName() { return L"FrameworkTestViewDS"; }
    FrameworkTestViewDS() {
        AddPostConstructCallback([this] {
            RegisterStringAccessors(Table(), L"Context",
                                    Binding::Getter<QvoString>::FromMember(this, &FrameworkTestViewDS::GetContext));
        });
    }
    ~FrameworkTestViewDS() override { g_app.destroyed.push_back("view"); }
    // Gives the name of the context the source was created in, or an empty string without one.
    QvoString GetContext() { return GetDataContext() ? GetDataContext()->GetName() : QvoString(); }
};

class FrameworkTestDocDS : public DataSource<FrameworkTestDocDS> {
public:
    static const wchar_t* GetRegisteredName() { return L"FrameworkTestDocDS"; }
    FrameworkTestDocDS() {
        AddPostConstructCallback([this] {
            RegisterStringAccessors(Table(), L"Context",
                                    Binding::Getter<QvoString>::FromMember(this, &FrameworkTestDocDS::GetContext));
        });
    }
    QvoString GetContext() { return GetDataContext() ? GetDataContext()->GetName() : QvoString(); }
};

// Each factory ties a source to the name of the context it belongs to. They are static objects, so
// they exist before the first test runs.
DataSourceFactory<FrameworkTestAppDS> s_appFactory(L"frame");
DataSourceFactory<FrameworkTestDocDS> s_docFactory(L"sdiDoc");
DataSourceFactory<FrameworkTestViewDS> s_viewFactory(L"sdiView");

bool IdleCallback(void*, int count) {
    g_app.idleCounts.push_back(count);
    // Asks for more idle time while the count is below the wanted number: with 3, the counts 0 to
    // 2 ask for more and 3 ends it, so four counts are recorded.
    return count < g_app.idleWanted;
}
bool MessageCallback(void*, MSG* msg) {
    g_app.messages.push_back(msg->message);
    return msg->message == WM_USER + 9;  // handled here; everything else dispatched
}
bool DdeCallback(void*, const wchar_t* command) {
    g_app.ddeCommands.push_back(command);
    return true;
}

class HeadlessFrameworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_app = AppScript{};
        Framework::HeadlessFramework::Instance().SetApplicationSourceName(L"FrameworkTestAppDS");
        // The sink captures this fixture, so TearDown has to take it away before the fixture is
        // destroyed.
        Framework::SetOutputSink([this](const QvoString& line, Framework::OutputStream stream) {
            (stream == Framework::OutputStream::Out ? out : err).push_back(line);
        });
        Framework::AnswerQueue::Clear();
        QvoUtils::CallJournal::Instance().Clear();
        QvoUtils::CallJournal::Instance().SetRecording(true);
        // The context pointers are left alone because these callbacks ignore their first argument.
        record.idle.invoker = &IdleCallback;
        record.message.invoker = &MessageCallback;
        record.ddeCommand.invoker = &DdeCallback;
        // Parses a command line with only the program name, so a test without a script does not
        // see the arguments of the one before.
        Arguments({});
    }
    void TearDown() override {
        QvoUtils::CallJournal::Instance().SetRecording(false);
        QvoUtils::CallJournal::Instance().Clear();
        Framework::HeadlessFramework::Instance().SetApplicationSourceName(L"AppDS");
        Framework::SetOutputSink(nullptr);
        ApplicationInfo::AppStartup::GetInstance().Parse({L"qzcore"});
        // The application's timer belongs to no window, so closing the frame is not relied on to
        // end it; a timer left over would tick in later tests.
        QvoWin32::KillAllTimers();
        if (!script.empty()) std::filesystem::remove(script);
    }

    void Arguments(std::vector<QvoString> args) {
        // The program name takes the first place, as in a real argument list.
        args.insert(args.begin(), L"qzcore");
        ApplicationInfo::AppStartup::GetInstance().Parse(args);
    }
    void Script(const std::string& text, bool strict = false) {
        // The process id and the test name keep test processes that run side by side from sharing
        // a file. A second call in the same test writes over the first script.
        script = (std::filesystem::temp_directory_path() /
                  ("qzcore-fw-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".qzs"))
                     .string();
        // The temporary stream closes at the end of this statement, so the text is written out
        // before Run reads the file.
        std::ofstream(script) << text;
        std::vector<QvoString> args{L"--script", QvoString::FromUtf8(script)};
        if (strict) args.push_back(L"--strict");
        Arguments(args);
    }
    int Run() { return IAppFramework::GetInstance()->Run(record); }
    // Keeps only the steps of the application and the framework, since other code may write to the
    // same journal.
    std::vector<std::string> Journal() {
        std::vector<std::string> steps;
        for (const std::string& s : QvoUtils::CallJournal::Instance().Entries())
            if (s.rfind("App.", 0) == 0 || s.rfind("Framework.", 0) == 0) steps.push_back(s);
        return steps;
    }

    StartupRecord record;
    std::vector<QvoString> out, err;
    std::string script;
};

TEST_F(HeadlessFrameworkTest, RunsTheApplicationThroughItsLifeInOrder) {
    EXPECT_EQ(Run(), 0);
    // At each stage the framework's own step comes before the application's hook.
    std::vector<std::string> expected{"Framework.Run",         "Framework.OnStartUp",   "App.OnStartUp",
                                      "Framework.OnFrameShow", "App.OnFrameShow",       "Framework.OnFrameHide",
                                      "App.OnFrameHide",       "Framework.OnPreShutDown", "App.OnPreShutDown",
                                      "Framework.OnShutDown",  "App.OnShutDown",        "Framework.RunEnd"};
    EXPECT_EQ(Journal(), expected);
    EXPECT_NE(g_app.frameAtShow, nullptr);
    // The handle was valid in OnFrameShow; by the time Run returns the window is gone.
    EXPECT_FALSE(IsWindow(g_app.frameAtShow));
    // The view source would log its end too; it is missing because nothing in this run asked for
    // it.
    EXPECT_EQ(g_app.destroyed, std::vector<std::string>{"app"});
    EXPECT_FALSE(IAppFramework::GetInstance()->IsRunning());
    EXPECT_EQ(IAppFramework::GetInstance()->GetMainDataContext(), nullptr);
}

TEST_F(HeadlessFrameworkTest, AFailedStartUpNeverShowsTheFrameAndGivesOne) {
    g_app.failStartUp = true;
    EXPECT_EQ(Run(), 1);
    // The frame steps are missing, but both shutdown hooks still run, so an application can clean
    // up after a failed start.
    std::vector<std::string> expected{"Framework.Run",          "Framework.OnStartUp",  "App.OnStartUp",
                                      "Framework.CloseApplication", "Framework.OnPreShutDown", "App.OnPreShutDown",
                                      "Framework.OnShutDown",   "App.OnShutDown",       "Framework.RunEnd"};
    EXPECT_EQ(Journal(), expected);
    EXPECT_EQ(g_app.destroyed, std::vector<std::string>{"app"});
}

TEST_F(HeadlessFrameworkTest, ACloseAskedForDuringStartUpAlsoEndsWithOne) {
    g_app.closeInStartUp = true;
    // OnStartUp returned true here, so the status comes from the close request alone.
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(g_app.frameAtShow, nullptr);
}

TEST_F(HeadlessFrameworkTest, WithoutAnApplicationDataSourceTheRunFails) {
    Framework::HeadlessFramework::Instance().SetApplicationSourceName(L"NoSuchAppDS");
    EXPECT_EQ(Run(), 1);
    ASSERT_EQ(err.size(), 1u);
    EXPECT_TRUE(err[0].Contains(L"NoSuchAppDS"));
}

TEST_F(HeadlessFrameworkTest, IdleCountsRiseUntilTheCallbackWantsNoMore) {
    g_app.idleWanted = 3;
    Run();
    EXPECT_EQ(g_app.idleCounts, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(HeadlessFrameworkTest, PostedMessagesAreOfferedToTheMessageCallbackFirst) {
    g_app.postInFrameShow = true;
    Run();
    // Posted while the frame was being shown, the message is waiting when the message loop starts,
    // so it is the first one seen.
    ASSERT_FALSE(g_app.messages.empty());
    EXPECT_EQ(g_app.messages[0], WM_USER + 9u);
}

TEST_F(HeadlessFrameworkTest, DdeCommandsGoThroughTheDdeCallback) {
    Script("FrameworkTestAppDS Bump\n");
    IAppFramework::GetInstance()->PostDdeCommand(L"[FileOpen(\"a.pxe\")]");  // queued for the next run
    Run();
    EXPECT_EQ(g_app.ddeCommands, std::vector<QvoString>{L"[FileOpen(\"a.pxe\")]"});
}

TEST_F(HeadlessFrameworkTest, TheViewClassCallbackRegistersWithTheFramework) {
    struct Registration {
        bool operator()(Framework::IViewClassRegistrar& r) const { return r.RegisterViewClass(L"TestView", L"view,sdiView"); }
    } registration;
    // The record holds only a pointer to this local object, which therefore has to live until Run
    // returns; the invoker casts it back.
    record.viewClass.context = &registration;
    record.viewClass.invoker = [](void* c, Framework::IViewClassRegistrar& r) { return (*static_cast<Registration*>(c))(r); };
    Run();
    // The registered classes can still be read after the run has ended.
    auto classes = IAppFramework::GetInstance()->GetViewClasses();
    ASSERT_EQ(classes.size(), 1u);
    EXPECT_EQ(classes[0].first, QvoString(L"TestView"));
    EXPECT_EQ(classes[0].second, QvoString(L"view,sdiView"));
}

TEST_F(HeadlessFrameworkTest, TheConsoleReadsAndWritesDataSourcesByName) {
    // Count goes from 5 to 6 with Bump, then the queued yes makes it 100. The second Ask finds no
    // answer left, falls back to No and makes it -100.
    Script("# set, run, read\n"
           "FrameworkTestAppDS set Count 5\n"
           "FrameworkTestAppDS Bump\n"
           "FrameworkTestAppDS get Count\n"
           "FrameworkTestViewDS get Context\n"
           "\n"
           "answer yes\n"
           "FrameworkTestAppDS Ask\n"
           "FrameworkTestAppDS get Count\n"
           "FrameworkTestAppDS Ask\n"
           "FrameworkTestAppDS get Count\n");
    EXPECT_EQ(Run(), 0);
    std::vector<QvoString> expected{L"FrameworkTestAppDS.Count = 6",         L"FrameworkTestViewDS.Context = sdiView",
                                    L"[question] Really? -> Yes",            L"FrameworkTestAppDS.Count = 100",
                                    L"[question] Really? -> No (no answer queued)", L"FrameworkTestAppDS.Count = -100"};
    EXPECT_EQ(out, expected);
    EXPECT_TRUE(err.empty());
    // Data sources other than the application's go first.
    EXPECT_EQ(g_app.destroyed, (std::vector<std::string>{"view", "app"}));
}

TEST_F(HeadlessFrameworkTest, TheNewestDocumentContextComesBeforeTheFixedOne) {
    Script("FrameworkTestDocDS get Context\n");
    Run();
    g_app.openDocumentContext = true;
    Script("FrameworkTestDocDS get Context\n");
    Run();
    // The output is not cleared between the two runs, so it holds one line from each: first only
    // the fixed context exists, then the child context is newer and wins.
    EXPECT_EQ(out, (std::vector<QvoString>{L"FrameworkTestDocDS.Context = sdiDoc",
                                           L"FrameworkTestDocDS.Context = TestDocument"}));
}

TEST_F(HeadlessFrameworkTest, TheActiveViewsDocumentComesBeforeNewerDocuments) {
    g_app.openDocumentContext = true;
    // Both contexts exist in this run; making the fixed one active puts it ahead of the newer
    // child.
    g_app.activateFixedDocument = true;
    Script("FrameworkTestDocDS get Context\n");
    Run();
    EXPECT_EQ(out, (std::vector<QvoString>{L"FrameworkTestDocDS.Context = sdiDoc"}));
}

TEST_F(HeadlessFrameworkTest, ConsoleErrorsArePrintedAndTheRunGoesOn) {
    // Four lines fail in different ways: an unknown source, an unknown command, text for an
    // integer and a tick that is not a number. The last line still runs, and its 0 shows that the
    // failed set left Count alone.
    Script("Nowhere get Count\n"
           "FrameworkTestAppDS OnMissing\n"
           "FrameworkTestAppDS set Count many\n"
           "tick soon\n"
           "FrameworkTestAppDS get Count\n");
    // Status 2 stands for failed lines, apart from the 1 of a failed start.
    EXPECT_EQ(Run(), 2) << "failed lines make the status";
    ASSERT_EQ(err.size(), 4u);
    EXPECT_TRUE(err[0].StartsWith(L"qzcore: line 1: ")) << err[0].ToUtf8();
    EXPECT_TRUE(err[0].Contains(L"Nowhere"));
    EXPECT_TRUE(err[1].Contains(L"OnMissing"));
    EXPECT_TRUE(err[3].StartsWith(L"qzcore: line 4: "));
    EXPECT_EQ(out, std::vector<QvoString>{L"FrameworkTestAppDS.Count = 0"});
}

TEST_F(HeadlessFrameworkTest, StrictStopsTheScriptAtItsFirstFailedLine) {
    Script("Nowhere get Count\nFrameworkTestAppDS get Count\n", true);
    EXPECT_EQ(Run(), 2);
    EXPECT_TRUE(out.empty()) << "the line after the failure did not run";
    // A strict script without failed lines still ends with 0, so the option alone does not change
    // the status.
    Script("FrameworkTestAppDS get Count\n", true);
    EXPECT_EQ(Run(), 0);
}

TEST_F(HeadlessFrameworkTest, HelpListsTheLinesTheSourcesAndASourcesNames) {
    Script("help\nhelp sources\nhelp FrameworkTestAppDS\nhelp Nowhere\n");
    EXPECT_EQ(Run(), 2) << "the unknown source is a failed line";
    // Searches the whole output for a piece of text, so the test does not depend on the order or
    // layout of the help.
    auto printed = [&](const wchar_t* text) {
        for (const QvoString& line : out)
            if (line.Contains(text)) return true;
        return false;
    };
    EXPECT_TRUE(printed(L"snapshot <file.png>")) << "a registered verb with its usage";
    EXPECT_TRUE(printed(L"answer yes|no|ok|cancel|file <path>"));
    EXPECT_TRUE(printed(L"FrameworkTestAppDS (frame)")) << "the registered sources";
    EXPECT_TRUE(printed(L"Count (integer)")) << "a property and its type, writable";
    EXPECT_TRUE(printed(L"Bump")) << "a command";
    ASSERT_EQ(err.size(), 1u);
    EXPECT_TRUE(err[0].Contains(L"Nowhere"));
}

TEST_F(HeadlessFrameworkTest, HelpOnTheCommandLinePrintsTheUsageAndEnds) {
    Arguments({L"--help"});
    EXPECT_EQ(Run(), 0);
    ASSERT_FALSE(out.empty());
    EXPECT_TRUE(out[0].StartsWith(L"usage: qzcore"));
    EXPECT_TRUE(Journal().empty() || Journal().back() != "App.OnStartUp") << "the application does not start";
    // The same usage text now goes to the error stream and the status is 2, while a request for
    // help prints it as normal output with 0.
    Arguments({L"--bogus"});
    EXPECT_EQ(Run(), 2) << "an unknown option";
    ASSERT_FALSE(err.empty());
    EXPECT_TRUE(err[0].StartsWith(L"usage: qzcore"));
}

TEST_F(HeadlessFrameworkTest, AnAnswerServesOnlyTheLineAfterIt) {
    Script("answer yes\nFrameworkTestAppDS Ask\nFrameworkTestAppDS get Count\n"
           "answer yes\nFrameworkTestAppDS get Count\nFrameworkTestAppDS Ask\nFrameworkTestAppDS get Count\n");
    EXPECT_EQ(Run(), 0) << "a dropped answer is a warning, not a failure";
    std::vector<QvoString> values;
    // Leaves out the lines that show the questions and keeps the values read.
    for (const QvoString& line : out)
        if (line.StartsWith(L"FrameworkTestAppDS.")) values.push_back(line);
    EXPECT_EQ(values, (std::vector<QvoString>{L"FrameworkTestAppDS.Count = 100", L"FrameworkTestAppDS.Count = 100",
                                           L"FrameworkTestAppDS.Count = -100"}))
        << "the second yes was left by the line it came before and never reached the later question";
    ASSERT_EQ(err.size(), 1u);
    EXPECT_TRUE(err[0].StartsWith(L"qzcore: line 6: warning: the answer \"yes\"")) << err[0].ToUtf8();
}

TEST_F(HeadlessFrameworkTest, AMissingScriptIsAnError) {
    // The missing file is reported with its path, and the status is the same as for failed lines.
    Arguments({L"--script", L"/nonexistent/run.qzs", L"--strict"});
    EXPECT_EQ(Run(), 2);
    ASSERT_FALSE(err.empty());
    EXPECT_TRUE(err[0].Contains(L"/nonexistent/run.qzs"));
}

TEST_F(HeadlessFrameworkTest, AScriptThatIsAFolderIsAnError) {
    // On Linux a folder can be opened for reading and fails only when it is read, so this case
    // differs from a missing path.
    Arguments({L"--script", L"/tmp"});
    EXPECT_EQ(Run(), 2);
    ASSERT_FALSE(err.empty());
    EXPECT_TRUE(err[0].Contains(L"is a folder")) << err[0].ToUtf8();
}

TEST_F(HeadlessFrameworkTest, TickFiresEachDueTimerInTurn) {
    g_app.startTimer = true;
    // The first tick fires at 100 and 200 and leaves 50 over. The later 50 completes the third
    // period, so time carries on from one script line to the next.
    Script("tick 250\nFrameworkTestAppDS get Count\ntick 50\n");
    Run();
    EXPECT_EQ(g_app.timerTicks, 3);  // at 100, 200 and 300
}

TEST_F(HeadlessFrameworkTest, QuitClosesTheMainWindowUnlessTheApplicationRefuses) {
    g_app.refuseClose = true;
    Script("quit\nFrameworkTestAppDS Bump\nFrameworkTestAppDS get Count\n");
    EXPECT_EQ(Run(), 0);
    // The refused quit is the only time the application is asked: the run still ends after the
    // last line, without a second question.
    EXPECT_EQ(g_app.queryCloses, 1);
    EXPECT_EQ(out, std::vector<QvoString>{L"FrameworkTestAppDS.Count = 1"});

    // SetUp does not run between two runs of one test, so the counter and the collected output are
    // cleared by hand; otherwise queryCloses would reach 2.
    g_app = AppScript{};
    out.clear();
    Script("quit\nFrameworkTestAppDS get Count\n");
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(g_app.queryCloses, 1);
    EXPECT_TRUE(out.empty());  // the line after quit never ran
}

}  // namespace
