/*
 * Checks the bar that marks the drop place in the page sorter, drawn as a transient object over a
 * fake view. The marker needs a current view and a surface before it can display; showing it asks
 * the view to repaint, and the object manager then draws it into the view's pixels.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/PageSorter/WPageImageDragDropMarker.h"
#include "TransientDraw/ObjectMgr.h"
#include "platform/TransientDraw/FakeTransientView.h"

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0), kWhite = RGB(255, 255, 255);

TEST(DragDropMarkerTest, AShownMarkerIsARedBarWithRoundEndsOverTheView) {
    FakeTransientView view;
    auto manager = Transient::IObjectMgr::CreateInstance(&view);
    WPageImageDragDropMarker marker;
    marker.SetCurrentView(&view);
    manager->RegisterObject(&marker);
    marker.Show(50, 20, 40);
    EXPECT_TRUE(view.Repainted(50, 40));
    manager->DrawObjects(view.pixels);
    EXPECT_EQ(view.At(50, 40), kRed);
    EXPECT_EQ(view.At(50, 15), kRed) << "the round top end above the cell";
    EXPECT_EQ(view.At(47, 14), kWhite) << "rounded off at the corner";
    EXPECT_EQ(view.At(60, 40), kWhite);

    // Forgets the first repaint, so that the one found at x 50 must come from the move to 80.
    view.repaints.clear();
    marker.Show(80, 20, 40);
    EXPECT_TRUE(view.Repainted(50, 40)) << "the old place";
    EXPECT_TRUE(view.Repainted(80, 40));
}

TEST(DragDropMarkerTest, WithoutASurfaceOrAViewNothingIsDrawn) {
    FakeTransientView view;
    WPageImageDragDropMarker marker;
    EXPECT_TRUE(marker.GetDirtyState()) << "made dirty";
    Transient::BoundsSurface surface(Transient::Matrix{});
    marker.Show(50, 20, 40);
    EXPECT_FALSE(marker.Display(&surface, Transient::kDisplayNormal)) << "no view surface yet";
    marker.SetCurrentView(&view);
    EXPECT_FALSE(marker.Display(nullptr, Transient::kDisplayNormal));
    marker.Hide();
    // A hidden marker still reports success; false is the answer when the view or the surface is
    // missing.
    EXPECT_TRUE(marker.Display(&surface, Transient::kDisplayNormal));
    EXPECT_TRUE(Transient::IsEmpty(surface.GetDrawnBounds())) << "hidden: nothing drawn";
}

}  // namespace
