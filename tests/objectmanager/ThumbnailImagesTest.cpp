/*
 * Checks the images of object manager rows: which rows get an icon, a picture or nothing, how a
 * picture is scaled, how long it is cached and how it is painted. The fixture builds one page with
 * objects of known colours, and images are fetched through the manager by the row of a node.
 * Pictures are judged by counting or sampling pixels of their cairo surface, with wide margins so
 * that antialiased edges don't matter. Making an image must leave the document, its modified flag
 * and its undo history as they were.
 */
#include <gtest/gtest.h>

#include "DocEngine/DocFileIO.h"
#include "DocEngine/TransactionMgr.h"
#include "OMTestDocument.h"

using namespace OMTest;
using namespace ObjectManager;

namespace {

// Page 1: "Layer 1" with a red "Box", a white "Paper", a group holding a
// hidden "Ghost", and a text.
struct Fixture {
    Fixture() {
        layer = d.Layer(1, L"Layer 1");
        box = d.Object(layer, L"Box");
        paper = d.Object(layer, L"Paper");
        group = d.Group(layer, L"Group");
        ghost = d.Object(group, L"Ghost");
        text = d.Object(layer, L"Text", OBJ_ARTISTIC_TEXT);
        // The width makes Box twice as wide as high, which the size and centring tests below rely
        // on.
        d.model->ModifyData(box, [](NodeData& n) { n.fill = Fill::Uniform(0xFF0000), n.geometry.w = 2000; });
        d.model->ModifyData(paper, [](NodeData& n) { n.fill = Fill::Uniform(0xFFFFFF); });
        d.model->ModifyData(ghost, [](NodeData& n) { n.fill = Fill::Uniform(0x0000FF), n.flags |= NODE_HIDDEN; });
        d.Done();
        // The "All" view lists pages too, so the test of a page's image finds a row for it.
        d.Manager().Rebuild(L"All");
    }
    ThumbnailPtr Image(const WNodeHandle& node) { return d.Manager().GetRowImage(RowOf(d.Manager(), node)); }
    Document d;
    WNodeHandle layer, box, paper, group, ghost, text;
};

// How many pixels are mostly opaque and dark, or opaque at all.
struct Pixels {
    int opaque = 0, dark = 0;
};
// Reads each pixel as one 32-bit value with alpha in the top byte, then red, green and blue. Alpha
// below 200 is skipped, so soft edges count neither as opaque nor as dark. Rows are stepped by the
// stride, as cairo may pad them beyond four bytes a pixel.
Pixels Count(cairo_surface_t* surface) {
    Pixels pixels;
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    for (int y = 0; y < cairo_image_surface_get_height(surface); ++y)
        for (int x = 0; x < cairo_image_surface_get_width(surface); ++x) {
            const std::uint32_t p = *reinterpret_cast<const std::uint32_t*>(data + y * stride + 4 * x);
            if ((p >> 24) < 200) continue;
            ++pixels.opaque;
            if (((p >> 16) & 0xFF) < 60 && ((p >> 8) & 0xFF) < 60 && (p & 0xFF) < 60) ++pixels.dark;
        }
    return pixels;
}

TEST(ObjectManagerThumbnails, IconsByKindAndNoneForPages) {
    Fixture f;
    EXPECT_EQ(f.Image(f.d.Page(1)), nullptr);
    ASSERT_NE(f.Image(f.layer), nullptr);
    EXPECT_EQ(f.Image(f.layer)->icon, L"guid://0aff81b4-758e-4ebf-ad5a-bc3c118c2817");
    ASSERT_NE(f.Image(f.text), nullptr);
    EXPECT_EQ(f.Image(f.text)->icon, L"guid://4193b0a0-5b57-4486-b331-950bf196a4d5");
}

TEST(ObjectManagerThumbnails, PictureFitsIntoItsSquareKeepingTheAspect) {
    Fixture f;
    const ThumbnailPtr image = f.Image(f.box);
    ASSERT_TRUE(image && image->raster);
    EXPECT_TRUE(image->icon.IsEmpty());
    EXPECT_EQ(cairo_image_surface_get_width(image->raster.get()), 128);
    EXPECT_EQ(cairo_image_surface_get_height(image->raster.get()), 64);
    // More than half of the 8192 pixels must be opaque, so a mere outline would not pass.
    EXPECT_GT(Count(image->raster.get()).opaque, 128 * 64 / 2);
}

TEST(ObjectManagerThumbnails, HiddenPartsAndContrastOutlineLeaveTheDocumentAlone) {
    Fixture f;
    // Building the fixture has modified the document; clearing the flag first lets the check below
    // see only what drawing the images does.
    f.d.doc.SetModifiedFlag(false);
    const std::string before = DocumentToCanonicalXml(&f.d.doc);
    // The hidden object shows in its group's picture.
    const ThumbnailPtr group = f.Image(f.group);
    ASSERT_TRUE(group && group->raster);
    EXPECT_GT(Count(group->raster.get()).opaque, 1000);
    // White on the white docker gets a dark outline.
    const ThumbnailPtr paper = f.Image(f.paper);
    ASSERT_TRUE(paper && paper->raster);
    EXPECT_GT(Count(paper->raster.get()).dark, 100);
    EXPECT_EQ(DocumentToCanonicalXml(&f.d.doc), before);
    EXPECT_FALSE(f.d.doc.IsModified());
    EXPECT_FALSE(f.d.doc.GetTransactionMgr()->CanUndo());
    EXPECT_TRUE(f.d.model->GetData(f.ghost)->flags & NODE_HIDDEN);
}

TEST(ObjectManagerThumbnails, CachedUntilAChangeTouchesTheObjectOrWhatItHolds) {
    Fixture f;
    QZObjectManager& manager = f.d.Manager();
    // Holding both pointers matters: while the old group image is alive, a new one can't take its
    // address, so the comparison below does prove a redraw.
    const ThumbnailPtr box = f.Image(f.box), group = f.Image(f.group);
    EXPECT_EQ(f.Image(f.box), box);
    // A change of the group's member redraws the group, not the box.
    manager.OnDocumentChange({f.ghost}, 267);
    // Equal pointers mean the cached image was handed out again, not an identical one drawn anew.
    EXPECT_EQ(f.Image(f.box), box);
    EXPECT_NE(f.Image(f.group), group);
    EXPECT_TRUE(group->raster);  // a removed image lives on for its holder
    // A change without nodes drops every image.
    manager.OnDocumentChange({}, 267);
    EXPECT_EQ(manager.GetImageList().GetCount(), 0u);
}

}  // namespace

namespace {

// A red picture twice as wide as high drawn into a square: centred, its
// aspect kept; disabled, in greys.
TEST(ObjectManagerThumbnails, DrawnFittedCentredAndGreyWhenDisabled) {
    Fixture f;
    const ThumbnailPtr box = f.Image(f.box);
    ASSERT_TRUE(box && box->raster);
    for (bool disabled : {false, true}) {
        cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 40);
        cairo_t* cr = cairo_create(target);
        DrawThumbnail(cr, *box, 0, 0, 40, 40, disabled);
        cairo_destroy(cr);
        // Cairo may hold back drawing, so the surface is flushed before its memory is read
        // directly.
        cairo_surface_flush(target);
        const int stride = cairo_image_surface_get_stride(target);
        auto at = [&](int x, int y) {
            return *reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(target) + y * stride + 4 * x);
        };
        // Twice as wide as high, the picture fills the 40 pixel width and is 20 high, so it covers
        // about y 10 to 30. The point at y 2 stays transparent as the new surface was, and y 20
        // lies inside.
        EXPECT_EQ(at(20, 2) >> 24, 0u) << "above the picture";
        const std::uint32_t middle = at(20, 20);
        EXPECT_EQ(middle >> 24, 0xFFu);
        const int red = (middle >> 16) & 0xFF, green = (middle >> 8) & 0xFF;
        // Grey has nearly equal channels, so red and green may differ by 8 at most; in colour, red
        // must lead by more than 100.
        if (disabled)
            EXPECT_NEAR(red, green, 8);
        else
            EXPECT_GT(red, green + 100);
        cairo_surface_destroy(target);
    }
}

}  // namespace
