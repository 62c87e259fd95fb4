/*
 * Tests making selected text web compatible, by counting journal entries and looking at the
 * layers, the selection and undo. Text creates a paragraph in a transaction of its own and then
 * moves the setupSteps mark to the journal's end, so NewEntries counts what the tested call
 * logged. Nodes must therefore be created before that call. The strict form is about each page's
 * web-text layer, the lenient form about the active layer.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "../../platform/DocEngine/SampleDrawing.h"
#include "DocEngine/WebTextLayer.h"
#include "TextEngine/TextQueries.h"
#include "DocEngine/LayerMoveLogger.h"
#include "DocEngine/TransactionParameters.h"
#include "services/TextOperations/TextOperations.h"

namespace {

// Page 1 with the active layer, a second layer and a web-text layer; page 2
// with one layer.
class MakeTextHTMLCompatibleTest : public ::testing::Test {
protected:
    void SetUp() override {
        document.OnNewDocument();
        model = document.GetDrawModel();
        TRANSACTION* t = TRACreateTransaction(&document, 1, L"Setup");
        active = model->GetActiveLayer();
        page1 = model->GetPageOf(active);
        other = model->CreateLayer(page1, L"Other");
        // The last argument true creates the layer if the page has none; the tests pass false
        // where they just look it up.
        web1 = GetWebTextLayer(model, page1, true);
        page2 = model->InsertPage(1);
        layer2 = model->GetChildren(page2).front();
        TRALogTransaction(t);
        setupSteps = Journal().size();
    }
    WNodeHandle Text(const WNodeHandle& layer, bool webText) {
        TRANSACTION* t = TRACreateTransaction(&document, 1, L"Text");
        const WNodeHandle text = model->CreateNode(layer, SampleDrawing::Object(OBJ_PARAGRAPH_TEXT));
        if (webText) TUSRMakeHTMLText(text);
        TRALogTransaction(t);
        setupSteps = Journal().size();
        return text;
    }
    void Select(const std::vector<WNodeHandle>& nodes) {
        model->DeselectAll();
        for (const WNodeHandle& node : nodes) model->Select(node);
    }
    const std::vector<TransactionJournalEntry>& Journal() const { return document.GetTransactionMgr()->GetJournal(); }
    size_t NewEntries(int type) const {
        // Entries before setupSteps are skipped, so the journal must not have become shorter than
        // that mark.
        return std::count_if(Journal().begin() + setupSteps, Journal().end(),
                             [type](const TransactionJournalEntry& e) { return e.type == type; });
    }

    CDrawlibDoc document;
    CDrawModel* model = nullptr;
    WNodeHandle page1, active, other, web1, page2, layer2;
    size_t setupSteps = 0;
};

TEST_F(MakeTextHTMLCompatibleTest, ASelectionThatAlreadyPassesIsLeftAsItWas) {
    const WNodeHandle onWebLayer = Text(web1, true), elsewhere = Text(other, true);
    // Strict passes web text on the web-text layer, lenient also passes it on another layer, and
    // an empty selection has nothing to change.
    struct Case {
        bool strict;
        std::vector<WNodeHandle> selection;
    } cases[] = {{true, {onWebLayer}}, {false, {onWebLayer, elsewhere}}, {true, {}}};
    for (const Case& c : cases) {
        Select(c.selection);
        EXPECT_EQ(MakeTextHTMLCompatible(&document, c.strict), 0);
        EXPECT_EQ(model->GetSelection(), c.selection);
        EXPECT_EQ(Journal().size(), setupSteps);
    }
    EXPECT_EQ(MakeTextHTMLCompatible(nullptr, true), 0);
}

TEST_F(MakeTextHTMLCompatibleTest, StrictMovesEachPagesTextToThatPagesWebLayerInItsOwnMove) {
    // Page 2 has no web-text layer yet, so the call must create one, while done is already in
    // place and needs no move.
    const WNodeHandle first = Text(other, false), second = Text(layer2, false), done = Text(web1, true);
    Select({done, first, second});
    EXPECT_EQ(MakeTextHTMLCompatible(&document, true), 1);

    const WNodeHandle web2 = GetWebTextLayer(model, page2, false);
    ASSERT_FALSE(web2.IsNull());
    EXPECT_EQ(model->GetLayerOf(first), web1);
    EXPECT_EQ(model->GetLayerOf(second), web2);
    EXPECT_TRUE(TUSRIsValidHTMLTextNode(first));
    EXPECT_TRUE(TUSRIsValidHTMLTextNode(second));
    // Two texts on two pages give one layer move per page, but the HTML conversion is a single
    // entry for both.
    EXPECT_EQ(NewEntries(kLayerMoveTransaction), 2u);
    EXPECT_EQ(NewEntries(kTextHtmlCompatibleTransaction), 1u);
    EXPECT_EQ(model->GetSelection(), (std::vector<WNodeHandle>{done, first, second}));

    // One undo step gives everything back.
    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_EQ(model->GetLayerOf(first), other);
    EXPECT_EQ(model->GetLayerOf(second), layer2);
    EXPECT_FALSE(TUSRIsHTMLText(first, 0));
    // The layer on page 2 was created in the same step, so the undo takes it away too.
    EXPECT_TRUE(GetWebTextLayer(model, page2, false).IsNull());
}

TEST_F(MakeTextHTMLCompatibleTest, TheLenientFormMovesTextToTheCurrentLayerOnly) {
    const WNodeHandle away = Text(other, false), here = Text(active, false), box = [&] {
        TRANSACTION* t = TRACreateTransaction(&document, 1, L"Box");
        const WNodeHandle node = model->CreateNode(other, SampleDrawing::Rectangle(0, 0, 1, 1));
        TRALogTransaction(t);
        // The box is logged after the texts, so the mark is moved again to keep its entry out of
        // the counts.
        setupSteps = Journal().size();
        return node;
    }();
    Select({away, here, box});
    EXPECT_EQ(MakeTextHTMLCompatible(&document, false), 1);
    EXPECT_EQ(model->GetLayerOf(away), active);
    EXPECT_EQ(model->GetLayerOf(here), active);
    EXPECT_EQ(model->GetLayerOf(box), other);  // no text: not touched
    // Only away is moved, since here was already on the active layer and box holds no text.
    EXPECT_EQ(NewEntries(kLayerMoveTransaction), 1u);
    EXPECT_EQ(NewEntries(kTextHtmlCompatibleTransaction), 0u);
    EXPECT_EQ(model->GetSelection(), (std::vector<WNodeHandle>{away, here, box}));
}

TEST_F(MakeTextHTMLCompatibleTest, ReplacingFontsWithoutEmbeddedFontsLogsNothing) {
    // The handler accepts any data, so a missing handler cannot be the reason that nothing is
    // logged.
    TRARegisterParameterInterface(kReplaceFontsTransaction, IID_ReplaceFontsFlags,
                                  [](TRANSACTION&, QvoUtils::Any&&) { return true; });
    Select({Text(other, false)});
    EXPECT_EQ(ReplaceFontsInSelection(&document, 1), 0);
    EXPECT_EQ(ReplaceFontsInSelection(nullptr, 1), 0);
    EXPECT_EQ(Journal().size(), setupSteps);
    TRAUnregisterParameterInterface(kReplaceFontsTransaction, IID_ReplaceFontsFlags);
}

}  // namespace
