/*
 * Checks how the desktop and page background are painted, both into a view's own raster and
 * directly onto a device context. The painter takes colours, page layout and raster from a fake
 * view whose fields each test sets, and the results are read back as pixels. Losing the raster
 * must make a fill fail without being noted as done.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/ViewImage/ViewBackgroundPainter.h"
#include "Skia/SkCanvas.h"
#include "Math/Units.h"

namespace {

using namespace ViewImage;

constexpr int kW = 40, kH = 30;

// Owns a 40 by 30 raster that starts white, with the page over x 5 to 25 and y 5 to 20.
class FakeView : public IViewBackgroundSource {
public:
    FakeView() : raster(RIPCreateImageEx(1, kW, kH, kScreenDpi, kScreenDpi, 1, RGB(255, 255, 255))) {
        layout.currentPage = {5, 5, 25, 20};
    }
    ~FakeView() override { RIPDestroyImage(raster); }
    COLORREF DesktopColour() const override { return desktop; }
    PaperColourModel PaperModel() const override { return PaperColourModel::Cmyk; }
    bool BlackShadowPreferred() const override { return blackShadow; }
    ProofConverter ActiveProofConverter() const override { return proof; }
    PageBackgroundLayout PageLayout() const override { return layout; }
    RIPImage* RasterOfImageType1() override { return conversionFails ? nullptr : raster; }
    void NoteDesktopFilled() override { ++desktopFilled; }

    // Takes y from the top, while raster rows count from the bottom: y = 0 reads row 29.
    COLORREF At(int x, int y) const { return RIPGetPixel(raster, x, kH - 1 - y); }

    COLORREF desktop = RGB(0, 0, 0);
    bool blackShadow = false;
    bool conversionFails = false;
    ProofConverter proof;
    PageBackgroundLayout layout;
    RIPImage* raster;
    int desktopFilled = 0;
};

TEST(ViewBackgroundPainterTest, AFullDesktopFillMarksTheRecordAndNeedsARaster) {
    FakeView view;
    ViewBackgroundPainter painter(view);
    ASSERT_TRUE(painter.FillImageWithDesktop());
    EXPECT_EQ(view.desktopFilled, 1);
    EXPECT_EQ(view.At(kW - 1, kH - 1), RGB(0, 0, 0));

    // With no raster both fills must report failure, and the count has to stay at the one fill
    // that succeeded.
    view.conversionFails = true;
    EXPECT_FALSE(painter.FillImageWithDesktop());
    EXPECT_FALSE(painter.FillImageRectWithDesktop(RECT{0, 0, 5, 5}));
    EXPECT_EQ(view.desktopFilled, 1);
}

TEST(ViewBackgroundPainterTest, ProofingChangesTheColoursDrawn) {
    FakeView view;
    view.proof = [](COLORREF c) { return c | RGB(0, 0, 255); };
    ViewBackgroundPainter painter(view);
    painter.FillImageWithDesktop();
    EXPECT_EQ(view.At(0, 0), RGB(0, 0, 255));
}

TEST(ViewBackgroundPainterTest, PagesAreDrawnOnlyInsideTheGivenRectangleAndTheClipIsKept) {
    FakeView view;
    ViewBackgroundPainter painter(view);
    // Set after the painter was built, yet expected in the pixels below, so the painter has to ask
    // the view for its colours when it draws.
    view.desktop = RGB(50, 50, 50);
    painter.FillImageWithDesktop();
    // The page reaches x = 25 but this rectangle ends at 15, so the point at x = 20 is on the page
    // and still must keep the desktop colour.
    painter.DrawPageBackgroundIntoImage(view.raster, RECT{0, 0, 15, 30});
    EXPECT_EQ(view.At(10, 10), RGB(255, 255, 255));  // paper inside the rectangle
    EXPECT_EQ(view.At(20, 10), RGB(50, 50, 50));     // outside it: untouched
    RIPRect clip;
    EXPECT_FALSE(RIPGetClipRect(view.raster, &clip));

    // The first drawing had to leave no clip behind. This one starts with a clip narrower than its
    // rectangle and must put it back unchanged.
    RIPSetClipRect(view.raster, {0, 0, 5, 5});
    painter.DrawPageBackgroundIntoImage(view.raster, RECT{0, 0, 40, 30});
    ASSERT_TRUE(RIPGetClipRect(view.raster, &clip));
    EXPECT_EQ(clip, (RIPRect{0, 0, 5, 5}));
}

TEST(ViewBackgroundPainterTest, ABlackShadowPreferenceDrawsABlackShadowDirectly) {
    FakeView view;
    view.desktop = RGB(200, 200, 200);
    view.blackShadow = true;
    SkBitmap bitmap;
    bitmap.allocN32Pixels(kW, kH);
    SkCanvas canvas(bitmap);
    __CGIDC* dc = CgiCreateEmptyCGIDC();
    dc->SetSkCanvas(&canvas);
    ViewBackgroundPainter painter(view);
    ASSERT_TRUE(painter.DrawBackgroundDirect(dc));
    // Column 26 is just past the page's right edge at 25. A shadow derived from the desktop's 200
    // would be grey, so black shows that the preference was followed.
    EXPECT_EQ(bitmap.getColor(26, 15), SK_ColorBLACK);
    EXPECT_EQ(bitmap.getColor(0, 0), SkColorSetRGB(200, 200, 200));
    // The context refers to the canvas on the stack, so it is deleted while that canvas still
    // exists.
    CgiDeleteDC(dc);
}

}  // namespace
