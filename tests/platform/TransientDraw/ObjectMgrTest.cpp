/*
 * Exercises the object manager that draws feedback objects over a view, using a fake view that
 * offers real pixels and logs repaint requests. Changing an object makes the manager ask the view
 * for repaints, while pixels change when a test calls DrawObjects, so the tests check the two
 * separately: Repainted for requests, At for colours. DrawObjects does not wipe the image first,
 * so what an earlier call painted stays until something covers it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FakeTransientView.h"
#include "TransientDraw/ObjectMgr.h"
#include "TransientDraw/Polyline.h"

namespace {

using namespace Transient;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);

// Pen and brush share one colour, so the outline cannot be mistaken for another object. The square
// spans left to left + size, and the same downwards.
std::unique_ptr<TransientPolygon> FilledSquare(double left, double top, double size, COLORREF colour) {
    auto square = std::make_unique<TransientPolygon>(CPenStyle(colour));
    square->SetBrushStyle(CBrushStyle(colour));
    square->SetRectangle({left, top}, {left + size, top + size});
    return square;
}

class ObjectMgrTest : public testing::Test {
protected:
    // Declared before the manager, so the view exists when the manager is created and is destroyed
    // after the fixture's reference to the manager.
    FakeTransientView view;
    std::shared_ptr<IObjectMgr> manager = IObjectMgr::CreateInstance(&view);
};

TEST_F(ObjectMgrTest, RegisteringIsOncePerObjectAndAnObjectThatGoesLeaves) {
    TransientPolyline line(DefaultSurfaceStyle::kQZBlackPen);
    EXPECT_FALSE(manager->RegisterObject(nullptr));
    // Unregistering an object that was not registered is refused, just as a null or a second
    // registration is.
    EXPECT_FALSE(manager->UnregisterObject(&line));
    EXPECT_TRUE(manager->RegisterObject(&line));
    EXPECT_FALSE(manager->RegisterObject(&line));
    EXPECT_TRUE(manager->IsObjectRegistered(&line));
    EXPECT_EQ(line.GetManager(), manager.get());
    EXPECT_TRUE(manager->UnregisterObject(&line));
    EXPECT_FALSE(manager->IsObjectRegistered(&line));
    EXPECT_EQ(line.GetManager(), nullptr);
    {
        // Not unregistered by hand: its destructor has to take it out of the manager, or the count
        // would stay at 1.
        TransientPolyline shortLived;
        manager->RegisterObject(&shortLived);
        EXPECT_EQ(manager->GetObjectCount(), 1);
    }
    EXPECT_EQ(manager->GetObjectCount(), 0);
}

TEST_F(ObjectMgrTest, AnObjectOutlivingItsManagerForgetsIt) {
    TransientPolyline line;
    manager->RegisterObject(&line);
    // Drops the fixture's reference, which destroys the manager; that has to clear the pointer the
    // line keeps to it.
    manager.reset();
    EXPECT_EQ(line.GetManager(), nullptr);
    line.SetPoints({{1, 1}, {5, 5}});  // must not reach the gone manager
}

TEST_F(ObjectMgrTest, HigherZOrdersAreDrawnOverLowerOnesAndTiesInRegistrationOrder) {
    // Red covers 10 to 30 and green 20 to 40 on both axes, so 25, 25 is in the overlap and 35, 35
    // is in green alone.
    auto red = FilledSquare(10, 10, 20, kRed), green = FilledSquare(20, 20, 20, kGreen);
    red->SetZorder(5);
    green->SetZorder(1);
    manager->RegisterObject(red.get());
    manager->RegisterObject(green.get());
    manager->DrawObjects(view.pixels);
    EXPECT_EQ(view.At(25, 25), kRed) << "overlap: the higher z-order wins although registered first";
    EXPECT_EQ(view.At(35, 35), kGreen);
    EXPECT_EQ(view.At(5, 5), kWhite);

    // Changed while registered: the new order counts at the next draw without registering again.
    green->SetZorder(5);
    manager->DrawObjects(view.pixels);
    EXPECT_EQ(view.At(25, 25), kGreen) << "equal z-orders: the later registered goes on top";
}

TEST_F(ObjectMgrTest, AChangedObjectRepaintsWhereItWasAndWhereItIs) {
    auto square = FilledSquare(10, 10, 10, kRed);
    manager->RegisterObject(square.get());
    EXPECT_TRUE(view.Repainted(15, 15)) << "registering shows it";
    manager->DrawObjects(view.pixels);
    // Forgets the repaints caused by registering, so the checks below see just those of the
    // change.
    view.repaints.clear();

    square->SetRectangle({60, 60}, {70, 70});
    EXPECT_TRUE(view.Repainted(15, 15)) << "the old area";
    EXPECT_TRUE(view.Repainted(65, 65)) << "the new area";
    // The point lies between the two areas. One rectangle around both, 10 to 70, would cover it,
    // so the old and new areas must be requested separately.
    EXPECT_FALSE(view.Repainted(40, 40));

    manager->DrawObjects(view.pixels);
    view.repaints.clear();
    manager->UnregisterObject(square.get());
    EXPECT_TRUE(view.Repainted(65, 65));
}

TEST_F(ObjectMgrTest, AMovedViewMappingIsFollowedAtTheNextPaint) {
    auto square = FilledSquare(10, 10, 10, kRed);
    manager->RegisterObject(square.get());
    // The manager is not told of the new mapping; it has to read it from the view when it draws.
    view.matrix.tx = 50;  // the view scrolled: logical 10 is now device 60
    manager->DrawObjects(view.pixels);
    view.repaints.clear();
    square->Show(false);
    EXPECT_TRUE(view.Repainted(65, 15)) << "the area drawn last, not the one first measured";
}

TEST_F(ObjectMgrTest, HiddenAndPausedObjectsAreNotDrawn) {
    auto square = FilledSquare(10, 10, 10, kRed);
    manager->RegisterObject(square.get());
    square->Show(false);
    // The white checks must come before the first visible draw, because red pixels would stay in
    // the image and hide a failure.
    manager->DrawObjects(view.pixels);
    EXPECT_EQ(view.At(15, 15), kWhite);
    square->Show(true);
    manager->Pause(true);
    manager->DrawObjects(view.pixels);
    EXPECT_EQ(view.At(15, 15), kWhite);
    manager->Pause(false);
    manager->DrawObjects(view.pixels);
    EXPECT_EQ(view.At(15, 15), kRed);
}

TEST_F(ObjectMgrTest, SuspendedUpdatesAreAskedForAtTheLastResume) {
    auto square = FilledSquare(10, 10, 10, kRed);
    {
        WObjectMgrUpdateSuspender outer(manager);
        {
            WObjectMgrUpdateSuspender inner(manager);
            manager->RegisterObject(square.get());
        }
        // The inner suspender has ended but the outer one still holds requests back, so
        // suspensions must nest.
        EXPECT_TRUE(view.repaints.empty());
    }
    EXPECT_TRUE(view.Repainted(15, 15));
}

class Override : public IPenStyleOverride {
public:
    // Switched by the test between two draws.
    bool on = true;
    bool IsPenStyleOverridden() const override { return on; }
    CPenStyle GetOverridePenStyle() const override { return CPenStyle(kGreen); }
};

TEST_F(ObjectMgrTest, TheViewsPenOverrideReplacesTheObjectsPenWhileItOverrides) {
    Override penOverride;
    // The line is given the address of the override, so the override is declared first and
    // outlives it.
    TransientPolyline line(&penOverride, false);
    line.SetPenStyle(CPenStyle(kRed));
    line.SetPoints({{0, 50}, {99, 50}});
    manager->RegisterObject(&line);
    manager->DrawObjects(view.pixels);
    EXPECT_EQ(view.At(50, 50), kGreen);
    // Nothing is called on the line here; the red pen it was given earlier is still there and is
    // used once the override reports false.
    penOverride.on = false;
    manager->DrawObjects(view.pixels);
    EXPECT_EQ(view.At(50, 50), kRed);
}

TEST(PenStyleTest, PatternsAndTheNodeColourScheme) {
    EXPECT_EQ(CPenStyle(0, CPenStyle::kSolid).GetDashes().count, 0);
    EXPECT_EQ(CPenStyle(0, CPenStyle::kDotted).GetDashes(), GetDottedPenStylePattern());
    EXPECT_EQ(CPenStyle(0, static_cast<CPenStyle::PenPattern>(3)).GetDashes().count, 0) << "unknown: solid";
    EXPECT_TRUE(DefaultSurfaceStyle::kQZNullPen.IsNull());
    const COLORREF primary = GetPrimaryColor();
    // Swaps the two node colours for the whole process, so the second toggle is needed to put them
    // back for other tests.
    ToggleActiveNodeColor();
    EXPECT_EQ(GetSecondaryColor(), primary);
    EXPECT_EQ(GetPrimaryColorDottedPen().GetColor(), GetPrimaryColor());
    ToggleActiveNodeColor();
    EXPECT_EQ(GetPrimaryColor(), primary);
}

}  // namespace
