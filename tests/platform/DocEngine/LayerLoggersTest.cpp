/*
 * These tests check the functions that change a layer and log the change as one undoable step:
 * state, creation, move, rename, deletion, edit and the web-text layer. A table runs them through
 * the same cycle of log, undo and redo, comparing the document's canonical XML at each stop. The
 * other tests pin down single rules, such as refused arguments, requests that change nothing, and
 * name handling. They share a page with two layers and an empty undo history, so the number of
 * undo names shows how many steps a test has logged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/LayerLoggers.h"
#include "DocEngine/LayerWireframeColor.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/WebTextLayer.h"
#include "../DocEngine/EngineTest.h"
#include "../DocEngine/SampleDrawing.h"

namespace {

class LayerLoggersTest : public EngineTest {
protected:
    // Leaves the page with two layers in the order layer, second, each holding one rectangle. The
    // setup runs as a transaction of its own, and clearing the history afterwards lets tests count
    // from zero.
    void SetUp() override {
        EngineTest::SetUp();
        page = model->GetActivePage();
        TRANSACTION* setup = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
        layer = model->GetActiveLayer();
        model->CreateNode(layer, SampleDrawing::Rectangle(0, 0, 10, 10));
        second = model->CreateLayer(page, L"Second");
        model->CreateNode(second, SampleDrawing::Rectangle(5, 5, 10, 10));
        ASSERT_TRUE(TRALogTransaction(setup));
        manager->ClearHistory();
    }
    // Two models count as equal when this text is equal, so a change that doesn't reach the XML
    // would go unnoticed here.
    std::string Xml() const { return DocumentToCanonicalXml(&document); }
    WNodeHandle page, layer, second;
};

// The loggers report success in different ways: a bool, a handle that is null on failure, or a
// number of edited layers. Each lambda turns that into a bool so that one loop can run them.
struct LoggerCase {
    const char* name;
    int kind;
    std::function<bool(CDrawlibDoc&, const WNodeHandle& page, const WNodeHandle& layer)> log;
};

// Each entry has to change the fixture's drawing when applied to the second layer or its page,
// because the loop expects the XML to differ afterwards. The value 0 in the state entries switches
// the property off.
const LoggerCase kLoggers[] = {
    {"hide", TransactionKind::kLayerState,
     [](CDrawlibDoc& d, auto&, auto& l) { return LogLayerStateTransaction(&d, l, LayerStateProperty::Visibility, 0); }},
    {"not printable", TransactionKind::kLayerState,
     [](CDrawlibDoc& d, auto&, auto& l) { return LogLayerStateTransaction(&d, l, LayerStateProperty::Printability, 0); }},
    {"lock", TransactionKind::kLayerState,
     [](CDrawlibDoc& d, auto&, auto& l) { return LogLayerStateTransaction(&d, l, LayerStateProperty::Editability, 0); }},
    {"create", TransactionKind::kLayerCreate,
     [](CDrawlibDoc& d, auto& p, auto&) {
         LayerCreateRecord record{p, L"New", false, true, false, 0xFF0000};
         return !LogLayerCreateTransaction(&d, record).IsNull();
     }},
    {"move below", TransactionKind::kLayerMove,
     [](CDrawlibDoc& d, auto& p, auto& l) {
         // The page's first child is the other layer, so passing false puts the second layer in
         // front of it and really changes the order.
         CDrawModel* m = d.GetDrawModel();
         return LogLayerMoveTransaction(&d, l, m->GetFirstChild(p), false);
     }},
    {"rename", TransactionKind::kLayerRename,
     [](CDrawlibDoc& d, auto&, auto& l) { return LogLayerRenameTransaction(&d, l, L"Renamed"); }},
    {"rename page", TransactionKind::kLayerRename,
     [](CDrawlibDoc& d, auto& p, auto&) { return LogLayerRenameTransaction(&d, p, L"Cover"); }},
    {"delete with its objects", TransactionKind::kLayerDelete,
     [](CDrawlibDoc& d, auto&, auto& l) { return LogLayerDeleteTransaction(&d, {l}); }},
    {"edit colour and name", TransactionKind::kLayerEdit,
     [](CDrawlibDoc& d, auto&, auto& l) { return LogLayerEditTransaction(&d, MakeRgbColorSpec(255, 0, 0), L"Edited", 1, 0, l) == 1; }},
    {"web-text layer", TransactionKind::kLayerCreateHtml,
     [](CDrawlibDoc& d, auto& p, auto&) { return !LogHtmlLayerCreateTransaction(&d, p).IsNull(); }},
};

TEST_F(LayerLoggersTest, EachLoggerIsOneStepOfItsKindThatUndoesToAnEqualModel) {
    for (const LoggerCase& logger : kLoggers) {
        SCOPED_TRACE(logger.name);
        // This also drops the undone step that the previous round left open for redo, so the count
        // of 1 below belongs to this logger alone.
        manager->ClearHistory();
        const std::string before = Xml();
        ASSERT_TRUE(logger.log(document, page, second));
        const std::string after = Xml();
        EXPECT_NE(after, before);
        EXPECT_EQ(manager->GetUndoNames().size(), 1u);
        EXPECT_EQ(manager->GetUndoType(), logger.kind);
        ASSERT_TRUE(TRAUndo(&document));
        EXPECT_EQ(Xml(), before);
        ASSERT_TRUE(TRARedo(&document));
        EXPECT_EQ(Xml(), after);
        // Ends the round on the starting drawing. The next logger uses the same page and layer
        // handles, so even a deleted layer has to come back under its old handle.
        ASSERT_TRUE(TRAUndo(&document));
    }
}

TEST_F(LayerLoggersTest, LayerStatesSetTheLayersFlags) {
    ASSERT_TRUE(LogLayerStateTransaction(&document, second, LayerStateProperty::Visibility, 0));
    ASSERT_TRUE(LogLayerStateTransaction(&document, second, LayerStateProperty::Printability, 0));
    ASSERT_TRUE(LogLayerStateTransaction(&document, second, LayerStateProperty::Editability, 0));
    // All three states were switched off, yet just two bits show up: a layer that doesn't print is
    // not recorded within NODE_KNOWN_FLAGS.
    EXPECT_EQ(model->GetData(second)->flags & NODE_KNOWN_FLAGS, NODE_HIDDEN | NODE_LOCKED);
    // An unchanged state answers true and logs nothing.
    const size_t steps = manager->GetUndoNames().size();
    EXPECT_TRUE(LogLayerStateTransaction(&document, second, LayerStateProperty::Visibility, 0));
    EXPECT_EQ(manager->GetUndoNames().size(), steps);
}

TEST_F(LayerLoggersTest, RefusedArgumentsLogNothing) {
    const std::string before = Xml();
    EXPECT_FALSE(LogLayerStateTransaction(&document, second, LayerStateProperty::MasterVisibility, 0))
        << "not a master layer";
    EXPECT_FALSE(LogLayerStateTransaction(&document, page, LayerStateProperty::Visibility, 0)) << "not a layer";
    // The fixture's page has just these two layers, so deleting both would leave it with none. The
    // whole request is refused, and neither layer goes.
    EXPECT_FALSE(LogLayerDeleteTransaction(&document, {layer, second})) << "a page keeps a layer";
    EXPECT_FALSE(LogLayerDeleteTransaction(&document, {})) << "nothing to delete";
    EXPECT_TRUE(LogLayerCreateTransaction(&document, LayerCreateRecord{layer, L"x"}).IsNull()) << "not a page";
    EXPECT_EQ(Xml(), before);
    EXPECT_TRUE(manager->GetUndoNames().empty());
}

TEST_F(LayerLoggersTest, ALayerEditSetsColourAndNameAndKeepsTheStates) {
    ASSERT_TRUE(LogLayerStateTransaction(&document, second, LayerStateProperty::Printability, 0));
    // Taken after printing was switched off, so the comparison below would catch an edit that
    // reset the layer's states to their defaults.
    const unsigned flags = model->GetData(second)->flags;
    // The result is the number of layers changed. The colour is stored as 0xRRGGBB: 0, 128, 255
    // becomes 0x0080ff. The 1 after the name switches on the wireframe override, which is why
    // GetWireframeColor then has a value.
    ASSERT_EQ(LogLayerEditTransaction(&document, MakeRgbColorSpec(0, 128, 255), QvoString(), 1, 0, second), 1);
    const NodeData* data = model->GetData(second);
    EXPECT_EQ(data->name, QvoString(L"Second")) << "an empty name keeps the name";
    EXPECT_EQ(data->layer->color, 0x0080ffu);
    EXPECT_EQ(data->flags, flags);
    ASSERT_TRUE(GetWireframeColor(*model, second).has_value());
    // Without the override its objects keep their own colours in wireframe.
    ASSERT_EQ(LogLayerEditTransaction(&document, MakeRgbColorSpec(0, 128, 255), QvoString(), 0, 0, second), 1);
    EXPECT_FALSE(GetWireframeColor(*model, second).has_value());
    const size_t steps = manager->GetUndoNames().size();
    // Repeats the previous call exactly, so there is nothing to log. Zero therefore means either
    // no change or a refused node, as the next call shows.
    EXPECT_EQ(LogLayerEditTransaction(&document, MakeRgbColorSpec(0, 128, 255), QvoString(), 0, 0, second), 0)
        << "nothing changes";
    EXPECT_EQ(LogLayerEditTransaction(&document, MakeRgbColorSpec(0, 128, 255), L"x", 0, 0, page), 0) << "not a layer";
    EXPECT_EQ(manager->GetUndoNames().size(), steps);
}

// The last argument picks the side of the target: false places the layer directly before it in the
// page's child order, true directly after it. A move to the place the layer already has succeeds
// without a step, while a layer can't be its own target.
TEST_F(LayerLoggersTest, AMovedLayerLiesNextToItsTarget) {
    ASSERT_TRUE(LogLayerMoveTransaction(&document, second, layer, false));
    EXPECT_EQ(model->GetChildren(page), (std::vector<WNodeHandle>{second, layer}));
    ASSERT_TRUE(LogLayerMoveTransaction(&document, second, layer, true));
    EXPECT_EQ(model->GetChildren(page), (std::vector<WNodeHandle>{layer, second}));
    EXPECT_EQ(manager->GetUndoNames().size(), 2u);
    EXPECT_TRUE(LogLayerMoveTransaction(&document, second, layer, true)) << "already there";
    EXPECT_EQ(manager->GetUndoNames().size(), 2u);
    EXPECT_FALSE(LogLayerMoveTransaction(&document, second, second, true));
}

TEST_F(LayerLoggersTest, LongNamesAreCutAndDefaultNamesAreUnique) {
    const QvoString longName(std::wstring(70, L'n').c_str());
    // A name that is too long is not an error: the call succeeds and keeps the leading characters.
    ASSERT_TRUE(LogLayerRenameTransaction(&document, second, longName));
    EXPECT_EQ(model->GetData(second)->name, longName.Left(kMaxLayerNameLength));
    ASSERT_EQ(model->GetData(layer)->name, QvoString(L"Layer 1"));
    // The first layer already has the name with number 1, so the next free number is 2.
    EXPECT_EQ(UniqueLayerName(&document, page, false), QvoString(L"Layer 2"));
}

TEST_F(LayerLoggersTest, ThePageKeepsOneWebTextLayer) {
    const WNodeHandle web = LogHtmlLayerCreateTransaction(&document, page);
    ASSERT_TRUE(IsWebTextLayer(web));
    // A second request answers with the existing layer's handle instead of a null one, and adds no
    // step to the history.
    EXPECT_EQ(LogHtmlLayerCreateTransaction(&document, page), web);
    EXPECT_EQ(manager->GetUndoNames().size(), 1u);
}

}  // namespace
