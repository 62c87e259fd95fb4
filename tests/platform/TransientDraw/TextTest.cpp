/*
 * Checks that a transient text paints its box and letters beside its anchor, asks for a repaint
 * there and disappears when its text is emptied.
 */
#include <gtest/gtest.h>

#include <memory>

#include "FakeTransientView.h"
#include "Raster/RIPDraw.h"
#include "TransientDraw/ObjectMgr.h"
#include "TransientDraw/Text.h"

namespace {

using namespace Transient;

TEST(TransientText, TheTextSitsOnItsBoxBesideTheAnchorAndRepaintsItsArea) {
    FakeTransientView view;
    std::shared_ptr<IObjectMgr> manager = IObjectMgr::CreateInstance(&view);
    TransientText label(CPenStyle(RGB(0, 0, 0)), CBrushStyle(RGB(255, 255, 0)));
    label.SetText(L"Edge");
    // The offset of 15 from anchor 10 starts the box at 25, so 26, 26 is just inside it and 20, 20
    // is outside.
    label.SetAnchor({10, 10}, POINT{15, 15});
    ASSERT_TRUE(manager->RegisterObject(&label));
    label.Show(true);
    EXPECT_TRUE(view.Repainted(27, 27));
    manager->DrawObjects(view.pixels);
    EXPECT_EQ(view.At(26, 26), RGB(255, 255, 0)) << "the box's margin";
    EXPECT_EQ(view.At(20, 20), RGB(255, 255, 255)) << "above and left of the box";
    // Counts pixels that are neither box nor background, so no particular glyph shape is required.
    int ink = 0;
    for (int y = 30; y < 42; ++y)
        for (int x = 30; x < 60; ++x) ink += view.At(x, y) != RGB(255, 255, 0) && view.At(x, y) != RGB(255, 255, 255);
    EXPECT_GT(ink, 10) << "the letters";
    label.SetText(QvoString());
    // Drawing does not erase, so the old box must be wiped first.
    RIPFastSolidRect(view.pixels, RIPGetBounds(view.pixels), RGB(255, 255, 255));  // the view's own repaint
    manager->DrawObjects(view.pixels);
    EXPECT_EQ(view.At(26, 26), RGB(255, 255, 255)) << "no text, no box";
}

}  // namespace
