/*
 * Checks the selection box in two ways: by the steps and flags the view leaves behind, and by the
 * pixels of its window. The first fixture selects a rectangle, calls the view's drawing functions
 * and compares the call journal and the shown state. The second places a box at known device
 * points and looks for the handles in window snapshots. The journal is shared, so steps from the
 * set-up have to be taken out before those under test are compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "AppFrameWork/QZView/WindowPixels.h"
#include "AppFunctionalCore/PickDisplay/PickDisplayPreferences.h"
#include "AppFunctionalCore/PickDisplay/ViewPickToolObjects.h"
#include "AppFunctionalCore/PickDisplay/WQZDocPickDisplay.h"
#include "../../AppFrameWork/ViewFrame/FramedViewTest.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "Utilities/CallJournal.h"

namespace {

class SelectionDisplayTest : public ActiveViewTest {
protected:
    // The closing ASSERT leaves only this helper, not the test that called it. Selecting already
    // shows the box, so drawing steps are in the journal when this returns.
    void SelectRectangle() {
        NodeData data;
        data.objectType = OBJ_RECTANGLE;
        data.geometry.x = 1000, data.geometry.y = 2000, data.geometry.w = 3000, data.geometry.h = 4000;
        TRANSACTION* t = TRACreateTransaction(document, 1, L"Add");
        const WNodeHandle node = document->GetDrawModel()->CreateNode(document->GetDrawModel()->GetActiveLayer(), data);
        TRALogTransaction(t);
        document->SelectNode(node, 2, 0);
        ASSERT_TRUE(view->GetSelectionShownState());
    }
    // The journal's effect-vector and listener steps since the last call.
    static std::vector<std::string> TakeDisplaySteps() {
        std::vector<std::string> steps;
        // Two patterns are needed: SelectionBoxExtension.DrawVectors lacks the common ending and
        // is caught, like the listener's entries, by its first word.
        for (const std::string& s : QvoUtils::CallJournal::Instance().Entries())
            if (s.find("VectorUsingDC") != std::string::npos || s.rfind("Selection", 0) == 0) steps.push_back(s);
        // Clearing also drops the entries that did not match, so the next call sees only what
        // happened after this one.
        QvoUtils::CallJournal::Instance().Clear();
        return steps;
    }
    // The expected journal entries in drawing order, each a name, a space and the state, such as
    // "OSFFShowVectorUsingDC 1" for show.
    static std::vector<std::string> Vectors(const char* show) {
        std::vector<std::string> v;
        for (const char* name : {"OSFFShowVectorUsingDC", "TRNCYShowVectorUsingDC", "SelectionBoxExtension.DrawVectors",
                                 "OSDSTShowVectorUsingDC", "OSCTRShowVectorUsingDC", "SHDShowVectorUsingDC",
                                 "BLKSHDShowVectorUsingDC"})
            v.push_back(std::string(name) + " " + show);
        return v;
    }
};

TEST_F(SelectionDisplayTest, EffectVectorsGoInOrderAndARefreshDrawsThemOnlyInTheirStoredState) {
    SelectRectangle();
    // Throws away what selecting the rectangle has drawn.
    TakeDisplaySteps();

    // The second argument is the state wanted, the third says that the call is a refresh. This one
    // is no refresh, so it may change the stored state.
    view->DisplaySelectionBoxUsingDC(nullptr, false, false, false);
    std::vector<std::string> hidden = Vectors("0");
    hidden.push_back("SelectionDisplayListener.OnHidden");
    EXPECT_EQ(TakeDisplaySteps(), hidden);
    EXPECT_FALSE(view->GetSelectionShownState());
    EXPECT_FALSE(view->GetStoredVectorState());

    // A refresh in the other state draws nothing and changes nothing.
    view->DisplaySelectionBoxUsingDC(nullptr, true, true, false);
    EXPECT_TRUE(TakeDisplaySteps().empty());
    EXPECT_FALSE(view->GetSelectionShownState());
    // A refresh in the stored state draws it again.
    view->DisplaySelectionBoxUsingDC(nullptr, false, true, false);
    EXPECT_EQ(TakeDisplaySteps(), hidden);

    view->DisplaySelectionBoxUsingDC(nullptr, true, false, false);
    const std::vector<std::string> steps = TakeDisplaySteps();
    // Seven vectors and one listener entry. It must be an ASSERT, since the next lines index up to
    // steps[7].
    ASSERT_EQ(steps.size(), 8u);
    EXPECT_EQ(std::vector<std::string>(steps.begin(), steps.begin() + 7), Vectors("1"));
    // Only the start of the entry is compared; whatever follows the name is left open.
    EXPECT_EQ(steps[7].rfind("SelectionDisplayListener.OnShownIn", 0), 0u) << steps[7];
    EXPECT_TRUE(view->GetSelectionShownState());
    EXPECT_TRUE(view->GetStoredVectorState());
}

TEST_F(SelectionDisplayTest, TheBoxIsNotDrawnWhileAMacroOptimisesTheDisplayOrTheViewForbidsIt) {
    SelectRectangle();
    // Start from a hidden box, so that a later shown state can only come from the calls below.
    view->RedrawSelectionBox(false, false);
    ASSERT_FALSE(view->GetSelectionShownState());
    TakeDisplaySteps();

    app->SetVBAOptimization(true);
    view->RedrawSelectionBox(true, false);
    EXPECT_TRUE(TakeDisplaySteps().empty());
    EXPECT_FALSE(view->GetSelectionShownState());
    // Switched off again so that in the next part the view's own flag is the only thing that holds
    // the box back.
    app->SetVBAOptimization(false);

    view->SetSelectionBoxFlag(false);
    view->RedrawSelectionBox(true, false);
    EXPECT_FALSE(view->GetSelectionShownState());
    view->SetSelectionBoxFlag(true);
    view->RedrawSelectionBox(true, false);
    EXPECT_TRUE(view->GetSelectionShownState());
    // A box that is shown can always be hidden, so that none stays behind.
    view->SetSelectionBoxFlag(false);
    view->RedrawSelectionBox(false, false);
    EXPECT_FALSE(view->GetSelectionShownState());
    // The handles object must agree with the view's state; otherwise handles would remain on a
    // view that reports no box.
    EXPECT_FALSE(view->GetPickToolObjects().GetHandles().IsShown());
    view->SetSelectionBoxFlag(true);
}

TEST_F(SelectionDisplayTest, WithNothingSelectedTheDropShadowVectorIsNotOffered) {
    view->DisplaySelectionBoxUsingDC(nullptr, true, false, false);
    const std::vector<std::string> steps = TakeDisplaySteps();
    // Although showing was asked for, this vector is told 0 when there is no selection, while the
    // others, such as the one below, still get 1.
    EXPECT_NE(std::find(steps.begin(), steps.end(), "SHDShowVectorUsingDC 0"), steps.end());
    EXPECT_NE(std::find(steps.begin(), steps.end(), "OSFFShowVectorUsingDC 1"), steps.end());
}

TEST_F(SelectionDisplayTest, TheDottedOutlineFollowsItsObjectsAndGoesWhenEmptyOrSwitchedOff) {
    SelectRectangle();
    const WNodeHandle a = document->GetDrawModel()->GetSelection().front();
    WQZView::PickToolObjects& objects = view->GetPickToolObjects();
    // The outline does not exist until the first ADD makes it.
    EXPECT_EQ(objects.GetDottedOutline(), nullptr);

    view->UpdateDottedOutline(PickTool::SEL_OUTLINE_ADD, &a);
    ASSERT_NE(objects.GetDottedOutline(), nullptr);
    EXPECT_TRUE(objects.GetDottedOutline()->IsShown());
    EXPECT_EQ(objects.GetDottedOutline()->GetNodes(), std::vector<WNodeHandle>{a});
    // Without a node HIDE empties the outline but keeps the object; with a node it takes out that
    // one, and the object goes when none is left.
    view->UpdateDottedOutline(PickTool::SEL_OUTLINE_HIDE, nullptr);  // hidden, kept
    ASSERT_NE(objects.GetDottedOutline(), nullptr);
    EXPECT_FALSE(objects.GetDottedOutline()->IsShown());
    EXPECT_TRUE(objects.GetDottedOutline()->IsEmpty());

    view->UpdateDottedOutline(PickTool::SEL_OUTLINE_ADD, &a);
    view->UpdateDottedOutline(PickTool::SEL_OUTLINE_HIDE, &a);  // its last object: deleted
    EXPECT_EQ(objects.GetDottedOutline(), nullptr);
    // The deleted outline must also have left the manager's count, or the manager would still hold
    // an entry for it.
    EXPECT_EQ(view->GetTransientObjectMgr()->GetObjectCount(), 1) << "only the handles stay";

    view->UpdateDottedOutline(PickTool::SEL_OUTLINE_ADD, &a);
    // With the preference off, ADD does more than refuse the node: it removes the outline that is
    // already there.
    QZPrefs::PickDisplay::DottedSelectionOutline = false;
    view->UpdateDottedOutline(PickTool::SEL_OUTLINE_ADD, &a);
    // The preference is global and outlives the test, so it is set back at once.
    QZPrefs::PickDisplay::DottedSelectionOutline = true;
    EXPECT_EQ(objects.GetDottedOutline(), nullptr);
    EXPECT_EQ(view->GetTransientObjectMgr()->GetObjectCount(), 1);
}

}  // namespace

namespace {

// The selected object's handles on the view window's pixels.
class SelectionHandlesOnScreenTest : public FramedViewTest {
protected:
    void SetUp() override {
        FramedViewTest::SetUp();
        view->Activate();
        // The scale has to be fixed before a box is added, because its corners are converted from
        // device points at the current zoom.
        ASSERT_TRUE(view->GetZoom().SetScale(DocUnits::ScaleAtZoom(0.25)));
    }
    // A blue box without an outline whose corners lie well inside the window
    // (device 50..150 × 50..150).
    WNodeHandle AddBlueBox() {
        CDrawModel* model = document->GetDrawModel();
        const DocumentPoint a = view->DeviceToDocument(50, 50), b = view->DeviceToDocument(150, 150);
        NodeData data;
        data.objectType = OBJ_RECTANGLE;
        // Device y grows downwards and document y upwards, so the lower right point b gives the
        // smaller y, and a.y - b.y is a positive height.
        data.geometry.x = a.x, data.geometry.y = b.y, data.geometry.w = b.x - a.x, data.geometry.h = a.y - b.y;
        data.fill = Fill::Uniform(0x3366CC);
        TRANSACTION* t = TRACreateTransaction(document, 1, L"Box");
        const WNodeHandle node = model->CreateNode(model->GetActiveLayer(), data);
        TRALogTransaction(t);
        return node;
    }
    // Reads the document's current record on each call, so the result holds only for the selection
    // and mode of that moment.
    POINT HandleOnScreen(int index) const {
        const PickDisplay::BoxPoint p = GetSelectionBoxRecord(*document).handles[size_t(index)];
        const DevicePoint d = view->GetZoom().DocumentToDevice(DocumentPoint{double(p.x), double(p.y)});
        return POINT{d.x, d.y};
    }
};

TEST_F(SelectionHandlesOnScreenTest, TheHandlesAppearAtTheBoxWhenSelectedAndGoWithTheSelection) {
    const WNodeHandle box = AddBlueBox();
    document->SelectNode(box, 2, 0);
    std::array<POINT, 8> handles;
    // Taken while the box is selected: after DeselectAll the record no longer has these points,
    // yet the same pixels are checked then.
    for (int i = 0; i < 8; ++i) handles[size_t(i)] = HandleOnScreen(i);
    const WindowPixels selected = SnapshotPixels(view->GetViewHandle());
    for (const POINT& p : handles) {
        // A point outside the snapshot could not be read, so the test stops here if a handle comes
        // within five pixels of the edge.
        ASSERT_TRUE(p.x > 5 && p.y > 5 && p.x < selected.width - 5 && p.y < selected.height - 5) << p.x << "," << p.y;
        EXPECT_EQ(selected.At(p.x, p.y), 0x000000u) << p.x << "," << p.y;
    }
    // Handles 0 and 4 are opposite corners, so their mean is the middle of the box, about (100,
    // 100). The step of 8 pixels keeps the probe off anything drawn at the centre itself.
    const POINT middle{(handles[0].x + handles[4].x) / 2 + 8, (handles[0].y + handles[4].y) / 2 + 8};
    EXPECT_EQ(selected.At(middle.x, middle.y), 0x3366CCu) << "the box itself shows through";

    document->DeselectAll();
    const WindowPixels cleared = SnapshotPixels(view->GetViewHandle());
    // Only black is ruled out, so the check does not depend on what colour lies behind the
    // handles.
    for (const POINT& p : handles) EXPECT_NE(cleared.At(p.x, p.y), 0x000000u) << p.x << "," << p.y;
}

TEST_F(SelectionHandlesOnScreenTest, RotateModeOpensTheCornersAndModeFourShowsNoHandles) {
    const WNodeHandle box = AddBlueBox();
    document->SelectNode(box, 2, 0);
    view->SetPickDisplay(PickDisplay::kModeRotate, true, true, false);
    const POINT corner = HandleOnScreen(0);
    EXPECT_NE(SnapshotPixels(view->GetViewHandle()).At(corner.x, corner.y), 0x000000u) << "an open rotation mark";
    // The ring is probed four pixels to the right of the corner, where black is expected although
    // the corner itself is open.
    EXPECT_EQ(SnapshotPixels(view->GetViewHandle()).At(corner.x + 4, corner.y), 0x000000u) << "its ring";
    view->SetPickDisplay(PickDisplay::kModeNone, true, true, false);
    const WindowPixels none = SnapshotPixels(view->GetViewHandle());
    for (int i = 0; i < 8; ++i) EXPECT_NE(none.At(HandleOnScreen(i).x, HandleOnScreen(i).y), 0x000000u) << i;
}

}  // namespace
