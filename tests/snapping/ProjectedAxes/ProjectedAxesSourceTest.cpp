/*
 * Drives the projected-axes data source against a real document and checks what reaches the
 * document's drawing profile and the view's drawing plane. Values enter by property edits, chosen
 * presets, clicks on the preview, and lines or object edges handed over by the plane selection.
 * The source speaks in degrees and percent, while the profile stores millionths of a degree and
 * factors: an X angle of 35 is stored as 360 − 35 = 325 degrees, a Z angle of 30 as 180 + 30 =
 * 210, and Y as it stands. Prompts are answered from a shared queue, so an answer has to be pushed
 * before the call that asks for it.
 */
#include "snapping/ProjectedAxes/ProjectedAxesSource.h"

#include <cmath>

#include "AppFunctionalCore/SelectionInfo/WSelectionInfo.h"
#include "Binding/DataSourceAccess.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Answers.h"
#include "Framework/ConsoleOutput.h"
#include "StateMachine/States/DrawStateFactories.h"
#include "ToolBase/IDrawStateMachine.h"
#include "ToolBase/StateFactoryRegistry.h"
#include "Tools/ToolStateIds.h"
#include "Tools/ToolStateRegistration.h"
#include "Win32/Messages.h"
#include "Win32/Gdi.h"
#include "snapping/ProjectedAxes/ProfileTestFixture.h"

namespace {

using Framework::Answer;
using Framework::AnswerKind;
using Framework::AnswerQueue;

class ProjectedAxes : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        // The queue is static and shared between tests, so it is emptied on both sides of each
        // test; an unused answer would otherwise reply to a later test's prompt.
        AnswerQueue::Clear();
        list = List();
        axes = dynamic_cast<ProjectedAxesDS*>(frame->GetOrCreateDataSource(L"ProjectedAxesDS")->GetDataSourceBase());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use axes
        // without checking it again.
        ASSERT_NE(axes, nullptr);
    }
    void TearDown() override {
        AnswerQueue::Clear();
        ProfileTest::TearDown();
    }

    bool Announced(const wchar_t* name) const {
        const auto& log = axes->GetPropertyChangeLog();
        // Compares whole log entries. Properties announced together form one entry, such as
        // "IsDefineBtnEnabled,PlaneDefinitionMode", and must be asked for in that exact form.
        return std::find(log.begin(), log.end(), QvoString(name)) != log.end();
    }

    // Draws the preview of the current values as a 200 × 200 control would.
    void DrawPreview() {
        HDC dc = CreateCompatibleDC(nullptr);
        HBITMAP bitmap = CreateCompatibleBitmap(dc, 200, 200);
        HGDIOBJ old = SelectObject(dc, bitmap);
        axes->GetImageList()->GetImage(axes->GetPreviewImage())->Draw(dc, RECT{0, 0, 200, 200});
        // The bitmap has to leave the device context before it is deleted, because GDI does not
        // delete a bitmap that is still selected.
        SelectObject(dc, old);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }

    WDrawingProfileDS* list = nullptr;
    ProjectedAxesDS* axes = nullptr;
};

}  // namespace

TEST_F(ProjectedAxes, AnEditWritesTheProfileUnderItsOwnName) {
    axes->SetXAxisAngle(35);
    const DrawingProfile& profile = *document->GetDrawingProfile();
    // X is 360 − 35 = 325 degrees; Y and Z still hold their defaults, 90 and 180 + 30 = 210.
    EXPECT_EQ(profile.GetAxisAngles(), (std::array<long, 3>{325000000, 90000000, 210000000}));
    EXPECT_EQ(profile.GetAxisScales(), (std::array<double, 3>{1, 1, 1}));
    EXPECT_EQ(profile.GetName(), L"Custom");
    EXPECT_EQ(axes->GetPresetIndex(), 0);
    EXPECT_FALSE(axes->CanDeletePresetFile());
    EXPECT_TRUE(Announced(L"*"));
    // The first edit has already logged its announcement; without clearing, the check for an empty
    // log could not tell the repeated value from the first one.
    axes->ClearPropertyChangeLog();
    axes->SetXAxisAngle(35);  // unchanged: neither applied nor announced
    EXPECT_TRUE(axes->GetPropertyChangeLog().empty());
    axes->SetXAxisScale(50);
    // Scales are percent on the source and factors in the profile: 50 becomes 0.5.
    EXPECT_EQ(document->GetDrawingProfile()->GetAxisScales()[0], 0.5);
    EXPECT_EQ(axes->GetXAxisScale(), 50);
}

TEST_F(ProjectedAxes, AutomaticScalesFollowTheAnglesWhileTheyAdmitAProjection) {
    axes->SetAutoAxonometric(true);
    // An isometric view shortens each axis by √(2/3) = 0.81650, which is held here to four
    // decimals; the exact comparison depends on that rounding.
    EXPECT_EQ(axes->GetValues().scales, (std::array<double, 3>{0.8165, 0.8165, 0.8165}));
    const struct {
        double x, z;
        bool automatic;
    } steps[] = {{30, 30, true}, {60, 60, false}};
    // Three perpendicular axes project with more than 90 degrees between each pair. At 30 and 30
    // the X and Z axes are 180 − 30 − 30 = 120 degrees apart, which works; at 60 and 60 they are
    // only 60 apart, so the automatic mode ends and is no longer offered. The checks come after
    // both angles are set, so they do not tell which of the two writes ended it.
    for (const auto& step : steps) {
        axes->SetXAxisAngle(step.x);
        axes->SetZAxisAngle(step.z);
        EXPECT_EQ(axes->GetAutoAxonometric(), step.automatic) << step.x;
        EXPECT_EQ(axes->IsAutoAxonometricEnabled(), step.automatic) << step.x;
    }
    EXPECT_EQ(document->GetDrawingProfile()->GetAxisScales(), (std::array<double, 3>{0.8165, 0.8165, 0.8165}))
        << "the scales in force stay";
    axes->SetAutoAxonometric(true);
    axes->SetXAxisAngle(0);  // a > 0 is strict
    EXPECT_FALSE(axes->GetAutoAxonometric());
    // The angles go back to 30 and 30 before the mode is switched on again, so that the scale
    // written next is what ends it.
    axes->SetXAxisAngle(30);
    axes->SetZAxisAngle(30);
    axes->SetAutoAxonometric(true);
    axes->SetYAxisScale(90);  // a scale of its own ends the automatic scales
    EXPECT_FALSE(axes->GetAutoAxonometric());
}

TEST_F(ProjectedAxes, AChosenPresetIsReadBackAndMayBeDeletedFromTheUsersFolder) {
    // The stored angles read back as 360 − 340 = 20 for X and 200 − 180 = 20 for Z, and the factor
    // 0.5 as 50 percent.
    const QvoString path = WritePreset(L"Dimetric", {340000000, 90000000, 200000000}, {1, 1, 0.5});
    // Item 0 stands for the document's own profile, so the first preset file is item 1.
    list->SetCurrentItem(list->GetComboBoxItems().GetChildren(L"item")[1]);
    EXPECT_EQ(axes->GetPresetIndex(), 1);
    EXPECT_NEAR(axes->GetXAxisAngle(), 20, 1e-9);
    EXPECT_NEAR(axes->GetZAxisAngle(), 20, 1e-9);
    EXPECT_EQ(axes->GetZAxisScale(), 50);
    EXPECT_TRUE(axes->CanDeletePresetFile());
    // The deletion asks first. With No, the file, the index and the profile's name must stay; the
    // same call is then repeated with Yes.
    AnswerQueue::Push(Answer{AnswerKind::No, {}});
    axes->OnDeletePreset();
    EXPECT_TRUE(SystemIO::File::Exists(path));
    EXPECT_EQ(axes->GetPresetIndex(), 1) << "a declined deletion changes nothing";
    EXPECT_EQ(document->GetDrawingProfile()->GetName(), L"Dimetric");
    AnswerQueue::Push(Answer{AnswerKind::Yes, {}});
    axes->OnDeletePreset();
    EXPECT_FALSE(SystemIO::File::Exists(path));
    EXPECT_EQ(axes->GetPresetIndex(), 0) << "applied as the document's own profile";
}

TEST_F(ProjectedAxes, SavingWritesAPresetIntoTheUsersDrawingProfileFolder) {
    axes->SetXAxisAngle(40);
    // Called for its effect, since the result is dropped: the entries looked up on the next line
    // come from building the list.
    list->GetComboBoxItems();
    ASSERT_NE(list->GetEntry(0), nullptr);
    const QvoString path = SystemIO::Path::Combine(PresetFolder(), L"Mine.pst");
    AnswerQueue::Push(Answer{AnswerKind::File, path});
    axes->OnSavePreset();
    std::unique_ptr<CDrawingProfilePresetInfo> saved = CDrawingProfilePresetInfo::ReadPresetFile(path);
    ASSERT_NE(saved, nullptr);
    // The file holds the stored form of the angle, 360 − 40 = 320 degrees in millionths.
    EXPECT_EQ(saved->GetAngles()[0], 320000000);
    EXPECT_TRUE(PresetFolder().view().ends_with(L"Presets/DrawingProfile"));
    const auto items = list->GetComboBoxItems().GetChildren(L"item");
    ASSERT_EQ(items.size(), 2u) << "the list is built anew with the saved file";
    // Compares just the first four characters, so anything the list adds after the preset's name
    // does not matter.
    EXPECT_EQ(items[1].GetAttribute(L"text").view().substr(0, 4), L"Mine");
}

TEST_F(ProjectedAxes, AClickOnThePreviewPicksThePlaneOfTheFaceHit) {
    DrawPreview();
    // The view is checked by address, so the planes are held by reference; a copy of them would
    // never match. Their order is X–Y, Z–Y, X–Z.
    const auto& planes = document->GetDrawingProfile()->GetPlanes();
    // A position reported without the Click modifier is turned down and leaves no mark.
    EXPECT_FALSE(axes->OnNewMarker(0.5, 0.5, Framework::Modifier::None));
    EXPECT_TRUE(std::any_cast<std::vector<Framework::Marker>>(axes->GetMarkers()).empty());
    // The default cube's top is the X–Z face, its lower left the X–Y face.
    const struct {
        double x, y;
        const DrawingPlane* plane;
    } clicks[] = {{0.5, 0.42, &planes[2]}, {0.4, 0.6, &planes[0]}, {0.6, 0.6, &planes[1]},
                  {0.02, 0.98, &DrawingProfile::DefaultPlane()}};
    // Positions are fractions of the preview with y growing downwards: on the 200 × 200 drawing,
    // (0.5, 0.42) is the point (100, 84). The last click lies in the corner outside the cube; it
    // still counts as handled, selects the default plane and leaves a mark, which is why four
    // marks follow.
    for (const auto& click : clicks) {
        EXPECT_TRUE(axes->OnNewMarker(click.x, click.y, Framework::Modifier::Click));
        EXPECT_EQ(view->GetDrawingPlane(), click.plane) << click.x << ", " << click.y;
    }
    const auto marks = std::any_cast<std::vector<Framework::Marker>>(axes->GetMarkers());
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_EQ(marks[0].x, 0.5);
    EXPECT_NE(marks[0].id, marks[1].id);
    // std::bad_any_cast derives from std::bad_cast, so a failed any_cast satisfies this check. The
    // wrong type must be noticed before the old marks are dropped.
    EXPECT_THROW(axes->SetMarkers(QvoUtils::Any(42)), std::bad_cast);
    EXPECT_EQ(std::any_cast<std::vector<Framework::Marker>>(axes->GetMarkers()).size(), 4u) << "unchanged";
    axes->OnCommitMarker();
    EXPECT_TRUE(std::any_cast<std::vector<Framework::Marker>>(axes->GetMarkers()).empty());
}

TEST_F(ProjectedAxes, ThePreviewKeyNamesTheValuesAndTheDefinitionModeItsItem) {
    // The angles appear in degrees as the properties show them, not in the profile's stored form,
    // followed by the scales as factors, each with six decimals.
    EXPECT_EQ(axes->GetPreviewImage(), L"0-30.000000,90.000000,30.000000-1.000000,1.000000,1.000000");
    EXPECT_EQ(axes->GetPlaneDefinitionMode(), ProjectedAxesDS::kThreeLinesMode);
    EXPECT_TRUE(axes->IsDefineBtnEnabled());
    // A text that is not one of the known modes ends up as the object mode instead of being
    // refused.
    axes->SetPlaneDefinitionMode(L"anything else");
    EXPECT_EQ(axes->GetPlaneDefinitionMode(), ProjectedAxesDS::kFromObjectMode);
    // In the three-lines mode the button needs no selection; in the object mode it does, so
    // switching the mode changes both properties and they are announced together.
    EXPECT_FALSE(axes->IsDefineBtnEnabled()) << "nothing selected";
    EXPECT_TRUE(Announced(L"IsDefineBtnEnabled,PlaneDefinitionMode"));
}

TEST_F(ProjectedAxes, ThreeDrawnLinesSetTheAxesInTheOrderYXZ) {
    PlaneSelectionResult result;
    result.threeLines = 1;
    // Each line runs from its first point to its second, in the order Y, X, Z. The second gives
    // atan(500 / 866) = 30 degrees and the third atan(342 / 940) = 20. X is drawn to the upper
    // left although it is stored as 330 degrees: 150 and 330 lie on the same line, so the sense of
    // drawing does not matter. The end points are rounded, hence the looser tolerance.
    result.lines = {{0, 0, 0, 1000}, {0, 0, -866, 500}, {0, 0, 940, 342}};
    axes->OnPlaneDefined(result);
    EXPECT_NEAR(axes->GetYAxisAngle(), 90, 1e-9);
    EXPECT_NEAR(axes->GetXAxisAngle(), 30, 1e-2);
    EXPECT_NEAR(axes->GetZAxisAngle(), 20, 1e-2);
    EXPECT_EQ(document->GetDrawingProfile()->GetAxisAngles()[1], 90000000);
}

TEST(AxesFromObject, ThePlaneFollowsTheSideTheLineLeansTo) {
    const CubePoint d{1, 0}, w{0, 1};
    // With d = (1, 0), the first components of a and b are their shares along d. In the first row
    // these are 0 and 1, so b is greater and k = 0 gives plane 0. In the last row −0.5 is greater
    // than −1 but not positive, so k = 2 gives plane 2 instead of 1.
    const struct {
        uint32_t k;
        CubePoint a, b;
        int plane;
    } cases[] = {
        {0, {0, 1}, {1, 0}, 0}, {0, {1, 0}, {0, 1}, 2},  // b > a: X–Y, else X–Z
        {1, {0, 1}, {1, 0}, 0}, {1, {1, 0}, {0, 1}, 1},  // b > a: X–Y, else Z–Y
        {2, {0, 1}, {1, 0}, 1}, {2, {-1, 0}, {-0.5, 0}, 2},  // Z–Y only while b is also positive
    };
    for (const auto& c : cases) EXPECT_EQ(AxesFromPlaneChoice(c.k, d, c.a, c.b, w).plane, c.plane) << c.k;
    // On the Z–Y plane w is the X axis, B the Y axis and A the Z axis.
    const AxesFromObject axes = AxesFromPlaneChoice(2, {0, 1}, {0.866, 0.5}, {0, 1}, {-0.866, 0.5});
    // Along d = (0, 1) the shares are 0.5 for a and 1 for b, so b is greater and positive and the
    // choice 2 leads to the Z–Y plane.
    ASSERT_EQ(axes.plane, 1);
    const std::array<double, 3> angles = AnglesOfAxes(axes);
    // X comes from w = (−0.866, 0.5), 30 degrees above the horizontal on the left; Z comes from a
    // = (0.866, 0.5), 30 degrees above it on the right.
    EXPECT_NEAR(angles[0], 30, 1e-2);
    EXPECT_NEAR(angles[1], 90, 1e-9);
    EXPECT_NEAR(angles[2], 30, 1e-2);
}

TEST_F(ProjectedAxes, DefiningOnTheCanvasRunsThePlaneSelectionUntilAValueChanges) {
    // The registry is shared by the whole process, so it is emptied before the factories are
    // registered and again at the end, leaving no factories to later tests.
    StateFactoryRegistry::Instance().Clear();
    ASSERT_TRUE(RegisterToolStates());
    RegisterDrawStateFactoriesWith(RegisterStateFactory);
    IDrawStateMachine* machine = view->GetDrawStateMachine();
    // The machine starts in the pick state, so there is a running state for the plane selection to
    // take over from.
    ASSERT_TRUE(machine->EnterState(StateIds::kPick, 0, 0));
    axes->OnDefine();
    ASSERT_EQ(machine->GetState(0)->Identifier(), CStatePlaneSelection::kStateId);
    axes->SetXAxisAngle(45);
    EXPECT_NE(machine->GetState(0)->Identifier(), CStatePlaneSelection::kStateId) << "ended before the change";
    // The edit above ended the selection, so it has to be started again before lines can be drawn.
    axes->OnDefine();
    // One drawn line: press at the first point, move to the second and release there.
    auto drag = [&](int x1, int y1, int x2, int y2) {
        machine->SendStateMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(x1, y1), nullptr);
        machine->SendStateMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x2, y2), nullptr);
        machine->SendStateMessage(WM_LBUTTONUP, 0, MAKELPARAM(x2, y2), nullptr);
    };
    // Client y grows downwards, so going from 300 to 100 is upwards. The other two lines rise 100
    // over 173, atan(100 / 173) = 30.03 degrees, which the tolerance of 0.1 allows for.
    drag(100, 300, 100, 100);  // Y straight up
    drag(100, 300, 100 - 173, 200);
    drag(100, 300, 100 + 173, 200);
    EXPECT_NEAR(axes->GetYAxisAngle(), 90, 1e-9);
    EXPECT_NEAR(axes->GetXAxisAngle(), 30, 0.1);
    EXPECT_NEAR(axes->GetZAxisAngle(), 30, 0.1);
    EXPECT_EQ(document->GetDrawingProfile()->GetName(), L"Custom");
    StateFactoryRegistry::Instance().Clear();
}

TEST_F(ProjectedAxes, AnEdgeOfTheSelectedObjectAndThePlanePickedSetTheAxes) {
    CDrawModel* model = document->GetDrawModel();
    TRANSACTION* step = TRACreateTransaction(document, TransactionKind::kObjectCreate);
    NodeData data;
    data.objectType = OBJ_RECTANGLE;
    data.geometry.w = data.geometry.h = 254000;
    const WNodeHandle box = model->CreateNode(model->GetActiveLayer(), data);
    ASSERT_TRUE(TRALogTransaction(step));
    model->ReplaceSelection({box});
    // The selection was replaced directly on the model, so the document's selection info is told
    // to read it anew; the button's state depends on it.
    document->GetSelectionInfo()->Invalidate();
    // Writing 100 at once would count as unchanged and be ignored. The detour over 99 makes both
    // writes take effect and leaves the scales where they were.
    axes->SetXAxisScale(99);
    axes->SetXAxisScale(100);  // the document's planes now follow the default axes
    axes->SetPlaneDefinitionMode(ProjectedAxesDS::kFromObjectMode);
    EXPECT_TRUE(axes->IsDefineBtnEnabled()) << "one rectangle selected";
    // Drawn straight up along the box's side, the third plane picked.
    PlaneSelectionResult result;
    // This is the choice made in the selection, not an index into the profile's planes: choice 2
    // with a line drawn upwards leads to planes[1] here.
    result.planeIndex = 2;
    result.directionX = 0, result.directionY = 1;
    axes->OnPlaneDefined(result);
    EXPECT_EQ(view->GetDrawingPlane(), &document->GetDrawingProfile()->GetPlanes()[1]) << "the Z–Y plane";
    // The box's upright side gives Y = 90 and its horizontal neighbour Z = 0, stored as 180 + 0
    // degrees; X remains at 30.
    EXPECT_NEAR(axes->GetXAxisAngle(), 30, 1e-9);
    EXPECT_NEAR(axes->GetYAxisAngle(), 90, 1e-9);
    EXPECT_NEAR(axes->GetZAxisAngle(), 0, 1e-9);
    EXPECT_EQ(document->GetDrawingProfile()->GetAxisAngles(), (std::array<long, 3>{330000000, 90000000, 180000000}));
}

TEST_F(ProjectedAxes, ACurvesEdgeDrawnAlongAndItsNeighbourGiveThePlane) {
    CDrawModel* model = document->GetDrawModel();
    // Adds a curve in a transaction of its own and makes it the sole selection, so the second
    // curve replaces the first as the object the axes are taken from.
    auto addSelectedCurve = [&](std::vector<CurveNode> nodes) {
        TRANSACTION* step = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        NodeData data;
        data.objectType = OBJ_CURVE;
        data.geometry.path = CurvePath(std::move(nodes));
        const WNodeHandle curve = model->CreateNode(model->GetActiveLayer(), data);
        EXPECT_TRUE(TRALogTransaction(step));
        model->ReplaceSelection({curve});
        document->GetSelectionInfo()->Invalidate();
    };
    axes->SetXAxisScale(99);
    axes->SetXAxisScale(100);
    PlaneSelectionResult result;
    result.planeIndex = 0;
    result.directionX = 1, result.directionY = 0;
    // A single edge offers no second direction: nothing changes.
    addSelectedCurve({CurveNode::MoveTo(0, 0), CurveNode::LineTo(1000, 0)});
    const ProjectedAxesValues before = axes->GetValues();
    axes->OnPlaneDefined(result);
    EXPECT_EQ(axes->GetValues().angles, before.angles);
    // A triangle drawn along its bottom edge: its upright edge is the neighbour.
    addSelectedCurve({CurveNode::MoveTo(0, 0), CurveNode::LineTo(1000, 0), CurveNode::LineTo(0, 1000),
                      CurveNode::LineTo(0, 0)});
    axes->OnPlaneDefined(result);
    EXPECT_EQ(view->GetDrawingPlane(), &document->GetDrawingProfile()->GetPlanes()[0]) << "the X–Y plane";
    for (double angle : axes->GetValues().angles) EXPECT_TRUE(std::isfinite(angle));
    // Without this the check for finite angles would also pass if the triangle had been ignored
    // like the single edge.
    EXPECT_NE(axes->GetValues().angles, before.angles);
}

// The user interface reaches the image list and the marks through the table.
TEST_F(ProjectedAxes, TheImageListAndTheMarksArePublishedByName) {
    const auto& table = axes->GetReflectionTable();
    const auto* get = table.Find(L"get_ImageList");
    ASSERT_NE(get, nullptr);
    EXPECT_EQ(table.Find(L"put_ImageList"), nullptr) << "read-only";
    // The cast succeeds only for exactly this getter type and throws otherwise, so it also fixes
    // the type under which the list is published.
    const auto getter = std::any_cast<Binding::Getter<Framework::ImageList>>(get->delegate);
    EXPECT_EQ(getter(), axes->GetImageList()) << "the list itself, shared";
    for (const wchar_t* name : {L"get_Markers", L"put_Markers", L"get_SelectedMarkers", L"put_SelectedMarkers",
                                L"get_NewMarkerHandler", L"get_PreviewImage", L"get_AutoAxonometric",
                                L"put_AutoAxonometric", L"get_PlaneDefinitionMode", L"put_XAxisScale"})
        EXPECT_NE(table.Find(name), nullptr) << QvoString(name).ToUtf8();
    const auto& lists = list->GetReflectionTable();
    EXPECT_NE(lists.Find(L"get_DrawingProfileComboBoxItems"), nullptr);
    EXPECT_EQ(lists.Find(L"put_DrawingProfileComboBoxItems"), nullptr);
    EXPECT_NE(lists.Find(L"put_DrawingProfileComboCurrentItem"), nullptr);
    // The handler the preview calls is this source's click handler.
    const auto handler = std::any_cast<QvoUtils::Delegate<bool(double, double, Framework::Modifier)>>(
        axes->GetNewMarkerHandler());
    // Called without a click, the handler must answer false just as OnNewMarker does.
    EXPECT_FALSE(handler(0.5, 0.5, Framework::Modifier::None));
}

TEST_F(ProjectedAxes, AxesThatMakeNoPlaneAreRefusedAndTheOnesInForceShown) {
    // Z is stored as 180 − 30 = 150 degrees and X as 330, which are opposite directions on one
    // line, so the two axes span no plane.
    axes->SetZAxisAngle(-30);  // the Z axis along the X axis: the X–Z plane collapses
    EXPECT_EQ(document->GetDrawingProfile()->GetAxisAngles(), (std::array<long, 3>{330000000, 90000000, 210000000}));
    // The property must show the angle still in force and not the refused one, or the display and
    // the document would disagree.
    EXPECT_NEAR(axes->GetZAxisAngle(), 30, 1e-9);
    // A later valid angle is accepted, so the refusal leaves nothing behind: 180 + 40 = 220
    // degrees.
    axes->SetZAxisAngle(40);
    EXPECT_EQ(document->GetDrawingProfile()->GetAxisAngles()[2], 220000000);
}
