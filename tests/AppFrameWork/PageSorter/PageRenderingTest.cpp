#include <gtest/gtest.h>

#include "AppFrameWork/PageSorter/PageSorterDocument.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageGeometry.h"
#include "DocEngine/PageOrder.h"
#include "Raster/RIPImage.h"
#include "platform/DocEngine/UnitLiterals.h"

using namespace unit_literals;

// A thumbnail is the page as the engine draws it: the object's fill and its
// outline where they lie, the paper around them, and no guidelines.
TEST(PageRendering, ThePageIsDrawnByTheEngine) {
    CDrawlibDoc document;
    ASSERT_TRUE(document.OnNewDocument());
    CDrawModel* model = document.GetDrawModel();
    ASSERT_TRUE(model->BeginChanges());
    // A band across the page's top, a guideline across its lower half.
    const ZoomRect page = ActivePageRect(*model);
    NodeData box;
    box.objectType = OBJ_RECTANGLE;
    box.geometry.x = page.left - 100_px, box.geometry.y = page.top - 100_px;
    box.geometry.w = page.Width() + 200_px, box.geometry.h = 100_px;
    box.fill = Fill::Uniform(0x0000FF);
    box.outline = Outline::Solid(1_px, 0x000000);
    model->CreateNode(model->GetActiveLayer(), box);
    NodeData guide;
    guide.objectType = OBJ_GUIDELINE;
    guide.geometry.y = page.Center().y - 100_px;
    model->CreateNode(model->GetFirstChild(model->GetMasterPage()), guide);
    model->EndChanges();

    std::unique_ptr<IPageSorterDocument> pages = MakeDocumentPages(&document);
    RIPImage* raster = pages->RenderPage(1, 100, 80);
    ASSERT_NE(raster, nullptr);
    SkBitmap& pixels = RIPGetBitmap(raster);
    // The box runs across the page's top; the paper is white below it.
    EXPECT_EQ(pixels.getColor(50, 2), SkColorSetRGB(0, 0, 255));
    EXPECT_EQ(pixels.getColor(50, 70), SkColorSetRGB(255, 255, 255));
    int blue = 0;
    for (int y = 20; y < 80; ++y) blue += pixels.getColor(50, y) == SkColorSetRGB(0, 0, 255);
    EXPECT_EQ(blue, 0) << "no guideline";
    RIPDestroyImage(raster);
    EXPECT_EQ(pages->RenderPage(9, 100, 80), nullptr);
    EXPECT_EQ(pages->RenderPage(1, 0, 80), nullptr);
}

// Each thumbnail has its page's own shape.
TEST(PageRendering, EachPageHasItsOwnAspect) {
    CDrawlibDoc document;
    ASSERT_TRUE(document.OnNewDocument());
    ASSERT_TRUE(InsertPages(&document, 1, false, 1));
    ASSERT_TRUE(LogPageSizeTransaction(&document, document.GetDrawModel()->GetPage(2), {8_in, 4_in, true}));
    std::unique_ptr<IPageSorterDocument> pages = MakeDocumentPages(&document);
    EXPECT_DOUBLE_EQ(pages->GetPageAspect(1), 8.5 / 11);
    EXPECT_DOUBLE_EQ(pages->GetPageAspect(2), 2.0);
}
