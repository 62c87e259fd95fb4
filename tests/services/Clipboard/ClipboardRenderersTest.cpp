/*
 * Checks the device-independent bitmaps that the clipboard renderers build, from the header rule
 * up to whole rendered blocks, and the choice of a versioned image stream. BuildDibHeader fixes
 * bit depth and colour table by image type, and DibHeaderBytes turns the result into bytes. The
 * rendering tests read header fields and pixels straight from the finished block at their fixed
 * offsets, after a 40-byte header and any colour table.
 */
#include <gtest/gtest.h>

#include <limits>

#include "DocEngine/DrawGeometry.h"
#include "DocEngine/DrawModel.h"
#include "Raster/BitmapModes.h"
#include "services/Clipboard/ClipboardRenderers.h"

namespace {

using Colour = std::array<std::uint8_t, 4>;

TEST(DibHeaderRule, GivesDepthAndColoursByImageType) {
    // Palette entries are 0xRRGGBB, while the colour table holds blue, green, red and zero:
    // 0x112233 becomes {0x33, 0x22, 0x11, 0}.
    const std::vector<std::uint32_t> two = {0x112233, 0x445566};
    DibImageInfo paletted{10, 1, 3, 2, two, 2000000, 3000000};
    DibImageInfo withoutPalette{8, 8, 3, 2, std::nullopt};
    DibImageInfo greyWithPalette{5, 8, 3, 2, two};
    struct Case {
        const char* name;
        int type;
        const DibImageInfo* image;
        bool made;
        int bits;
        size_t colours;
        Colour first, second;
    };
    // The paletted types 8 and 10 get no header when the palette or the whole image is absent.
    // Grey keeps 256 entries even when the image's palette gives only two.
    const Case cases[] = {
        {"rgb", 1, nullptr, true, 24, 0, {}, {}},
        {"grey ramp", 5, nullptr, true, 8, 256, {0, 0, 0, 0}, {1, 1, 1, 0}},
        {"grey 99", 99, nullptr, true, 8, 256, {0, 0, 0, 0}, {1, 1, 1, 0}},
        {"grey from palette", 5, &greyWithPalette, true, 8, 256, {0x33, 0x22, 0x11, 0}, {0x66, 0x55, 0x44, 0}},
        {"black then white", 6, nullptr, true, 1, 2, {0, 0, 0, 0}, {255, 255, 255, 0}},
        {"paletted", 10, &paletted, true, 1, 2, {0x33, 0x22, 0x11, 0}, {0x66, 0x55, 0x44, 0}},
        {"paletted without palette", 8, &withoutPalette, false, 0, 0, {}, {}},
        {"paletted without image", 10, nullptr, false, 0, 0, {}, {}},
        {"sixteen colours", 9, nullptr, true, 4, 16, {0, 0, 0, 0}, {0, 0, 128, 0}},
        {"unsupported", 3, nullptr, false, 0, 0, {}, {}},
    };
    for (const Case& c : cases) {
        const std::optional<DibHeader> header = BuildDibHeader(c.type, c.image);
        ASSERT_EQ(header.has_value(), c.made) << c.name;
        if (!header) continue;
        EXPECT_EQ(header->bitCount, c.bits) << c.name;
        ASSERT_EQ(header->colours.size(), c.colours) << c.name;
        // The rgb case has no colour table, so there is nothing to index.
        if (c.colours < 2) continue;
        EXPECT_EQ(header->colours[0], c.first) << c.name;
        EXPECT_EQ(header->colours[1], c.second) << c.name;
    }
    // The sixteen colours: full strength in the second half, blue slowest.
    const std::optional<DibHeader> sixteen = BuildDibHeader(9, nullptr);
    // Index 12 is 8 + 4: the 8 picks full strength and the 4 is blue. Index 1 in the table above
    // is red at 128.
    EXPECT_EQ(sixteen->colours[12], (Colour{255, 0, 0, 0}));
    EXPECT_EQ(sixteen->colours[15], (Colour{255, 255, 255, 0}));
    // Image size and resolution from the image.
    const std::optional<DibHeader> sized = BuildDibHeader(10, &paletted);
    EXPECT_EQ(sized->imageSize, 4u * 2);  // one-bit rows of 3 pixels padded to 4 bytes
    EXPECT_EQ(sized->pixelsPerMetreX, 2000);
    EXPECT_EQ(DibHeaderBytes(*sized).size(), 40u + 2 * 4);
}

BitmapContent Image(int w, int h, int mode, std::uint32_t pixel) {
    BitmapContent image;
    image.pixelWidth = w, image.pixelHeight = h, image.colorMode = mode;
    image.pixels = std::vector<std::uint32_t>(size_t(w) * size_t(h), pixel);
    return image;
}

// Reads four bytes, lowest first, as the header fields are stored; the caller must keep at + 3
// inside the block.
std::uint32_t U32At(const QvoClip::Bytes& b, size_t at) {
    return std::uint32_t(b[at] | b[at + 1] << 8 | b[at + 2] << 16 | b[at + 3] << 24);
}

TEST(BitmapObjectDib, ResolutionFromTheAreaDoesNotOverflow) {
    const std::optional<QvoClip::Bytes> dib = RenderBitmapObjectDib(Image(1000, 2, BitmapModes::kRgb, 0xFF0000FF), 1, 0);
    ASSERT_TRUE(dib);
    // 1000 pixels over one unit of 0.1 micrometre make 10,000,000,000 pixels per metre, too many
    // for a signed 32-bit field, so the value stops at the maximum. 2 pixels over one unit give
    // 20,000,000, which fits.
    EXPECT_EQ(std::int32_t(U32At(*dib, 24)), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(U32At(*dib, 28), 20000000u);  // an area of 0 counts as 1
    // 24 bits, rows bottom first in blue, green, red.
    EXPECT_EQ(dib->size(), 40u + 3000 * 2);
    EXPECT_EQ((*dib)[40 + 2], 0xFF);
}

TEST(BitmapObjectDib, MonochromeIsAlwaysBlackThenWhite) {
    const std::optional<QvoClip::Bytes> dib = RenderMonochromeBitmapDib(Image(9, 1, BitmapModes::kRgb, 0xFFFFFFFF));
    ASSERT_TRUE(dib);
    // The two colour entries stand at 40 and 44, so the pixels start at 48. The ninth pixel takes
    // the top bit of the second byte, 0x80.
    EXPECT_EQ(U32At(*dib, 40), 0u);
    EXPECT_EQ(U32At(*dib, 44), 0x00FFFFFFu);
    EXPECT_EQ((*dib)[48], 0xFF);  // nine white pixels: all bits of the first byte set
    EXPECT_EQ((*dib)[49], 0x80);
}

TEST(DrawingDib, HugeExtentsGiveABoundedRaster) {
    CDrawModel model;
    // These extents are 2^32 - 1 units wide and high, more than a signed 32-bit difference can
    // hold.
    const OleItemRect all{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max(),
                          std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()};
    const std::optional<QvoClip::Bytes> dib = RenderDrawingDib(model, model.GetActivePage(), false, all);
    ASSERT_TRUE(dib);
    EXPECT_LE(std::int32_t(U32At(*dib, 4)), 16384);
    EXPECT_GE(std::int32_t(U32At(*dib, 4)), 1);
    EXPECT_EQ(DibPixelsFor(254000), 72);  // (254000 + 1) * 72 / 254000, rounded
    // The formula gives almost 0 here, but the result is kept to at least one pixel.
    EXPECT_EQ(DibPixelsFor(0), 1);
}

TEST(VersionedImageStream, TheNewestVersionIsTaken) {
    CompoundStorage::Storage storage;
    storage.streams["BRM9.0ImageStream"] = "old";
    storage.streams["BRM13.0ImageStream"] = "new";
    EXPECT_EQ(OpenVersionedImageStream(&storage), std::optional<std::string>("BRM13.0ImageStream"));
    // Neither the order of adding nor the order as text decides: as text, BRM9.0 would sort after
    // BRM13.0.
    storage.streams["BRM12.5ImageStream"] = "mid";
    EXPECT_EQ(OpenVersionedImageStream(&storage), std::optional<std::string>("BRM13.0ImageStream"));
    EXPECT_FALSE(OpenVersionedImageStream(nullptr));
    EXPECT_FALSE(OpenVersionedImageStream(&(storage = {})));
}

}  // namespace
