/*
 * Checks the feedback drawn over a view without becoming part of its document: registered
 * transient objects, the pen override, the cross hair and the centre marker. Tests change an
 * object, a preference or the zoom, then read the window's pending update area or a snapshot of
 * its pixels. The order matters: the update area has to be read before the next snapshot paints
 * the window. Positions are chosen in device pixels and converted through the view's current zoom,
 * since transient objects are placed in document coordinates.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZView/WQZViewCompanions.h"
#include "AppFrameWork/QZView/WindowPixels.h"
#include "AppFrameWork/ViewFrame/FramedViewTest.h"
#include "AppFrameWork/ViewImage/WViewImageMgr.h"
#include "AppFrameWork/ViewTools/ViewToolPreferences.h"
#include "Framework/Cursor.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/LayerWireframeColor.h"
#include "TransientDraw/ObjectMgr.h"
#include "DocEngine/TransactionMgr.h"
#include "TransientDraw/Polyline.h"
#include "Win32/Messages.h"

namespace {

constexpr std::uint32_t kRed = 0xFF0000;

class ViewTransientTest : public FramedViewTest {
protected:
    void SetUp() override {
        FramedViewTest::SetUp();
        view->Activate();
        SnapshotPixels(view->GetViewHandle());  // the first paint
    }
    // The preference is not part of the fixture, so the cross hair is turned off for the tests
    // that follow.
    void TearDown() override {
        SetCrossHairPreference(false);
        FramedViewTest::TearDown();
    }
    // Sets the provider and the stored value alike, so both give the same answer. The lambda
    // captures the flag by value because it stays installed after this call returns.
    static void SetCrossHairPreference(bool on) {
        QZPrefs::ViewTools::CrossHairCursor.SetProvider([on] { return on; });
        QZPrefs::ViewTools::CrossHairCursor.SetValue(on);
    }
    // Uses the zoom at the time of the call; a point converted before a zoom lies under another
    // pixel afterwards.
    Transient::LPoint Logical(int x, int y) const {
        const DocumentPoint d = view->GetZoom().DeviceToDocument(x, y);
        return {d.x, d.y};
    }
    // A red square over the device square (left, top) of `size` pixels.
    void PlaceSquare(Transient::TransientPolygon& square, int left, int top, int size) {
        square.SetRectangle(Logical(left, top), Logical(left + size, top + size));
    }
    // Passing FALSE asks for no background erase, and the query leaves the area pending for the
    // next paint. The result is the bounding box of that area and is empty when no repaint is
    // owed.
    RECT UpdateRect() const {
        RECT update{};
        ::GetUpdateRect(view->GetViewHandle(), &update, FALSE);
        return update;
    }
    // Right and bottom are exclusive, as usual for a RECT, so an empty rectangle covers no point.
    static bool Covers(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }
};

TEST_F(ViewTransientTest, ARegisteredObjectIsPaintedOverTheViewAndFollowsAMove) {
    std::shared_ptr<Transient::IObjectMgr> manager;
    view->GetTransientObjectMgr(manager);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager, view->GetTransientObjectMgr()) << "one manager per view";
    // Taken before the square exists, as the reference for the pixels it must later uncover.
    const std::uint32_t background = SnapshotPixels(view->GetViewHandle()).At(60, 60);

    Transient::TransientPolygon square(Transient::CPenStyle(RGB(255, 0, 0)));
    square.SetBrushStyle(Transient::CBrushStyle(RGB(255, 0, 0)));
    // The square spans 50 to 70 both ways, so the sample at (60, 60) falls in its middle. After
    // the move it spans 150 to 170 by 100 to 120, with (160, 110) in the middle.
    PlaceSquare(square, 50, 50, 20);
    manager->RegisterObject(&square);
    EXPECT_EQ(SnapshotPixels(view->GetViewHandle()).At(60, 60), kRed);

    // Changing the registered object is enough: the manager is not called, yet both the old and
    // the new area must become due for repaint.
    PlaceSquare(square, 150, 100, 20);
    const RECT owed = UpdateRect();
    EXPECT_TRUE(Covers(owed, 60, 60)) << "the old area";
    EXPECT_TRUE(Covers(owed, 160, 110)) << "the new area";
    const WindowPixels moved = SnapshotPixels(view->GetViewHandle());
    EXPECT_EQ(moved.At(160, 110), kRed);
    EXPECT_EQ(moved.At(60, 60), background);

    // The manager was given the address of a local object, so it must let go of it before the test
    // returns.
    manager->UnregisterObject(&square);
    EXPECT_EQ(SnapshotPixels(view->GetViewHandle()).At(160, 110), background);
}

TEST_F(ViewTransientTest, TheViewAsFeedbackSeesIt) {
    Transient::IView* surfaceView = view->GetTransientDrawingInterface();
    ASSERT_NE(surfaceView, nullptr);
    int width = 0, height = 0;
    view->GetClientSize(&width, &height);
    const RECT client = surfaceView->GetClientRect();
    EXPECT_EQ(client.right, width);
    EXPECT_EQ(client.bottom, height);
    const DocumentPoint d{1234, -567};
    const DevicePoint expected = view->GetZoom().DocumentToDevice(d);
    // The drawing context must use the same mapping as the view's zoom, or feedback would be drawn
    // beside the objects it belongs to.
    const POINT mapped = surfaceView->GetCurrentDC().ToDevice({d.x, d.y});
    EXPECT_EQ(mapped.x, expected.x);
    EXPECT_EQ(mapped.y, expected.y);
    EXPECT_NE(surfaceView->GetTransientDC(), nullptr);
    EXPECT_NE(view->GetTransientSurface(), nullptr);

    const Transient::Region region{{Logical(10, 20), Logical(30, 40)}};
    const RECT box = surfaceView->GetRegionBoundingBox(region);
    // The lower right corner counts as covered only if the box reaches at least one pixel beyond
    // it.
    EXPECT_TRUE(Covers(box, 10, 20) && Covers(box, 30, 40));

    // A feedback redraw makes the window due for painting but must neither dirty the cached
    // document image nor count as an invalidation of the view.
    const int invalidations = view->GetInvalidateCount();
    const RECT area{5, 5, 25, 25};
    surfaceView->RequestRedraw(&area);
    EXPECT_TRUE(Covers(UpdateRect(), 10, 10));
    EXPECT_FALSE(view->GetViewImageManager()->IsImageDirty()) << "the document is not drawn again for feedback";
    EXPECT_EQ(view->GetInvalidateCount(), invalidations);
}

TEST_F(ViewTransientTest, ThePenOverrideIsTheActiveLayersWireframeColour) {
    // One override pointer is kept throughout, so each check shows that it follows the active
    // layer's current property rather than a colour read earlier. A colour that cannot be used
    // counts as no override.
    Transient::IPenStyleOverride* penOverride = view->GetPenStyleOverride();
    ASSERT_NE(penOverride, nullptr);
    EXPECT_FALSE(penOverride->IsPenStyleOverridden()) << "a layer without a wireframe colour";
    CDrawModel* model = document->GetDrawModel();
    // The property changes below all happen inside this one transaction, which is logged at the
    // end.
    TRANSACTION* t = TRACreateTransaction(document, 1, L"Layer colour");
    ASSERT_TRUE(SetWireframeColor(*model, model->GetActiveLayer(), MakeRgbColorSpec(10, 20, 30)));
    ASSERT_TRUE(penOverride->IsPenStyleOverridden());
    EXPECT_EQ(penOverride->GetOverridePenStyle().GetColor(), RGB(10, 20, 30));

    CLR_COLORSPEC unknownModel;
    unknownModel.model = static_cast<CLR_MODEL>(99);
    SetWireframeColor(*model, model->GetActiveLayer(), unknownModel);
    EXPECT_FALSE(penOverride->IsPenStyleOverridden()) << "a colour the display cannot show";
    // The text is written directly to the property, without SetWireframeColor, so that a value
    // with an empty third field can be stored.
    model->SetProperty(model->GetActiveLayer(), kWireframeColorProperty, L"5,1,,2,3,4");
    EXPECT_FALSE(penOverride->IsPenStyleOverridden()) << "a damaged value";
    TRALogTransaction(t);
}

TEST_F(ViewTransientTest, MouseMovesDriveTheCrossHairWhileThePreferenceIsOn) {
    HWND window = view->GetViewHandle();
    ::SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(100, 80));
    EXPECT_FALSE(view->GetCompanions().GetCrossHair().IsShown()) << "preference off";

    SetCrossHairPreference(true);
    // A known cursor is set first: showing the cross hair empties it, and hiding the cross hair
    // must bring this one back.
    Framework::SetCursor(L"IDC_ARROW");
    ::SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(100, 80));
    ASSERT_TRUE(view->GetCompanions().GetCrossHair().IsShown());
    EXPECT_TRUE(Framework::IsEmptyCursor());
    WindowPixels pixels = SnapshotPixels(window);
    // The lines cross at (100, 80) and are sampled far from the crossing; (150, 150) lies on
    // neither of them.
    EXPECT_EQ(pixels.At(100, 10), 0x000000u) << "the vertical line";
    EXPECT_EQ(pixels.At(10, 80), 0x000000u) << "the horizontal line";
    EXPECT_NE(pixels.At(150, 150), 0x000000u);

    ::SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(200, 150));
    EXPECT_TRUE(Covers(UpdateRect(), 100, 10)) << "the old line is repainted";
    pixels = SnapshotPixels(window);
    EXPECT_NE(pixels.At(100, 10), 0x000000u);
    EXPECT_EQ(pixels.At(200, 10), 0x000000u);

    // The preference is followed by another mouse move before the checks, as the view acts on it
    // while handling moves.
    SetCrossHairPreference(false);
    ::SendMessageW(window, WM_MOUSEMOVE, 0, MAKELPARAM(210, 150));
    EXPECT_FALSE(view->GetCompanions().GetCrossHair().IsShown());
    EXPECT_EQ(Framework::GetCursor(), QvoString(L"IDC_ARROW"));
    EXPECT_NE(SnapshotPixels(window).At(200, 10), 0x000000u);
}

// A zoom moves the cross hair to the document point now under the pointer.
TEST_F(ViewTransientTest, AZoomMovesTheCrossHairUnderThePointer) {
    SetCrossHairPreference(true);
    ::SendMessageW(view->GetViewHandle(), WM_MOUSEMOVE, 0, MAKELPARAM(100, 80));
    // A reference to the live object, so its centre can be read again after the zoom. No mouse
    // move is sent in between; the zoom itself must update it.
    const QZCore::CTransientCrossHair& crossHair = view->GetCompanions().GetCrossHair().GetObject();
    const POINT before = crossHair.GetCentre();
    ASSERT_TRUE(view->ZoomIn());
    const DocumentPoint under = view->GetZoom().DeviceToDocument(100, 80);
    const POINT after = crossHair.GetCentre();
    EXPECT_TRUE(after.x != before.x || after.y != before.y);
    // The centre is held in whole units while the mapped point is a double, so they may differ by
    // up to one unit.
    EXPECT_NEAR(after.x, under.x, 1.0);
    EXPECT_NEAR(after.y, under.y, 1.0);
}

TEST_F(ViewTransientTest, ARightClickOnTheCentreMarkerKeepsTheSelectionAsTarget) {
    CDrawModel* model = document->GetDrawModel();
    // Adds a square in a transaction of its own. The given y is its lower edge, because document y
    // grows upwards.
    auto add = [&](double x, double y, double size) {
        NodeData data;
        data.objectType = OBJ_RECTANGLE;
        data.geometry.x = x, data.geometry.y = y, data.geometry.w = size, data.geometry.h = size;
        TRANSACTION* t = TRACreateTransaction(document, 1, L"Add");
        const WNodeHandle node = model->CreateNode(model->GetActiveLayer(), data);
        TRALogTransaction(t);
        return node;
    };
    const Transient::LPoint topLeft = Logical(100, 60);
    // The difference of two mapped points cancels the origin and leaves the document length of 100
    // pixels.
    const double size = Logical(200, 0).x - Logical(100, 0).x;
    // The big square covers about 100 to 200 by 60 to 160 pixels, with its centre near (150, 110).
    // The small one has a fifth of that side and is shifted by a tenth from the centre, so both
    // share it.
    const WNodeHandle big = add(topLeft.x, topLeft.y - size, size);
    // A small object on top, right at the big one's centre.
    const WNodeHandle small = add(topLeft.x + size / 2 - size / 10, topLeft.y - size / 2 - size / 10, size / 5);
    document->SelectNode(big, 2, 0);
    const DevicePoint centre = view->GetZoom().DocumentToDevice({topLeft.x + size / 2, topLeft.y - size / 2});

    WQZView::Companions& companions = view->GetCompanions();
    companions.OnRightButtonMessage(WM_RBUTTONDOWN, MK_RBUTTON, 0);
    // WM_CONTEXTMENU carries screen coordinates, so the centre is converted from client
    // coordinates first.
    POINT screen{centre.x, centre.y};
    ::ClientToScreen(view->GetViewHandle(), &screen);
    companions.OnRightButtonMessage(WM_CONTEXTMENU, 0, MAKELPARAM(screen.x, screen.y));
    ASSERT_TRUE(companions.GetLastMenu().has_value());
    EXPECT_EQ(std::wstring(companions.GetLastMenu()->kind), L"object");
    EXPECT_TRUE(model->IsSelected(big));
    EXPECT_FALSE(model->IsSelected(small)) << "the object under the marker is not picked";
}

TEST_F(ViewTransientTest, AViewThatIsNotTheActiveOneKeepsTheNormalCursor) {
    WQZDoc* other = app->CreateBlankDocument();
    ASSERT_NE(other, nullptr);
    // The mouse move below still goes to the first view's window, which is no longer the active
    // view.
    other->GetFirstQZView()->Activate();
    SetCrossHairPreference(true);
    Framework::SetCursor(L"IDC_ARROW");
    ::SendMessageW(view->GetViewHandle(), WM_MOUSEMOVE, 0, MAKELPARAM(100, 80));
    EXPECT_FALSE(view->GetCompanions().GetCrossHair().IsShown());
    EXPECT_EQ(Framework::GetCursor(), QvoString(L"IDC_ARROW"));
}

}  // namespace
