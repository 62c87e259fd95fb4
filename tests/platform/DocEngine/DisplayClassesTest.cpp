#include <gtest/gtest.h>

#include "DocEngine/DisplayClasses.h"
#include "Raster/RIPDraw.h"

namespace {

constexpr int kSize = 100;

NodeData Shape(ObjectType type, std::uint32_t fill) {
    NodeData data;
    data.objectType = type;
    data.fill = Fill::Uniform(fill);
    return data;
}

NodeData Box(double x, double y, double w, double h, std::uint32_t fill) {
    NodeData data = Shape(OBJ_RECTANGLE, fill);
    data.geometry.x = x, data.geometry.y = y, data.geometry.w = w, data.geometry.h = h;
    return data;
}

class DisplayClassesTest : public ::testing::Test {
protected:
    void SetUp() override {
        image.SetImageAttributes({{0, 0, kSize, kSize}, kSize, kSize, 1});
        ASSERT_TRUE(image.ConvertToType(1));
        RIPFastSolidRect(image.GetRaster(), RIPGetBounds(image.GetRaster()), 0xFFFFFF);
        page = model.GetPage(1);
        layer = model.GetActiveLayer();
    }

    void Add(const NodeData& data, const WNodeHandle& parent = WNodeHandle()) {
        ASSERT_TRUE(model.BeginChanges());
        model.CreateNode(parent ? parent : layer, data);
        model.EndChanges();
    }

    // Device pixel (x, y), rows from the top.
    COLORREF At(int x, int y) const { return RIPGetPixel(image.GetRaster(), x, kSize - 1 - y); }

    int Run(COffScreenImageDisplay& display, bool allowAbort, int slice) {
        display.SetPage(page);
        display.SetStartNode(page);
        display.SetAllowAbort(allowAbort);
        display.SetNodesPerSlice(slice);
        EXPECT_TRUE(display.StartDisplay(nullptr));
        return display.DoDisplay(nullptr);
    }

    CDrawModel model;
    WOffScreenViewImage image;
    WNodeHandle page, layer;
};

TEST_F(DisplayClassesTest, FilledRectangleShowsItsColourAtItsCentre) {
    Add(Box(10, 10, 30, 20, 0x3366cc));
    CNormalDisplay display(&model, nullptr, nullptr, &image);
    EXPECT_EQ(Run(display, false, 1), 1);
    EXPECT_EQ(At(25, 20), RGB(0x33, 0x66, 0xcc));
    EXPECT_EQ(At(5, 5), 0xFFFFFFu);
    EXPECT_EQ(At(45, 20), 0xFFFFFFu);
}

TEST_F(DisplayClassesTest, EllipseCurveAndGroupedShapesAreFilled) {
    NodeData ellipse = Shape(OBJ_ELLIPSE, 0xff0000);
    ellipse.geometry.x = (70) - (10), ellipse.geometry.y = (70) - (5), ellipse.geometry.w = 2 * (10), ellipse.geometry.h = 2 * (5);
    Add(ellipse);
    NodeData triangle = Shape(OBJ_CURVE, 0x00ff00);
    triangle.geometry.path = std::vector<CurveNode>{{0, 80, CurveNode::Move}, {20, 80, CurveNode::Line}, {0, 100, CurveNode::Line}};
    triangle.geometry.path.CloseLast();
    Add(triangle);
    NodeData group = Shape(OBJ_GROUP, 0);
    group.treeType = TREE_GROUP;
    group.matrix = MATRIX::Translation(50, 0);
    ASSERT_TRUE(model.BeginChanges());
    WNodeHandle g = model.CreateNode(layer, group);
    model.CreateNode(g, Box(0, 0, 10, 10, 0x0000ff));
    model.EndChanges();

    CEnhancedSeparationsDisplay display(&model, nullptr, nullptr, &image);
    EXPECT_EQ(Run(display, false, 1), 1);
    EXPECT_EQ(At(70, 70), RGB(0xff, 0, 0));
    EXPECT_EQ(At(70, 77), 0xFFFFFFu);  // beyond the vertical radius
    EXPECT_EQ(At(3, 83), RGB(0, 0xff, 0));
    EXPECT_EQ(At(18, 98), 0xFFFFFFu);  // outside the triangle
    EXPECT_EQ(At(55, 5), RGB(0, 0, 0xff));  // moved with its group
    EXPECT_EQ(At(5, 5), 0xFFFFFFu);
}

TEST_F(DisplayClassesTest, WireframeDrawsOutlinesOnly) {
    Add(Box(10, 10, 30, 20, 0x3366cc));
    CWireFrameDisplay display(&model, nullptr, nullptr, &image);
    EXPECT_EQ(Run(display, false, 1), 1);
    EXPECT_EQ(At(25, 20), 0xFFFFFFu);
    EXPECT_EQ(At(25, 10), 0x000000u);
}

TEST_F(DisplayClassesTest, HiddenObjectsAreNotDrawn) {
    NodeData hidden = Box(10, 10, 30, 20, 0x3366cc);
    hidden.flags |= NODE_HIDDEN;
    Add(hidden);
    CNormalDisplay display(&model, nullptr, nullptr, &image);
    EXPECT_EQ(Run(display, false, 1), 1);
    EXPECT_EQ(At(25, 20), 0xFFFFFFu);
}

TEST_F(DisplayClassesTest, InterruptedDisplayResumesToTheSamePixels) {
    for (int i = 0; i < 12; ++i) Add(Box(i * 6, i * 5, 20, 20, 0x101010u * (i + 1)));
    {
        CNormalDisplay whole(&model, nullptr, nullptr, &image);
        ASSERT_EQ(Run(whole, false, 1), 1);
    }
    const SkBitmap expected = RIPGetBitmap(image.GetRaster());
    const std::vector<uint32_t> expectedPixels(static_cast<uint32_t*>(expected.getPixels()),
                                               static_cast<uint32_t*>(expected.getPixels()) + kSize * kSize);
    RIPFastSolidRect(image.GetRaster(), RIPGetBounds(image.GetRaster()), 0xFFFFFF);

    // Each slice is a fresh display started after the last node drawn.
    WNodeHandle resume = page;
    int slices = 0;
    for (;;) {
        CNormalDisplay part(&model, nullptr, nullptr, &image);
        part.SetPage(page);
        part.SetStartNode(resume);
        part.SetAllowAbort(true);
        part.SetNodesPerSlice(5);
        ASSERT_TRUE(part.StartDisplay(nullptr));
        ++slices;
        if (part.DoDisplay(nullptr)) break;
        EXPECT_EQ(part.GetNodesDrawn(), 5);
        resume = CScreenDisplay2::GetNodeToDisplayAfter(part.GetLastNodeDrawn());
        ASSERT_TRUE(resume);
        ASSERT_LT(slices, 10);
    }
    EXPECT_EQ(slices, 3);
    const SkBitmap& got = RIPGetBitmap(image.GetRaster());
    EXPECT_TRUE(std::equal(expectedPixels.begin(), expectedPixels.end(), static_cast<uint32_t*>(got.getPixels())));
}

TEST_F(DisplayClassesTest, DisplayForModeLeavesOutTheModesDrawnWithoutImage) {
    struct Case {
        int mode;
        bool made;
    };
    for (const Case c : {Case{0, false}, {1, true}, {2, false}, {3, true}, {4, true}, {5, true}, {6, true}, {7, false}})
        EXPECT_EQ(MakeDisplayForMode(c.mode, &model, nullptr, &image, 0) != nullptr, c.made) << c.mode;
}

TEST_F(DisplayClassesTest, PatternModeFillsEveryOtherPixel) {
    Add(Box(10, 10, 30, 20, 0x3366cc));
    CEnhancedPatternDisplay display(&model, nullptr, nullptr, &image);
    EXPECT_EQ(Run(display, false, 1), 1);
    EXPECT_NE(At(20, 20), At(21, 20));
}

TEST_F(DisplayClassesTest, NoRasterMakesTheDisplayInvalid) {
    WOffScreenViewImage empty;
    CNormalDisplay display(&model, nullptr, nullptr, &empty);
    display.SetPage(page);
    EXPECT_FALSE(display.StartDisplay(nullptr));
    EXPECT_EQ(display.DoDisplay(nullptr), 1);
}

}  // namespace

namespace {

TEST_F(DisplayClassesTest, BitmapPixelsAndFarOffShapes) {
    NodeData bitmap = Shape(OBJ_BITMAP_IMAGE, 0);
    bitmap.geometry.x = 60, bitmap.geometry.y = 60, bitmap.geometry.w = 20, bitmap.geometry.h = 20;
    bitmap.geometry.bitmap.edit().pixelWidth = 2, bitmap.geometry.bitmap.edit().pixelHeight = 1;
    bitmap.geometry.bitmap.edit().pixels = std::vector<std::uint32_t>{0xff0000ffu, 0x00ff00ffu};  // red, green (RGBA)
    Add(bitmap);
    Add(Box(-1e12, -1e12, 2e12, 1e12 + 5, 0x3366cc));  // huge, reaching y = 5
    CNormalDisplay display(&model, nullptr, nullptr, &image);
    EXPECT_EQ(Run(display, false, 1), 1);
    // Enlarged pixels blend between their centres: each shows pure nearer the edge.
    EXPECT_EQ(At(62, 70), RGB(255, 0, 0));
    EXPECT_EQ(At(78, 70), RGB(0, 255, 0));
    EXPECT_EQ(At(50, 2), RGB(0x33, 0x66, 0xcc));
    EXPECT_EQ(At(50, 8), 0xFFFFFFu);

    CDraftDisplay draft(&model, nullptr, nullptr, &image);
    RIPFastSolidRect(image.GetRaster(), RIPGetBounds(image.GetRaster()), 0xFFFFFF);
    EXPECT_EQ(Run(draft, false, 1), 1);
    EXPECT_EQ(At(62, 70), 0xFFFFFFu);  // draft shows bitmaps as boxes
}

}  // namespace

// Guidelines of the master page cross the whole image on screen and are
// left out where non-printables are.
TEST_F(DisplayClassesTest, GuidelinesCrossTheImageOnScreenOnly) {
    NodeData guide = Shape(OBJ_GUIDELINE, 0);
    guide.geometry.x = 0, guide.geometry.y = 20, guide.geometry.angle = 0;
    Add(guide, model.GetFirstChild(model.GetMasterPage()));
    for (bool screen : {false, true}) {
        CNormalDisplay display(&model, nullptr, nullptr, &image);
        display.SetIncludeNonPrintables(screen);
        EXPECT_EQ(Run(display, false, 1), 1);
        int blue = 0;
        for (int x = 0; x < kSize; ++x)
            for (int y = 0; y < kSize; ++y) blue += At(x, y) == RGB(0, 0, 255);
        if (screen) EXPECT_GE(blue, kSize) << "the whole width";
        else EXPECT_EQ(blue, 0);
    }
}
