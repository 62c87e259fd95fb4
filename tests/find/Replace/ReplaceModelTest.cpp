// The replace page in its "ColorModelOrPalette" mode: the lists and choices
// it keeps, the criteria it writes, and converting the colours of a model
// into another as one undo step.
#include <gtest/gtest.h>

#include "find/FindDocumentTest.h"

#include <algorithm>

#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Answers.h"
#include "Framework/DataContext.h"
#include "find/Criteria/FindInfo.h"
#include "find/Engine/CFRWFindPage.h"
#include "find/FindDocker/FindPageFactory.h"
#include "find/FindShapes.h"
#include "find/Replace/ReplaceSources.h"

using namespace FindCriteria;
using FindTestShapes::Shape;

namespace {

// Checks the colour-model page by choosing list items and part switches, then reading the kind
// arrays and the replacement values of the shared records. The page keeps the choices, and
// ApplyCriteria writes them out and tells whether a fresh search is due. The later tests build
// small drawings in a logged transaction and run the dialog's commands on them. Items are looked
// up either by place in the list or by their index attribute; the two numbers are not
// interchangeable, since the palette indexes have a gap.
class ReplaceModelTest : public FindDocumentTest {
protected:
    WReplaceModelDS* Model() { return Source<WReplaceModelDS>(L"WReplaceModelDS"); }
    // Asks for the instance on each call and keeps no pointer, so a check reads the record that
    // exists at that moment.
    const std::uint32_t* FillKindsOf() { return CFindInfo::GetFindInstance(1)->fillKinds.kinds; }
    const std::uint32_t* OutlineKindsOf() { return CFindInfo::GetFindInstance(1)->outlineKinds.kinds; }
    // Counts places from 0 and ignores the index attribute. A place past the end throws, so a list
    // that became shorter fails the test.
    static WXmlNode ItemAt(const WXmlNode& list, size_t position) { return list.GetChildren().at(position); }
    // The replace dialog in the colour-model mode, seeking the colours of
    // the model at that place of the list; null without the sources.
    WReplaceDialogDS* SeekOneModel(size_t position) {
        WReplaceDialogDS* dialog = Source<WReplaceDialogDS>(L"WReplaceDialogDS");
        WReplaceModelDS* page = Model();
        if (!dialog || !page) return nullptr;
        dialog->SetSelectedMode(L"ColorModelOrPalette");
        // A new page seeks any model or palette, so the type has to be narrowed first for the
        // chosen model item to decide what is sought.
        page->SetFindType(L"colorModel");
        page->SetColorModelItem(ItemAt(page->GetColorModelItems(), position));
        return dialog;
    }
    // Compares the index attribute as decimal text, so an item whose attribute is empty is never
    // found this way.
    static WXmlNode ItemWithIndex(const WXmlNode& list, int index) {
        for (const WXmlNode& item : list.GetChildren())
            if (item.GetAttribute(L"index") == QvoString::FromUtf8(std::to_string(index))) return item;
        return WXmlNode();
    }

};

}  // namespace

TEST_F(ReplaceModelTest, ANewSourceStartsFromTheRecordsAndItsDefaultItems) {
    // Changed before the page is made, because a new page takes its switches from the records. The
    // two-colour value shows up as the mono switch being off, while the mesh value has no effect
    // on the page.
    CFindInfo::GetReplaceInstance()->uniformFill.replace.mesh = 0;
    CFindInfo::GetReplaceInstance()->uniformFill.replace.twoColor = 0;
    WReplaceModelDS* page = Model();
    ASSERT_TRUE(page);
    EXPECT_EQ(page->GetFindType(), L"colorModeOrPalette");
    EXPECT_EQ(page->GetEnableColorModelCombo(), 0);
    EXPECT_EQ(page->GetEnableColorPaletteCombo(), 0);
    EXPECT_EQ(page->GetColorModelItems().GetChildren().size(), 9u);
    EXPECT_EQ(page->GetColorPaletteItems().GetChildren().size(), 33u);
    EXPECT_EQ(page->GetColorModelItem(), ItemAt(page->GetColorModelItems(), 3));
    EXPECT_EQ(page->GetColorModelItem().GetAttribute(L"text"), L"HSB");
    EXPECT_EQ(page->GetColorPaletteItem(), ItemAt(page->GetColorPaletteItems(), 0));
    EXPECT_EQ(page->GetReplaceItem(), ItemAt(page->GetReplaceItems(), 1));
    EXPECT_EQ(page->GetReplaceItem().GetAttribute(L"colorType"), L"3");
    // ApplyCriteria has not been called yet, and the record already agrees with the default
    // replacement item.
    EXPECT_EQ(CFindInfo::GetReplaceInstance()->uniformFill.replace.colorType, 3u);
    EXPECT_EQ(page->GetApplyTo(WReplaceModelDS::Mesh), 1) << "the mesh switch is the page's own";
    EXPECT_EQ(page->GetApplyTo(WReplaceModelDS::Mono), 0);
    EXPECT_EQ(page->GetApplyTo(WReplaceModelDS::Fountain), 1);
    EXPECT_EQ(page->GetApplyTo(WReplaceModelDS::Bitmap), 1);
    EXPECT_TRUE(ItemWithIndex(page->GetColorPaletteItems(), 18).IsNull()) << "no palette stands at 18";
    // An unknown type name is ignored without an error, and the former type stays.
    page->SetFindType(L"no such type");
    EXPECT_EQ(page->GetFindType(), L"colorModeOrPalette");
}

TEST_F(ReplaceModelTest, TheChosenReplacementWritesItsColourType) {
    WReplaceModelDS* page = Model();
    ASSERT_TRUE(page);
    // Pairs a place in the replacement list with the colour type the record must receive. Place 0
    // writes 4 and place 1 writes 3, so the type has to come from the item and cannot be worked
    // out from its place.
    const struct {
        size_t position;
        std::uint32_t colorType;
    } rows[] = {{0, 4}, {1, 3}, {5, 12}, {6, 11}, {7, 9}, {8, 20}};
    for (const auto& row : rows) {
        page->SetReplaceItem(ItemAt(page->GetReplaceItems(), row.position));
        page->ApplyCriteria(true);
        EXPECT_EQ(CFindInfo::GetReplaceInstance()->uniformFill.replace.colorType, row.colorType) << row.position;
    }
    // This item has no index, so it can be reached by its place only.
    EXPECT_TRUE(ItemAt(page->GetReplaceItems(), 7).GetAttribute(L"index").empty());
}

TEST_F(ReplaceModelTest, AnyModelOrPaletteMarksEveryModelAndPaletteOfBothGroups) {
    WReplaceModelDS* page = Model();
    ASSERT_TRUE(page);
    page->SetApplyTo(WReplaceModelDS::Outline, true);
    EXPECT_TRUE(page->ApplyCriteria(true));
    // Uniform fills are on from the start and outlines were added above, which makes the target 2.
    EXPECT_EQ(CFindInfo::GetReplaceInstance()->uniformFill.replace.target, 2u);
    for (int p = 0; p < FillKinds::Count; ++p) {
        // The general entry holds 1 and the 44 places from 10 to 53 hold 2. Palette index p stands
        // at 20 + p, so place 38 is marked too, although the list has no palette with index 18.
        const std::uint32_t expected = p == FillKinds::AnyModelOrPalette ? 1 : p >= 10 && p <= 53 ? 2 : 0;
        EXPECT_EQ(FillKindsOf()[p], expected) << "fill " << p;
    }
    for (int p = 0; p < OutlineKinds::Count; ++p) {
        // The outline group has the same 44 places but starts at 3, seven lower than the fill
        // group.
        const std::uint32_t expected = p == OutlineKinds::AnyModelOrPalette ? 1 : p >= 3 && p <= 46 ? 2 : 0;
        EXPECT_EQ(OutlineKindsOf()[p], expected) << "outline " << p;
    }
    EXPECT_FALSE(page->ApplyCriteria(true)) << "nothing changed since";
    // Nothing concerned: the criteria go and no target is written.
    for (int part = 0; part < WReplaceModelDS::PartCount; ++part) page->SetApplyTo(WReplaceModelDS::Part(part), false);
    page->ApplyCriteria(true);
    EXPECT_EQ(FillKindsOf()[FillKinds::FirstModel], 0u);
    EXPECT_EQ(OutlineKindsOf()[OutlineKinds::FirstModel], 0u);
    EXPECT_EQ(CFindInfo::GetReplaceInstance()->uniformFill.replace.target, 2u);
}

TEST_F(ReplaceModelTest, OnePaletteMarksItsPlaceInEachGroup) {
    WReplaceModelDS* page = Model();
    ASSERT_TRUE(page);
    page->SetApplyTo(WReplaceModelDS::Outline, true);
    page->SetFindType(L"colorPalette");
    EXPECT_EQ(page->GetEnableColorPaletteCombo(), 1);
    // The fill group's metallic and pastel palettes stand in another order
    // in the outline group.
    const struct {
        // The fill place is index + 20: 12 gives 32. The outline place is index + 13, so 12 gives
        // 25, but 13, 14 and 15 go to 28, 26 and 27, where the sum would give 26, 27 and 28.
        int index, fill, outline;
    } rows[] = {{0, 20, 13}, {12, 32, 25}, {13, 33, 28}, {14, 34, 26}, {15, 35, 27}, {17, 37, 30}, {19, 39, 32}, {33, 53, 46}};
    for (const auto& row : rows) {
        // Looked up by index because places and indexes drift apart: the list has 33 items, so
        // index 33 cannot stand at place 33.
        page->SetColorPaletteItem(ItemWithIndex(page->GetColorPaletteItems(), row.index));
        page->ApplyCriteria(true);
        // Walks the whole range and not just the marked place, which also proves that the palette
        // of the row before was taken out.
        for (int p = 10; p <= 53; ++p) EXPECT_EQ(FillKindsOf()[p], p == row.fill ? 2u : 0u) << row.index << " fill " << p;
        for (int p = 3; p <= 46; ++p) EXPECT_EQ(OutlineKindsOf()[p], p == row.outline ? 2u : 0u) << row.index << " outline " << p;
        // A single palette raises the by-palette entry and leaves the general one at 0, the
        // reverse of seeking any model or palette.
        EXPECT_EQ(OutlineKindsOf()[OutlineKinds::ByPalette], 1u);
        EXPECT_EQ(FillKindsOf()[FillKinds::AnyModelOrPalette], 0u);
    }
}

TEST_F(ReplaceModelTest, ANewFindTypeTakesTheOldModelOutFirst) {
    WReplaceModelDS* page = Model();
    ASSERT_TRUE(page);
    page->SetFindType(L"colorModel");
    page->SetColorModelItem(ItemAt(page->GetColorModelItems(), 2));
    page->ApplyCriteria(true);
    // For models the place in the list is also the offset from the first model's entry.
    EXPECT_EQ(FillKindsOf()[FillKinds::FirstModel + 2], 2u);
    page->ClearPropertyChangeLog();
    page->SetFindType(L"colorPalette");
    // ApplyCriteria was not called in between: the setter itself takes the old model out. Left in,
    // it would still be marked as sought next to the palette chosen afterwards.
    EXPECT_EQ(FillKindsOf()[FillKinds::FirstModel + 2], 0u);
    EXPECT_EQ(page->GetPropertyChangeLog(), std::vector<QvoString>{L"FindType,EnableColorModelCombo,EnableColorPaletteCombo"});
    page->ClearPropertyChangeLog();
    page->SetFindType(L"colorPalette");
    EXPECT_TRUE(page->GetPropertyChangeLog().empty());
}

TEST_F(ReplaceModelTest, ReplaceAllConvertsTheChosenModelsColoursInOneStep) {
    OpenDocument();
    CDrawModel& model = *document->GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(document, 1, L"Fixture");
    const WNodeHandle layer = model.GetActiveLayer();
    const WNodeHandle rgb = model.CreateNode(layer, Shape(OBJ_RECTANGLE, Fill::Uniform(MakeRgbColorSpec(0xFF0000))));
    const WNodeHandle cmyk = model.CreateNode(layer, Shape(OBJ_RECTANGLE, Fill::Uniform(MakeCmykColorSpec(0, 0, 0, 100))));
    // The plain number means RGB blue; the check after the undo compares it with the RGB colour
    // built from the same number.
    const WNodeHandle outlined =
        model.CreateNode(layer, Shape(OBJ_ELLIPSE, Fill(), Outline::Solid(2000, 0x0000FF)));
    // Logging closes the fixture's own step, so it is already among the undo names when they are
    // counted below.
    ASSERT_TRUE(TRALogTransaction(t));

    WReplaceDialogDS* dialog = SeekOneModel(2);  // RGB
    WReplaceModelDS* page = Model();
    ASSERT_TRUE(dialog && page);
    // Without this switch the ellipse would not be selected, as its RGB colour is in the outline.
    page->SetApplyTo(WReplaceModelDS::Outline, true);
    dialog->OnFindAll();
    EXPECT_EQ(model.GetSelection(), (std::vector<WNodeHandle>{rgb, outlined}));

    CTransactionMgr& undo = *document->GetTransactionMgr();
    const size_t steps = undo.GetUndoNames().size();
    dialog->OnReplaceAll();
    // No replacement was chosen, so the page's default item applies, the one with colour type 3,
    // and it converts into CMYK. Red 0xFF0000 becomes 0, 100, 100, 0, and the blue outline becomes
    // 100, 100, 0, 0.
    EXPECT_EQ(model.GetData(rgb)->fill.color, MakeCmykColorSpec(0, 100, 100, 0));
    EXPECT_EQ(model.GetData(outlined)->outline.color, MakeCmykColorSpec(100, 100, 0, 0));
    // Black was in CMYK from the start, so it is no match for RGB and keeps its values.
    EXPECT_EQ(model.GetData(cmyk)->fill.color, MakeCmykColorSpec(0, 0, 0, 100));
    EXPECT_EQ(undo.GetUndoNames().size(), steps + 1) << "one undo step";
    ASSERT_TRUE(undo.Undo());
    EXPECT_EQ(model.GetData(rgb)->fill.color, MakeRgbColorSpec(0xFF0000));
    EXPECT_EQ(model.GetData(outlined)->outline.color, MakeRgbColorSpec(0x0000FF));

    // Any model into grey: every uniform fill; outlines are not chosen now.
    page->SetFindType(L"colorModeOrPalette");
    page->SetApplyTo(WReplaceModelDS::Outline, false);
    // Place 7 is the item that writes colour type 9 in the table above; the fills come out as
    // grey.
    page->SetReplaceItem(ItemAt(page->GetReplaceItems(), 7));
    // Runs on the colours the undo brought back, so the first fill goes from RGB to grey and not
    // from CMYK.
    dialog->OnReplaceAll();
    EXPECT_EQ(model.GetData(rgb)->fill.color.model, CLR_MODEL_GREY);
    EXPECT_EQ(model.GetData(cmyk)->fill.color.model, CLR_MODEL_GREY);
    // Still RGB blue although any model is sought, because the outline switch was turned off.
    EXPECT_EQ(model.GetData(outlined)->outline.color, MakeRgbColorSpec(0x0000FF));
}

TEST_F(ReplaceModelTest, AConcernedFountainConvertsEveryColourOnceOneIsOfTheModel) {
    OpenDocument();
    CDrawModel& model = *document->GetDrawModel();
    FountainFill mixed;
    // Only the first stop is RGB. The second is there to show that one matching stop carries the
    // whole fountain along.
    mixed.stops = {{0, MakeRgbColorSpec(0xFF0000)}, {1, MakeCmykColorSpec(0, 0, 0, 100)}};
    TRANSACTION* t = TRACreateTransaction(document, 1, L"Fixture");
    const WNodeHandle node = model.CreateNode(model.GetActiveLayer(), Shape(OBJ_RECTANGLE, Fill::Fountain(mixed)));
    ASSERT_TRUE(TRALogTransaction(t));

    WReplaceDialogDS* dialog = SeekOneModel(2);  // RGB
    WReplaceModelDS* page = Model();
    ASSERT_TRUE(dialog && page);
    page->SetReplaceItem(ItemAt(page->GetReplaceItems(), 7));        // into grey
    // Switched off before the first run, so that the same drawing and the same search show what
    // this switch alone decides.
    page->SetApplyTo(WReplaceModelDS::Fountain, false);
    dialog->OnReplaceAll();
    EXPECT_EQ(model.GetData(node)->fill.details->fountain.stops, mixed.stops) << "fountains not concerned";

    page->SetApplyTo(WReplaceModelDS::Fountain, true);
    dialog->OnReplaceAll();
    // Both stops must be grey, including the CMYK one, which does not match the model sought.
    for (const ColorStop& stop : model.GetData(node)->fill.details->fountain.stops) EXPECT_EQ(stop.color.model, CLR_MODEL_GREY);
    const auto& journal = document->GetTransactionMgr()->GetJournal();
    // Passes when at least one nested journal entry has the colour-model kind; it does not count
    // the entries or check their order.
    const bool ownKind = std::any_of(journal.begin(), journal.end(), [](const TransactionJournalEntry& entry) {
        return entry.event == TransactionJournalEntry::Nested && entry.type == TransactionKind::kFindReplaceColorModel;
    });
    EXPECT_TRUE(ownKind) << "the colour-model mode keeps its undo kind";
}
