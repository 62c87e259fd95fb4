/*
 * Checks traits and attributes of objects as undoable changes. Traits such as a lens or symmetry
 * are stored as named text properties and read by functions that take only a node handle. They are
 * set inside a transaction, carried through the XML and undone. Attributes such as links and the
 * offset along a path are changed by loggers that act on the whole selection, make one step, and
 * make none when nothing would change. Both kinds use the fixture's rectangle and the text that
 * runs along it.
 */
#include "DocEngine/ObjectTraits.h"

#include <gtest/gtest.h>

#include <functional>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/NativeXml.h"
#include "DocEngine/ObjectAttributeLoggers.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "../DocEngine/SampleDrawing.h"

namespace {

class ObjectTraitsTest : public ::testing::Test {
protected:
    void SetUp() override {
        document.OnNewDocument();
        model = document.GetDrawModel();
        TRANSACTION* setup = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
        path = model->CreateNode(model->GetActiveLayer(), SampleDrawing::Rectangle(0, 0, 10, 10));
        NodeData text = SampleDrawing::Object(OBJ_ARTISTIC_TEXT);
        // The text refers to its path by object id, so the rectangle has to be created first.
        text.geometry.text.edit().pathObject = model->GetData(path)->objectId;
        onPath = model->CreateNode(model->GetActiveLayer(), text);
        ASSERT_TRUE(TRALogTransaction(setup));
        document.GetTransactionMgr()->ClearHistory();
    }
    CDrawlibDoc document;
    CDrawModel* model = nullptr;
    WNodeHandle path, onPath;
};

TEST_F(ObjectTraitsTest, TraitsUndoExactlyAndComeBackFromTheFile) {
    struct Case {
        const wchar_t* name;
        const wchar_t* value;
        // Answers from the handle alone, so the same function reads the original and the copy that
        // belongs to another model.
        bool (*read)(const WNodeHandle&);
        bool expected;
    };
    // A trait counts as present by its value and not just by being set: of the two metadata
    // formats only SVG answers true, and an empty lens answers false.
    const Case cases[] = {
        {ObjectTraits::kLens, L"magnify", GetLensFlag, true},
        {ObjectTraits::kSymmetry, L"mirror", GetIsSymmetry, true},
        {ObjectTraits::kThickThin, L"taper", IsThickThinApplied, true},
        {ObjectTraits::kMetadataFormat, L"SVG", HasVectorMetadata, true},
        {ObjectTraits::kMetadataFormat, L"exif", HasVectorMetadata, false},  // metadata, not of vectors
        {ObjectTraits::kLens, L"", GetLensFlag, false},                      // empty: none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << "=" << c.value);
        // The trait must be absent to begin with, or a true answer later would prove nothing. The
        // undo at the end of each case restores this for the next.
        EXPECT_FALSE(c.read(path));
        const std::string before = DocumentToCanonicalXml(&document);
        TRANSACTION* step = TRACreateTransaction(&document, TransactionKind::kObjectProperties);
        // The property is set between creating and logging the transaction, which makes the change
        // part of the step that Undo takes back.
        ASSERT_TRUE(model->SetProperty(path, c.name, c.value));
        ASSERT_TRUE(TRALogTransaction(step));
        EXPECT_EQ(c.read(path), c.expected);

        NativeXmlReadResult copy = DrawModelFromXml(DrawModelToXml(*model, {}));
        ASSERT_TRUE(copy.model) << copy.error;
        // A handle from the first model means nothing in the copy, so the object is looked up by
        // its id, which the XML carries over.
        WNodeHandle copied = copy.model->FindObject(model->GetData(path)->objectId);
        EXPECT_EQ(c.read(copied), c.expected);

        ASSERT_TRUE(document.GetTransactionMgr()->Undo());
        EXPECT_FALSE(c.read(path));
        EXPECT_EQ(DocumentToCanonicalXml(&document), before);
    }
}

TEST_F(ObjectTraitsTest, AttributeLoggersChangeTheSelectionAsOneStepOrNothing) {
    struct Case {
        const char* label;
        int kind;
        std::function<bool(CDrawlibDoc*)> log;
        // Asked of the text object only, as it is the one with a path offset to read.
        std::function<bool(const NodeData&)> applied;
    };
    const Case cases[] = {
        {"link", TransactionKind::kUrlUpdate, [](CDrawlibDoc* d) { return LogUrlUpdateTransaction(d, L"http://a.example"); },
         [](const NodeData& n) { return n.extras->url == L"http://a.example"; }},
        {"target frame", TransactionKind::kTargetFrameUpdate, [](CDrawlibDoc* d) { return LogTargetFrameUpdate(d, L"_top"); },
         [](const NodeData& n) { return n.extras->urlTarget == L"_top"; }},
        {"bookmark", TransactionKind::kUrlUpdate, [](CDrawlibDoc* d) { return LogAnchorNameUpdate(d, L"intro"); },
         [](const NodeData& n) { return n.extras->bookmark == L"intro"; }},
        {"fit to path", TransactionKind::kTextFitToPath, [](CDrawlibDoc* d) { return LogTextFitToPath(d, 4.5); },
         [](const NodeData& n) { return n.geometry.text->pathOffset == 4.5; }},
    };
    // Both objects stay selected through the whole loop, so a logger that made a step for each
    // object would fail the count of one.
    model->SelectMany({path, onPath});
    CTransactionMgr& history = *document.GetTransactionMgr();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        history.ClearHistory();
        const std::string before = DocumentToCanonicalXml(&document);
        ASSERT_TRUE(c.log(&document));
        ASSERT_EQ(history.GetUndoNames().size(), 1u);
        // The name shown for undo follows from the kind, so the link and the bookmark, which share
        // a kind, appear under the same name.
        EXPECT_EQ(history.GetUndoNames().front(), TransactionUndoName(c.kind));
        EXPECT_TRUE(c.applied(*model->GetData(onPath)));
        EXPECT_FALSE(c.log(&document));  // the same value again changes nothing
        EXPECT_EQ(history.GetUndoNames().size(), 1u);
        ASSERT_TRUE(history.Undo());
        EXPECT_EQ(DocumentToCanonicalXml(&document), before);
    }
    model->DeselectAll();
    EXPECT_FALSE(LogUrlUpdateTransaction(&document, L"http://b.example"));
    // The loop's last undo left this list empty, so an entry could only come from the call without
    // a selection.
    EXPECT_TRUE(history.GetUndoNames().empty());
}

TEST_F(ObjectTraitsTest, AStepThatChangesNothingKeepsTheGroupAroundIt) {
    model->SelectMany({path, onPath});
    CTransactionMgr& history = *document.GetTransactionMgr();
    history.ClearHistory();
    // Steps logged while the group is open are gathered into it and appear in the history as one
    // entry under the group's name.
    CTransactionGrouper group(&history, L"Links");
    ASSERT_TRUE(group.Start());
    ASSERT_TRUE(LogUrlUpdateTransaction(&document, L"http://a.example"));
    EXPECT_FALSE(LogTargetFrameUpdate(&document, QvoString()));  // no frame to take off
    // A depth of 1 means the group is still open: the refused step closed only its own transaction
    // and not the one around it.
    EXPECT_EQ(history.GetOpenDepth(), 1);
    ASSERT_TRUE(group.Commit());
    EXPECT_EQ(history.GetUndoNames(), std::vector<QvoString>{L"Links"});
    // The link set before the refused step must still be there, which shows that the refusal
    // rolled back nothing but itself.
    EXPECT_EQ(model->GetData(onPath)->extras->url, L"http://a.example");
}

}  // namespace
