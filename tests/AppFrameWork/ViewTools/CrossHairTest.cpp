/*
 * Checks how a line through a centre is clipped to a rectangle, and how a cross hair follows the
 * pointer over a view. The clipping cases run from a table; the other tests mostly drive a
 * CViewCrossHair against a fake view that supplies the visible corners, the capture state and a
 * transient object manager drawing on a memory surface. Show empties the cursor, Update moves or
 * hides the lines, and Hide puts a recorded cursor back. The Framework cursor is state shared by
 * the tests, so those that read it afterwards set it first.
 */
#include <gtest/gtest.h>

#include "Framework/Cursor.h"
#include "AppFrameWork/ViewTools/CrossHair.h"
#include "platform/TransientDraw/FakeTransientView.h"

namespace {

using namespace QZCore;

struct LineCase {
    const char* name;
    double dx, dy;
    bool drawn;
    POINT from, to;
};

TEST(CrossHairTest, LinesThroughTheCentreAreClippedToTheBounds) {
    const CrossHairRect bounds{0, 100, 200, 0};  // top the larger y
    const POINT centre{50, 50};
    // The end points come from scaling the direction until it meets an edge. For (1, 2) from (50,
    // 50) the top y = 100 is 25 steps away, giving x = 75, and the bottom gives x = 25. For (4, 1)
    // the right edge is 37.5 steps away, so y = 87.5 is stored as 87, and the left edge gives
    // 37.5, stored as 37.
    const LineCase cases[] = {
        {"vertical", 0, 1, true, {50, 100}, {50, 0}},
        {"horizontal", 1, 0, true, {0, 50}, {200, 50}},
        {"steep meets top and bottom", 1, 2, true, {75, 100}, {25, 0}},
        {"shallow meets left and right", 4, 1, true, {0, 37}, {200, 87}},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto segment = ClipLineThroughCentre(centre, c.dx, c.dy, bounds);
        // Fatal on purpose: the lines below dereference the optional, so a missing segment has to
        // end the test here.
        ASSERT_EQ(segment.has_value(), c.drawn);
        EXPECT_EQ(segment->from.x, c.from.x);
        EXPECT_EQ(segment->from.y, c.from.y);
        EXPECT_EQ(segment->to.x, c.to.x);
        EXPECT_EQ(segment->to.y, c.to.y);
    }
    // Through the top-left corner only: one intersection, nothing drawn.
    EXPECT_FALSE(ClipLineThroughCentre(POINT{0, 100}, 1, 1, bounds).has_value());
}

// Logical = device coordinates; the visible area is (0, 0)-(200, 100).
class FakeView : public ICrossHairView {
public:
    bool wanted = true, capture = false;
    QvoString appCursor;
    // 101 rows, so that y = 0 and y = 100 both have a row of their own.
    FakeTransientView surface{200, 101};
    // Declared after surface, whose address it takes: members are built in this order and
    // destroyed in reverse, so the surface outlasts this reference to the manager.
    std::shared_ptr<Transient::IObjectMgr> manager = Transient::IObjectMgr::CreateInstance(&surface);
    Transient::IObjectMgr* GetTransientObjectMgr() override { return manager.get(); }
    bool IsCrossHairWanted() const override { return wanted; }
    std::pair<POINT, POINT> VisibleDocumentCorners() const override { return {POINT{0, 100}, POINT{200, 0}}; }
    bool HoldsMouseCapture() const override { return capture; }
    HWND GetWindowHandle() const override { return nullptr; }
    QvoString GetAppCursorName() const override { return appCursor; }
    void SetAppCursorName(const QvoString& name) override { appCursor = name; }
};

TEST(CrossHairTest, ItFollowsThePointerAndHidesOutsideTheView) {
    FakeView view;
    CViewCrossHair crossHair(view);
    Framework::SetCursor(L"IDC_ARROW");
    crossHair.Show();
    EXPECT_TRUE(crossHair.IsShown());
    EXPECT_EQ(crossHair.GetObject().GetZorder(), CViewCrossHair::kZOrder);
    EXPECT_TRUE(Framework::IsEmptyCursor());

    crossHair.Update(POINT{20, 30});
    EXPECT_EQ(crossHair.GetObject().GetCentre().x, 20);
    EXPECT_EQ(crossHair.GetObject().GetBounds(), (CrossHairRect{0, 100, 200, 0}));
    EXPECT_EQ(crossHair.GetObject().Lines(std::nullopt).size(), 2u);
    // Draws the pending state and forgets its repaints, so that the checks below see what the
    // later updates cause.
    view.manager->DrawObjects(view.surface.pixels);
    view.surface.repaints.clear();
    crossHair.Update(POINT{20, 30});  // nothing changed
    EXPECT_TRUE(view.surface.repaints.empty());
    crossHair.Update(POINT{40, 30});
    // y = 60 is away from the horizontal line at y = 30, so these two points can be hit by the
    // vertical lines at x = 20 and x = 40 but not by the horizontal one.
    EXPECT_TRUE(view.surface.Repainted(20, 60)) << "the old vertical line";
    EXPECT_TRUE(view.surface.Repainted(40, 60)) << "the new one";

    // x = 500 lies beyond the right edge at 200. The object is hidden and yields no lines, but the
    // cross hair stays switched on, which is why a later Update alone can bring it back.
    crossHair.Update(POINT{500, 30});
    EXPECT_TRUE(crossHair.GetObject().IsHidden());
    EXPECT_TRUE(crossHair.GetObject().Lines(std::nullopt).empty());
    view.capture = true;  // a drag that holds the capture keeps it
    crossHair.Update(POINT{500, 30});
    EXPECT_FALSE(crossHair.GetObject().IsHidden());
    view.capture = false;
    crossHair.Update(POINT{500, 30});
    crossHair.Update(POINT{40, 40});  // back inside: shown again without a new Show
    EXPECT_FALSE(crossHair.GetObject().IsHidden());

    crossHair.Hide();
    EXPECT_FALSE(crossHair.IsShown());
    EXPECT_EQ(Framework::GetCursor(), QvoString(L"IDC_ARROW"));
    // Hide also resets the object: the centre returns to 0 and no redraw is left pending.
    EXPECT_EQ(crossHair.GetObject().GetCentre().x, 0);
    EXPECT_FALSE(crossHair.GetObject().IsDirty());
}

TEST(CrossHairTest, TheApplicationCursorNameIsSavedAndEmptiedWhileShown) {
    FakeView view;
    view.appCursor = L"IDC_CROSS";
    CViewCrossHair crossHair(view);
    crossHair.Show();
    EXPECT_TRUE(view.appCursor.IsEmpty());
    EXPECT_EQ(crossHair.GetSavedCursor(), QvoString(L"IDC_CROSS"));
    // Saving again here would record the name that the first Show emptied, and Hide could no
    // longer give IDC_CROSS back.
    crossHair.Show();  // already shown: the saved name stays
    EXPECT_EQ(crossHair.GetSavedCursor(), QvoString(L"IDC_CROSS"));
    crossHair.Hide();
    EXPECT_EQ(Framework::GetCursor(), QvoString(L"IDC_CROSS"));
}

TEST(CrossHairTest, HideWithoutARecordedCursorLeavesTheEmptyOne) {
    FakeView view;
    CViewCrossHair crossHair(view);
    // The cursor is already empty before Show, so there is no name for Hide to restore.
    Framework::SetEmptyCursor();
    crossHair.Show();
    crossHair.Hide();
    EXPECT_TRUE(Framework::IsEmptyCursor());
    view.wanted = false;  // preference off: hidden
    crossHair.Update(POINT{10, 10});
    EXPECT_TRUE(crossHair.GetObject().IsHidden());
}

TEST(CrossHairTest, WithoutAnObjectManagerNothingIsShown) {
    FakeView view;
    // Cleared before the cross hair is built, so it gets a null manager from the start. Show then
    // answers 1 and must leave the cursor alone, since no lines would replace it.
    view.manager.reset();
    CViewCrossHair crossHair(view);
    Framework::SetCursor(L"IDC_ARROW");
    EXPECT_EQ(crossHair.Show(), 1);
    EXPECT_FALSE(crossHair.IsShown());
    EXPECT_EQ(Framework::GetCursor(), QvoString(L"IDC_ARROW"));
}

TEST(CrossHairTest, TheLinesAreDrawnInBlackAcrossTheView) {
    FakeView view;
    CViewCrossHair crossHair(view);
    crossHair.Show();
    crossHair.Update(POINT{50, 40});
    view.manager->DrawObjects(view.surface.pixels);
    // With the centre at (50, 40) the first point is on the vertical line, the second on the
    // horizontal one, and (60, 60) is on neither and keeps the white ground.
    EXPECT_EQ(view.surface.At(50, 5), RGB(0, 0, 0));
    EXPECT_EQ(view.surface.At(150, 40), RGB(0, 0, 0));
    EXPECT_EQ(view.surface.At(60, 60), RGB(255, 255, 255));
}

TEST(CrossHairTest, AProjectedPlaneShowsItsThreeAxes) {
    CTransientCrossHair object;
    object.Place(POINT{50, 50}, CrossHairRect{0, 100, 100, 0});
    // Three directions through the middle of the square. The diagonal (1, 1) passes through two
    // opposite corners, which are two separate intersections, so it counts as a line.
    const std::vector<std::pair<double, double>> axes{{1, 0}, {0, 1}, {1, 1}};
    EXPECT_EQ(object.Lines(axes).size(), 3u);

    DrawingProfile profile(L"Test");
    DrawingProfileRecord record;
    // Axes are read as columns of the two rows: {1, 2, 0} over {3, 4, 0} gives (1, 3) and (2, 4).
    // The first column of planes[2] is (0, 0) and adds no axis, its second gives (5, 6), and the
    // untouched planes[1] adds none.
    record.planes[0].matrix = {1, 2, 0, 3, 4, 0};
    record.planes[2].matrix = {0, 5, 0, 0, 6, 0};
    profile.SetAxesAndPlanes(record);
    const std::vector<std::pair<double, double>> expected{{1, 3}, {2, 4}, {5, 6}};
    EXPECT_EQ(DrawingPlaneAxesOf(profile), expected);
}

}  // namespace
