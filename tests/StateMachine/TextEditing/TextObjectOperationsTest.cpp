/*
 * Covers stretching a text object by a handle and a factor, and the lookups for a document's text
 * objects and a text's font. TextDistortReferenceFor turns handle and keys into a mode and two
 * factors; StretchTextObject applies a stretch and returns 1 when it changed the text, 0 when not.
 * Keys reach StretchTextObject through the global key state, so a test that presses one has to
 * release it.
 */
#include "StateMachine/TextEditing/TextObjectOperations.h"

#include <gtest/gtest.h>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/NativeXml.h"
#include "DocEngine/TextLayout.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Win32/Environment.h"

namespace {

class TextObjectOperations : public ::testing::Test {
protected:
    void SetUp() override {
        document.OnNewDocument();
        model = document.GetDrawModel();
    }
    // The text is 1000 by 500 units; tx moves it through its matrix, while geometry.x keeps its
    // default.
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
    // Handle 3 stretches x and handle 1 stretches y. Plain they give modes 4 and 5, Shift gives 1
    // and 2, Ctrl gives 0 and 3, and Shift with Ctrl on handle 3 counts as plain. otherAxis swaps
    // 4 and 5 but leaves the factors on the handle's own axis: handle 1 still gives (1, 2).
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
        // 10.5 becomes 11, where rounding half to even would give 10.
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
    // With Ctrl the characters scale.
    QvoWin32::SetKeyDown(VK_CONTROL, true);
    // The result is kept until the key is up, because a failing ASSERT would return with Ctrl
    // still down.
    const int scaled = StretchTextObject(document, artistic, 1, 1.5, false);
    QvoWin32::SetKeyDown(VK_CONTROL, false);
    ASSERT_EQ(scaled, 1);
    // The size of 12 that a new text has, times 1.5.
    EXPECT_DOUBLE_EQ(model->GetData(artistic)->geometry.text.get().base.size, 18);
    EXPECT_EQ(StretchTextObject(document, artistic, 1, 1, false), 0);
    EXPECT_EQ(StretchTextObject(document, paragraph, 9, 2, false), 0) << "mode 0 moves no axis";
    // Two undos must take back everything: had either call that returned 0 logged a step, the
    // saved text would still differ.
    ASSERT_TRUE(TRAUndo(&document));
    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_EQ(DrawModelToXml(*model, {}), before);
}

TEST_F(TextObjectOperations, EachSpacingKindStretchesItsOwnSpacing) {
    // Measures the laid-out text, not geometry.w; a text without extents counts as 0.
    const auto width = [&](const WNodeHandle& node) {
        const std::optional<TextExtents> e = GetTextExtents(*model->GetData(node));
        return e ? e->logical.right - e->logical.left : 0.0;
    };
    const WNodeHandle letters = Text(OBJ_ARTISTIC_TEXT);
    const double before = width(letters);
    ASSERT_EQ(StretchTextObject(document, letters, 3, 1.5, false), 1);
    EXPECT_GT(model->GetData(letters)->geometry.text.get().base.charSpacing, 0);
    EXPECT_NEAR(width(letters), 1.5 * before, before / 100) << "the line grows by the factor";
    EXPECT_DOUBLE_EQ(model->GetData(letters)->geometry.text.get().base.size, 12);

    // Word spacing (Shift made the mode) needs spaces to act on.
    const WNodeHandle words = Text(OBJ_ARTISTIC_TEXT);
    QvoWin32::SetKeyDown(VK_SHIFT, true);
    // The text is still the single word from Text(), with no space to widen.
    EXPECT_EQ(StretchTextObject(document, words, 4, 2, false), 0);
    NodeData spaced = *model->GetData(words);
    spaced.geometry.text.edit().text = L"a b c";
    TRANSACTION* t = TRACreateTransaction(&document, TransactionKind::kTextEdit);
    model->SetData(words, spaced);
    TRALogTransaction(t);
    const double narrow = width(words);
    // With EXPECT instead of ASSERT, a failure still reaches the release of Shift.
    EXPECT_EQ(StretchTextObject(document, words, 4, 1.2, false), 1);
    QvoWin32::SetKeyDown(VK_SHIFT, false);
    EXPECT_GT(model->GetData(words)->geometry.text.get().base.wordSpacing, 100);
    EXPECT_NEAR(width(words), 1.2 * narrow, narrow / 100);

    // Line spacing by the factor, for every paragraph.
    NodeData lines = *model->GetData(letters);
    // Two paragraphs, on the node that already carries the letter spacing from above.
    lines.geometry.text.edit().text = L"one\ntwo";
    t = TRACreateTransaction(&document, TransactionKind::kTextEdit);
    model->SetData(letters, lines);
    TRALogTransaction(t);
    ASSERT_EQ(StretchTextObject(document, letters, 1, 0.5, false), 1);
    // 100 * 0.5 = 50, read from the second paragraph to show that the change is not limited to the
    // first.
    EXPECT_DOUBLE_EQ(model->GetData(letters)->geometry.text.get().ParagraphAt(1).lineSpacing, 50);

    // Paragraph spacing (Shift) only between paragraphs, never below zero.
    QvoWin32::SetKeyDown(VK_SHIFT, true);
    EXPECT_EQ(StretchTextObject(document, words, 2, 2, false), 0) << "one paragraph";
    ASSERT_EQ(StretchTextObject(document, letters, 2, 1.5, false), 1);
    EXPECT_GT(model->GetData(letters)->geometry.text.get().ParagraphAt(0).spaceAfter, 0);
    ASSERT_EQ(StretchTextObject(document, letters, 2, 0.01, false), 1);
    QvoWin32::SetKeyDown(VK_SHIFT, false);
    // A factor of 0.01 asks for far less height than the two lines need, so the spacing stops at
    // 0.
    EXPECT_EQ(model->GetData(letters)->geometry.text.get().ParagraphAt(0).spaceAfter, 0);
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
    // The result is the handle of the text, not just a yes or no; the rectangle made before it is
    // passed over.
    EXPECT_EQ(DocumentHasTextObjects(document), text);
    ASSERT_TRUE(GetTextFontInfo(document, text));
    // Text() names no font, so this is the default one.
    EXPECT_EQ(GetTextFontInfo(document, text)->font, L"DejaVu Sans");
}
