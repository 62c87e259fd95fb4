/*
 * Checks a navigator thumbnail against a fake view that holds a real drawing model. Objects go
 * into the model, DrawStep renders them into the thumbnail's raster, and the tests read pixels
 * back by logical position. Drawing can take several calls: DrawStep returns false while nodes
 * remain and true once the image is complete, and invalidating a rectangle makes a finished image
 * incomplete again. The fake notes the rectangle it is asked to zoom to, so navigation is checked
 * without a window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "AppFrameWork/ViewImage/CNavigatorThumbImg.h"
#include "Raster/RIPDraw.h"

using ViewImage::CNavigatorThumbImg;

namespace {

constexpr COLORREF kCanvas = RGB(200, 200, 200);

class NavigatorView : public ViewImage::INavigatorView {
public:
    NavigatorView() : page(model.GetPage(1)), layer(model.GetActiveLayer()) {}
    // The fill is written as 0xRRGGBB, while a COLORREF has red in its lowest byte. That is why
    // 0x3366cc is later compared with RGB(0x33, 0x66, 0xcc).
    void Add(double x, double y, double w, double h, std::uint32_t fill) {
        NodeData data;
        data.objectType = OBJ_RECTANGLE;
        data.geometry.x = x, data.geometry.y = y, data.geometry.w = w, data.geometry.h = h;
        data.fill = Fill::Uniform(fill);
        model.BeginChanges();
        model.CreateNode(layer, data);
        model.EndChanges();
    }
    CDrawModel* GetDocumentModel() override { return &model; }
    WNodeHandle GetCurrentPage() override { return page; }
    std::vector<RECT> GetPageRects() override { return pages; }
    RECT GetDisplayArea() override { return pages.front(); }
    COLORREF GetCanvasColour() override { return kCanvas; }
    // One device pixel is 1000 logical units, with no offset or flip: device {30, 20, 50, 40}
    // becomes {30000, 20000, 50000, 40000}, exactly the box that several tests add.
    RECT DeviceToLogical(const RECT& d) override { return {d.left * 1000, d.top * 1000, d.right * 1000, d.bottom * 1000}; }
    RECT GetVisibleLogicalRect() override { return visible; }
    void ZoomToRect(const RECT& r) override { zoomedTo = r, ++zooms; }

    // Must stay declared before page and layer: members are initialised in declaration order, and
    // both are read from the model.
    CDrawModel model;
    WNodeHandle page, layer;
    std::vector<RECT> pages{{0, 0, 80000, 60000}};
    RECT visible{0, 0, 10000, 10000};
    RECT zoomedTo{};
    int zooms = 0;
};

// Copies the bitmap as one run of 32-bit values, which relies on its rows following each other
// without padding.
std::vector<uint32_t> Pixels(RIPImage* raster) {
    const SkBitmap& b = RIPGetBitmap(raster);
    const auto* p = static_cast<const uint32_t*>(b.getPixels());
    return {p, p + size_t(b.width()) * b.height()};
}

// Pixel of a logical point (rows from the bottom of the area).
COLORREF PixelAt(const CNavigatorThumbImg& thumb, double x, double y) {
    // Scales the distance from the area's corner to raster pixels and truncates. With an area that
    // starts at -12700, is 105400 wide and fills 100 pixels, x = 40000 gives 52700 * 100 / 105400,
    // pixel 50.
    const RECT& a = thumb.GetArea();
    RIPImage* r = thumb.GetRaster();
    return RIPGetPixel(r, int((x - a.left) * RIPGetWidth(r) / (a.right - a.left)),
                       int((y - a.top) * RIPGetHeight(r) / (a.bottom - a.top)));
}

TEST(CNavigatorThumbImg, DrawsThePageWithItsObjects) {
    NavigatorView view;
    view.Add(30000, 20000, 20000, 20000, 0x3366cc);
    CNavigatorThumbImg thumb(&view, 100);
    EXPECT_TRUE(thumb.DrawStep(3, false, false, 0));
    EXPECT_TRUE(thumb.IsComplete());
    EXPECT_EQ(RIPGetWidth(thumb.GetRaster()), 100);
    // The page and a margin of ten pixels' worth of its longer side, at least
    // a twentieth of an inch: 100 × 85400 / 105400 at 254000 units to the inch.
    const double margin = std::floor(std::max(DocUnits::FromInches(0.05), 10 * 80000.0 / 100));
    // A twentieth of an inch is 12700 units and ten pixels' worth only 8000, so the margin is
    // 12700 and the height 81.02, cut to 81.
    EXPECT_EQ(RIPGetHeight(thumb.GetRaster()), int(100 * (60000 + 2 * margin) / (80000 + 2 * margin)));
    EXPECT_EQ(PixelAt(thumb, 40000, 30000), RGB(0x33, 0x66, 0xcc));
    EXPECT_EQ(PixelAt(thumb, 5000, 50000), RGB(255, 255, 255));  // paper
    EXPECT_EQ(PixelAt(thumb, -8000, 30000), kCanvas);
    // A pixel covers 1054 units here, so 81500 lies between one and two pixels beyond the paper's
    // right edge at 80000.
    EXPECT_EQ(PixelAt(thumb, 81500, 30000), RGB(127, 127, 127));  // right shadow
}

TEST(CNavigatorThumbImg, WidePageGivesFullWidthAndAtLeastOnePixelHigh) {
    NavigatorView view;
    // On its own this page would scale to 120 * 10 / 100000000 of a row, far below one pixel.
    view.pages = {{0, 0, 100000000, 10}};
    CNavigatorThumbImg thumb(&view, 120);
    thumb.DrawStep(3, false, false, 0);
    EXPECT_EQ(RIPGetWidth(thumb.GetRaster()), 120);
    EXPECT_GE(RIPGetHeight(thumb.GetRaster()), 1);
}

TEST(CNavigatorThumbImg, NarrowPageHasNoShadow) {
    NavigatorView view;
    view.pages = {{0, 0, 10000, 80000}};  // about 10 pixels wide
    CNavigatorThumbImg thumb(&view, 100);
    thumb.DrawStep(3, false, false, 0);
    // Canvas is grey 200 and paper is white, so grey 127 anywhere in the raster would have to be
    // shadow.
    for (int y = 0; y < RIPGetHeight(thumb.GetRaster()); ++y)
        for (int x = 0; x < RIPGetWidth(thumb.GetRaster()); ++x)
            ASSERT_NE(RIPGetPixel(thumb.GetRaster(), x, y), RGB(127, 127, 127)) << x << "," << y;
}

TEST(CNavigatorThumbImg, InterruptedDrawingContinuesAtTheNextNode) {
    NavigatorView view;
    // Neighbouring boxes overlap and each has its own grey: the first spans x from 0 to 15000 and
    // the second starts at 6000. A node skipped or drawn out of order after a pause therefore
    // changes the final pixels.
    for (int i = 0; i < 10; ++i) view.Add(i * 6000, i * 4000, 15000, 12000, 0x101010u * (i + 1));
    CNavigatorThumbImg whole(&view, 100);
    ASSERT_TRUE(whole.DrawStep(4, true, false, 0));

    CNavigatorThumbImg thumb(&view, 100);
    thumb.SetNodesPerSlice(3);
    // The test keeps these pointers until its end, because the thumbnail drops listeners that have
    // expired.
    auto starts = std::make_shared<ViewImage::ThumbListener>();
    auto completes = std::make_shared<ViewImage::ThumbListener>();
    int startCount = 0, completeCount = 0;
    *starts = [&](const QvoString&) { ++startCount; };
    *completes = [&](const QvoString&) { ++completeCount; };
    thumb.AddStartListener(starts);
    thumb.AddCompleteListener(completes);

    EXPECT_FALSE(thumb.DrawStep(4, true, false, 0));
    const WNodeHandle resume = thumb.GetResumeNode();
    ASSERT_TRUE(resume);
    EXPECT_NE(resume, view.page);
    EXPECT_FALSE(thumb.DrawStep(4, true, false, 0));
    // The second slice has to move on from where the first one stopped, not repeat it.
    EXPECT_NE(thumb.GetResumeNode(), resume);
    EXPECT_EQ(startCount, 2);
    // Starts at the two calls already made. The limit turns a drawing that makes no progress into
    // a failure instead of an endless loop.
    int steps = 2;
    while (!thumb.DrawStep(4, true, false, 0)) ASSERT_LT(++steps, 10);
    EXPECT_EQ(completeCount, 1);
    EXPECT_EQ(Pixels(thumb.GetRaster()), Pixels(whole.GetRaster()));
    EXPECT_TRUE(thumb.DrawStep(4, true, false, 0));  // complete: nothing more
    EXPECT_EQ(completeCount, 1);
}

TEST(CNavigatorThumbImg, ExpiredListenersAreDropped) {
    NavigatorView view;
    CNavigatorThumbImg thumb(&view, 50);
    int calls = 0;
    {
        // The only reference the test holds ends with the block, so the listener can be called
        // later only if the thumbnail kept it alive.
        auto gone = std::make_shared<ViewImage::ThumbListener>([&](const QvoString&) { ++calls; });
        thumb.AddStartListener(gone);
    }
    thumb.Invalidate();
    EXPECT_EQ(calls, 0);
}

TEST(CNavigatorThumbImg, RendersAScaledCopy) {
    NavigatorView view;
    view.Add(30000, 20000, 20000, 20000, 0x3366cc);
    CNavigatorThumbImg thumb(&view, 100);
    ASSERT_TRUE(thumb.DrawStep(3, false, false, 0));
    RIPImage* scaled = nullptr;
    // The object's rectangle, four times the pixels it has in the thumbnail.
    ASSERT_TRUE(thumb.RenderScaled(&scaled, {30000, 20000, 50000, 40000}, {80, 80}));
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(RIPGetWidth(scaled), 80);
    EXPECT_EQ(RIPGetPixel(scaled, 40, 40), RGB(0x33, 0x66, 0xcc));
    // The image returned by a successful call belongs to the caller.
    RIPDestroyImage(scaled);

    // The pointer still holds the destroyed image's address here, so finding null afterwards shows
    // that a failed call resets it.
    EXPECT_FALSE(thumb.RenderScaled(&scaled, {-900000, -900000, -800000, -800000}, {10, 10}));
    EXPECT_EQ(scaled, nullptr);
}

TEST(CNavigatorThumbImg, InvalidatedRectangleIsRedrawn) {
    NavigatorView view;
    CNavigatorThumbImg thumb(&view, 100);
    ASSERT_TRUE(thumb.DrawStep(3, false, false, 0));
    view.Add(30000, 20000, 20000, 20000, 0x3366cc);
    const RECT device{30, 20, 50, 40};
    thumb.Invalidate(&device);
    EXPECT_FALSE(thumb.IsComplete());
    EXPECT_TRUE(thumb.DrawStep(3, false, false, 0));
    EXPECT_EQ(PixelAt(thumb, 40000, 30000), RGB(0x33, 0x66, 0xcc));
    EXPECT_EQ(PixelAt(thumb, 5000, 50000), RGB(255, 255, 255));  // outside: kept
}

TEST(CNavigatorThumbImg, KeepViewInAreaBringsTheViewBack) {
    NavigatorView view;
    CNavigatorThumbImg thumb(&view, 100);
    thumb.DrawStep(3, false, false, 0);
    thumb.KeepViewInArea();
    EXPECT_EQ(view.zooms, 0);  // already over the area
    // The visible rectangle now lies wholly to the right of the area. The zoom has to bring its
    // left edge back before the area's right edge while keeping its width of 10000 and its top.
    view.visible = {200000, 0, 210000, 10000};
    thumb.KeepViewInArea();
    ASSERT_EQ(view.zooms, 1);
    EXPECT_LT(view.zoomedTo.left, thumb.GetArea().right);
    EXPECT_EQ(view.zoomedTo.right - view.zoomedTo.left, 10000);
    EXPECT_EQ(view.zoomedTo.top, 0);
}

}  // namespace
