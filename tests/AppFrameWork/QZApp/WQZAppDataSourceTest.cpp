/*
 * Exercises the application as a data source: properties and commands are reached by name through
 * Binding, and events are sent by name through the global broadcaster. Results are read back from
 * the property change log, the journal, the last options dialog showing or captured standard
 * output. Tests call CreateApp first, since the application subscribes to events while it is
 * alive. Those that add a document create it themselves and must remove it from the application
 * before deleting it.
 */
#include "AppFrameWork/QZApp/AppTestFixture.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "Binding/DataSourceAccess.h"
#include "CommonUtil/TaskProgress.h"
#include "DocEngine/Containers.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EditContents.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "services/OptionsDialog/OptionsDialog.h"

class WQZAppDataSource : public AppTest {
protected:
    std::vector<QvoString> Notices() const { return app->GetPropertyChangeLog(); }
    static void Fire(const wchar_t* name) { IAppEventBroadcaster::GetInstance().NotifyListeners(QvoString(name)); }
};

// The base fixture is not parameterized, so WithParamInterface adds the parameter without deriving
// from the GoogleTest base class a second time.
class WQZAppDocumentEvents : public WQZAppDataSource, public ::testing::WithParamInterface<const wchar_t*> {};

TEST_P(WQZAppDocumentEvents, ReAnnounceTheDocumentStatesOneByOneInOrder) {
    CreateApp();
    // Drops what construction may have announced, so the comparison sees just the notices of the
    // fired event.
    app->ClearPropertyChangeLog();
    Fire(GetParam());
    // Comparing whole vectors checks number and order too: three separate notices, unlike the
    // single joined string sent on a view change.
    EXPECT_EQ(Notices(), (std::vector<QvoString>{L"DocumentAvailable", L"FindEnabled", L"ReplaceEnabled"}));
}

INSTANTIATE_TEST_SUITE_P(Events, WQZAppDocumentEvents,
                         ::testing::Values(L"NewDocument", L"CloseDocument", L"TransactionPreDo"));

TEST_F(WQZAppDataSource, ActiveViewChangeAnnouncesOneCommaJoinedList) {
    CreateApp();
    app->ClearPropertyChangeLog();
    Fire(L"ActiveViewChange");
    EXPECT_EQ(Notices(), (std::vector<QvoString>{L"DuplicateDocEnabled,DocumentFromSelectionEnabled"}));
    // The provider must receive the same joined string that the application logs.
    EXPECT_EQ(provider.notices.back(), L"DuplicateDocEnabled,DocumentFromSelectionEnabled");
}

TEST_F(WQZAppDataSource, AppStartedHasNoEffect) {
    CreateApp();
    app->ClearPropertyChangeLog();
    ClearJournal();
    Fire(L"AppStarted");
    EXPECT_TRUE(Notices().empty());
    EXPECT_TRUE(Journal().empty());
}

TEST_F(WQZAppDataSource, EventsNoLongerReachADestroyedApplication) {
    auto& hub = IAppEventBroadcaster::GetInstance();
    // The broadcaster is shared by the whole process, so the test compares against a starting
    // count instead of assuming zero.
    const size_t before = hub.ListenerCount(L"NewDocument");
    CreateApp();
    EXPECT_GT(hub.ListenerCount(L"NewDocument"), before);
    DestroyApp();
    EXPECT_EQ(hub.ListenerCount(L"NewDocument"), before);
    Fire(L"NewDocument");  // must not touch the freed object
}

TEST_F(WQZAppDataSource, WithoutADocumentTheDocumentStatesAreOff) {
    CreateApp();
    for (const wchar_t* name : {L"DocumentAvailable", L"FindEnabled", L"ReplaceEnabled", L"SaveAllEnabled",
                                L"DuplicateDocEnabled", L"WindowNewEnable", L"SendToEnabled"}) {
        Binding::AccessResult result = Binding::GetProperty(*app, name);
        ASSERT_TRUE(result.ok) << QvoString(name).ToUtf8() << ": " << result.error.ToUtf8();
        EXPECT_EQ(result.value, L"0") << QvoString(name).ToUtf8();
    }
    // Creating and opening need no document, so these two stay on.
    EXPECT_EQ(Binding::GetProperty(*app, L"NewEnabled").value, L"1");
    EXPECT_EQ(Binding::GetProperty(*app, L"OpenEnabled").value, L"1");
}

TEST_F(WQZAppDataSource, ThePageSorterTurnsFindReplaceAndSaveAllOff) {
    CreateApp();
    auto* document = new WQZDoc();
    app->AddDocument(document);
    ASSERT_TRUE(document->OnNewDocument());
    // The view lives on the stack and the application keeps it as its active view, so it has to be
    // deactivated before this scope ends.
    WQZView view(document);
    app->SetActiveView(&view);
    EXPECT_EQ(Binding::GetProperty(*app, L"FindEnabled").value, L"0");  // nothing to find
    CDrawModel* model = document->GetDrawModel();
    // The node is created between opening the transaction and logging it.
    TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
    NodeData data;
    data.objectType = OBJ_RECTANGLE;
    data.geometry.w = data.geometry.h = 1000;
    model->CreateNode(model->GetActiveLayer(), data);
    TRALogTransaction(t);
    EXPECT_EQ(Binding::GetProperty(*app, L"FindEnabled").value, L"1");
    // The flag is set by hand both ways, so the two SaveAllEnabled results depend on it and not on
    // the edit above.
    document->SetModifiedFlag(false);
    EXPECT_EQ(Binding::GetProperty(*app, L"SaveAllEnabled").value, L"0");  // nothing to save
    document->SetModifiedFlag(true);
    EXPECT_EQ(Binding::GetProperty(*app, L"SaveAllEnabled").value, L"1");
    // The page still holds a rectangle and the document is still modified, so the zeros that
    // follow come from the page sorter alone.
    view.SetPageSorter(true);
    for (const wchar_t* name : {L"FindEnabled", L"ReplaceEnabled", L"SaveAllEnabled"})
        EXPECT_EQ(Binding::GetProperty(*app, name).value, L"0") << QvoString(name).ToUtf8();
    EXPECT_EQ(Binding::GetProperty(*app, L"IsInPageSorterView").value, L"1");
    view.SetPageSorter(false);
    // While container contents are edited, save all leaves the document alone.
    t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
    NodeData box;
    box.treeType = TREE_GROUP;
    box.objectType = OBJ_GROUP;
    // This property marks the group as a container, whose contents can then be opened as an
    // editing level.
    box.properties.edit()[kContainerProperty] = L"1";
    ASSERT_TRUE(OpenEditContentsLevel(*model, model->CreateNode(model->GetActiveLayer(), box)));
    TRALogTransaction(t);
    // The document has been marked modified since before the page sorter step, so this 0 is due to
    // the open contents level.
    EXPECT_EQ(Binding::GetProperty(*app, L"SaveAllEnabled").value, L"0");
    app->SetFullScreenPreview(true);
    EXPECT_EQ(Binding::GetProperty(*app, L"FindEnabled").value, L"0");
    app->SetFullScreenPreview(false);
    // Order matters here: first the view is detached, then the document leaves the list, and last
    // it is deleted, so the application is not left with a pointer to either.
    app->SetActiveView(nullptr);
    app->RemoveDocument(document);
    delete document;
}

TEST_F(WQZAppDataSource, FullScreenPreviewDisablesNewAndOpen) {
    CreateApp();
    app->SetFullScreenPreview(true);
    EXPECT_EQ(Binding::GetProperty(*app, L"NewEnabled").value, L"0");
    EXPECT_EQ(Binding::GetProperty(*app, L"OpenEnabled").value, L"0");
    EXPECT_EQ(Binding::GetProperty(*app, L"IsInFullScreenPreview").value, L"1");
}

struct PageCase {
    const wchar_t* command;
    int page;
};
void PrintTo(const PageCase& c, std::ostream* os) { *os << QvoString(c.command).ToUtf8(); }

class WQZAppOptionsPages : public WQZAppDataSource, public ::testing::WithParamInterface<PageCase> {};

TEST_P(WQZAppOptionsPages, OpenTheOptionsDialogAtThePageAfterSavingThePreferences) {
    CreateApp();
    // The showing record outlives a single test, so the count is compared with its earlier value.
    int before = LastOptionsDialogShowing().count;
    ASSERT_TRUE(Binding::InvokeCommand(*app, GetParam().command).ok);
    EXPECT_EQ(LastOptionsDialogShowing().count, before + 1);
    EXPECT_EQ(LastOptionsDialogShowing().page, GetParam().page);
    // Preferences and interface state are saved before the outline units are updated.
    EXPECT_TRUE(InOrder({"WritePreferences", "SaveUserInterfaceState", "OUTUpdateOutlineUnits"}));
    const auto journal = Journal();
    // The order check alone would not rule out a second write.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "WritePreferences"), 1);  // written once
    // The command returns after the dialog has closed again.
    EXPECT_FALSE(IsOptionsDialogOpen());
}

INSTANTIATE_TEST_SUITE_P(Commands, WQZAppOptionsPages,
                         ::testing::Values(PageCase{L"GravitySettings", 38}, PageCase{L"GoToOptionsGeneralPage", 0},
                                           PageCase{L"GoToOptionsDisplayPage", 1},
                                           PageCase{L"GoToOptionsAdvancePage", 11},
                                           PageCase{L"GoToOptionsPresetPage", 39}, PageCase{L"ToolsPropSheet", 40},
                                           PageCase{L"SaveSettingsAsDefaults", 84},
                                           PageCase{L"OnTessalineOptions", 85},
                                           PageCase{L"OnCustomizationOptions", 87}, PageCase{L"OnToolOptions", 88},
                                           PageCase{L"OnGraphicSuiteOptions", 89},
                                           PageCase{L"OnWorkspacesOptions", 83}));

// Both events lead to the page that OnCustomizationOptions opens; the sub-page id is what tells
// them apart.
TEST_F(WQZAppDataSource, TheCustomisationEventsOpenPage87WithTheirSubPage) {
    CreateApp();
    Fire(L"GoToOptionsCustomizeCommandPage");
    EXPECT_EQ(LastOptionsDialogShowing().page, 87);
    EXPECT_EQ(LastOptionsDialogShowing().subPage, L"62bf3380-59e5-4ffa-aefb-8e3782a5125d");
    Fire(L"GoToOptionsCustomizeColorPage");
    EXPECT_EQ(LastOptionsDialogShowing().subPage, L"0b74320f-8805-00a9-46c8-4bf8f0173bdd");
}

TEST_F(WQZAppDataSource, SendToListHoldsTheEmptyMenuEntryAndReadsZero) {
    CreateApp();
    Binding::AccessResult list = Binding::GetProperty(*app, L"SendToListContent");
    ASSERT_TRUE(list.ok) << list.error.ToUtf8();
    EXPECT_NE(list.value.view().find(L"378c205f-93b7-4078-bb3d-017ea3f60707"), std::wstring_view::npos);
    EXPECT_EQ(Binding::GetProperty(*app, L"SendTo").value, L"0");
    // The write merely has to be accepted; the value is not read back.
    EXPECT_TRUE(Binding::SetProperty(*app, L"SendTo", L"3").ok);
}

TEST_F(WQZAppDataSource, ExitAsksTheFrameworkToCloseUnlessADocumentsTaskRuns) {
    CreateApp();
    auto* document = new WQZDoc();
    app->AddDocument(document);
    QvoUtl::ITaskProgress* task = QvoUtl::ITaskProgressMgr::GetInst().Create(document, 3);
    // The task belongs to the document just added, and in this state it counts as running.
    task->SetState(1);
    ASSERT_TRUE(Binding::InvokeCommand(*app, L"Exit").ok);
    // The command itself succeeds in both cases. While the task runs it simply leaves the close
    // request unset, and once the task is released the same command sets it.
    EXPECT_FALSE(app->IsCloseRequested());
    QvoUtl::ITaskProgressMgr::GetInst().Release(task);
    ASSERT_TRUE(Binding::InvokeCommand(*app, L"Exit").ok);
    EXPECT_TRUE(app->IsCloseRequested());
    app->RemoveDocument(document);
    delete document;
}

TEST_F(WQZAppDataSource, ShowTextFramesIsReadWrite) {
    CreateApp();
    EXPECT_TRUE(Binding::SetProperty(*app, L"ShowTextFrames", L"0").ok);
    EXPECT_EQ(Binding::GetProperty(*app, L"ShowTextFrames").value, L"0");
    // DocumentAvailable is derived from the application's state, so writing to it must fail.
    EXPECT_FALSE(Binding::SetProperty(*app, L"DocumentAvailable", L"1").ok);
}

TEST_F(WQZAppDataSource, InitDataListenersAddsTheListenerOnce) {
    CreateApp();
    EXPECT_EQ(app->DataListenerCount(), 1u);
    // Creation has already added the listener, so this call must leave the count at 1.
    app->InitDataListeners();
    EXPECT_EQ(app->DataListenerCount(), 1u);
}

TEST_F(WQZAppDataSource, AMissingRecentFileIsReportedWithItsPathAsPlainText) {
    CreateApp();
    // The name contains %d and %s on purpose. If the message were built by using the path as a
    // format string, these would be replaced and the exact path would not be found in the output.
    const QvoString missing = home.Wide("gone %d %s.pxa");
    ::testing::internal::CaptureStdout();
    // The template argument names the payload type the listener receives, here the path.
    IAppEventBroadcaster::GetInstance().NotifyListeners<QvoString>(L"OpenRecentFile", missing);
    std::string shown = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(shown.find(missing.ToUtf8()), std::string::npos) << shown;
    // The failed open must not leave a document behind.
    EXPECT_TRUE(app->GetDocumentList().empty());
}

TEST_F(WQZAppDataSource, OnlyTheHelpMenusThreeCommandsOpenTheHelp) {
    CreateApp();
    // 57667 lies between accepted ids, so a plain range check from 57666 to 57670 would fail this
    // table.
    const struct {
        unsigned command;
        bool opens;
    } cases[] = {{57666, true}, {57667, false}, {57669, true}, {57670, true}, {1, false}};
    for (const auto& c : cases) {
        ::testing::internal::CaptureStdout();
        IAppEventBroadcaster::GetInstance().NotifyListeners<unsigned, QvoString>(L"OnHelp", c.command,
                                                                                 QvoString(L"IDDH_TOPIC"));
        // Output is captured anew for each command, so text from one case cannot satisfy the next.
        const std::string shown = ::testing::internal::GetCapturedStdout();
        EXPECT_EQ(shown.find("Help:  (0)") != std::string::npos, c.opens) << c.command << ": " << shown;
    }
}
