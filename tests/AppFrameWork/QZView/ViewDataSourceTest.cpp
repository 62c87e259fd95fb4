/*
 * Tests the data source that presents one document view to the user interface by property and
 * command names. A fake document supplies the state and records the calls it receives, while the
 * data source is driven through the binding layer, its own methods and the application's event
 * broadcaster. Results show up as property values, as entries in the property change log, or as
 * view GUIDs recorded by the fake. Since the log also holds what creation announced, tests that
 * look for a new or missing entry clear it first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "AppFrameWork/QZView/ViewDataSource.h"
#include "Binding/DataSourceAccess.h"
#include "Binding/PropertyDelegates.h"
#include "datasources/TextFormatter/TextFormatterSource.h"

namespace {

// It has to differ from GUID_NULL, for which CreateDocumentViewDS returns no data source.
constexpr GUID kViewGuid{0x11111111, 0x2222, 0x3333, {1, 2, 3, 4, 5, 6, 7, 8}};

// Answers come straight from the public fields, so a test changes the document by assigning to
// one. The vectors keep the GUID of each call in order, which lets a test see both how often and
// for which view it was called.
struct FakeDocument : IViewDataSourceDocument {
    QvoString title = L"Graphic1";
    QvoString path;
    bool modified = false;
    // The lowest id tested that does not count as old; the prompt test lowers it by one to 1799.
    int formatterId = 1800;
    std::vector<GUID> closed, activated, refreshed;
    bool canClose = true;

    QvoString GetTitle() const override { return title; }
    QvoString GetPathName() const override { return path; }
    bool IsModified() const override { return modified; }
    int GetTextFormatterId() const override { return formatterId; }
    void CloseView(const WCmnUI_Guid& g) override { closed.push_back(g); }
    void ActivateView(const WCmnUI_Guid& g) override { activated.push_back(g); }
    bool CanCloseView(const WCmnUI_Guid&) const override { return canClose; }
    void RefreshView(const WCmnUI_Guid& g) override { refreshed.push_back(g); }
};

class ViewDataSourceTest : public ::testing::Test {
protected:
    FakeDocument doc;
    // Declared after doc because it is given the address of doc. Members are destroyed in reverse
    // order, so the data source goes before the document it points to.
    std::unique_ptr<ViewDS> ds = CreateDocumentViewDS(&doc, kViewGuid, nullptr);
    // The prompt record is reached through a static call and outlives the fixture. A later test's
    // document could sit at the same address and would then inherit a dismissed prompt.
    ~ViewDataSourceTest() override { WTextFormatterDS::UpgradePrompts().Forget(&doc); }

    // Reads by name through the binding layer, where values arrive as text: a bool is "0" or "1".
    // A failed read is reported with its name, and the test goes on.
    QvoString Get(const wchar_t* name) {
        auto result = Binding::GetProperty(*ds, name);
        EXPECT_TRUE(result.ok) << name << ": " << result.error.ToUtf8();
        return result.value;
    }
    // Compares with whole log entries. Names announced together form one entry, such as
    // "UpgradeTextFormatterVisible,DocUsesOldFormatter", and must be asked for in just that form.
    bool Announced(const wchar_t* names) {
        const auto& log = ds->GetPropertyChangeLog();
        return std::find(log.begin(), log.end(), QvoString(names)) != log.end();
    }
};

TEST_F(ViewDataSourceTest, PropertyTable) {
    // The writable flag works both ways: a row marked false fails if a setter entry exists, and a
    // row marked true fails if there is none.
    struct Row { const wchar_t* name; bool writable; };
    const Row rows[] = {
        {L"DataContext", false}, {L"ViewGuid", false}, {L"Document", true}, {L"DocumentModified", false},
        {L"DocumentFilePath", false}, {L"ViewDS", true}, {L"ViewHostGuid", true}, {L"PreviewImages", false},
        {L"ViewTitle", false}, {L"ModifiedViewTitle", false}, {L"ViewDetails", false},
        {L"UpgradeTextFormatterVisible", false}, {L"DocUsesOldFormatter", false}, {L"AutomationObject", false},
    };
    const auto& table = ds->GetReflectionTable();
    for (const Row& row : rows) {
        EXPECT_NE(table.Find(Binding::GetterEntry(row.name)), nullptr) << row.name;
        EXPECT_EQ(table.Find(Binding::SetterEntry(row.name)) != nullptr, row.writable) << row.name;
        EXPECT_NE(table._GetType(row.name), nullptr) << row.name;
    }
    for (const wchar_t* command :
         {L"OnViewClose", L"OnViewActivate", L"QueryPreventClose", L"QueryCanClose", L"RemoveTextFormatterPopup"})
        EXPECT_EQ(Binding::DescribeEntry(*ds, command), Binding::EntryKind::Command) << command;
    EXPECT_STREQ(ViewDS::GetRegisteredName(), L"WDocumentViewDS");
}

TEST_F(ViewDataSourceTest, CreationTakesTitleAndGuid) {
    ASSERT_NE(ds, nullptr);
    EXPECT_EQ(ds->GetViewGuid(), kViewGuid);
    EXPECT_EQ(Get(L"ViewTitle"), L"Graphic1");
    // Nothing has cleared the log, so these entries come from the creation itself.
    EXPECT_TRUE(Announced(L"ViewTitle"));
    EXPECT_TRUE(Announced(L"ViewGuid"));
    EXPECT_EQ(CreateDocumentViewDS(&doc, GUID_NULL, nullptr), nullptr);
}

// The asterisk marks unsaved changes. The details show the title while the path is empty and the
// path once there is one: "Graphic1*" becomes "/tmp/a.qzd*".
TEST_F(ViewDataSourceTest, ModifiedDocumentMarksTitleAndDetails) {
    doc.modified = true;
    EXPECT_EQ(Get(L"DocumentModified"), L"1");
    EXPECT_EQ(Get(L"ViewTitle"), L"Graphic1*");
    EXPECT_EQ(Get(L"ModifiedViewTitle"), L"Graphic1*");
    EXPECT_EQ(Get(L"ViewDetails"), L"Graphic1*");

    doc.path = L"/tmp/a.qzd";
    ds->ClearPropertyChangeLog();
    ds->RefreshViewDetails();
    EXPECT_EQ(ds->GetViewDetails(), L"/tmp/a.qzd*");
    EXPECT_TRUE(Announced(L"ViewDetails"));
    // The log is emptied again so that the second refresh is judged alone. The text is the same as
    // before, so nothing may be announced.
    ds->ClearPropertyChangeLog();
    ds->RefreshViewDetails();
    EXPECT_FALSE(Announced(L"ViewDetails"));
    EXPECT_EQ(Get(L"DocumentFilePath"), L"/tmp/a.qzd");
}

TEST_F(ViewDataSourceTest, ViewHostGuidAnnouncesOnlyAChange) {
    ds->ClearPropertyChangeLog();
    // The host GUID is still null at this point, so storing GUID_NULL is no change.
    ds->PutViewHostGuid(GUID_NULL);
    EXPECT_FALSE(Announced(L"ViewHostGuid"));
    ds->PutViewHostGuid(kViewGuid);
    EXPECT_TRUE(Announced(L"ViewHostGuid"));
    EXPECT_EQ(ds->GetViewHostGuid(), kViewGuid);
}

TEST_F(ViewDataSourceTest, TextFormatterPromptForOldDocumentsOnly) {
    EXPECT_EQ(Get(L"DocUsesOldFormatter"), L"0");
    EXPECT_EQ(Get(L"UpgradeTextFormatterVisible"), L"0");
    doc.formatterId = 1799;
    EXPECT_EQ(Get(L"DocUsesOldFormatter"), L"1");
    EXPECT_EQ(Get(L"UpgradeTextFormatterVisible"), L"1");
    ASSERT_TRUE(Binding::InvokeCommand(*ds, L"RemoveTextFormatterPopup").ok);
    // The id is still 1799, so the prompt is hidden because it was dismissed, not because the
    // document stopped being old.
    EXPECT_EQ(Get(L"UpgradeTextFormatterVisible"), L"0");
    EXPECT_TRUE(Announced(L"UpgradeTextFormatterVisible"));
}

TEST_F(ViewDataSourceTest, CloseAndActivateReachTheDocument) {
    ASSERT_TRUE(Binding::InvokeCommand(*ds, L"OnViewClose").ok);
    ASSERT_TRUE(Binding::InvokeCommand(*ds, L"OnViewActivate").ok);
    EXPECT_EQ(doc.closed, std::vector<GUID>{kViewGuid});
    EXPECT_EQ(doc.activated, std::vector<GUID>{kViewGuid});
    doc.canClose = false;
    // The command succeeds even though the answer is no; the answer itself is read from
    // LastCloseAnswer.
    ASSERT_TRUE(Binding::InvokeCommand(*ds, L"QueryCanClose").ok);
    EXPECT_FALSE(ds->LastCloseAnswer());
}

TEST_F(ViewDataSourceTest, ApplicationEventsAnnounceProperties) {
    ds->ClearPropertyChangeLog();
    // The broadcaster is a single shared instance, and the data source hears it without any wiring
    // in the test.
    auto& hub = IAppEventBroadcaster::GetInstance();
    hub.NotifyListeners(QvoString(L"TransactionChange"));
    // This event is sent with a bool value, unlike the others here, which carry just their name.
    hub.NotifyListeners<bool>(L"DocModifiedFlagChange", true);
    hub.NotifyListeners(QvoString(L"DocumentPathNameChange"));
    hub.NotifyListeners(QvoString(L"CM_SPOTCOLORMODIFIED"));
    EXPECT_TRUE(Announced(L"UpgradeTextFormatterVisible,DocUsesOldFormatter"));
    EXPECT_TRUE(Announced(L"DocumentModified"));
    EXPECT_TRUE(Announced(L"DocumentFilePath"));
    // Exactly one entry: of the four events, one makes the data source refresh its own view.
    EXPECT_EQ(doc.refreshed, std::vector<GUID>{kViewGuid});
}

TEST(ViewDataSourceNamesTest, ContextNameAndImageKeys) {
    EXPECT_EQ(ViewDataSourceContextName(false), L"WDocumentViewDS");
    EXPECT_EQ(ViewDataSourceContextName(true), L"WDocumentViewDS,sdiView,view");

    // Kind 1 is a preview, 2 a snapshot and 0 an unknown key, whose size is dropped. Without both
    // numbers the size stays 0 by 0, as for "preview-120", while a part that is no number gives 0
    // for itself alone: "snapshot-x-9" is 0 by 9.
    struct Case { const wchar_t* key; int kind; unsigned w, h; };
    const Case cases[] = {
        {L"preview-120-80", 1, 120, 80}, {L"snapshot-64-32", 2, 64, 32}, {L"preview", 1, 0, 0},
        {L"preview-120", 1, 0, 0},       {L"other-1-2", 0, 0, 0},         {L"snapshot-x-9", 2, 0, 9},
        {L"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        ImageRequestKey key = ParseImageRequestKey(c.key);
        EXPECT_EQ(key.kind, c.kind) << QvoString(c.key).ToUtf8();
        EXPECT_EQ(key.width, c.w) << QvoString(c.key).ToUtf8();
        EXPECT_EQ(key.height, c.h) << QvoString(c.key).ToUtf8();
    }
}

}  // namespace
