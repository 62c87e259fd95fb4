#include "StateMachine/TextEditing/TextObjectOperations.h"

#include <gtest/gtest.h>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/NativeXml.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"

namespace {

class TextObjectOperations : public ::testing::Test {
protected:
    void SetUp() override {
        document.OnNewDocument();
        model = document.GetDrawModel();
    }
    WNodeHandle Text(ObjectType type, double tx = 0) {
        NodeData data;
        data.objectType = type;
        data.matrix = MATRIX::Translation(tx, 0);
        data.geometry.w = 1000, data.geometry.h = 500;
        data.geometry.text.edit().text = L"Text";
        TRANSACTION* t = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
        const WNodeHandle node = model->CreateNode(model->GetActiveLayer(), data);
        TRALogTransaction(t);
        return node;
    }
    CDrawlibDoc document;
    CDrawModel* model = nullptr;
};

}  // namespace

TEST_F(TextObjectOperations, TheKeysChooseTheStretchMode) {
    const WNodeHandle paragraph = Text(OBJ_PARAGRAPH_TEXT, 10.5);
    struct Case {
        int handle;
        bool otherAxis, shift, ctrl;
        int mode;
        double sx, sy;
    } cases[] = {
        {3, false, false, false, 4, 2, 1}, {3, false, true, true, 4, 2, 1}, {3, false, true, false, 1, 2, 1},
        {3, false, false, true, 0, 2, 1},  {1, false, false, false, 5, 1, 2}, {1, false, true, false, 2, 1, 2},
        {1, false, false, true, 3, 1, 2},  {1, true, false, false, 4, 1, 2}, {3, true, false, false, 5, 2, 1},
        {9, false, false, false, 0, 1, 1},
    };
    for (const Case& c : cases) {
        const TextDistortReference r = TextDistortReferenceFor(paragraph, c.handle, 2, c.otherAxis, c.shift, c.ctrl);
        EXPECT_EQ(r.mode, c.mode) << c.handle << c.otherAxis << c.shift << c.ctrl;
        EXPECT_EQ(r.sx, c.sx) << c.handle << c.otherAxis << c.shift << c.ctrl;
        EXPECT_EQ(r.sy, c.sy) << c.handle << c.otherAxis << c.shift << c.ctrl;
        EXPECT_EQ(r.rx, 11) << "rounded half away from zero";
    }
    // Artistic text keeps its factors: it scales its characters.
    const TextDistortReference artistic = TextDistortReferenceFor(Text(OBJ_ARTISTIC_TEXT), 3, 2, false, false, false);
    EXPECT_EQ(artistic.sx, 1);
    EXPECT_EQ(artistic.mode, 4);
}

TEST_F(TextObjectOperations, AStretchIsOneTextEditStep) {
    const WNodeHandle paragraph = Text(OBJ_PARAGRAPH_TEXT), artistic = Text(OBJ_ARTISTIC_TEXT);
    const std::string before = DrawModelToXml(*model, {});
    ASSERT_EQ(StretchTextObject(document, paragraph, 3, 2, false), 1);
    EXPECT_DOUBLE_EQ(model->GetData(paragraph)->geometry.w, 2000);
    ASSERT_EQ(StretchTextObject(document, artistic, 1, 1.5, false), 1);
    EXPECT_DOUBLE_EQ(model->GetData(artistic)->geometry.text.get().base.size, 18);
    EXPECT_EQ(StretchTextObject(document, artistic, 1, 1, false), 0);
    EXPECT_EQ(StretchTextObject(document, paragraph, 9, 2, false), 0) << "mode 0 moves no axis";
    ASSERT_TRUE(TRAUndo(&document));
    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_EQ(DrawModelToXml(*model, {}), before);
}

TEST_F(TextObjectOperations, FontsAndTheFirstText) {
    EXPECT_FALSE(DocumentHasTextObjects(document));
    NodeData box;
    box.objectType = OBJ_RECTANGLE;
    TRANSACTION* t = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
    const WNodeHandle rectangle = model->CreateNode(model->GetActiveLayer(), box);
    TRALogTransaction(t);
    EXPECT_FALSE(GetTextFontInfo(document, rectangle));
    const WNodeHandle text = Text(OBJ_ARTISTIC_TEXT);
    EXPECT_EQ(DocumentHasTextObjects(document), text);
    ASSERT_TRUE(GetTextFontInfo(document, text));
    EXPECT_EQ(GetTextFontInfo(document, text)->font, L"DejaVu Sans");
}
