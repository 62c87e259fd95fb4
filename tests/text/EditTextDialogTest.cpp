/*
 * Tests editing a text object through a dialog and counting text statistics. Each dialog test adds
 * a text node, sets a scripted runner or a queued answer to stand in for the user, opens the
 * dialog, and then checks the node and the undo history. The runner and the answer queue are
 * shared by the whole process, so the fixture clears both after each test. The return value tells
 * whether the dialog was opened, 1, or refused, 0; accepting and cancelling both give 1.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "Binding/DataSourceAccess.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Answers.h"
#include "platform/DocEngine/SampleDrawing.h"
#include "text/EditTextDialog.h"
#include "text/TextStatistics.h"

namespace {

class EditTextDialogTest : public ActiveViewTest {
protected:
    void SetUp() override {
        // The base class goes first because it supplies the document the two pointers are taken
        // from.
        ActiveViewTest::SetUp();
        model = document->GetDrawModel();
        manager = document->GetTransactionMgr();
    }
    void TearDown() override {
        // Runners may refer to a test's locals or to the fixture, so the shared one is removed
        // before those are gone.
        CTextEditDialog::SetDialogRunner({});
        Framework::AnswerQueue::Clear();
        ActiveViewTest::TearDown();
    }
    WNodeHandle AddText(ObjectType type, const wchar_t* text) {
        NodeData data = SampleDrawing::Object(type);
        data.geometry.text.edit().text = text;
        model->BeginChanges();
        const WNodeHandle node = model->CreateNode(model->GetActiveLayer(), data);
        model->EndChanges();
        // Creating the node is itself a logged change. Clearing it here lets Steps() count just
        // what the dialog did.
        manager->ClearHistory();
        return node;
    }
    // The dialog types `text` (through its data source) and is accepted or not.
    void Answer(const wchar_t* text, bool ok) {
        CTextEditDialog::SetDialogRunner([text, ok](CTextEditDialog& dialog) {
            EXPECT_TRUE(Binding::SetProperty(dialog, L"Text", text).ok);
            return ok;
        });
    }
    // Needs a live node, as the lookup is dereferenced unchecked; tests for deleted nodes ask
    // GetData directly.
    QvoString TextOf(const WNodeHandle& node) { return model->GetData(node)->geometry.text.get().text; }
    size_t Steps() { return manager->GetUndoNames().size(); }
    CDrawModel* model = nullptr;
    CTransactionMgr* manager = nullptr;
};

}  // namespace

TEST_F(EditTextDialogTest, AnAcceptedChangeIsOneUndoStep) {
    const WNodeHandle text = AddText(OBJ_PARAGRAPH_TEXT, L"old");
    // The doubled backslash types two characters, a backslash and an n, which the dialog turns
    // into one line break in the stored text.
    Answer(L"new\\nlines", true);
    EXPECT_EQ(OpenEditTextDialog(*document, text, false, false), 1);
    EXPECT_EQ(TextOf(text), L"new\nlines");
    EXPECT_EQ(Steps(), 1u);
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(TextOf(text), L"old");
}

TEST_F(EditTextDialogTest, NoChangeOrCancelLogsNothing) {
    const WNodeHandle text = AddText(OBJ_ARTISTIC_TEXT, L"same");
    // Accepting identical text must not leave an empty undo step.
    Answer(L"same", true);
    EXPECT_EQ(OpenEditTextDialog(*document, text, false, false), 1);
    Answer(L"other", false);
    EXPECT_EQ(OpenEditTextDialog(*document, text, false, false), 1);
    EXPECT_EQ(TextOf(text), L"same");
    EXPECT_EQ(Steps(), 0u);
}

TEST_F(EditTextDialogTest, AnEmptiedArtisticTextGoesUndoably) {
    const WNodeHandle text = AddText(OBJ_ARTISTIC_TEXT, L"gone");
    Answer(L"", true);
    EXPECT_EQ(OpenEditTextDialog(*document, text, false, false), 1);
    // Artistic text that ends up empty is removed from the drawing, and the removal is the single
    // step that Undo reverses under the same handle.
    EXPECT_FALSE(model->GetData(text));
    EXPECT_EQ(Steps(), 1u);
    ASSERT_TRUE(manager->Undo());
    ASSERT_TRUE(model->GetData(text));
    EXPECT_EQ(TextOf(text), L"gone");
}

TEST_F(EditTextDialogTest, ACancelledNewTextGoesUnlessKept) {
    const WNodeHandle dropped = AddText(OBJ_ARTISTIC_TEXT, L"a"), kept = AddText(OBJ_ARTISTIC_TEXT, L"b");
    Answer(L"x", false);
    // The third argument marks the text as newly made and the fourth asks to keep it. A cancel
    // deletes the first node, and the second keeps its old text "b", not the typed "x".
    EXPECT_EQ(OpenEditTextDialog(*document, dropped, true, false), 1);
    EXPECT_EQ(OpenEditTextDialog(*document, kept, true, true), 1);
    EXPECT_FALSE(model->GetData(dropped));
    EXPECT_EQ(TextOf(kept), L"b");
}

TEST_F(EditTextDialogTest, RefusesWhileOpenAndForAnythingButText) {
    const WNodeHandle text = AddText(OBJ_ARTISTIC_TEXT, L"t");
    // Starts at a value the function is not expected to answer, so a runner that never ran would
    // show up as -1.
    int inner = -1;
    CTextEditDialog::SetDialogRunner([&](CTextEditDialog&) {
        // Opens a second dialog from inside the first, which must be refused while the outer call
        // still ends normally.
        inner = OpenEditTextDialog(*document, text, false, false);
        return false;
    });
    EXPECT_EQ(OpenEditTextDialog(*document, text, false, false), 1);
    EXPECT_EQ(inner, 0);
    model->BeginChanges();
    const WNodeHandle box = model->CreateNode(model->GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 10, 10));
    model->EndChanges();
    EXPECT_EQ(OpenEditTextDialog(*document, box, false, false), 0);
    EXPECT_EQ(OpenEditTextDialog(*document, WNodeHandle(), false, false), 0);
}

// Headless, a queued answer confirms the dialog with the text as it is.
TEST_F(EditTextDialogTest, AQueuedAnswerClosesTheModalDialog) {
    const WNodeHandle text = AddText(OBJ_ARTISTIC_TEXT, L"t");
    // No runner is set, so the real modal path has to take this answer; an empty queue afterwards
    // proves it did.
    Framework::AnswerQueue::Push({Framework::AnswerKind::Ok, QvoString()});
    EXPECT_EQ(OpenEditTextDialog(*document, text, false, false), 1);
    EXPECT_EQ(Framework::AnswerQueue::Size(), 0u);
    EXPECT_EQ(Steps(), 0u);
}

TEST_F(EditTextDialogTest, StatisticsCountTheSelectionOrAllText) {
    const WNodeHandle first = AddText(OBJ_ARTISTIC_TEXT, L"One two\nthree");
    NodeData data = *model->GetData(first);
    // The run lengths 4 and 9 add up to the 13 characters of the text, line break included: "One "
    // and "two\nthree". Only the second run gets another font.
    data.geometry.text.edit().runs = {{4, {}}, {9, {}}};
    data.geometry.text.edit().runs[1].attributes.font = L"DejaVu Serif";
    model->BeginChanges();
    model->SetData(first, data);
    model->EndChanges();
    const WNodeHandle second = AddText(OBJ_PARAGRAPH_TEXT, L"four, five!");
    TextStatistics all = CollectTextStatistics(*document);
    EXPECT_FALSE(all.selectionOnly);
    EXPECT_EQ(all.objects, 2);
    EXPECT_EQ(all.paragraphs, 3);
    EXPECT_EQ(all.words, 5);
    // Line breaks are not counted: 13 - 1 = 12 for the first text and 11 for the second.
    // Punctuation is counted, but does not make words.
    EXPECT_EQ(all.characters, 12 + 11);
    EXPECT_EQ(all.fonts, (std::vector<QvoString>{L"DejaVu Sans", L"DejaVu Serif"}));
    // With a selection the same call narrows to the selected nodes, so the first text and its
    // second font drop out.
    model->ReplaceSelection({second});
    const TextStatistics selected = CollectTextStatistics(*document);
    EXPECT_TRUE(selected.selectionOnly);
    EXPECT_EQ(selected.objects, 1);
    EXPECT_EQ(selected.words, 2);
    EXPECT_EQ(TextStatisticsText(selected),
              L"Selected text: 1 objects, 1 paragraphs, 2 words, 11 characters; fonts: DejaVu Sans");
}
