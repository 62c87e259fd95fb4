/*
 * Drives a view's command source by name through the binding layer and checks the effects on the
 * document, the view and the source's own log of announced properties. The fixture registers the
 * tool states, then builds the document and view, and last takes the source from a data context,
 * so that commands find an active view with a running state machine. Results are observed in three
 * places: the undo history for changes to the document, the journal for calls that leave no other
 * trace, and the property log for announcements.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "AppFrameWork/ViewCommands/ViewCommandSources.h"
#include "Binding/DataSourceAccess.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/DataContext.h"
#include "Framework/Events/EventBroadcaster.h"
#include "platform/AppFramework/Events/EventCount.h"
#include "Tools/ObjectGeometry.h"
#include "ToolBase/StateFactoryRegistry.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ToolStateIds.h"
#include "Tools/ToolStateRegistration.h"
#include "platform/DocEngine/UnitLiterals.h"
#include "services/FullScreenPreview/CDrawPreviewWindow.h"

using namespace unit_literals;

namespace {

// Every name the source answers, in the order it registers them.
const wchar_t* const kNames[] = {
    L"OnInsertObject", L"OnInsertBarcode", L"OnInsertEquation", L"ShowRulers", L"TogglePageSorterView",
    L"PageSorterView", L"OnPreviewFullScreen", L"OnPreviewCurrent", L"OnRefreshScreen", L"IsSelectMastersEnabled",
    L"OnSelectMasters", L"IsSelectClonesEnabled", L"OnSelectClones", L"OnPrevPage", L"OnNextPage",
    L"IsTogglePickStateEnabled", L"OnTogglePickState", L"OnNavigatorPopUp", L"OnNudgeLeft", L"OnNudgeRight",
    L"OnNudgeUp", L"OnNudgeDown", L"OnSuperNudgeLeft", L"OnSuperNudgeRight", L"OnSuperNudgeUp", L"OnSuperNudgeDown",
    L"OnMicroNudgeLeft", L"OnMicroNudgeRight", L"OnMicroNudgeUp", L"OnMicroNudgeDown", L"RO_LivePreview",
    L"OnTextMoveLeft1Char", L"OnTextMoveRight1Char", L"OnTextMoveLeft1Word", L"OnTextMoveRight1Word",
    L"OnTextMoveUp1Line", L"OnTextMoveDown1Line", L"OnTextMoveUp1Para", L"OnTextMoveDown1Para", L"OnTextMoveUp1Frame",
    L"OnTextMoveDown1Frame", L"OnTextMoveStartOfLine", L"OnTextMoveEndOfLine", L"OnTextMoveStartOfFrame",
    L"OnTextMoveEndOfFrame", L"OnTextMoveStartOfStream", L"OnTextMoveEndOfStream", L"OnTextSelectLeft1Char",
    L"OnTextSelectRight1Char", L"OnTextSelectLeft1Word", L"OnTextSelectRight1Word", L"OnTextSelectUp1Line",
    L"OnTextSelectDown1Line", L"OnTextSelectUp1Para", L"OnTextSelectDown1Para", L"OnTextSelectUp1Frame",
    L"OnTextSelectDown1Frame", L"OnTextSelectStartOfLine", L"OnTextSelectEndOfLine", L"OnTextSelectStartOfFrame",
    L"OnTextSelectEndOfFrame", L"OnTextSelectStartOfStream", L"OnTextSelectEndOfStream", L"OnTextDeleteLeft1Word",
    L"OnTextDeleteRight1Char", L"OnTextDeleteRight1Word", L"IsTextRangeKernEnabled", L"OnTextRangeKernIncrease",
    L"OnTextRangeKernDecrease", L"IsCloseWindowEnabled", L"IsBitmapConvertToRGBEnabled", L"OnBitmapConvertToRGB",
    L"IsBitmapConvertToCMYKEnabled", L"OnBitmapConvertToCMYK", L"IsBitmapConvertToLABEnabled",
    L"OnBitmapConvertToLAB", L"IsBitmapConvertToGrayScaleEnabled", L"OnBitmapConvertToGrayScale",
    L"IsBitmapDuotoneEnabled", L"OnBitmapDuotone", L"IsBitmapConvertToPALEnabled", L"OnBitmapConvertToPAL",
    L"IsBitmapConvertToBWEnabled", L"OnBitmapConvertToBW", L"OnBitmapResample", L"IsBitmapUpdateResolveLinkEnabled",
    L"OnBitmapResolveLink", L"OnBitmapUpdateFromLink", L"IsBarCodeAppExist", L"ProjectPlane", L"OnFinalizeEffects",
    L"IsEnabledFinalizeEffects",
};

class ViewCommandsTest : public ActiveViewTest {
protected:
    void SetUp() override {
        // The registry is a singleton shared by the tests in this process. It is emptied before
        // the registration and again in TearDown, so that no test depends on the states another
        // one left behind.
        StateFactoryRegistry::Instance().Clear();
        ASSERT_TRUE(RegisterToolStates());
        ActiveViewTest::SetUp();
        model = document->GetDrawModel();
        context = std::make_unique<Framework::DataContext>(L"Frame", L"frame", nullptr);
        IDataSource* found = context->GetOrCreateDataSource(L"WViewCommandsDS");
        ASSERT_NE(found, nullptr);
        source = dynamic_cast<WViewCommandsDS*>(found->GetDataSourceBase());
        ASSERT_NE(source, nullptr);
        // Connects the source to the application events; the SelectionChange test at the end sends
        // one and expects the source to react.
        source->RegisterAppEventListeners();
        // The machine starts with the view's window; the tests have none.
        if (view->GetStateMachine().GetStackDepth() == 0) view->GetStateMachine().EnterState(ToolStateIds::kPick);
        ASSERT_GT(view->GetStateMachine().GetStackDepth(), 0);
    }
    void TearDown() override {
        // The preview test leaves its window open, and a failed assertion can end it early, so the
        // window is closed here, while the view it was opened for still exists.
        CDrawPrevWnd::Close();
        context.reset();
        ActiveViewTest::TearDown();
        // The active state machine is global and this test's machine belongs to its view, so the
        // pointer is cleared rather than left for the next test.
        SMSetActiveStateMachine(nullptr);
        StateFactoryRegistry::Instance().Clear();
    }
    // Makes a one inch square with its corner at (1 in, 1 in) and leaves it as the whole
    // selection, since the nudge commands act on what is selected. A locked one gets both the flag
    // and the lock kind.
    WNodeHandle AddSelectedRectangle(bool locked = false) {
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        NodeData data;
        data.objectType = OBJ_RECTANGLE;
        data.geometry.x = 1_in, data.geometry.y = 1_in, data.geometry.w = 1_in, data.geometry.h = 1_in;
        if (locked) data.flags |= NODE_LOCKED, data.lockKind = LOCK_ALL;
        const WNodeHandle made = model->CreateNode(model->GetActiveLayer(), data);
        TRALogTransaction(t);
        model->ReplaceSelection({made});
        // The creation was logged as a transaction. With the history cleared, UndoSteps() counts
        // only what the command under test adds.
        document->GetTransactionMgr()->ClearHistory();
        return made;
    }
    DocumentRect Box(const WNodeHandle& node) const { return ObjectBounds(*model, node).value(); }
    // A failed ASSERT returns from this helper only, not from the calling test, so the test goes
    // on to its own checks after a command that did not run.
    void Run(const wchar_t* command) { ASSERT_TRUE(Binding::InvokeCommand(*source, command).ok) << command; }
    QvoString Get(const wchar_t* name) {
        const Binding::AccessResult read = Binding::GetProperty(*source, name);
        EXPECT_TRUE(read.ok) << QvoString(name).ToUtf8();
        return read.value;
    }
    // Hands the result back instead of asserting, so the caller decides whether a refused value
    // ends the test.
    bool Set(const wchar_t* name, const QvoString& value) { return Binding::SetProperty(*source, name, value).ok; }
    void AddPages(int count) { ASSERT_TRUE(InsertPages(document, 1, false, count)); }
    int ActivePage() const { return GetActivePageNumber(document); }
    int UndoSteps() const { return static_cast<int>(document->GetTransactionMgr()->GetUndoNames().size()); }

    CDrawModel* model = nullptr;
    std::unique_ptr<Framework::DataContext> context;
    WViewCommandsDS* source = nullptr;
};

}  // namespace

TEST_F(ViewCommandsTest, EveryNameAnswersWithItsKind) {
    // Guards the table itself: without the count, a name dropped from kNames would just go
    // untested.
    ASSERT_EQ(std::size(kNames), 92u);
    // These must be listed because their names do not give the kind away. ProjectPlane, for
    // example, would otherwise fall through to the last branch and be expected to be a command.
    const std::set<std::wstring> writable = {L"ShowRulers", L"TogglePageSorterView", L"PageSorterView",
                                             L"RO_LivePreview", L"ProjectPlane"};
    for (const wchar_t* name : kNames) {
        SCOPED_TRACE(QvoString(name).ToUtf8());
        const std::wstring text(name);
        const Binding::EntryKind kind = Binding::DescribeEntry(*source, name);
        if (writable.count(text)) EXPECT_EQ(kind, Binding::EntryKind::Property);
        else if (text.starts_with(L"Is")) EXPECT_EQ(kind, Binding::EntryKind::ReadOnlyProperty);
        else EXPECT_EQ(kind, Binding::EntryKind::Command);
    }
}

TEST_F(ViewCommandsTest, EachNudgeIsOneUndoableMoveByTheDocumentsDistances) {
    // The three settings give a nudge of 0.2 inch, a super nudge of 3 × 0.2 = 0.6 inch and a micro
    // nudge of 0.2 / 4 = 0.05 inch. The offset is passed as an int while the expected values use
    // the uncast 0.2 inch, so the comparison holds only if that distance is whole in document
    // units.
    document->SetNudgeOffset(static_cast<int>(0.2_in));
    document->SetSuperNudgeMultiple(3);
    document->SetMicroNudgeDivisor(4);
    const double n = 0.2_in;
    // Document y grows upwards, so an up nudge has a positive dy and a down nudge a negative one.
    const struct {
        const wchar_t* command;
        double dx, dy;
    } cases[] = {
        {L"OnNudgeLeft", -n, 0},          {L"OnNudgeRight", n, 0},          {L"OnNudgeUp", 0, n},
        {L"OnNudgeDown", 0, -n},          {L"OnSuperNudgeLeft", -3 * n, 0}, {L"OnSuperNudgeRight", 3 * n, 0},
        {L"OnSuperNudgeUp", 0, 3 * n},    {L"OnSuperNudgeDown", 0, -3 * n}, {L"OnMicroNudgeLeft", -n / 4, 0},
        {L"OnMicroNudgeRight", n / 4, 0}, {L"OnMicroNudgeUp", 0, n / 4},    {L"OnMicroNudgeDown", 0, -n / 4},
    };
    const WNodeHandle rect = AddSelectedRectangle();
    const DocumentRect before = Box(rect);
    for (const auto& c : cases) {
        SCOPED_TRACE(QvoString(c.command).ToUtf8());
        Run(c.command);
        const DocumentRect after = Box(rect);
        EXPECT_NEAR(after.left - before.left, c.dx, 1e-6);
        EXPECT_NEAR(after.top - before.top, c.dy, 1e-6);
        EXPECT_EQ(UndoSteps(), 1);
        // The undo must bring the box back before the next case, because all twelve cases measure
        // from the same starting box. Clearing the history afterwards lets the next case expect
        // exactly one step again.
        ASSERT_TRUE(document->GetTransactionMgr()->Undo());
        EXPECT_NEAR(Box(rect).left, before.left, 1e-9);
        EXPECT_NEAR(Box(rect).top, before.top, 1e-9);
        document->GetTransactionMgr()->ClearHistory();
    }
}

TEST_F(ViewCommandsTest, TheDrawingToolsNudgeTheSelectionToo) {
    const WNodeHandle rect = AddSelectedRectangle();
    const double left = Box(rect).left;
    // A drawing tool is now the active state instead of the pick tool, yet the nudge must still
    // reach the selected rectangle. The distance is the document's default here, read back rather
    // than set.
    ASSERT_TRUE(view->GetStateMachine().EnterState(ToolStateIds::kEllipse));
    Run(L"OnNudgeRight");
    EXPECT_NEAR(Box(rect).left - left, document->GetNudgeOffset(), 1e-6);
    EXPECT_EQ(UndoSteps(), 1);
}

TEST_F(ViewCommandsTest, NudgesThatCannotMoveLogNothing) {
    const WNodeHandle locked = AddSelectedRectangle(true);
    const DocumentRect before = Box(locked);
    Run(L"OnNudgeRight");  // a locked object stays
    // Compared exactly, without a tolerance: an object that stays must keep the very same
    // coordinate.
    EXPECT_EQ(Box(locked).left, before.left);
    EXPECT_EQ(UndoSteps(), 0);

    // The new rectangle replaces the locked one in the selection, so from here on only the zero
    // settings can be what stops a move.
    AddSelectedRectangle();
    document->SetSuperNudgeMultiple(0);
    // The divisor needs its own check for zero in the command, because the distance is the offset
    // divided by it.
    document->SetMicroNudgeDivisor(0);
    Run(L"OnSuperNudgeUp");  // 0 turns super and micro nudges off
    Run(L"OnMicroNudgeUp");
    EXPECT_EQ(UndoSteps(), 0);
    model->ReplaceSelection({});
    Run(L"OnNudgeUp");  // nothing selected
    EXPECT_EQ(UndoSteps(), 0);
}

TEST_F(ViewCommandsTest, PageStepsMoveAndFallBackOnlyWhenAsked) {
    AddPages(2);  // three pages, the first active
    // A command at the end of the pages stays where it is and falls back to GoToPageCode: next on
    // page 3 of 3 gives 3 with a fall-back. The dial at either end stays too, but without the
    // fall-back.
    const struct {
        int from;
        const char* how;  // a command, or the dial forward/back
        int to;
        bool fellBack;
    } cases[] = {
        {1, "OnNextPage", 2, false}, {2, "OnPrevPage", 1, false}, {3, "OnNextPage", 3, true},
        {1, "OnPrevPage", 1, true},  {3, "dial+", 3, false},      {2, "dial0", 1, false},
        {2, "dial+", 3, false},      {1, "dial-", 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.how) + " from " + std::to_string(c.from));
        ASSERT_TRUE(SetActivePageNumber(document, c.from));
        // Setting the starting page may write to the journal as well; it is emptied so that a
        // GoToPageCode entry can only come from the step under test.
        ClearJournal();
        const std::string how = c.how;
        // The dial does not go through a command name but calls the source directly. Only the sign
        // of its value matters here: above zero steps forward, zero and below step back, so dial0
        // on page 2 gives page 1.
        if (how == "dial+") source->OnRadialRotate(1.0);
        else if (how == "dial0") source->OnRadialRotate(0.0);  // 0 steps back
        else if (how == "dial-") source->OnRadialRotate(-1.0);
        else Run(QvoString::FromUtf8(how).c_str());
        EXPECT_EQ(ActivePage(), c.to);
        EXPECT_EQ(ContainsPrefix("WQZDoc::GoToPageCode"), c.fellBack);
    }
}

TEST_F(ViewCommandsTest, WhileThePreviewShowsAPageStepFollowsItOrBeeps) {
    AddPages(1);
    // With two pages and the preview open, the first step has somewhere to go and the second has
    // not. The journal is not cleared between them, so the last check covers both steps.
    ASSERT_TRUE(CDrawPrevWnd::Open(view));
    ClearJournal();
    Run(L"OnNextPage");
    EXPECT_EQ(ActivePage(), 2);
    EXPECT_FALSE(Contains("MessageBeep"));
    Run(L"OnNextPage");  // the last page: a beep, no fall-back
    EXPECT_EQ(ActivePage(), 2);
    EXPECT_TRUE(Contains("MessageBeep"));
    EXPECT_FALSE(ContainsPrefix("WQZDoc::GoToPageCode"));
}

TEST_F(ViewCommandsTest, ProjectPlaneNamesTheViewsPlane) {
    // The planes must come from this document's own profile, because the view's plane is compared
    // by address below; a copy with equal contents would not match.
    const DrawingProfile* profile = document->GetDrawingProfile();
    ASSERT_NE(profile, nullptr);
    const struct {
        const wchar_t* text;
        const DrawingPlane* plane;
    } cases[] = {
        {WViewCommandsDS::kFirstPlane, &profile->GetPlanes()[0]},
        {WViewCommandsDS::kSecondPlane, &profile->GetPlanes()[1]},
        {WViewCommandsDS::kThirdPlane, &profile->GetPlanes()[2]},
        {WViewCommandsDS::kDefaultPlane, &DrawingProfile::DefaultPlane()},
    };
    EXPECT_EQ(Get(L"ProjectPlane"), WViewCommandsDS::kDefaultPlane);  // a new view
    for (const auto& c : cases) {
        SCOPED_TRACE(QvoString(c.text).ToUtf8());
        ASSERT_TRUE(Set(L"ProjectPlane", c.text));
        EXPECT_EQ(view->GetDrawingPlane(), c.plane);  // by identity, though the planes are equal
        EXPECT_EQ(Get(L"ProjectPlane"), c.text);
    }
}

TEST_F(ViewCommandsTest, AnUnknownPlaneChangesNothingButIsStillAnnounced) {
    // Counting starts before the valid plane is set, so the total of 2 is one broadcast for the
    // known plane and one for the unknown text.
    EventCount broadcasts(L"ActiveDrawingPlaneChanged");
    ASSERT_TRUE(Set(L"ProjectPlane", WViewCommandsDS::kSecondPlane));
    // Cleared between the two writes, so the ProjectPlane entry found later must come from the
    // refused value.
    source->ClearPropertyChangeLog();
    ASSERT_TRUE(Set(L"ProjectPlane", L"ef5d0676-04c6-4369-8d76-1ea848ceed1e"));  // case counts
    broadcasts.Stop();
    EXPECT_EQ(Get(L"ProjectPlane"), WViewCommandsDS::kSecondPlane);
    EXPECT_EQ(broadcasts.count, 2);
    // The write succeeds and is logged although the plane stays the second one, so a successful
    // Set does not prove that the plane changed.
    const auto& log = source->GetPropertyChangeLog();
    EXPECT_NE(std::find(log.begin(), log.end(), QvoString(L"ProjectPlane")), log.end());
}

TEST_F(ViewCommandsTest, ThePickToggleGoesBackToTheToolBefore) {
    DrawStateMachine& machine = view->GetStateMachine();
    // Asks for the base state and not for whatever may be stacked above it, since the toggle is
    // about the chosen tool. The lambda reads the machine afresh on each call.
    const auto baseState = [&] { return machine.GetActiveBaseState()->Identifier(); };
    ASSERT_EQ(baseState(), ToolStateIds::kPick);
    Run(L"OnTogglePickState");  // in the pick tool with no tool before: stays
    EXPECT_EQ(baseState(), ToolStateIds::kPick);
    // Entering the rectangle tool gives the toggle something to return to: the next two runs go
    // from rectangle to pick and from pick back to rectangle.
    ASSERT_TRUE(machine.EnterState(ToolStateIds::kRectangle));
    Run(L"OnTogglePickState");
    EXPECT_EQ(baseState(), ToolStateIds::kPick);
    Run(L"OnTogglePickState");
    EXPECT_EQ(baseState(), ToolStateIds::kRectangle);
    EXPECT_EQ(Get(L"IsTogglePickStateEnabled"), L"1");
}

TEST_F(ViewCommandsTest, TheLivePreviewSwitchFlipsOnlyForADifferentValue) {
    source->ClearPropertyChangeLog();
    ASSERT_TRUE(Set(L"RO_LivePreview", L"0"));  // what it reads already
    EXPECT_TRUE(source->GetPropertyChangeLog().empty());
    // The text is taken as on or off and not kept: 5 differs from the current off, switches the
    // preview on and reads back as 1. Comparing the whole log shows that this made exactly one
    // announcement.
    ASSERT_TRUE(Set(L"RO_LivePreview", L"5"));
    EXPECT_TRUE(view->IsRollOverLivePreview());
    EXPECT_EQ(Get(L"RO_LivePreview"), L"1");
    EXPECT_EQ(source->GetPropertyChangeLog(), std::vector<QvoString>{L"RO_LivePreview"});
}

TEST_F(ViewCommandsTest, ASelectionChangeAnnouncesTheTextAndCloneListFirst) {
    source->ClearPropertyChangeLog();
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"SelectionChange");
    // One event makes two log entries, the first a single string of three names joined by commas.
    // The vectors are compared whole, so order, number and exact text all count.
    const std::vector<QvoString> expected = {L"IsTextRangeKernEnabled,IsSelectClonesEnabled,IsSelectMastersEnabled",
                                             WViewCommandsDS::kBitmapStates};
    EXPECT_EQ(source->GetPropertyChangeLog(), expected);
}
