/*
 * Tests the logging of text conversions and text edits against a document with one paragraph and
 * one selected box. An edit travels as a QvoUtils::Any: PickAndLogTextEditTransaction selects the
 * node and passes the data on to the handler registered for the edit interface, which here writes
 * the new string into the paragraph. InstallTextEditor must run before an edit can succeed, and
 * the tests watch the holder, selection and journal to see how far a call got.
 */
#include <gtest/gtest.h>

#include "../../platform/DocEngine/SampleDrawing.h"
#include "DocEngine/TransactionParameters.h"
#include "Utilities/AnyCast.h"
#include "services/TextOperations/TextOperations.h"

namespace {

class TextOperations : public ::testing::Test {
protected:
    void SetUp() override {
        document.OnNewDocument();
        model = document.GetDrawModel();
        TRANSACTION* t = TRACreateTransaction(&document, 1, L"Objects");
        NodeData data = SampleDrawing::Object(OBJ_PARAGRAPH_TEXT);
        data.geometry.text.edit().text = L"before";
        text = model->CreateNode(model->GetActiveLayer(), data);
        box = model->CreateNode(model->GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 1, 1));
        TRALogTransaction(t);
        model->Select(box);
    }
    // The handler captures this fixture, so it must be unregistered before the fixture goes.
    void TearDown() override { TRAUnregisterParameterInterface(kTextEditTransaction, IID_TextEditData); }

    // The journal's entries after those of SetUp.
    std::vector<TransactionJournalEntry> Journal() const {
        // SetUp logs both objects in one transaction, hence a single entry to skip.
        const auto& all = document.GetTransactionMgr()->GetJournal();
        return {all.begin() + 1, all.end()};
    }
    // The text engine's part: the edit data are the new text.
    void InstallTextEditor() {
        TRARegisterParameterInterface(kTextEditTransaction, IID_TextEditData, [this](TRANSACTION&, QvoUtils::Any&& data) {
            // The pointer form of any_cast gives null for another type, and the handler then
            // returns false without touching the paragraph.
            const QvoString* edited = QvoUtils::any_cast<QvoString>(&data);
            return edited && model->ModifyData(text, [&](NodeData& d) { d.geometry.text.edit().text = *edited; });
        });
    }
    QvoString TextOf(const WNodeHandle& node) const { return model->GetData(node)->geometry.text->text; }

    CDrawlibDoc document;
    CDrawModel* model = nullptr;
    WNodeHandle text, box;
};

TEST_F(TextOperations, ConversionsLogKind195ForTextKindsOnly) {
    struct Case {
        TextObjectKind kind;
        bool logged;
    } cases[] = {
        {TextObjectKind::Text, true}, {TextObjectKind::Convertible, true}, {TextObjectKind::None, false}};
    for (const Case& c : cases) {
        const size_t before = Journal().size();
        // The result is 0 whether or not an entry is logged, so the journal's length tells the
        // cases apart.
        EXPECT_EQ(LogTextConvertTransaction(&document, c.kind), 0);
        const auto journal = Journal();
        ASSERT_EQ(journal.size(), before + (c.logged ? 1 : 0));
        if (c.logged) {
            EXPECT_EQ(journal.back().type, kTextConvertTransaction);
        }
    }
    EXPECT_EQ(TextObjectKindOf(text), TextObjectKind::Text);
    EXPECT_EQ(TextObjectKindOf(box), TextObjectKind::None);
    EXPECT_EQ(LogTextConvertTransaction(&document, box), 0);
    EXPECT_EQ(LogTextConvertTransaction(nullptr, text), 0);
}

TEST_F(TextOperations, ATextEditIsLoggedOnThePickedTextAndTakesTheData) {
    InstallTextEditor();
    QvoUtils::Any holder = QvoString(L"after");
    ASSERT_TRUE(PickAndLogTextEditTransaction(&document, text, holder));
    // A successful edit consumes the data, so the caller cannot send the same holder twice without
    // filling it again.
    EXPECT_FALSE(holder.has_value());
    EXPECT_EQ(TextOf(text), L"after");
    EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{text});
    ASSERT_FALSE(Journal().empty());
    EXPECT_EQ(Journal().back().type, kTextEditTransaction);
    EXPECT_EQ(Journal().back().event, TransactionJournalEntry::Logged);
    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_EQ(TextOf(text), L"before");
}

TEST_F(TextOperations, WithoutNodeOrDataTheHolderStays) {
    QvoUtils::Any holder = QvoString(L"after");
    EXPECT_FALSE(PickAndLogTextEditTransaction(&document, WNodeHandle(), holder));
    EXPECT_TRUE(holder.has_value());
    // text belongs to the fixture's document, so this one must refuse it before taking the data.
    CDrawlibDoc other;
    other.OnNewDocument();
    EXPECT_FALSE(PickAndLogTextEditTransaction(&other, text, holder));
    EXPECT_TRUE(holder.has_value());
    QvoUtils::Any empty;
    EXPECT_FALSE(PickAndLogTextEditTransaction(&document, text, empty));
    // The refusals come before the pick, so the box selected in SetUp is still the selection.
    EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{box});
    EXPECT_TRUE(Journal().empty());
}

TEST_F(TextOperations, DataNobodyTakesAreDroppedWithoutAStep) {
    // No text engine offers the edit interface.
    QvoUtils::Any holder = QvoString(L"after");
    EXPECT_FALSE(PickAndLogTextEditTransaction(&document, text, holder));
    EXPECT_FALSE(holder.has_value());
    // An object that is no text is picked but takes no text edit.
    InstallTextEditor();
    holder = QvoString(L"after");
    EXPECT_FALSE(PickAndLogTextEditTransaction(&document, box, holder));
    EXPECT_FALSE(holder.has_value());
    EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{box});
    // The handler would write into the paragraph whichever node was picked, so the old text shows
    // that the edit was not applied.
    EXPECT_EQ(TextOf(text), L"before");
    EXPECT_TRUE(Journal().empty());
    EXPECT_FALSE(document.GetTransactionMgr()->IsOpen());
}

}  // namespace
