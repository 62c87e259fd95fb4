#include "StateMachine/States/TextLinkRules.h"

#include <gtest/gtest.h>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/WebTextLayer.h"
#include "DocEngine/TransactionMgr.h"

namespace {

class TextLinkRules : public ::testing::Test {
public:
    void SetUp() override {
        document.OnNewDocument();
        model = document.GetDrawModel();
        TRANSACTION* t = TRACreateTransaction(&document, 1, L"Setup");
        const WNodeHandle layer = model->GetActiveLayer();
        const WNodeHandle web = GetWebTextLayer(model, model->GetPageOf(layer), true);
        a = Add(layer, OBJ_PARAGRAPH_TEXT, 1, 0, 0);
        b = Add(layer, OBJ_PARAGRAPH_TEXT, 2, 0, 0);
        d = Add(layer, OBJ_PARAGRAPH_TEXT, 3, 0, 4);  // d -> c
        c = Add(layer, OBJ_PARAGRAPH_TEXT, 4, 3, 0);
        rectangle = Add(layer, OBJ_RECTANGLE, 5, 0, 0);
        bitmap = Add(layer, OBJ_BITMAP_IMAGE, 6, 0, 0);
        w1 = Add(web, OBJ_PARAGRAPH_TEXT, 7, 0, 0);
        w2 = Add(web, OBJ_PARAGRAPH_TEXT, 8, 0, 0);
        TRALogTransaction(t);
    }
    WNodeHandle Add(const WNodeHandle& layer, ObjectType type, std::uint32_t id, std::uint32_t previous, std::uint32_t next) {
        NodeData data;
        data.objectType = type;
        data.objectId = id;
        data.geometry.w = data.geometry.h = 1000;
        if (type == OBJ_PARAGRAPH_TEXT) {
            data.geometry.text.edit().previousFrame = previous;
            data.geometry.text.edit().nextFrame = next;
        }
        return model->CreateNode(layer, data);
    }
    CDrawlibDoc document;
    CDrawModel* model = nullptr;
    WNodeHandle a, b, c, d, rectangle, bitmap, w1, w2;
};

}  // namespace

TEST_F(TextLinkRules, TargetsHandlesAndLayersDecide) {
    struct Case {
        const char* name;
        WNodeHandle TextLinkRules::*source;
        WNodeHandle TextLinkRules::*target;
        unsigned handle;
        bool can;
    } cases[] = {
        {"a free frame after", &TextLinkRules::a, &TextLinkRules::b, 2, true},
        {"a free frame before", &TextLinkRules::a, &TextLinkRules::b, 6, true},
        {"no flow handle", &TextLinkRules::a, &TextLinkRules::b, 5, false},
        {"after: the target has a frame before", &TextLinkRules::a, &TextLinkRules::c, 8, false},
        {"before: the target has none after", &TextLinkRules::a, &TextLinkRules::c, 4, true},
        {"already in the chain", &TextLinkRules::d, &TextLinkRules::c, 4, false},
        {"a shape to go into", &TextLinkRules::a, &TextLinkRules::rectangle, 2, true},
        {"a bitmap is no shape for text", &TextLinkRules::a, &TextLinkRules::bitmap, 2, false},
        {"itself", &TextLinkRules::a, &TextLinkRules::a, 2, false},
        {"into the web layer from another", &TextLinkRules::a, &TextLinkRules::w1, 2, false},
        {"out of the web layer", &TextLinkRules::w1, &TextLinkRules::b, 2, false},
        {"within the web layer", &TextLinkRules::w1, &TextLinkRules::w2, 2, true},
        {"no shape from the web layer", &TextLinkRules::w1, &TextLinkRules::rectangle, 2, false},
    };
    for (const Case& k : cases) EXPECT_EQ(CanLinkTextFrames(this->*k.source, this->*k.target, k.handle), k.can) << k.name;
    EXPECT_FALSE(CanLinkTextFrames(a, WNodeHandle(), 2));
    EXPECT_FALSE(CanLinkTextFrames(WNodeHandle(), a, 2));
}
