/*
 * Paints a view's page into a plain pixel buffer and looks at single pixels to see where the
 * objects landed. The fixture makes a blank document and takes its first view and model; a test
 * then sets the zoom, adds a shape and calls PaintViewPage. The buffer starts out filled with one
 * background colour, so a pixel that still has it was not painted.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/QZView/ViewPagePainter.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"

namespace {

// No shape here uses this colour, so it cannot be mistaken for a painted pixel.
constexpr std::uint32_t kPasteboard = 0x00C8C8C8u;

class ViewPagePainterTest : public DocsTest {
protected:
    // The base class goes first because app is used right after it. The assertions stop the setup
    // before a null pointer is followed.
    void SetUp() override {
        DocsTest::SetUp();
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
        view = document->GetFirstQZView();
        ASSERT_NE(view, nullptr);
        model = view->GetDrawlibDocument()->GetDrawModel();
        ASSERT_NE(model, nullptr);
    }
    // Document y grows upwards, so x and y name the lower left corner. The centre and radii are
    // filled in as well: 10, -90, 100, 80 gives centre 60, -50 and radii 50 and 40.
    void Add(ObjectType objectType, double x, double y, double w, double h, std::uint32_t fill) {
        NodeData data;
        data.objectType = objectType;
        data.geometry.x = x, data.geometry.y = y, data.geometry.w = w, data.geometry.h = h;
        data.geometry.cx = x + w / 2, data.geometry.cy = y + h / 2, data.geometry.rx = w / 2, data.geometry.ry = h / 2;
        data.fill = {Fill::Solid, fill};
        data.outline = {1, 0x000000};
        model->BeginChanges();
        model->CreateNode(model->GetActiveLayer(), data);
        model->EndChanges();
    }
    // Rows lie one after another from the top: pixel (40, 60) is at index 60 * 120 + 40 = 7240.
    std::uint32_t At(int x, int y) const { return pixels[size_t(y) * kWidth + x]; }

    static constexpr int kWidth = 120, kHeight = 100;
    WQZDoc* document = nullptr;
    WQZView* view = nullptr;
    CDrawModel* model = nullptr;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(size_t(kWidth) * kHeight, kPasteboard);
};

TEST_F(ViewPagePainterTest, AFilledBoxIsDrawnAtTheZoomOverWhatWasThere) {
    ASSERT_TRUE(view->GetZoom().SetScale(2));
    // Document units 10..30 across and -40..-20 up: device 20..60 by 40..80.
    Add(OBJ_RECTANGLE, 10, -40, 20, 20, 0xFF0000);
    ASSERT_TRUE(PaintViewPage(*view, kWidth, kHeight, pixels.data()));
    EXPECT_EQ(At(40, 60), 0x00FF0000u);
    EXPECT_EQ(At(10, 10), kPasteboard);
    EXPECT_EQ(At(100, 90), kPasteboard);
    // Ten pixels right of the box's edge at 60, which shows that the scale was not applied too
    // strongly.
    EXPECT_EQ(At(70, 60), kPasteboard);
}

// The image's rectangle is in whole units; an origin between units must not
// move the drawing off where the mouse put it.
TEST_F(ViewPagePainterTest, AnOriginBetweenUnitsKeepsObjectsWhereTheZoomPutsThem) {
    ASSERT_TRUE(view->GetZoom().SetScale(4));
    // Across, (10 - 0.25) * 4 = 39 and (20 - 0.25) * 4 = 79. An origin rounded to 0 would put
    // these edges at 40 and 80.
    view->GetZoom().SetOrigin({0.25, -0.25});
    // Document 10..20 across: device 39..79; -20..-10 up: device 39..79.
    Add(OBJ_RECTANGLE, 10, -20, 10, 10, 0xFF0000);
    ASSERT_TRUE(PaintViewPage(*view, kWidth, kHeight, pixels.data()));
    // Edge pixels need only differ from the background, since the outline is drawn there. The fill
    // colour is checked two pixels inside the edges, and the background two pixels outside.
    EXPECT_NE(At(39, 60), kPasteboard);
    EXPECT_NE(At(60, 39), kPasteboard);
    EXPECT_EQ(At(41, 41), 0x00FF0000u);
    EXPECT_EQ(At(77, 77), 0x00FF0000u);
    EXPECT_EQ(At(81, 60), kPasteboard);
    EXPECT_EQ(At(60, 81), kPasteboard);
    EXPECT_EQ(At(37, 60), kPasteboard);
}

TEST_F(ViewPagePainterTest, AnEllipseLeavesTheCornersOfItsBox) {
    Add(OBJ_ELLIPSE, 10, -90, 100, 80, 0x0000FF);
    ASSERT_TRUE(PaintViewPage(*view, kWidth, kHeight, pixels.data()));
    EXPECT_EQ(At(60, 50), 0x000000FFu);
    // Two pixels inside the corner of the box, which spans 10 to 110 by 10 to 90, but outside the
    // curve: (48/50)² + (38/40)² is about 1.8, well above 1.
    EXPECT_EQ(At(12, 12), kPasteboard);
    EXPECT_EQ(At(108, 88), kPasteboard);
}

TEST_F(ViewPagePainterTest, NothingIsPaintedWithoutPixels) {
    EXPECT_FALSE(PaintViewPage(*view, kWidth, kHeight, nullptr));
    EXPECT_FALSE(PaintViewPage(*view, 0, kHeight, pixels.data()));
    // Coordinates no logical rectangle holds.
    view->GetZoom().SetOrigin({1e15, 0});
    // Buffer and size are valid again here, so the far origin alone causes the refusal.
    EXPECT_FALSE(PaintViewPage(*view, kWidth, kHeight, pixels.data()));
}

}  // namespace
