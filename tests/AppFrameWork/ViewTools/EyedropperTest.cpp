/*
 * Draws a blue box in a real view and checks that the eyedropper source returns the colour the
 * window shows at a device point. A snapshot of the window's pixels serves as the reference, so
 * ShowBlueBox must run before a test reads the pixels or their size. Points outside the image and
 * a missing image must fail.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZView/WindowPixels.h"
#include "AppFrameWork/ViewTools/Eyedropper.h"
#include "../ViewFrame/FramedViewTest.h"
#include "DocEngine/DrawModel.h"

namespace {

class EyedropperTest : public FramedViewTest {
protected:
    // A blue box whose fill covers the device point (35, 35) at 25 %.
    void ShowBlueBox() {
        ASSERT_TRUE(view->GetZoom().SetScale(DocUnits::ScaleAtZoom(0.25)));
        CDrawModel* model = document->GetDrawModel();
        // Over the device square from (10, 10) to (60, 60).
        const DocumentPoint a = view->DeviceToDocument(10, 10), b = view->DeviceToDocument(60, 60);
        NodeData data;
        data.objectType = OBJ_RECTANGLE;
        // Device y runs down and document y up, so b, the lower corner on screen, gives the box's
        // y, and the height is a.y - b.y.
        data.geometry.x = a.x, data.geometry.y = b.y, data.geometry.w = b.x - a.x, data.geometry.h = a.y - b.y;
        data.fill = Fill::Uniform(0x3366CC);
        model->BeginChanges();
        model->CreateNode(model->GetActiveLayer(), data);
        model->EndChanges();
        pixels = SnapshotPixels(view->GetViewHandle());
        // Confirms that the box really reached the window before the sampler is judged by it.
        ASSERT_EQ(pixels.At(35, 35), 0x3366CCu);
    }
    WindowPixels pixels;
};

TEST_F(EyedropperTest, ThePointInsideTheImageGivesTheColourDrawnThere) {
    ShowBlueBox();
    COLORREF colour = 0;
    EXPECT_EQ(view->GetEyedropperSource().SampleColor(35, 35, 1, 1, &colour), S_OK);
    EXPECT_EQ(colour, RGB(0x33, 0x66, 0xCC));
    // Elsewhere too the sample is what the window shows (rows top-down).
    for (const POINT p : {POINT{35, pixels.height - 36}, POINT{pixels.width - 5, 35}, POINT{5, 5}}) {
        // The row height - 36 is row 35 counted from the bottom: a sampler that read the rows
        // upside down would return the box's blue there.
        ASSERT_EQ(view->GetEyedropperSource().SampleColor(p.x, p.y, 1, 1, &colour), S_OK);
        const std::uint32_t shown = pixels.At(p.x, p.y);
        // The snapshot holds red in the high byte, 0x3366CC, while a COLORREF holds it in the low
        // byte, so the channels are taken apart and rebuilt.
        EXPECT_EQ(colour, RGB(BYTE(shown >> 16), BYTE(shown >> 8), BYTE(shown))) << p.x << "," << p.y;
        EXPECT_NE(colour, RGB(0x33, 0x66, 0xCC));
    }
    // A square that lies wholly in the fill averages to the fill.
    EXPECT_EQ(view->GetEyedropperSource().SampleColor(35, 35, 5, 5, &colour), S_OK);
    EXPECT_EQ(colour, RGB(0x33, 0x66, 0xCC));
}

TEST_F(EyedropperTest, APointOutsideTheImageFailsAndLeavesTheColour) {
    ShowBlueBox();
    for (const POINT p : {POINT{-1, 10}, POINT{10, -1}, POINT{pixels.width + 5, 10}, POINT{10, 100000}}) {
        // 7 is an arbitrary marker that shows whether a failed call wrote to the output.
        COLORREF colour = 7;
        EXPECT_EQ(view->GetEyedropperSource().SampleColor(p.x, p.y, 1, 1, &colour), E_FAIL) << p.x << "," << p.y;
        EXPECT_EQ(colour, 7u);
    }
}

TEST(EyedropperColourGetter, WithoutAnImageNothingIsSampled) {
    COLORREF colour = 0;
    EXPECT_FALSE(WEyeDrpColorGetter(nullptr).GetColorAt(0, 0, 1, 1, &colour));
}

}  // namespace
