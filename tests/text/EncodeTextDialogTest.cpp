/*
 * Tests the dialog that repairs text read in the wrong encoding. A conversion turns the characters
 * back into bytes with the source encoding and reads those bytes with the target one; the dialog
 * shows the result as a preview or explains why it can't be done. Each test adds a text, answers
 * the dialog by a runner or a queued answer, and compares the text and the undo history. For a
 * text node the return value is non-zero whatever the outcome; zero means there was no text to
 * work on.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "Binding/DataSourceAccess.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Answers.h"
#include "platform/DocEngine/SampleDrawing.h"
#include "text/EncodeTextDialog.h"

namespace {

class EncodeTextDialogTest : public ActiveViewTest {
protected:
    void SetUp() override {
        ActiveViewTest::SetUp();
        model = document->GetDrawModel();
        manager = document->GetTransactionMgr();
    }
    void TearDown() override {
        // The runner captures the fixture, so the shared slot must be emptied before the fixture
        // is destroyed.
        WEncodeTextDS::SetDialogRunner({});
        Framework::AnswerQueue::Clear();
        ActiveViewTest::TearDown();
    }
    WNodeHandle AddText(ObjectType type, const wchar_t* text) {
        NodeData data = SampleDrawing::Object(type);
        data.geometry.text.edit().text = text;
        model->BeginChanges();
        const WNodeHandle node = model->CreateNode(model->GetActiveLayer(), data);
        model->EndChanges();
        // Drops the step for creating the node, so that later counts cover the conversion alone.
        manager->ClearHistory();
        return node;
    }
    // The dialog is given the two encodings (through its data source) and
    // confirmed or not; `preview` is what it showed.
    void Answer(const wchar_t* from, const wchar_t* to, bool ok) {
        WEncodeTextDS::SetDialogRunner([this, from, to, ok](WEncodeTextDS& dialog) {
            EXPECT_TRUE(Binding::SetProperty(dialog, L"FromEncoding", from).ok);
            // Setting a name succeeds even if no such encoding exists; the problem is reported
            // through the error text instead.
            EXPECT_TRUE(Binding::SetProperty(dialog, L"ToEncoding", to).ok);
            // Read before the dialog closes, so it shows what the user would see before
            // confirming.
            preview = dialog.GetPreview();
            error = dialog.GetError();
            return ok;
        });
    }
    QvoString TextOf(const WNodeHandle& node) { return model->GetData(node)->geometry.text.get().text; }
    size_t Steps() { return manager->GetUndoNames().size(); }
    CDrawModel* model = nullptr;
    CTransactionMgr* manager = nullptr;
    QvoString preview, error;
};

}  // namespace

TEST_F(EncodeTextDialogTest, AConfirmedConversionIsOneTextEditStepThatUndoesExactly) {
    const WNodeHandle text = AddText(OBJ_PARAGRAPH_TEXT, L"caf\u00C3\u00A9 cr\u00C3\u00A8me");
    const NodeData before = *model->GetData(text);
    Answer(L"windows-1252", L"UTF-8", true);
    EXPECT_NE(ShowEncodeTextDialog(*document, text), 0);
    EXPECT_EQ(preview, L"caf\u00E9 cr\u00E8me");
    EXPECT_EQ(TextOf(text), L"caf\u00E9 cr\u00E8me");
    ASSERT_EQ(Steps(), 1u);
    EXPECT_EQ(manager->GetUndoType(), TransactionKind::kTextEdit);
    ASSERT_TRUE(manager->Undo());
    // Compares the whole text value and not just its characters, so anything else stored with the
    // text must come back too.
    EXPECT_EQ(model->GetData(text)->geometry.text.get(), before.geometry.text.get());
    ASSERT_TRUE(manager->Redo());
    EXPECT_EQ(TextOf(text), L"caf\u00E9 cr\u00E8me");
}

// Bytes the target encoding refuses, characters the source cannot hold, an
// unknown name, a cancel, and a conversion that changes nothing: no step.
TEST_F(EncodeTextDialogTest, RefusedCancelledOrUnchangedConversionsLogNothing) {
    struct Case {
        const char* name;
        const wchar_t* from;
        const wchar_t* to;
        bool ok;
        const wchar_t* reason;  // the refusal's, or null
    };
    const Case cases[] = {
        {"invalid bytes", L"windows-1252", L"UTF-8", true, L"not valid text"},
        {"unmappable character", L"ISO-8859-7", L"UTF-8", true, L"cannot hold"},
        {"unknown encoding", L"no-such-encoding", L"UTF-8", true, L"Unknown text encoding"},
        {"cancelled", L"ISO-8859-1", L"windows-1252", false, nullptr},
        {"same text", L"UTF-8", L"UTF-8", true, nullptr},
    };
    // One node serves all cases, since none of them may change it.
    const WNodeHandle text = AddText(OBJ_ARTISTIC_TEXT, L"caf\u00E9");
    for (const Case& c : cases) {
        Answer(c.from, c.to, c.ok);
        // Confirming a refused conversion opens a message box, which needs an answer of its own as
        // no user is there to close it.
        if (c.reason && c.ok) Framework::AnswerQueue::Push({Framework::AnswerKind::Ok, QvoString()});  // the error box
        EXPECT_NE(ShowEncodeTextDialog(*document, text), 0) << c.name;
        EXPECT_EQ(TextOf(text), L"caf\u00E9") << c.name;
        EXPECT_EQ(Steps(), 0u) << c.name;
        if (c.reason) {
            EXPECT_TRUE(preview.empty()) << c.name;
            EXPECT_TRUE(error.Contains(c.reason)) << c.name << ": " << error.ToUtf8();
            // The queued answer is gone, so the box did open.
            EXPECT_EQ(Framework::AnswerQueue::Size(), 0u) << c.name << ": the error was shown";
        } else {
            EXPECT_TRUE(error.empty()) << c.name;
        }
        // Keeps an unused answer from one case from closing a box in the next.
        Framework::AnswerQueue::Clear();
    }
}

TEST_F(EncodeTextDialogTest, AnswersZeroForAnythingButText) {
    model->BeginChanges();
    const WNodeHandle box = model->CreateNode(model->GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 10, 10));
    model->EndChanges();
    EXPECT_EQ(ShowEncodeTextDialog(*document, box), 0);
    // A null handle is refused in the same way as a shape that holds no text.
    EXPECT_EQ(ShowEncodeTextDialog(*document, WNodeHandle()), 0);
}

// Headless, a queued answer confirms the modal dialog with its defaults.
TEST_F(EncodeTextDialogTest, AQueuedAnswerConfirmsTheModalDialog) {
    const WNodeHandle text = AddText(OBJ_ARTISTIC_TEXT, L"\u00C3\u00A0 la");
    Framework::AnswerQueue::Push({Framework::AnswerKind::Ok, QvoString()});
    EXPECT_NE(ShowEncodeTextDialog(*document, text), 0);
    EXPECT_EQ(Framework::AnswerQueue::Size(), 0u);
    EXPECT_EQ(TextOf(text), L"\u00E0 la");
    // The defaults do change this text, so confirming them logs a step.
    EXPECT_EQ(Steps(), 1u);
}
