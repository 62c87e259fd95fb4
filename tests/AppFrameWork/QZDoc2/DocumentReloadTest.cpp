/*
 * Tests throwing away unsaved changes by reading the document's file again. The fixture leaves one
 * rectangle on disk and two in memory, so the object count alone tells whether a reload took
 * place. A scripted answer source replies to the confirmation and counts the questions. The tests
 * cover a confirmed reload, a declined one and a missing file, along with the clipboard and the
 * selection notice.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "Clipboard/QvoClip.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Events/AppEventListener.h"
#include "Utilities/File.h"
#include "platform/DocEngine/UnitLiterals.h"

using namespace unit_literals;

namespace {

// A saved drawing of one rectangle, a second one added since, and text on
// the clipboard.
class DocumentReload : public ActiveViewTest {
protected:
    // The order makes the difference: the first rectangle is saved, the second is added after it.
    // The path is set because the reload takes no file name, and the modified flag is set
    // explicitly.
    void SetUp() override {
        ActiveViewTest::SetUp();
        path = home.Wide("saved.pxa");
        AddRectangle();
        ASSERT_TRUE(document->SaveToPath(path));
        document->SetPathName(path);
        AddRectangle();
        document->SetModifiedFlag(true);
        auto data = std::make_shared<QvoClip::DataObject>(true);
        // The bytes are UTF-16 with the low byte first: h, i and a terminating zero.
        data->SetData(QvoClip::formats::UnicodeText(), {'h', 0, 'i', 0, 0, 0});
        QvoClip::SetClipboardDataObject(data);
    }
    void TearDown() override {
        QvoClip::EmptyClipboard();
        ActiveViewTest::TearDown();
    }
    void AddRectangle() {
        CDrawModel* model = document->GetDrawModel();
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        NodeData data;
        data.objectType = OBJ_RECTANGLE;
        data.geometry.w = data.geometry.h = 1_in;
        model->CreateNode(model->GetActiveLayer(), data);
        TRALogTransaction(t);
    }
    size_t Objects() const {
        CDrawModel* model = document->GetDrawModel();
        return model->GetChildren(model->GetActiveLayer()).size();
    }
    // The source captures the fixture by pointer to count into questions, and the answer by value,
    // since it is called after this function has returned.
    void Answer(int answer) {
        SetUserAnswerSource([this, answer](const UserMessage&, int) {
            ++questions;
            return answer;
        });
    }
    bool ClipboardKept() const { return QvoClip::IsClipboardFormatAvailable(QvoClip::formats::UnicodeText()); }

    QvoString path;
    int questions = 0;
};

// Counts the selection-change notices.
class SelectionNotices : public AppEventListener {
public:
    // Registers from its own constructor: a virtual call made while the base is being constructed
    // would not reach this class's InitEventMap.
    SelectionNotices() : AppEventListener(false) { RegisterAppEventListeners(); }
    void InitEventMap() override {
        EventRegister0<SelectionNotices>::Create(*this, L"SelectionChange", this, &SelectionNotices::On);
    }
    void On() { ++count; }
    int count = 0;
};

}  // namespace

TEST_F(DocumentReload, ConfirmedItReadsTheFileAgainAndKeepsTheClipboard) {
    Answer(kAnswerYes);
    EXPECT_TRUE(WQZDoc::ReloadFromOpenImport(document, 0));
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(Objects(), 1u);
    EXPECT_FALSE(document->IsModified());
    EXPECT_EQ(document->GetSelectionCount(), 0);
    EXPECT_TRUE(ClipboardKept());
}

TEST_F(DocumentReload, TheSelectionDisplayHearsThatTheSelectionWent) {
    CDrawModel* model = document->GetDrawModel();
    ASSERT_TRUE(document->SelectNode(model->GetChildren(model->GetActiveLayer()).back(), 2, 3));
    ASSERT_EQ(document->GetSelectionCount(), 1);
    // Created after the node was selected, so the one notice counted comes from the reload
    // clearing the selection.
    SelectionNotices notices;
    Answer(kAnswerYes);
    ASSERT_TRUE(WQZDoc::ReloadFromOpenImport(document, 0));
    EXPECT_EQ(document->GetSelectionCount(), 0);
    EXPECT_EQ(notices.count, 1);
}

TEST_F(DocumentReload, DeclinedOrWithoutItsFileNothingChanges) {
    Answer(kAnswerNo);
    EXPECT_FALSE(WQZDoc::ReloadFromOpenImport(document, 0));
    EXPECT_EQ(Objects(), 2u);
    EXPECT_TRUE(document->IsModified());
    EXPECT_TRUE(ClipboardKept());

    questions = 0;
    // Clears what the declined attempt may have shown, so the single error below belongs to the
    // missing file.
    ClearShownUserMessages();
    ASSERT_TRUE(SystemIO::File::Delete(path));
    // Yes is prepared but never asked for: the missing file is noticed before the question, and
    // both rectangles stay in memory.
    Answer(kAnswerYes);
    EXPECT_FALSE(WQZDoc::ReloadFromOpenImport(document, 0));
    EXPECT_EQ(questions, 0);  // the error alone
    ASSERT_EQ(CountMessages(UserMessageKind::Error), 1);
    EXPECT_EQ(Objects(), 2u);
}
