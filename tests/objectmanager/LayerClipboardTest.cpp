/*
 * Covers copying, cutting and pasting a whole layer through the clipboard. The first tests write a
 * layer block to bytes and read it back, then damage valid bytes in single ways and expect a
 * refusal with a reason. The later ones drive the object manager on a small document: a row is
 * clicked to make its layer current, the layer is copied or cut, and the paste is checked for
 * position, states, contents and undo. Comparing the document's canonical XML before and after
 * shows whether anything was left behind.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "DocEngine/DocFileIO.h"
#include "DocEngine/TransactionMgr.h"
#include "OMTestDocument.h"
#include "objectmanager/LayerClipboardBlock.h"

using namespace OMTest;
using namespace ObjectManager;

namespace {

// Sets values that differ from the block's defaults, so a field lost in writing or reading shows
// up in the comparison.
LayerClipboardBlock Notes() {
    LayerClipboardBlock block;
    block.name = L"Notes";
    block.printable = false;
    block.colorOverride = true;
    block.masterPages = MASTER_ODD_PAGES;
    block.color = MakeRgbColorSpec(0x336699);
    return block;
}

TEST(LayerClipboardBlock, WritesAndReadsBack) {
    const QvoClip::Bytes bytes = WriteLayerBlock(Notes());
    QvoString error;
    const auto block = ReadLayerBlock(bytes, error);
    ASSERT_TRUE(block) << error.ToUtf8();
    // Bytes 140 and 141 hold the colour text's length, low byte first, counted in units of two
    // bytes. A length of 18 would thus add 36 bytes to the fixed part.
    EXPECT_EQ(bytes.size(), kLayerBlockFixedSize + 2 * (bytes[140] | bytes[141] << 8));
    EXPECT_EQ(block->name, L"Notes");
    EXPECT_FALSE(block->printable);
    // These states were left at their defaults apart from the colour override, and must survive as
    // well.
    EXPECT_TRUE(block->visible && block->editable && block->colorOverride && !block->master);
    EXPECT_EQ(block->masterPages, MASTER_ODD_PAGES);
    EXPECT_EQ(block->color, MakeRgbColorSpec(0x336699));
}

TEST(LayerClipboardBlock, LongNameIsCutTo65Units) {
    LayerClipboardBlock layer;
    // 65 units and a closing NUL fill 132 bytes, the same span that the NameWithoutItsNul case
    // overwrites.
    layer.name = QvoString(70, L'n');
    QvoString error;
    const auto block = ReadLayerBlock(WriteLayerBlock(layer), error);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->name, QvoString(65, L'n'));
    EXPECT_EQ(block->color.model, CLR_MODEL_NONE);  // no colour text
}

// The name becomes part of the test's name, and breakIt edits the bytes of a valid block in place.
struct BrokenBlock {
    const char* name;
    std::function<void(QvoClip::Bytes&)> breakIt;
};

class LayerClipboardBroken : public ::testing::TestWithParam<BrokenBlock> {};

TEST_P(LayerClipboardBroken, IsRefusedWithAReason) {
    // The block starts out readable, as the round-trip test shows, so a refusal must come from the
    // one edit.
    QvoClip::Bytes bytes = WriteLayerBlock(Notes());
    GetParam().breakIt(bytes);
    QvoString error;
    EXPECT_FALSE(ReadLayerBlock(bytes, error));
    EXPECT_FALSE(error.IsEmpty());
}

// The offsets follow the block's layout: the name fills the first 132 bytes, the colour text's
// length starts at 140, and the master page choice is at 144. OneByteTooMany shows that the size
// must match exactly, not merely suffice. The case names must be unique and free of spaces because
// the last lambda turns them into test names.
INSTANTIATE_TEST_SUITE_P(
    Blocks, LayerClipboardBroken,
    ::testing::Values(
        BrokenBlock{"Empty", [](QvoClip::Bytes& b) { b.clear(); }},
        BrokenBlock{"ShorterThanItsFixedPart", [](QvoClip::Bytes& b) { b.resize(151); }},
        BrokenBlock{"OneByteTooMany", [](QvoClip::Bytes& b) { b.push_back(0); }},
        BrokenBlock{"ColourLengthPastTheEnd", [](QvoClip::Bytes& b) { b[140] = 0xFF, b[143] = 0xFF; }},
        BrokenBlock{"NameWithoutItsNul", [](QvoClip::Bytes& b) { std::memset(b.data(), 'a', 132); }},
        BrokenBlock{"ColourTextWithoutItsNul", [](QvoClip::Bytes& b) { b[b.size() - 4] = 'x'; }},
        BrokenBlock{"ColourTextEndingEarly", [](QvoClip::Bytes& b) { b[150] = 0, b[151] = 0; }},
        BrokenBlock{"ColourTextThatIsNoColour", [](QvoClip::Bytes& b) { b[148] = 'z'; }},
        BrokenBlock{"MasterPagesThree", [](QvoClip::Bytes& b) { b[144] = 3; }}),
    [](const auto& info) { return std::string(info.param.name); });

// Page 1: "Layer 1" with "Box" and "Ellipse", "Notes" with "Text"; "Notes"
// is the current row and "Box" the document's selection.
struct Fixture {
    Fixture() {
        layer = d.Layer(1, L"Layer 1");
        box = d.Object(layer, L"Box");
        d.Object(layer, L"Ellipse", OBJ_ELLIPSE);
        notes = d.Layer(1, L"Notes");
        d.Object(notes, L"Text", OBJ_ARTISTIC_TEXT);
        // Gives the layer a colour and turns printing off, so a paste that fell back on default
        // states would be noticed.
        d.model->ModifyData(notes, [](NodeData& data) {
            data.layer.edit().color = 0x336699;
            data.flags &= ~NODE_PRINTABLE;
        });
        d.model->SetActiveLayer(layer);
        d.Done();
        QZObjectManager& manager = d.Manager();
        // The rows must be rebuilt after the document is filled, or the click below would have no
        // row for the new layer.
        manager.Rebuild(L"All");
        manager.ClickRow(RowOf(manager, notes), false, false, false, false);
        manager.OnDocumentSelectionChange();
        // The box lies on the other layer, so a copy that took the selection instead of the
        // current row's layer would bring the wrong objects.
        d.model->ReplaceSelection({box});
    }
    Document d;
    WNodeHandle layer, box, notes;
};

TEST(LayerClipboard, CopyKeepsTheSelectionAndPasteMakesTheLayerInOneStep) {
    Fixture f;
    QZObjectManager& manager = f.d.Manager();
    ASSERT_TRUE(manager.CopyCurrentLayer());
    EXPECT_EQ(f.d.model->GetSelection(), std::vector<WNodeHandle>{f.box});
    EXPECT_TRUE(QvoClip::IsClipboardFormatAvailable(QvoClip::formats::MavikObjectManagerData()));
    EXPECT_TRUE(manager.CanPasteIntoTree());

    // Taken after the copy, so the later comparison covers the paste and its undo alone.
    const std::string before = DocumentToCanonicalXml(&f.d.doc);
    const std::size_t steps = f.d.doc.GetTransactionMgr()->GetUndoNames().size();
    QvoString error;
    ASSERT_TRUE(manager.PasteLayer(&error)) << error.ToUtf8();
    EXPECT_EQ(f.d.doc.GetTransactionMgr()->GetUndoNames().size(), steps + 1);
    // Above "Notes": the page's top layer, with the copied states and one object.
    const WNodeHandle pasted = f.d.model->GetLastChild(f.d.Page(1));
    const NodeData& data = *f.d.model->GetData(pasted);
    EXPECT_NE(pasted, f.notes);
    // Children run from bottom to top, so the last child is the topmost layer and its predecessor
    // lies directly below.
    EXPECT_EQ(f.d.model->GetPrevious(pasted), f.notes);
    // Only containment is asked for, which leaves room for a pasted name that is not identical.
    EXPECT_TRUE(data.name.Contains(L"Notes"));
    EXPECT_EQ(data.layer->color, 0x336699u);
    EXPECT_FALSE(data.flags & NODE_PRINTABLE);
    ASSERT_EQ(f.d.model->GetChildren(pasted).size(), 1u);
    EXPECT_EQ(f.d.model->GetData(f.d.model->GetFirstChild(pasted))->objectType, OBJ_ARTISTIC_TEXT);

    f.d.doc.GetTransactionMgr()->Undo();
    EXPECT_EQ(DocumentToCanonicalXml(&f.d.doc), before);
}

TEST(LayerClipboard, BlockWithoutColourGivesTheDefaultColour) {
    Fixture f;
    QZObjectManager& manager = f.d.Manager();
    ASSERT_TRUE(manager.CopyCurrentLayer());
    LayerClipboardBlock plain;
    plain.name = L"Plain";
    // The real copy comes first, then a block without colour text takes the place of the layer's
    // own under the same format.
    QvoClip::AddClipboardData(QvoClip::formats::MavikObjectManagerData(), WriteLayerBlock(plain));
    ASSERT_TRUE(manager.PasteLayer());
    EXPECT_EQ(f.d.model->GetData(f.d.model->GetLastChild(f.d.Page(1)))->layer->color, LayerProperties().color);
}

TEST(LayerClipboard, BrokenBlockIsRefusedAndChangesNothing) {
    Fixture f;
    QZObjectManager& manager = f.d.Manager();
    ASSERT_TRUE(manager.CopyCurrentLayer());
    // 151 bytes is the length that the block test refuses as shorter than the fixed part.
    QvoClip::AddClipboardData(QvoClip::formats::MavikObjectManagerData(), QvoClip::Bytes(151, 0));
    const std::string before = DocumentToCanonicalXml(&f.d.doc);
    QvoString error;
    EXPECT_FALSE(manager.PasteLayer(&error));
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_EQ(DocumentToCanonicalXml(&f.d.doc), before);
}

TEST(LayerClipboard, PickModeCopiesTheSelectionToTheClickedLayer) {
    Fixture f;
    QZObjectManager& manager = f.d.Manager();
    manager.SetPickMode(QZObjectManager::kPickCopy);
    // In pick mode a click names the target layer, and the mode falls back to 0 after that one
    // click.
    manager.ClickRow(RowOf(manager, f.notes), false, false, false, false);
    EXPECT_EQ(manager.GetPickMode(), 0u);
    // "Notes" held one text and gains a copy of the box. "Layer 1" keeps its two objects, since
    // this is a copy and not a move.
    EXPECT_EQ(f.d.model->GetChildren(f.notes).size(), 2u);
    EXPECT_EQ(f.d.model->GetChildren(f.layer).size(), 2u);
    f.d.doc.GetTransactionMgr()->Undo();
    EXPECT_EQ(f.d.model->GetChildren(f.notes).size(), 1u);
}

}  // namespace

namespace {

TEST(LayerClipboard, AnEmptyLayerIsCopiedAndPastedToo) {
    Fixture f;
    QZObjectManager& manager = f.d.Manager();
    f.d.model->BeginChanges();
    const WNodeHandle empty = f.d.model->CreateLayer(f.d.Page(1), L"Empty");
    f.d.Done();
    // The layer was added after the fixture's rebuild, so it needs another one to get a row.
    manager.Rebuild(L"All");
    manager.ClickRow(RowOf(manager, empty), false, false, false, false);
    ASSERT_TRUE(manager.CopyCurrentLayer());
    ASSERT_TRUE(manager.PasteLayer());
    const WNodeHandle pasted = f.d.model->GetLastChild(f.d.Page(1));
    EXPECT_NE(pasted, empty);
    EXPECT_TRUE(f.d.model->GetData(pasted)->name.Contains(L"Empty"));
    EXPECT_TRUE(f.d.model->GetChildren(pasted).empty());
}

}  // namespace

namespace {

TEST(LayerClipboard, CutTakesTheObjectsAndAMasterLayerPastesAsMaster) {
    Fixture f;
    QZObjectManager& manager = f.d.Manager();
    ASSERT_TRUE(manager.CutCurrentLayer());
    EXPECT_TRUE(f.d.model->GetChildren(f.notes).empty());
    EXPECT_EQ(f.d.model->GetSelection(), std::vector<WNodeHandle>{f.box});
    // Onto the master page's guides layer: the new layer is a master layer above it.
    const WNodeHandle guides = f.d.model->GetFirstChild(f.d.model->GetMasterPage());
    manager.ClickRow(RowOf(manager, guides), false, false, false, false);
    // Read after the click, so the final check concerns only what the paste itself does to the
    // active layer.
    const WNodeHandle active = f.d.model->GetActiveLayer();
    ASSERT_TRUE(manager.PasteLayer());
    const WNodeHandle pasted = f.d.model->GetNext(guides);
    ASSERT_TRUE(pasted);
    EXPECT_TRUE(pasted.IsMasterLayer());
    // The text had already left "Notes" with the cut, so this child comes from the clipboard.
    EXPECT_EQ(f.d.model->GetChildren(pasted).size(), 1u);
    EXPECT_EQ(f.d.model->GetActiveLayer(), active);
}

}  // namespace
