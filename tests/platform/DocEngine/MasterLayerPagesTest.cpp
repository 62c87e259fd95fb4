#include "DocEngine/MasterLayerPages.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "DocEngine/DrawModel.h"
#include "DocEngine/DrawRenderer.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/TransactionMgr.h"
#include "SampleDrawing.h"

namespace {

// Four pages; on the master page a layer for all pages, one for the even
// and one for the odd pages (each holding a rectangle, the odd one a
// group with a rectangle), and one rectangle on every page.
class MasterLayerWalk : public ::testing::Test {
protected:
    void SetUp() override {
        document.OnNewDocument();
        model = document.GetDrawModel();
        for (int i = 0; i < 3; ++i) PAGE_CreateNode(&document, WNodeHandle(), 0, false);
        TRANSACTION* t = TRACreateTransaction(&document, 1);
        const WNodeHandle master = model->GetMasterPage();
        for (const int pages : {MASTER_ALL_PAGES, MASTER_EVEN_PAGES, MASTER_ODD_PAGES}) {
            const WNodeHandle layer = model->CreateLayer(master, L"Master");
            model->ModifyData(layer, [&](NodeData& d) { d.layer.edit().masterPages = pages; });
            WNodeHandle parent = layer;
            if (pages == MASTER_ODD_PAGES) parent = group = model->CreateNode(layer, SampleDrawing::Object(OBJ_GROUP));
            masterObjects[pages] = model->CreateNode(parent, SampleDrawing::Rectangle(0, 0, 1, 1));
        }
        for (int page = 1; page <= 4; ++page)
            pageObjects[page] = model->CreateNode(model->GetFirstChild(model->GetPage(page)),
                                                  SampleDrawing::Rectangle(0, 0, 1, 1));
        TRALogTransaction(t);
    }
    // The rectangles the page's drawing walks over, in order.
    std::vector<WNodeHandle> Walked(int page) const {
        std::vector<WNodeHandle> rectangles;
        for (DrawingWalk walk(*model, model->GetPage(page)); walk.Current(); walk.Next())
            if (const NodeData* data = model->GetData(walk.Current()); data && data->objectType == OBJ_RECTANGLE)
                rectangles.push_back(walk.Current());
        return rectangles;
    }

    CDrawlibDoc document;
    CDrawModel* model = nullptr;
    WNodeHandle group;
    std::map<int, WNodeHandle> masterObjects, pageObjects;
};

}  // namespace

TEST_F(MasterLayerWalk, EvenAndOddMasterLayersShowOnlyOnTheirPages) {
    const WNodeHandle all = masterObjects[MASTER_ALL_PAGES], even = masterObjects[MASTER_EVEN_PAGES],
                      odd = masterObjects[MASTER_ODD_PAGES];
    using Nodes = std::vector<WNodeHandle>;
    // On the even pages the last master layer is hidden: the walk goes on to the page.
    EXPECT_EQ(Walked(1), (Nodes{all, odd, pageObjects[1]}));
    EXPECT_EQ(Walked(2), (Nodes{all, even, pageObjects[2]}));
    EXPECT_EQ(Walked(3), (Nodes{all, odd, pageObjects[3]}));
    EXPECT_EQ(Walked(4), (Nodes{all, even, pageObjects[4]}));
    // A walk resumed inside the master page goes on past the hidden layers.
    DrawingWalk resumed(*model, model->GetPage(2), all);
    resumed.Next();
    EXPECT_EQ(resumed.Current(), model->GetParent(even));
    // Only the master layers themselves choose pages.
    EXPECT_TRUE(IsShownOnPage(*model, group, 2));
    EXPECT_FALSE(IsShownOnPage(*model, model->GetParent(group), 2));
    EXPECT_TRUE(IsShownOnPage(*model, model->GetParent(group), 3));
    EXPECT_TRUE(IsShownOnPage(*model, model->GetFirstChild(model->GetPage(2)), 1));
}
