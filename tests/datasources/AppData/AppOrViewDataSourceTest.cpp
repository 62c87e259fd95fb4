/*
 * Checks what AppOrViewDataSource does when the active tool changes: it stores the text, logs a
 * property change and, when asked to announce, broadcasts an event named by the tool's identifier
 * and reports known tools as used. ToolEvents counts the broadcasts, and the fixture reads the
 * usage reports from the process-wide call journal. The journal has to be recording before a tool
 * is set, and it is switched off and emptied afterwards so that nothing leaks into other tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Framework/Events/EventBroadcaster.h"
#include "Utilities/CallJournal.h"
#include "datasources/AppData/AppOrViewDataSource.h"

namespace {

// Hears the events named by the tools the tests choose.
class ToolEvents {
public:
    // The delegates registered here hold this object's address, so it must not be moved or copied
    // while listening. The names are kept so that the destructor can remove the same delegates.
    explicit ToolEvents(std::vector<QvoString> names) : m_names(std::move(names)) {
        for (const QvoString& name : m_names)
            IAppEventBroadcaster::GetInstance().AddListener<>(name, QvoUtils::Delegate<void()>::FromMember(this, &ToolEvents::On));
    }
    ~ToolEvents() {
        for (const QvoString& name : m_names)
            IAppEventBroadcaster::GetInstance().RemoveListener<>(name, QvoUtils::Delegate<void()>::FromMember(this, &ToolEvents::On));
    }
    int heard = 0;

private:
    void On() { ++heard; }
    std::vector<QvoString> m_names;
};

class ActiveTool : public ::testing::Test {
protected:
    void SetUp() override {
        auto& journal = QvoUtils::CallJournal::Instance();
        journal.Clear();
        journal.SetRecording(true);
        source.RunPostConstruct();
    }
    void TearDown() override {
        QvoUtils::CallJournal::Instance().SetRecording(false);
        QvoUtils::CallJournal::Instance().Clear();
    }
    // Picks the usage reports out of the journal and cuts off the 13 characters of the prefix:
    // "TrackFeature Toolbox[Polygon]" becomes "Toolbox[Polygon]".
    std::vector<std::string> Reports() {
        std::vector<std::string> reports;
        for (const std::string& step : QvoUtils::CallJournal::Instance().Entries())
            if (step.rfind("TrackFeature ", 0) == 0) reports.push_back(step.substr(13));
        return reports;
    }
    // Counts from the start of the test, since no test here clears the change log.
    size_t Notices() { return source.GetPropertyChangeLog().size(); }
    AppOrViewDataSource source;
};

TEST_F(ActiveTool, AChosenToolIsAnnouncedByItsOwnNameAndReported) {
    // Every row is broadcast once, even the unknown identifier; only the reports differ. One tool
    // may give two reports, and the default and unknown tools give none.
    struct Case {
        const wchar_t* tool;
        std::vector<std::string> reports;
    } cases[] = {
        {L"8A8221F7-354D-4D88-BE12-8E15C97E788A", {"Toolbox[Polygon]"}},
        {L"af052244-1121-4a82-b0d2-194106db742a", {"Toolbox[MessageTriggerTarget]", "Toolbox[Smart_Fill]"}},
        {L"f1aee54d-c9aa-4e6f-9193-82f496b0b72b", {}},  // the default tool
        {L"00000000-1111-2222-3333-444444444444", {}},  // not a known tool
    };
    for (const Case& c : cases) {
        // Removes the previous row's reports, while the new ToolEvents below starts its count at
        // zero.
        QvoUtils::CallJournal::Instance().Clear();
        ToolEvents events({c.tool});
        source.SetActiveTool(c.tool, true);
        EXPECT_EQ(source.GetActiveTool(), c.tool);
        EXPECT_EQ(events.heard, 1) << QvoString(c.tool).ToUtf8();
        EXPECT_EQ(Reports(), c.reports) << QvoString(c.tool).ToUtf8();
    }
}

TEST_F(ActiveTool, TheSameToolAgainAndAFollowedToolAnnounceNothing) {
    const wchar_t* rectangle = L"1a105015-994f-44cc-b29c-2e23d6765870";
    ToolEvents events({rectangle});
    // With false the tool is merely followed: the property changes, but there is neither a
    // broadcast nor a report.
    source.SetActiveTool(rectangle, false);
    EXPECT_EQ(events.heard, 0);
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(Notices(), 1u) << "the property changed";
    // The value is already stored, so even a request to announce it has no effect.
    source.SetActiveTool(rectangle, true);
    EXPECT_EQ(Notices(), 1u);
    EXPECT_EQ(events.heard, 0);
}

// The tool text doubles as an event name, so only identifiers may be broadcast. Otherwise, setting
// such a text would fire an application event of that name; SBWizardSaveFile, for one, is sent
// with a record pointer that a tool change does not have.
TEST_F(ActiveTool, AnEventNameThatIsNoToolIdentifierIsKeptButNeverBroadcast) {
    ToolEvents events({L"CloseDocument", L"SBWizardSaveFile"});
    for (const wchar_t* text : {L"CloseDocument", L"SBWizardSaveFile"}) source.SetActiveTool(text, true);
    EXPECT_EQ(events.heard, 0);
    EXPECT_EQ(source.GetActiveTool(), L"SBWizardSaveFile");
    EXPECT_EQ(Notices(), 2u);
}

}  // namespace
