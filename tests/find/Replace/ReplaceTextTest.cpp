// The replace page in its "Text" mode: the switches, weight lists, sizes
// and font pickers it keeps, the text criteria it writes, and replacing
// character attributes in texts as one undo step.
#include <gtest/gtest.h>

#include "find/FindDocumentTest.h"

#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/Typefaces.h"
#include "Framework/Answers.h"
#include "Framework/DataContext.h"
#include "Math/Units.h"
#include "find/Criteria/FindInfo.h"
#include "find/Engine/CFRWFindPage.h"
#include "find/FindDocker/FindPageFactory.h"
#include "find/FindShapes.h"
#include "find/Replace/ReplaceSources.h"

using namespace FindCriteria;
using FindTestShapes::Shape;
using Side = WReplaceTextDS;

namespace {

// A family of this machine with one style, and one with the four.
constexpr const wchar_t* kSingleStyleFamily = L"DejaVu Math TeX Gyre";
constexpr const wchar_t* kFourStyleFamily = L"DejaVu Sans";

// There are 72 points to the inch, so 12 points are a sixth of an inch, turned into document
// units.
double Points(double points) { return DocUnits::FromInches(points / 72.0); }

// Tests that need a certain typeface put it into the records before the page loads them, because a
// page reads the records only once. Later changes go through the page's own setters, or through
// the font picker that the page hands out.
class ReplaceTextTest : public FindDocumentTest {
protected:
    // The page after the records were given the typeface on both sides.
    WReplaceTextDS* PageWith(const wchar_t* family, std::uint32_t styleBits = 1) {
        // Both sides get the same typeface and style, so a test may work with either side from the
        // same start.
        for (CFindInfo* record : {CFindInfo::GetFindInstance(1), CFindInfo::GetReplaceInstance()}) {
            // The typeface number is signed but the slot is not, so a later check casts it back
            // before comparing.
            record->artisticText.attributes[TextCriteria::LatinTypeface] = static_cast<std::uint32_t>(TypefaceNumber(family));
            record->artisticText.attributes[TextCriteria::StyleBits] = styleBits;
        }
        WReplaceTextDS* page = Source<WReplaceTextDS>(L"WReplaceTextDS");
        if (page) page->LoadFromCriteria();
        return page;
    }
    // No value means that the typeface is not on this machine. The tests skip in that case and do
    // not fail.
    static bool Installed(const wchar_t* family) { return HXTGetTypefaceStyles(TypefaceNumber(family)).has_value(); }
    // Each style is one bit, so the number of set bits is the number of styles: 0b1111 gives 4.
    static size_t Singles(std::uint32_t bits) { return static_cast<size_t>(__builtin_popcount(bits)); }

};

}  // namespace

TEST_F(ReplaceTextTest, ATypefaceOfOneStyleSwitchesTheFindWeightOffAgain) {
    if (!Installed(kSingleStyleFamily)) GTEST_SKIP() << "no single-style typeface here";
    ASSERT_EQ(HXTGetTypefaceStyles(TypefaceNumber(kSingleStyleFamily)).value_or(0), 1u);
    WReplaceTextDS* page = PageWith(kSingleStyleFamily);
    ASSERT_TRUE(page);
    // The font switch comes first because it ties the weights to the typeface's own styles. With
    // it off, the list holds every style.
    page->SetSwitch(Side::FindSide, Side::FontSwitch, true);
    page->ClearPropertyChangeLog();
    // Goes on and off again within this one call, since a typeface with one style leaves no weight
    // to choose.
    page->SetSwitch(Side::FindSide, Side::WeightSwitch, true);
    EXPECT_EQ(page->GetSwitch(Side::FindSide, Side::WeightSwitch), 0);
    // The first two entries belong to switching on and the next two to switching off. The notices
    // for the check box's enabled state come last, once for each change.
    EXPECT_EQ(page->GetPropertyChangeLog(),
              (std::vector<QvoString>{L"FindWeightChecked", L"FindWeightsList,FindWeight", L"FindWeightChecked",
                                      L"FindWeightsList,FindWeight", L"EnableFindWeightCheck", L"EnableFindWeightCheck"}));
    EXPECT_EQ(page->GetEnableWeightCheck(Side::FindSide), 0);
}

TEST_F(ReplaceTextTest, TheWeightListHoldsEveryStyleOrTheTypefacesOwn) {
    if (!Installed(kFourStyleFamily)) GTEST_SKIP() << "no four-style typeface here";
    // Two style bits at once name no single item: the first is chosen.
    WReplaceTextDS* page = PageWith(kFourStyleFamily, (1u << 6) | (1u << 7));
    ASSERT_TRUE(page);
    // The font switch is still off here, so this is the full list, and the weight ids simply count
    // up from 0 to 17.
    const std::vector<WXmlNode> all = page->GetWeightsList(Side::FindSide).GetChildren();
    ASSERT_EQ(all.size(), 18u);
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].GetAttribute(L"weightId"), QvoString::FromUtf8(std::to_string(i)));
    EXPECT_EQ(all[2].GetAttribute(L"text"), L"Bold");
    EXPECT_EQ(page->GetWeightItem(Side::FindSide).GetAttribute(L"weightId"), L"0");
    // With the font switch the typeface's four styles are listed, and the
    // block's style moves onto the first of them.
    page->SetSwitch(Side::FindSide, Side::FontSwitch, true);
    page->SetSwitch(Side::FindSide, Side::WeightSwitch, true);
    // Read from the installed typeface, so the expected length of the list follows what this
    // machine reports.
    const std::uint32_t styles = HXTGetTypefaceStyles(TypefaceNumber(kFourStyleFamily)).value_or(0);
    EXPECT_EQ(page->GetWeightsList(Side::FindSide).GetChildren().size(), Singles(styles));
    EXPECT_EQ(CFindInfo::GetFindInstance(1)->artisticText.attributes[TextCriteria::StyleBits], 1u);
    // Choosing the third listed weight stores the typeface's third style.
    page->SetWeightItem(Side::FindSide, page->GetWeightsList(Side::FindSide).GetChildren().at(2));
    // The style is stored as a bit and not as the number of the list item: the third item gives 1
    // << 2, which is 4.
    EXPECT_EQ(CFindInfo::GetFindInstance(1)->artisticText.attributes[TextCriteria::StyleBits], 1u << 2);
    // Unlike with the single-style typeface, the switch stays on.
    EXPECT_EQ(page->GetSwitch(Side::FindSide, Side::WeightSwitch), 1);
}

TEST_F(ReplaceTextTest, TheCriteriaGoIntoEveryTextGroupWithTheSizeTruncated) {
    WReplaceTextDS* page = PageWith(kFourStyleFamily);
    ASSERT_TRUE(page);
    page->SetSwitch(Side::FindSide, Side::SizeSwitch, true);
    page->SetSize(Side::FindSide, 12.9);
    // The page still has 12.9, while the record will get 12.
    EXPECT_EQ(page->GetSize(Side::FindSide), 12.9);
    page->ClearPropertyChangeLog();
    page->SetSize(Side::ReplaceSide, 30.0);
    // The new size is announced although the replace side's size switch is off.
    EXPECT_EQ(page->GetPropertyChangeLog(), std::vector<QvoString>{L"ReplaceSize"});
    page->SetSize(Side::ReplaceSide, 1e12);  // beyond the record's 32 bits
    EXPECT_TRUE(page->ApplyCriteria(true));
    CFindInfo& search = *CFindInfo::GetFindInstance(1);
    CFindInfo& replace = *CFindInfo::GetReplaceInstance();
    EXPECT_EQ(search.artisticText.attributes[TextCriteria::LatinSize], 12u);
    // Capped at the largest signed value; the cast is needed because the slot is unsigned.
    EXPECT_EQ(static_cast<std::int32_t>(replace.artisticText.attributes[TextCriteria::LatinSize]), INT32_MAX);
    EXPECT_EQ(search.artisticText.attributes[TextCriteria::SizeCheck], 1u);
    // The paragraph and path groups must match the artistic text group in each attribute, not just
    // in the size.
    for (const TextCriteria* group : {&search.paragraphText, &search.pathText})
        EXPECT_TRUE(std::equal(std::begin(group->attributes), std::end(group->attributes), search.artisticText.attributes));
    // All three text kinds are marked with 2 in both records, although the replace side has no
    // switch on.
    for (const CFindInfo* record : {&search, &replace})
        for (int kind : {ArtisticTextKind, ParagraphTextKind, PathTextKind}) EXPECT_EQ(record->kindValues.at(kind), 2u);
    EXPECT_FALSE(page->ApplyCriteria(true));
    EXPECT_TRUE(page->IsFindSpecified());
    // A size alone does not count: the replace side was given a value, but none of its switches
    // was turned on.
    EXPECT_FALSE(page->IsReplaceSpecified());
    page->ClearCriteria();
    EXPECT_EQ(search.artisticText.attributes[TextCriteria::SizeCheck], 0u);
    EXPECT_EQ(search.kindValues.at(ArtisticTextKind), 0u);
    // The records are read once only.
    search.artisticText.attributes[TextCriteria::LatinSize] = 999;
    page->LoadFromCriteria();
    EXPECT_EQ(page->GetSize(Side::FindSide), 12.9);
}

TEST_F(ReplaceTextTest, PickingASingleStyleFontSwitchesTheReplaceWeightOff) {
    if (!Installed(kSingleStyleFamily)) GTEST_SKIP() << "no single-style typeface here";
    // Starts with the four-style typeface, so that the weight switch can stay on until the other
    // font is picked.
    WReplaceTextDS* page = PageWith(kFourStyleFamily);
    ASSERT_TRUE(page);
    // Each side's font picker lives in a data context of its own, so its sources are looked up
    // there and not in the fixture's context.
    auto* fontContext = dynamic_cast<Framework::DataContext*>(page->GetFontContext(Side::ReplaceSide));
    ASSERT_TRUE(fontContext);
    auto* fonts = dynamic_cast<FontDS*>(fontContext->FindOwnDataSource(L"FontDS")->GetDataSourceBase());
    auto* assets = dynamic_cast<AssetListDS*>(fontContext->FindOwnDataSource(L"AssetListDS")->GetDataSourceBase());
    ASSERT_TRUE(fonts && assets);
    EXPECT_EQ(assets->GetPrefGroupName(), L"FontList.TextProperties");
    EXPECT_EQ(assets->GetPrefDefinitionCount(), 17u);
    EXPECT_EQ(assets->GetConfigurationName(), L"FontList.Find.Wizard");
    EXPECT_EQ(page->GetFontSelector(Side::ReplaceSide).owner, page);
    page->SetSwitch(Side::ReplaceSide, Side::FontSwitch, true);
    page->SetSwitch(Side::ReplaceSide, Side::WeightSwitch, true);
    EXPECT_TRUE(fonts->GetEnabledState());
    fonts->Refresh();  // the list shows the selector's font
    page->ClearPropertyChangeLog();
    // The pick travels from the font list to the page, which takes the typeface and, as it has a
    // single style, drops the weight.
    fonts->PickFont(IHXTFONT::Create(TypefaceNumber(kSingleStyleFamily), 1));
    EXPECT_EQ(page->GetSwitch(Side::ReplaceSide, Side::WeightSwitch), 0);
    const std::vector<QvoString> log = page->GetPropertyChangeLog();
    // Gives the place of a whole log entry. A name that is missing, or that appears only inside a
    // joined entry, gives the length of the log.
    auto at = [&](const wchar_t* name) { return std::find(log.begin(), log.end(), name) - log.begin(); };
    EXPECT_LT(at(L"ReplaceWeightChecked"), at(L"EnableReplaceWeightCheck"));
    // Needed besides the order check: a missing entry would give the log's length and pass as
    // coming later.
    EXPECT_LT(at(L"EnableReplaceWeightCheck"), static_cast<long>(log.size()));
    // The picked typeface is in the record without a call to ApplyCriteria.
    EXPECT_EQ(static_cast<std::int32_t>(CFindInfo::GetReplaceInstance()->artisticText.attributes[TextCriteria::LatinTypeface]),
              TypefaceNumber(kSingleStyleFamily));
}

TEST_F(ReplaceTextTest, ReplaceAllSetsTheSizeOfTheMatchingTextsInOneStep) {
    OpenDocument();
    CDrawModel& model = *document->GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(document, 1, L"Fixture");
    const WNodeHandle layer = model.GetActiveLayer();
    NodeData text = Shape(OBJ_ARTISTIC_TEXT, Fill::Uniform(0x000000));
    text.geometry.text.edit().text = L"fox";
    // Made with the default size, which the last check expects to be 12 points.
    const WNodeHandle small = model.CreateNode(layer, text);
    text.geometry.text.edit().base.size = 30;
    const WNodeHandle large = model.CreateNode(layer, text);
    ASSERT_TRUE(TRALogTransaction(t));

    WReplaceDialogDS* dialog = Source<WReplaceDialogDS>(L"WReplaceDialogDS");
    WReplaceTextDS* page = Source<WReplaceTextDS>(L"WReplaceTextDS");
    ASSERT_TRUE(dialog && page);
    dialog->SetSelectedMode(L"Text");
    // In text mode with no switch on there is nothing to seek, so finding is disabled.
    EXPECT_EQ(dialog->GetEnableFind(), 0);
    page->SetSwitch(Side::FindSide, Side::SizeSwitch, true);
    // The page works in document units while the texts keep their size in points, hence the
    // conversion here and the plain numbers in the checks below.
    page->SetSize(Side::FindSide, Points(12));
    page->SetSwitch(Side::ReplaceSide, Side::SizeSwitch, true);
    page->SetSize(Side::ReplaceSide, Points(24));
    EXPECT_EQ(dialog->GetEnableReplace(), 1);
    dialog->OnFindAll();
    EXPECT_EQ(model.GetSelection(), std::vector<WNodeHandle>{small});

    CTransactionMgr& undo = *document->GetTransactionMgr();
    const size_t steps = undo.GetUndoNames().size();
    dialog->OnReplaceAll();
    // A tolerance is needed because the page cuts sizes to whole document units. At 254000 units
    // to the inch, 24 points are 84666.67 units, are stored as 84666 and come back slightly below
    // 24.
    EXPECT_NEAR(model.GetData(small)->geometry.text->base.size, 24.0, 0.01);
    EXPECT_EQ(model.GetData(large)->geometry.text->base.size, 30.0);
    EXPECT_EQ(undo.GetUndoNames().size(), steps + 1) << "one undo step";
    ASSERT_TRUE(undo.Undo());
    // Compared exactly, because the undo brings back the old size itself and converts nothing.
    EXPECT_EQ(model.GetData(small)->geometry.text->base.size, 12.0);
}
