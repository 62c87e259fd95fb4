/*
 * Checks the status text for a bitmap's resolution, which is its pixel count divided by its drawn
 * size in inches, with the default of 72 dpi when there are no pixels or no size.
 */
#include "AppFunctionalCore/StatusBar/BitmapStatusText.h"

#include <gtest/gtest.h>

#include "CommonUtil/Units.h"
#include "platform/DocEngine/UnitLiterals.h"

namespace {

using namespace unit_literals;

NodeData Bitmap(int pixelWidth, int pixelHeight, double width, double height) {
    NodeData data;
    data.objectType = OBJ_BITMAP_IMAGE;
    data.geometry.w = width, data.geometry.h = height;
    BitmapContent& content = data.geometry.bitmap.edit();
    content.pixelWidth = pixelWidth, content.pixelHeight = pixelHeight;
    return data;
}

TEST(BitmapStatusText, TheResolutionOfThePixelsAtTheirDrawnSize) {
    EXPECT_EQ(DpiFromResolution(kDefaultBitmapResolution), 72);
    const struct {
        NodeData bitmap;
        const char* text;
    } cases[] = {
        {Bitmap(300, 600, 1_in, 2_in), "300 x 300 dpi"},
        {Bitmap(300, 300, 2_in, 0.5_in), "150 x 600 dpi"},
        {Bitmap(0, 0, 1_in, 1_in), "72 x 72 dpi"},  // no pixels: the default
        {Bitmap(100, 100, 0, 0), "72 x 72 dpi"},    // no size
    };
    for (const auto& c : cases) EXPECT_EQ(FormatBitmapResolutionText(c.bitmap, false).ToUtf8(), c.text);
    // The matrix counts as part of the drawn size: 300 pixels over 2 inches give 150 dpi, and 300
    // over half an inch give 600.
    NodeData scaled = Bitmap(300, 300, 1_in, 1_in);
    scaled.matrix = MATRIX::Scaling(2, 0.5);
    EXPECT_EQ(FormatBitmapResolutionText(scaled, false).ToUtf8(), "150 x 600 dpi");
    // The second argument asks for the pixel counts instead, which scaling leaves unchanged.
    EXPECT_EQ(FormatBitmapResolutionText(scaled, true).ToUtf8(), "300 x 300 pixels");
}

}  // namespace
