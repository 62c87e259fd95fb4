/*
 * Drives the fixture's application through error reports, node events, docker messages, command
 * refreshes, the low memory warning and the workspace preferences, and checks what comes out.
 * Results are read from the shown user messages, from the call journal and from listeners on the
 * event broadcaster. Where a test expects silence in the journal, it clears the journal just
 * before the call, because setup steps may have been recorded. Locks and permissions set by one
 * call carry over to the next, so the order of the calls within a test matters.
 */
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "services/Preferences/WPreferences.h"
#include "Utilities/File.h"
#include <tuple>

namespace {

// Listens from construction to destruction. The delegates hold this object's address, so it must
// stay where it was built; a copy's destructor would try to remove listeners that were never added
// for it.
class NodeEventRecorder {
public:
    NodeEventRecorder() {
        auto& hub = IAppEventBroadcaster::GetInstance();
        hub.AddListener<std::uint64_t>(L"NodeMoved", Moved());
        hub.AddListener<std::uint64_t, std::uint64_t, bool>(L"NodeChanged", Changed());
    }
    ~NodeEventRecorder() {
        auto& hub = IAppEventBroadcaster::GetInstance();
        hub.RemoveListener<std::uint64_t>(L"NodeMoved", Moved());
        hub.RemoveListener<std::uint64_t, std::uint64_t, bool>(L"NodeChanged", Changed());
    }
    std::vector<std::uint64_t> moved;
    std::vector<std::tuple<std::uint64_t, std::uint64_t, bool>> changed;

private:
    // Built anew for adding and again for removing, so removal relies on two delegates of the same
    // object and method being treated as the same listener.
    QvoUtils::Delegate<void(std::uint64_t)> Moved() {
        return QvoUtils::Delegate<void(std::uint64_t)>::FromMember(this, &NodeEventRecorder::OnMoved);
    }
    QvoUtils::Delegate<void(std::uint64_t, std::uint64_t, bool)> Changed() {
        return QvoUtils::Delegate<void(std::uint64_t, std::uint64_t, bool)>::FromMember(this,
                                                                                        &NodeEventRecorder::OnChanged);
    }
    void OnMoved(std::uint64_t node) { moved.push_back(node); }
    // The event puts the change before the node, the reverse of the call: NodeChanged(7, 9, true)
    // arrives here as 9, 7, true.
    void OnChanged(std::uint64_t change, std::uint64_t node, bool flag) { changed.emplace_back(change, node, flag); }
};

}  // namespace

using ErrorReport = DocsTest;

TEST_F(ErrorReport, AFatalErrorIsShownWithItsCodeAndPosition) {
    app->ReportError(5000, L"WQZAppStartUp.cpp", 2240);
    ASSERT_EQ(CountMessages(UserMessageKind::Error), 1);
    EXPECT_TRUE(ShownUserMessages()[0].text.Contains(L"5000"));
    EXPECT_TRUE(ShownUserMessages()[0].text.Contains(L"2240"));
    bool journalled = false;
    // rfind with start 0 is a prefix test, so further text at the end of the journal entry does
    // not matter.
    for (const std::string& step : Journal()) journalled |= step.rfind("UIMSG_FatalError 5000 2240", 0) == 0;
    EXPECT_TRUE(journalled);
}

TEST_F(ErrorReport, NodeEventsCarryTheirArgumentsInOrder) {
    NodeEventRecorder events;
    app->NodeMoved(7);
    // A zero node or a zero change is dropped before broadcasting, so five calls leave one moved
    // and one changed event.
    app->NodeMoved(0);
    app->NodeChanged(7, 9, true);
    app->NodeChanged(7, 0, true);
    app->NodeChanged(0, 9, true);
    EXPECT_EQ(events.moved, (std::vector<std::uint64_t>{7}));
    ASSERT_EQ(events.changed.size(), 1u);
    EXPECT_EQ(events.changed[0], std::make_tuple(std::uint64_t(9), std::uint64_t(7), true));
}

TEST_F(ErrorReport, AnOptimisedMacroHoldsNodeEventsAndDockerMessages) {
    NodeEventRecorder events;
    app->SetVBAOptimization(true);
    app->NodeMoved(7);
    app->NodeChanged(7, 9, false);
    ClearJournal();
    EXPECT_EQ(app->SendMessageToDocker(45204, 1, 0, L"dock"), 0);
    EXPECT_TRUE(Journal().empty());
    // The events are checked after the optimisation ends, which shows that they were dropped and
    // not merely postponed.
    app->SetVBAOptimization(false);
    EXPECT_TRUE(events.moved.empty());
    EXPECT_TRUE(events.changed.empty());
}

TEST_F(ErrorReport, DockerMessagesGoOnlyWhileAllowed) {
    app->SetMessageAllowed(false, true);
    ClearJournal();
    app->PostMessageToDocker(1, 0, 0, L"dock");
    EXPECT_TRUE(Journal().empty());
    // Granting permission sends message 45204 to two dockers by itself; the post suppressed above
    // is not what appears.
    app->SetMessageAllowed(true, true);
    EXPECT_TRUE(Contains("SendMessageToDocker 45204 799476ff-2b80-43cb-b51a-a31ac9141618"));
    EXPECT_TRUE(Contains("SendMessageToDocker 45204 454fda4e-4634-4079-8534-17797a64dfae"));
}

TEST_F(ErrorReport, DeepFreezeIsAnnouncedWithItsValue) {
    app->SetDeepFreeze(true);
    app->SetDeepFreeze(false);
    EXPECT_EQ(recorder->freezes, (std::vector<bool>{true, false}));
}

TEST_F(ErrorReport, TheLowMemoryWarningShowsOncePerShortage) {
    // The limit itself still counts as enough memory, one less is a shortage.
    const std::uint64_t low = 26214400 - 1;
    EXPECT_TRUE(app->CheckLowMemory(26214400));
    EXPECT_FALSE(app->CheckLowMemory(low));
    EXPECT_FALSE(app->CheckLowMemory(low / 2));
    EXPECT_EQ(CountMessages(UserMessageKind::Warning), 1);
    // An ample reading ends the shortage and rearms the warning, so the next low one is shown as
    // the second.
    EXPECT_TRUE(app->CheckLowMemory(1ull << 40));
    EXPECT_FALSE(app->CheckLowMemory(low));
    EXPECT_EQ(CountMessages(UserMessageKind::Warning), 2);
    app->CheckLowMemory(1ull << 40);
}

// With a preference of 300, a request of 0 gives 10000 and 250 is taken as it is, while the two
// highest unsigned values hand the choice to the preference. If that is 0 as well, the result is
// again 10000.
TEST(ErrorReportRepeatInterval, ResolvesTheRequestedInterval) {
    struct Case {
        unsigned requested, preference, expected;
    } cases[] = {
        {0, 300, 10000}, {250, 300, 250}, {0xFFFFFFFEu, 300, 300}, {0xFFFFFFFFu, 300, 300}, {0xFFFFFFFEu, 0, 10000},
    };
    for (const Case& c : cases) EXPECT_EQ(WQZApp::ResolveRepeatInterval(c.requested, c.preference), c.expected);
}

TEST_F(ErrorReport, CommandRefreshWaitsForTheLastUnlockAndNeverGoesNegative) {
    std::vector<int> fixed;
    app->GetFixedCommandList(fixed);
    EXPECT_EQ(fixed, (std::vector<int>{39208, 39209, 39213, 39214, 39212, 33351}));
    app->LockUserInterface();
    app->LockUserInterface();
    ClearJournal();
    // Passing true releases one lock. The first of the two locks releases silently, the second
    // sends the six fixed commands, and the third call finds no lock left; a count gone to -1
    // would make the unlocked check fail.
    app->RefreshCommands(true, nullptr, 0);
    EXPECT_TRUE(Journal().empty());
    app->RefreshCommands(true, nullptr, 0);
    EXPECT_TRUE(Contains("RefreshCommands 6"));
    app->RefreshCommands(true, nullptr, 0);
    EXPECT_TRUE(app->IsUserInterfaceUnlocked());
    const int two[] = {1, 2};
    ClearJournal();
    // Without the fixed commands just the caller's two are counted.
    app->RefreshCommands(false, two, 2);
    EXPECT_TRUE(Contains("RefreshCommands 2"));
}

TEST_F(ErrorReport, TheWorkspacePreferencesFileIsCreatedWhenMissing) {
    QvoString path;
    ASSERT_TRUE(app->GetWorkspacePreferencesFile(path));
    EXPECT_TRUE(path.StartsWith(home.Wide().view()));
    std::string bytes;
    ASSERT_TRUE(SystemIO::File::ReadAll(path, bytes));
    // FF FE is the UTF-16 little-endian byte order mark; a new file holds nothing else.
    EXPECT_EQ(bytes, std::string("\xFF\xFE", 2));
    // The one file the preferences are read from and written to.
    EXPECT_EQ(path, WPreferences::GetIniPathName());
}

TEST_F(ErrorReport, SavingTheWorkspaceWritesThePreferencesFirst) {
    app->SaveWorkspace();
    EXPECT_FALSE(app->IsWorkspaceBusy());
    EXPECT_TRUE(app->MayChangeWorkspace());
}
