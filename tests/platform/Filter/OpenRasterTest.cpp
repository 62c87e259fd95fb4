/*
 * Writes layered OpenRaster images, reads them back and compares the layer trees, then does the
 * same reading with a file from elsewhere and with a list of damaged ones. Sample supplies the
 * tree, ExpectSame compares it recursively, and FlattenOpenRaster is checked on single pixels
 * whose blend can be worked out by hand. The damaged files are built in memory with the native
 * container's zip writer, so each can be wrong in one chosen place.
 */
#include <gtest/gtest.h>

#include <string>

#include "DocEngine/NativeContainer.h"
#include "Filter/OpenRaster.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "platform/DocEngine/SampleDrawing.h"

namespace {

// Every pixel gets the same 0xRRGGBBAA colour, and the opacity is kept apart from it, to be
// applied when the layers are merged.
OpenRasterItem Layer(const wchar_t* name, int x, int y, int w, int h, std::uint32_t colour, double opacity = 1.0) {
    OpenRasterItem layer;
    layer.name = name;
    layer.x = x, layer.y = y;
    layer.opacity = opacity;
    layer.image = {w, h, std::vector<std::uint32_t>(size_t(w) * size_t(h), colour)};
    return layer;
}

// A canvas of 6 x 4 with a top layer, then a hidden stack of one layer,
// then a half-opaque bottom layer.
OpenRasterImage Sample() {
    // Children are listed from the top down, so the first one pushed covers those after it.
    OpenRasterImage image;
    image.width = 6, image.height = 4;
    OpenRasterItem stack;
    stack.isStack = true;
    stack.name = L"Inner «group»";
    stack.opacity = 0.25;
    stack.visible = false;
    stack.children.push_back(Layer(L"deep", 1, 1, 2, 2, 0x00ff00ffu));
    image.root.children.push_back(Layer(L"top", 4, 0, 2, 4, 0xff0000ffu));
    image.root.children.push_back(stack);
    image.root.children.push_back(Layer(L"bottom", 0, 0, 6, 4, 0x0000ffffu, 0.5));
    return image;
}

// Returns void, as the ASSERT macros require. A failed ASSERT leaves only the current call, and
// the one on the child count keeps the loop from indexing past the end of b.
void ExpectSame(const OpenRasterItem& a, const OpenRasterItem& b) {
    EXPECT_EQ(a.name, b.name);
    EXPECT_NEAR(a.opacity, b.opacity, 1e-4);
    EXPECT_EQ(a.visible, b.visible);
    ASSERT_EQ(a.isStack, b.isStack);
    EXPECT_EQ(a.x, b.x);
    EXPECT_EQ(a.y, b.y);
    EXPECT_EQ(a.image.width, b.image.width);
    EXPECT_EQ(a.image.pixels, b.image.pixels);
    ASSERT_EQ(a.children.size(), b.children.size());
    for (size_t i = 0; i < a.children.size(); ++i) ExpectSame(a.children[i], b.children[i]);
}

class OpenRaster : public ::testing::Test {
protected:
    // A folder of the test's own: runs at the same time never share a file.
    QvoString Path(const wchar_t* name) const { return SystemIO::Path::Combine(QvoString::FromUtf8(folder.path), name); }
    // Each test gets its own fixture object and so its own folder, in which Path places the file
    // names.
    SampleDrawing::TempFolder folder;
};

TEST_F(OpenRaster, LayersStacksAndTheirLookComeBackAsWritten) {
    const OpenRasterImage written = Sample();
    std::string error;
    ASSERT_TRUE(WriteOpenRasterFile(Path(L"layers.ora"), written, error)) << error;
    const std::string bytes = SampleDrawing::ReadBytes(Path(L"layers.ora"));
    EXPECT_TRUE(StartsAsOpenRaster(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()));
    OpenRasterImage read;
    ASSERT_TRUE(ReadOpenRasterFile(Path(L"layers.ora"), read, error)) << error;
    EXPECT_EQ(read.width, 6);
    EXPECT_EQ(read.height, 4);
    ExpectSame(read.root, written.root);

    // The merged image: the hidden stack left out, the top layer over the
    // half-opaque bottom one.
    const DecodedBitmap merged = FlattenOpenRaster(read);
    // Only the bottom layer covers this pixel: opaque blue at opacity 0.5 has alpha 127.5, which
    // rounds to 128, or 0x80.
    EXPECT_EQ(merged.pixels[0], 0x0000ff80u);
    // Column 5 of the first row lies in the top layer, which spans columns 4 and 5; its opaque red
    // hides the blue completely.
    EXPECT_EQ(merged.pixels[5], 0xff0000ffu);
    EXPECT_EQ(merged.pixels[size_t(1) * 6 + 1], 0x0000ff80u) << "the hidden stack shows nothing";
}

TEST_F(OpenRaster, AFileOfAnotherWriterIsRead) {
    OpenRasterImage image;
    std::string error;
    // QZ_SOURCE_DIR must be a string literal, since it is joined to the path at compile time. The
    // values expected below describe this particular file, so replacing it means changing them
    // too.
    ASSERT_TRUE(ReadOpenRasterFile(QvoString::FromUtf8(QZ_SOURCE_DIR "/fuzz/corpus/open_raster/two_layers.ora"), image, error)) << error;
    ASSERT_EQ(image.root.children.size(), 2u);
    const OpenRasterItem& group = image.root.children[0];
    ASSERT_TRUE(group.isStack);
    EXPECT_NEAR(group.opacity, 0.5, 1e-9);
    ASSERT_EQ(group.children.size(), 1u);
    EXPECT_EQ(group.children[0].x, 1);
    EXPECT_EQ(group.children[0].image.pixels.front(), 0xff0000ffu);
    EXPECT_FALSE(image.root.children[1].visible);
}

TEST_F(OpenRaster, ADamagedOrForeignFileIsRefusedWithAReason) {
    std::string error;
    ASSERT_TRUE(WriteOpenRasterFile(Path(L"layers.ora"), Sample(), error));
    const std::string good = SampleDrawing::ReadBytes(Path(L"layers.ora"));
    auto zip = [](std::vector<NativeContainer::Entry> entries) {
        std::vector<unsigned char> bytes;
        std::string why;
        EXPECT_TRUE(NativeContainer::WriteToBuffer(entries, bytes, why)) << why;
        return std::string(bytes.begin(), bytes.end());
    };
    // Put first in each archive below that uses it, so those files pass as OpenRaster and fail
    // only on what follows.
    const NativeContainer::Entry mime{"mimetype", "image/openraster", true};
    // Opens two more stacks than kOpenRasterMaxDepth inside the root stack and closes them all, so
    // the XML is well formed and the depth is the only thing wrong.
    const std::string deep = [] {
        std::string xml = "<image w='4' h='4'><stack>";
        for (int i = 0; i < kOpenRasterMaxDepth + 2; ++i) xml += "<stack>";
        for (int i = 0; i < kOpenRasterMaxDepth + 2; ++i) xml += "</stack>";
        return xml + "</stack></image>";
    }();
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"a PNG", std::string("\x89PNG\r\n\x1a\n", 8)},
        {"cut in the directory", good.substr(0, good.size() - 10)},
        {"cut half way", good.substr(0, good.size() / 2)},
        {"no stack", zip({mime})},
        {"damaged stack", zip({mime, {"stack.xml", "<image w='4'", false}})},
        {"no canvas size", zip({mime, {"stack.xml", "<image><stack/></image>", false}})},
        {"huge canvas", zip({mime, {"stack.xml", "<image w='99999999' h='4'><stack/></image>", false}})},
        {"missing layer image", zip({mime, {"stack.xml", "<image w='4' h='4'><stack><layer src='a.png'/></stack></image>", false}})},
        {"layer not a PNG", zip({mime, {"stack.xml", "<image w='4' h='4'><stack><layer src='a.png'/></stack></image>", false},
                                 {"a.png", "not an image", false}})},
        {"layer far away", zip({mime, {"stack.xml", "<image w='4' h='4'><stack><layer src='a' x='-999999999'/></stack></image>", false}})},
        {"nested too deep", zip({mime, {"stack.xml", deep, false}})},
    };
    // Each refusal must give a reason and leave no half-read layers in the result. The error is
    // cleared every time, so a message from the case before cannot satisfy the check.
    for (const auto& [name, bytes] : cases) {
        OpenRasterImage image;
        error.clear();
        EXPECT_FALSE(ReadOpenRaster(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), image, error))
            << name;
        EXPECT_FALSE(error.empty()) << name;
        EXPECT_TRUE(image.root.children.empty()) << name;
    }
    // Nothing is written for an empty canvas, and a failed write keeps the old file.
    OpenRasterImage empty;
    // A default image has no canvas size, so the write is refused; it aims at the file written at
    // the start, whose bytes must stay the same.
    EXPECT_FALSE(WriteOpenRasterFile(Path(L"layers.ora"), empty, error));
    EXPECT_EQ(SampleDrawing::ReadBytes(Path(L"layers.ora")), good);
}

}  // namespace
