#include "snapping/ProjectedAxes/CubePreview.h"

#include <gtest/gtest.h>

#include "Raster/RIPImage.h"
#include "Win32/Gdi.h"

namespace {

// A context to draw for; the renderers draw on rasters of their own.
HDC MemoryDC() {
    static HDC dc = CreateCompatibleDC(nullptr);
    return dc;
}

constexpr COLORREF kXY = 0xFBAB00, kZY = 0x1B9D00, kXZ = 0x0000FF;

// The default axes drawn into a raster of the size, the face `active` highlighted.
struct Drawn {
    Drawn(int width, int height, int active) : renderer(MemoryDC(), RECT{0, 0, width, height}) {
        geometry = BuildCubeGeometry(ProjectedAxesValues{}, active);
        renderer.Fit(geometry);
        renderer.Clear(RGB(232, 232, 232));
        for (const CubeFace& face : geometry.faces) renderer.DrawFace(face, kFillAllFaces);
    }
    // The pixel at the mapped cube point.
    COLORREF At(CubePoint p) const {
        const CubePoint m = renderer.Map(p);
        // The raster's rows count from the bottom.
        return RIPGetPixel(renderer.GetImage(), int(renderer.Port().PixelX(m.x)),
                           renderer.Port().Height() - 1 - int(renderer.Port().PixelY(m.y)));
    }
    CubeGeometry geometry;
    CubePreviewRenderer renderer;
};

}  // namespace

TEST(CubePreview, DefaultAxesGiveTheTopAndTwoFrontFacesOverHatchedCopies) {
    const CubeGeometry g = BuildCubeGeometry(ProjectedAxesValues{}, -1);
    EXPECT_NEAR(g.xAxis.x, -0.8660, 1e-4);  // 150 degrees: up and left
    EXPECT_NEAR(g.xAxis.y, 0.5, 1e-9);
    EXPECT_NEAR(g.yAxis.x, 0, 1e-9);
    EXPECT_NEAR(g.zAxis.x, 0.8660, 1e-4);  // 30 degrees: up and right
    ASSERT_EQ(g.faces.size(), 6u);
    const int ids[6] = {2, 0, 1, 2, 0, 1};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(g.faces[i].id, ids[i]);
        EXPECT_EQ(g.faces[i].hidden, i < 3) << i;
    }
    // The visible X–Z face is the top (offset by Y); the others meet at the origin.
    EXPECT_NEAR(g.faces[3].corners[3].y, 1, 1e-9);
    EXPECT_NEAR(g.faces[4].corners[3].x, 0, 1e-9);
    EXPECT_NEAR(g.faces[5].corners[0].x, 0, 1e-9);
}

TEST(CubePreview, EachFaceShowsItsColourAndOnlyTheActiveOneIsOutlinedWhite) {
    Drawn drawn(200, 200, 0);
    const CubeGeometry& g = drawn.geometry;
    auto centre = [&](int record) {
        CubePoint c{};
        for (const CubePoint& p : g.faces[record].corners) c = {c.x + p.x / 4, c.y + p.y / 4};
        return c;
    };
    EXPECT_EQ(drawn.At(centre(3)), kXZ);
    EXPECT_EQ(drawn.At(centre(4)), kXY);
    EXPECT_EQ(drawn.At(centre(5)), kZY);
    EXPECT_EQ(drawn.At(g.faces[4].corners[0]), RGB(255, 255, 255)) << "the highlighted face's corner";
    EXPECT_NE(drawn.At(g.faces[5].corners[3]), RGB(255, 255, 255)) << "another face's outer corner";
}

TEST(CubePreview, HiddenFacesAreHatchedInTheirColour) {
    // Nothing visible fills the X–Y face's hidden copy away from the front faces.
    ProjectedAxesValues values;
    Drawn drawn(300, 300, -1);
    const CubeFace& hidden = drawn.geometry.faces[1];  // the X–Y face's far copy
    ASSERT_TRUE(hidden.hidden);
    RIPImage* image = drawn.renderer.GetImage();
    // Draw it alone on a clean raster and count its colour.
    drawn.renderer.Clear(RGB(232, 232, 232));
    drawn.renderer.DrawFace(hidden, kFillAllFaces);
    int hatched = 0, total = RIPGetWidth(image) * RIPGetHeight(image);
    for (int i = 0; i < total; ++i) hatched += RIPGetPixel(image, i % RIPGetWidth(image), i / RIPGetWidth(image)) == kXY;
    EXPECT_GT(hatched, 100);
    EXPECT_LT(hatched, total / 4) << "lines, not a solid fill";
    drawn.renderer.Clear(RGB(232, 232, 232));
    drawn.renderer.DrawFace(hidden, kFillAllFaces & ~kFillXYHidden);
    hatched = 0;
    for (int i = 0; i < total; ++i) hatched += RIPGetPixel(image, i % RIPGetWidth(image), i / RIPGetWidth(image)) == kXY;
    EXPECT_EQ(hatched, 0) << "unfilled: a thin outline in the ink colour";
}

TEST(CubePreview, ThePreviewDrawsIntoTheDeviceContextAndAnswersWhichFaceWasHit) {
    ProjectedAxesCubeImageList list([] { return ProjectedAxesValues{}; });
    EXPECT_EQ(HitTestCubePreview(list, L"k", 0.5, 0.5), -1) << "nothing drawn yet";
    auto image = list.GetImage(L"k");
    ASSERT_TRUE(image);
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP section = CreateCompatibleBitmap(dc, 200, 200);
    HGDIOBJ old = SelectObject(dc, section);
    image->Draw(dc, RECT{0, 0, 200, 200});
    auto* preview = dynamic_cast<ProjectedAxesPreview*>(image.get());
    ASSERT_NE(preview, nullptr);
    const struct {
        int record;
        COLORREF colour;
    } faces[] = {{3, kXZ}, {4, kXY}, {5, kZY}};
    for (const auto& f : faces) {
        CubePreviewRenderer renderer(nullptr, RECT{0, 0, 200, 200});
        renderer.Fit(preview->GetGeometry());
        // Between the face's centre and its first corner: clear of the axes.
        const auto& corners = preview->GetGeometry().faces[f.record].corners;
        CubePoint c{corners[0].x / 2, corners[0].y / 2};
        for (const CubePoint& p : corners) c = {c.x + p.x / 8, c.y + p.y / 8};
        const CubePoint m = renderer.Map(c);
        const double fx = renderer.Port().PixelX(m.x) / 200, fy = renderer.Port().PixelY(m.y) / 200;
        EXPECT_EQ(GetPixel(dc, int(fx * 200), int(fy * 200)), f.colour);
        EXPECT_EQ(HitTestCubePreview(list, L"k", fx, fy), preview->GetGeometry().faces[f.record].id);
    }
    EXPECT_EQ(HitTestCubePreview(list, L"k", 0.01, 0.99), -1) << "outside every face";
    SelectObject(dc, old);
    DeleteObject(section);
    DeleteDC(dc);
}

TEST(CubePreview, LabelsAreSmallerUpTo600PixelsWide) {
    EXPECT_EQ(CubePreviewRenderer(nullptr, RECT{0, 0, 600, 10}).LabelHeight(), 141111);
    EXPECT_EQ(CubePreviewRenderer(nullptr, RECT{0, 0, 601, 10}).LabelHeight(), 211667);
}
