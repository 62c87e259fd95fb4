// The criteria pages' own properties: what each writes into the search
// record, what it announces, and the edge cases of their rules.
#include <gtest/gtest.h>

#include "CriteriaPageTest.h"

#include <bit>
#include <set>

#include "DocEngine/Typefaces.h"
#include "TextEngine/FontStyles.h"
#include "Win32/Gdi.h"
#include "Component/FindCriteriaComponent.h"

using namespace FindCriteria;

namespace {

using CriteriaPagesTest = CriteriaPageTest;

// Ticking Zipper also sets Random, Smooth and Local, but unticking it does not take them back. As
// they count as criteria of their own, the page remains particular after a reset until each of
// them is cleared.
TEST_F(CriteriaPagesTest, AZipperTakesItsVariationsAndTheResetKeepsThem) {
    auto& page = Make<DistortionPageDS>();
    page.ClearPropertyChangeLog();
    Set(page, L"Zipper", L"1");
    // The three variations are announced before Zipper itself, and the comparison holds the page
    // to that order.
    EXPECT_EQ(Log(page), (std::vector<QvoString>{L"Random", L"Smooth", L"Local", L"Zipper"}));
    Set(page, L"Zipper", L"0");
    const DistortionCriteria& d = Record().distortion;
    EXPECT_EQ(std::vector<std::uint32_t>({d.random, d.smooth, d.local}), std::vector<std::uint32_t>({1, 1, 1}));
    page.SetEnabled(true);
    // The reset leaves the three variations at 1, which is why the settling after it gives 2 and
    // not 1.
    Run(page, L"OnReset");
    page.UpdateState();
    EXPECT_EQ(Record().effects.effects[SpecialEffects::Distortion], 2u) << "the variations still count";
    Set(page, L"Random", L"0");
    Set(page, L"Smooth", L"0");
    Set(page, L"Local", L"0");
    page.UpdateState();
    EXPECT_EQ(Record().effects.effects[SpecialEffects::Distortion], 1u);
}

// The number of sides limits how sharp a complex star can be, so writing it may also change the
// sharpness. The test goes from 11 sides to 7 and then to 5, each time with a lower limit.
TEST_F(CriteriaPagesTest, TheShapePageTruncatesSidesAndKeepsAComplexStarWithinItsSides) {
    auto& shell = Make<ComplexStarPageDS>();
    ShapePageDS& page = shell.GetBody();
    // The fraction is cut off, not rounded: 11.9 is stored as 11.
    Set(page, L"NumOfSides", L"11.9");
    EXPECT_EQ(Record().complexStar.points, 11u);
    Set(page, L"SharpnessStar", L"4");
    ASSERT_EQ(page.GetSample().complexity, 4);
    page.ClearPropertyChangeLog();
    // With 7 sides the complexity of 4 is no longer possible and is lowered to 2, in the sample
    // and in the record alike. The lowered sharpness is announced first, then the new limit, and
    // the number of sides last.
    Set(page, L"NumOfSides", L"7");  // at most complexity 2
    EXPECT_EQ(page.GetSample().complexity, 2);
    EXPECT_EQ(Record().complexStar.fourthValue, 2u);
    EXPECT_EQ(Log(page), (std::vector<QvoString>{L"SharpnessStar,PolygonPreviewXmlItem,PolygonPreviewImage",
                                                 L"Sharpness,SharpnessStarMaxValue,SharpnessStar",
                                                 L"NumOfSides,PolygonPreviewXmlItem,PolygonPreviewImage"}));
    page.ClearPropertyChangeLog();
    Set(page, L"NumOfSides", L"7");
    EXPECT_TRUE(Log(page).empty()) << "the same number announces nothing";
    // Five sides allow complexity 1 only: the sharpness check then does not count.
    Set(page, L"NumOfSides", L"5");
    // Sets the check in the record directly, past the page. The record then holds 1 while the page
    // reads 0, and settling follows the page: the kind ends at 1 and not at 2.
    Record().complexStar.fourthCheck = 1;
    EXPECT_EQ(Get(page, L"Sharpness"), L"0");
    shell.SetEnabled(true);
    shell.UpdateState();
    EXPECT_EQ(Record().kindValues[ComplexStarKind], 1u);
}

// The shape body also serves polygons, where sharpness has no meaning: it is hidden, reads as -1,
// and a tick written to it is dropped without an error, so the record's check stays 0.
TEST_F(CriteriaPagesTest, APolygonHasNoSharpness) {
    ShapePageDS& page = Make<PolygonPageDS>().GetBody();
    // Compares with the tool's current property data instead of a fixed number, so the test holds
    // whatever number of sides the tool is set to.
    EXPECT_EQ(page.GetSample().sides, SYMPGetPropData().sides) << "a fresh record takes the polygon tool's sides";
    EXPECT_EQ(Get(page, L"IsSharpnessVisible"), L"0");
    EXPECT_EQ(Get(page, L"SharpnessStar"), L"-1");
    EXPECT_EQ(Get(page, L"SharpnessStarMaxValue"), L"99");
    Set(page, L"Sharpness", L"1");
    EXPECT_EQ(Record().polygon.fourthCheck, 0u);
    page.ClearPropertyChangeLog();
    Run(page, L"OnReset");
    // A polygon's reset announces three checks only; the sharpness check is missing from the list
    // because this shape has none.
    EXPECT_EQ(Log(page), (std::vector<QvoString>{L"NumSides", L"Width", L"Height"}));
    EXPECT_EQ(Get(page, L"WidthItems").IsEmpty(), false);
}

// Match case only modifies how text is compared, so ticking it alone settles the kind at 1.
// Ticking an attribute such as underline settles it at 2.
TEST_F(CriteriaPagesTest, TheTextPageCountsAttributesButNotTheCase) {
    auto& shell = Make<WArtisticTextPageDS>();
    WTextPageDS& page = shell.GetBody();
    shell.SetEnabled(true);
    Set(page, L"MatchCaseChecked", L"1");
    shell.UpdateState();
    EXPECT_EQ(Record().kindValues[ArtisticTextKind], 1u);
    Set(page, L"UnderlineChecked", L"1");
    shell.UpdateState();
    EXPECT_EQ(Record().kindValues[ArtisticTextKind], 2u);

    // Like the number of sides, the size loses its fraction: 24.9 reads back as 24.
    Set(page, L"FontSize", L"24.9");
    EXPECT_EQ(Get(page, L"FontSize"), L"24");
    std::uint32_t& style = Record().artisticText.attributes[TextCriteria::StyleBits];
    // Plants a bit outside the underline field. The style word is shared by several choices, so
    // writing one of them must replace its own bits only.
    style |= 1u << 30;
    Set(page, L"UnderlineComboCurrentItem", L"<itemData index='3'/>");
    // The underline choice fills the three bits from bit 18 up: index 3 is stored as 3 << 18, and
    // shifting back and masking with 7 gives 3 again.
    EXPECT_EQ((style >> 18) & 7u, 3u);
    EXPECT_NE(style & (1u << 30), 0u) << "the other bits stay";
    EXPECT_EQ(Get(page, L"UnderlineComboCurrentItem").Find(L"index=\"3\"") != QvoString::npos, true);

    // A longer text is cut and not refused: of 300 characters the first 255 remain.
    Set(page, L"TextToFind", QvoString(std::wstring(300, L'x')));
    EXPECT_EQ(Get(page, L"TextToFind").GetLength(), 255);

    page.ClearPropertyChangeLog();
    Run(page, L"OnReset");
    const std::vector<QvoString> log = Log(page);
    EXPECT_EQ(log.size(), 10u);
    // The second of the ten announcements names the font check together with the weight
    // properties, because the weights on offer depend on whether the font is compared.
    EXPECT_EQ(log[1], L"FontChecked,WeightComboItems,WeightComboCurrentItem,WeightAvailable,WeightChecked");
    EXPECT_EQ(Get(page, L"FontSize"), L"24") << "values stay";
}

// Counts the opening item tags in a list's markup. Closing tags do not match because of their
// slash, and empty markup gives 0. Each search begins one character past the last hit, so the loop
// moves on and ends.
size_t Items(const QvoString& markup) {
    size_t count = 0;
    for (size_t at = markup.view().find(L"<itemData"); at != std::wstring_view::npos;
         at = markup.view().find(L"<itemData", at + 1))
        ++count;
    return count;
}

// Ticking the font check narrows the weight list from all 18 weights to the styles the chosen
// typeface has. With a single style there is nothing to choose: the weight check is cleared, and
// the stored style becomes the only one possible.
TEST_F(CriteriaPagesTest, TheWeightListOffersTheTypefacesStylesWhileTheFontIsCompared) {
    const int single = TypefaceNumber(L"DejaVu Math TeX Gyre");
    const std::optional<std::uint32_t> styles = HXTGetTypefaceStyles(single);
    // The expectations below hold only for a typeface with exactly one style bit. Where the font
    // is not installed or has more styles, the test is skipped and does not fail.
    if (!styles || std::popcount(*styles) != 1) GTEST_SKIP() << "needs a typeface of one style";
    TextCriteria& block = Record().paragraphText;
    block.attributes[TextCriteria::LatinTypeface] = static_cast<std::uint32_t>(single);
    // Sets the weight check beforehand, so that the test can see it being cleared when the font
    // check is ticked.
    block.attributes[WTextPageDS::WeightCheck] = 1;
    WTextPageDS& page = Make<WParagraphTextPageDS>().GetBody();
    EXPECT_EQ(Items(Get(page, L"WeightComboItems")), 18u) << "with the font not compared every weight is offered";
    Set(page, L"FontChecked", L"1");
    EXPECT_EQ(Items(Get(page, L"WeightComboItems")), 1u);
    EXPECT_EQ(Get(page, L"WeightAvailable"), L"0");
    EXPECT_EQ(block.attributes[WTextPageDS::WeightCheck], 0u) << "one weight is nothing to choose";
    EXPECT_EQ(block.attributes[TextCriteria::StyleBits] & kAllFontStyles, *styles);
    const std::uint32_t style = block.attributes[TextCriteria::StyleBits];
    // The list now holds a single item, so index 4 points past its end; the page must leave the
    // style word exactly as it was.
    Set(page, L"WeightComboCurrentItem", L"<itemData index='4'/>");
    EXPECT_EQ(block.attributes[TextCriteria::StyleBits], style) << "an index beyond the font's weights changes nothing";
}

// Draws the preview into a 60 by 60 bitmap in memory and looks at single pixels: one on the frame,
// one near the star's top point and one in the gap between frame and sample.
TEST_F(CriteriaPagesTest, TheShapePreviewDrawsTheSampleInsideItsFrame) {
    ShapePageDS& page = Make<StarPageDS>().GetBody();
    Set(page, L"NumOfSides", L"5");
    const Framework::ImageList list = page.GetPolygonPreviewImage();
    const std::shared_ptr<Framework::IImage> image = list->FindImage(ShapePageDS::kPreviewKey);
    ASSERT_NE(image, nullptr);
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, 60, 60);
    HGDIOBJ old = SelectObject(dc, bitmap);
    const RECT all{0, 0, 60, 60};
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    // Painted white first, because a new bitmap has no defined content and the gap is recognised
    // by its white pixel.
    FillRect(dc, &all, white);
    image->Draw(dc, all);
    EXPECT_EQ(GetPixel(dc, 30, 0), RGB(255, 0, 0)) << "the frame";
    EXPECT_NE(GetPixel(dc, 30, 5), RGB(255, 255, 255)) << "the star's top point";
    EXPECT_EQ(GetPixel(dc, 2, 30), RGB(255, 255, 255)) << "nothing between frame and sample";
    // GDI does not delete a bitmap that is still selected into a device context, so the old object
    // goes back in before the clean-up.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteObject(white);
    DeleteDC(dc);
}

TEST_F(CriteriaPagesTest, AFillTypePageIsMadeSpecificOrAnyThroughSpecific) {
    auto& page = Make<W2ColorFillPageDS>();
    std::uint32_t& state = Record().fillKinds.kinds[FillKinds::TwoColorPattern];
    Set(page, L"Specific", L"1");
    EXPECT_EQ(state, 2u);
    // Unticking Specific falls back from 2 to 1 and not to 0, since the page still searches for
    // the fill type, only without particulars. Another fill type's state, Texture, stays at 0
    // throughout.
    Set(page, L"Specific", L"0");
    EXPECT_EQ(state, 1u) << "the page is then on";
    EXPECT_EQ(Get(page, L"PageEnabled"), L"1");
    EXPECT_EQ(Record().fillKinds.kinds[FillKinds::Texture], 0u);
}

// On this page a check needs no separate switching on: ticking one takes the state from 0 straight
// to 2, and unticking the last one leaves it at 1. The reset then brings back the criteria the
// page has saved.
TEST_F(CriteriaPagesTest, OutlineChecksSwitchThePageOnAndTheResetRestoresTheCriteria) {
    auto& page = Make<OutlinesPageDS>();
    std::uint32_t& state = Record().outlineKinds.kinds[OutlineKinds::PropertiesEnabled];
    page.ClearPropertyChangeLog();
    Set(page, L"ColorCheck", L"1");
    EXPECT_EQ(state, 2u);
    // The change of the page's state is announced before the check that caused it.
    EXPECT_EQ(Log(page), (std::vector<QvoString>{L"ChecksEnabled", L"ColorCheck"}));
    Set(page, L"ColorCheck", L"0");
    EXPECT_EQ(state, 1u);
    // Widths are rounded to whole numbers with halves going away from zero: 2.5 becomes 3, -2.5
    // becomes -3, and 2.4999 becomes 2.
    const struct {
        const wchar_t* written;
        double stored;
    } widths[] = {{L"2.5", 3}, {L"-2.5", -3}, {L"2.4999", 2}};
    for (const auto& w : widths) {
        Set(page, L"WidthSpinnerValue", w.written);
        EXPECT_EQ(Record().outlineProperties.outline.width, w.stored) << w.written;
    }
    // A unit number without an item in the list must read as an empty selection, not as some other
    // unit.
    Record().outlineProperties.values.widthUnit = 999;
    EXPECT_EQ(Get(page, L"WidthUnitsItemSelection"), QvoString());
    Set(page, L"WidthTypeItemSelection", L"<itemData id='1'/>");
    Set(page, L"WidthCheck", L"1");
    Run(page, L"OnReset");
    // The comparison is changed and the width check ticked just before, so equality with the saved
    // criteria shows that the reset really copied them back.
    EXPECT_EQ(Record().outlineProperties.values.widthComparison, page.GetSavedCriteria().values.widthComparison);
    EXPECT_EQ(Record().outlineProperties.outline, page.GetSavedCriteria().outline);
    EXPECT_EQ(state, 1u) << "no check is set after the reset";
    // Two reads in a row must differ although the colour has not changed, so the item's text
    // cannot be compared to find out whether the colour is the same.
    EXPECT_NE(Get(page, L"ColorItem"), Get(page, L"ColorItem"));
}

// Fill and outline keep separate flags for palettes of the same name. Switching the fill page off
// clears its palettes one by one and leaves the other entries of the same array alone.
TEST_F(CriteriaPagesTest, ColourPalettesKeepTheirOwnEntriesAndOffForgetsThem) {
    auto& fill = Make<FillGeneralColorPalettePageDS>();
    auto& outline = Make<OutlineGeneralColorPalettePageDS>();
    Set(fill, L"PANTONE_metallic_coated", L"1");
    Set(outline, L"PANTONE_metallic_coated", L"1");
    Set(outline, L"PANTONE_pastel_coated", L"7");
    // Points at the first palette's entry, so the indexes below are offsets from there and not
    // positions in the whole array of kinds.
    const std::uint32_t* fillFlags = &Record().fillKinds.kinds[FillKinds::FirstPalette];
    const std::uint32_t* outlineFlags = &Record().outlineKinds.kinds[OutlineKinds::FirstPalette];
    EXPECT_EQ(fillFlags[13], 1u);
    EXPECT_EQ(outlineFlags[15], 1u);
    EXPECT_EQ(outlineFlags[13], 1u) << "any value is stored as 1";
    // Entry 18 lies among the palette entries but belongs to no palette. The 5 planted in it shows
    // that switching off clears the entries of known palettes and not the whole range.
    Record().fillKinds.kinds[FillKinds::FirstPalette + 18] = 5;
    fill.SetEnabled(true);
    // A palette is already chosen when the page is switched on, so the state goes straight to 2
    // without UpdateState.
    EXPECT_EQ(Record().fillKinds.kinds[FillKinds::PaletteCriteria], 2u);
    Record().fillKinds.kinds[FillKinds::PaletteChoice] = 1;
    fill.ClearPropertyChangeLog();
    fill.SetEnabled(false);
    // The log counts 33 palettes and the page's own notice, so adding or removing a palette
    // changes this number.
    EXPECT_EQ(Log(fill).size(), 34u) << "33 palettes, then PageEnabled";
    EXPECT_EQ(Log(fill).back(), L"PageEnabled");
    EXPECT_EQ(fillFlags[13], 0u);
    EXPECT_EQ(fillFlags[18], 5u) << "entry 18 is no palette's";
    EXPECT_EQ(Record().fillKinds.kinds[FillKinds::PaletteChoice], 1u) << "off leaves the prefix";
    auto& models = Make<FillGeneralColorModelPageDS>();
    models.SetEnabled(true);
    Set(models, L"RGB", L"1");
    Run(models, L"OnReset");
    // RGB is kept two entries after the first colour model. The reset clears this flag and the
    // choice before it but does not switch the page off.
    EXPECT_EQ(Record().fillKinds.kinds[FillKinds::FirstModel + 2], 0u);
    EXPECT_EQ(Record().fillKinds.kinds[FillKinds::ModelChoice], 0u);
    EXPECT_EQ(Record().fillKinds.kinds[FillKinds::ModelCriteria], 1u) << "the reset leaves the state";
}

// Unlike on the outline page, a check ticked here while the page is off leaves the state at 0.
// Switching on gives 1, and only UpdateState takes the check into account and gives 2.
TEST_F(CriteriaPagesTest, TheUniformFillPageSettlesItsChecksAndResetsItsChoices) {
    auto& page = Make<UniformFillPageDS>();
    std::uint32_t& state = Record().fillKinds.kinds[FillKinds::Uniform];
    Set(page, L"UniformColorFillCheck", L"1");
    EXPECT_EQ(state, 0u);
    page.SetEnabled(true);
    EXPECT_EQ(state, 1u);
    page.UpdateState();
    EXPECT_EQ(state, 2u);
    page.SetActiveUniformFillColor(QvoUtils::Any(MakeRgbColorSpec(0xFF0000)));
    Set(page, L"OverprintFillColorItem", L"<itemData index='1'/>");
    EXPECT_EQ(Record().uniformFill.overprintChoice, 1u);
    Run(page, L"onResetFindUniformFill");
    EXPECT_EQ(Record().uniformFill.overprintChoice, 0u);
    EXPECT_EQ(Record().uniformFill.colorCheck, 0u);
    // The reset clears the check and the overprint choice but keeps the colour, so the user finds
    // it again on ticking the check.
    EXPECT_EQ(Record().uniformFill.fill.color, MakeRgbColorSpec(0xFF0000)) << "the colour stays";
    // The setter takes a type-erased value and expects a colour in it. An int makes the cast
    // throw, and the exception reaches the caller.
    EXPECT_THROW(page.SetActiveUniformFillColor(QvoUtils::Any(3)), std::bad_any_cast);
    EXPECT_NE(Get(page, L"SpecUniformColorItem"), Get(page, L"SpecUniformColorItem"));
}

// Each colour a page compares has its picker: it shows the record's colour,
// what is picked in it becomes the record's colour, and a colour written to
// the page shows in it.
TEST_F(CriteriaPagesTest, EachPageColourHasAPickerThatShowsAndWritesTheRecordsColour) {
    // The colours are put into the record before the pages exist, so the pickers have to take them
    // from there. The first lens colour is left as a fresh record has it and is checked in that
    // state.
    Record().uniformFill.fill.color = MakeRgbColorSpec(0x102030);
    Record().outlineProperties.outline.color = MakeRgbColorSpec(0x405060);
    Record().lens.color2 = MakeRgbColorSpec(0x708090);
    auto& outline = Make<OutlinesPageDS>();
    auto& fill = Make<UniformFillPageDS>();
    auto& lens = Make<LensPageDS>();
    // One colour of one page: its picker, the names of the picker's context and of the colour
    // property, the record's own colour, and the notice due when a colour is picked. The lens page
    // appears twice because it compares two colours.
    struct Case {
        DataSourceImpl& page;
        colorUI::IColorSelector* picker;
        const wchar_t* context;
        const wchar_t* colour;
        CLR_COLORSPEC* stored;
        const wchar_t* announced;
    };
    const Case cases[] = {
        {outline, outline.GetPicker(), L"ColorSelectionContextAsAny", L"ColorSpec", &Record().outlineProperties.outline.color,
         L"ColorSpec,ColorItem"},
        {fill, fill.GetPicker(), L"SpecUniformColorSelectionContextAsAny", L"ActiveUniformFillColor",
         &Record().uniformFill.fill.color, L"ActiveUniformFillColor,SpecUniformColorItem"},
        {lens, lens.GetPicker(0), L"LensColorItem1ContextAsAny", L"ActiveLensColor1", &Record().lens.color1,
         L"ActiveLensColor1,LensColorItem1"},
        {lens, lens.GetPicker(1), L"LensColorItem2ContextAsAny", L"ActiveLensColor2", &Record().lens.color2,
         L"ActiveLensColor2,LensColorItem2"},
    };
    std::set<IDataContext*> contexts;
    for (const Case& c : cases) {
        SCOPED_TRACE(QvoString(c.colour).ToUtf8());
        ASSERT_NE(c.picker, nullptr);
        EXPECT_EQ(c.picker->GetColor(), *c.stored) << "it shows the record's colour";
        // The reflection table keeps getters under "get_" and setters under "put_" before the
        // property's name. The cast below needs the exact delegate type and throws on any other.
        const auto* entry = c.page.GetReflectionTable().Find(QvoString(L"get_") + c.context);
        ASSERT_NE(entry, nullptr);
        // The value is kept in a named variable because the pointer taken on the next line points
        // inside it.
        const QvoUtils::Any context = QvoUtils::any_cast<const Binding::Getter<QvoUtils::Any>&>(entry->delegate)();
        const auto* data = QvoUtils::any_cast<IDataContext*>(&context);
        ASSERT_NE(data, nullptr);
        ASSERT_NE(*data, nullptr);
        contexts.insert(*data);
        c.page.ClearPropertyChangeLog();
        // A notice that the colour is changing must not reach the page; only PickColor writes the
        // record and is announced.
        c.picker->Announce(colorUI::Property::ColorChanging);
        EXPECT_TRUE(Log(c.page).empty()) << "only a picked colour counts";
        c.picker->PickColor(MakeRgbColorSpec(10, 200, 30));
        EXPECT_EQ(*c.stored, MakeRgbColorSpec(10, 200, 30));
        EXPECT_EQ(Log(c.page), std::vector<QvoString>{c.announced});
        const auto* put = c.page.GetReflectionTable().Find(QvoString(L"put_") + c.colour);
        ASSERT_NE(put, nullptr);
        // Calls the setter as a binding would. This is the opposite direction to the pick above:
        // the page's new colour has to reach the picker.
        QvoUtils::any_cast<const Binding::Setter<QvoUtils::Any>&>(put->delegate)(QvoUtils::Any(MakeRgbColorSpec(1, 2, 3)));
        EXPECT_EQ(c.picker->GetColor(), MakeRgbColorSpec(1, 2, 3)) << "a colour written shows in the picker";
    }
    // A set drops repeats, so four entries mean that no two colours share a context, not even the
    // two of the lens page.
    EXPECT_EQ(contexts.size(), 4u) << "one picker per colour";
}

// Stands in for a component with an editing dialog and returns a prepared answer. An empty answer
// counts as a cancelled edit; the result string is overwritten even then, so the caller must go by
// the return value before keeping it.
struct EditingComponent : IFindCriteriaComponent {
    std::string answer;
    GUID GetComponentId() const override { return GUID{}; }
    bool EditCriterion(std::string& result, void*, std::uint32_t, const std::string&) override {
        result = answer;
        return !answer.empty();
    }
    std::vector<QvoString> GetCriteriaNames() const override { return {}; }
};

TEST_F(CriteriaPagesTest, DimensionPagesMarkTheirKindAndLetTheComponentEditItsCriteria) {
    // The dimension kinds belong to components and lie beyond the built-in ones, so the test makes
    // room up to index 14 before the shell is bound to that kind.
    Record().kindValues.resize(15, 0);
    EditingComponent component;
    FindComponentCriteria& entry = Record().componentCriteria[14];
    entry.criteria = &component;
    entry.data = "old";
    auto& shell = Make<LinearPageDS>();
    shell.SetKind(14, L"Linear dimension");
    DimensionPagesDS& body = shell.GetBody();
    Set(body, L"Dimension", L"1");
    EXPECT_EQ(Record().kindValues[14], 2u);
    Set(body, L"PageEnabled", L"1");
    EXPECT_EQ(Record().kindValues[14], 2u);
    // Ticking Dimension alone makes the kind 2, and neither PageEnabled nor settling takes it back
    // to 1; only unticking does.
    shell.UpdateState();
    EXPECT_EQ(Record().kindValues[14], 2u) << "a specific kind stays specific";
    Set(body, L"Dimension", L"0");
    EXPECT_EQ(Record().kindValues[14], 1u);
    Run(body, L"ShowDimension");
    EXPECT_EQ(entry.data, "old") << "an empty answer keeps the criteria";
    component.answer = "new";
    Run(body, L"ShowDimension");
    EXPECT_EQ(entry.data, "new");

    auto& outside = Make<AngularPageDS>();
    // A page bound to kind -1 has nowhere to store its state: the tick is dropped, reads back as 0
    // and is not announced.
    outside.SetKind(-1, L"Angular dimension");
    outside.GetBody().ClearPropertyChangeLog();
    Set(outside.GetBody(), L"Dimension", L"1");
    EXPECT_EQ(Get(outside.GetBody(), L"Dimension"), L"0");
    EXPECT_TRUE(Log(outside.GetBody()).empty());
}

// The criteria arrive as a packed block that the page unpacks late. Reading a value such as Radius
// loads it, while reading a check does not. Edits stay in the page until UpdateState packs them
// into the record again.
TEST_F(CriteriaPagesTest, TheParametricPageReadsItsBlockOnFirstUseAndWritesItWhenSettled) {
    Record().kindValues.resize(15, 0);
    ParametricShapeCriteria stored;
    stored.radius = 5.0;
    stored.radiusChecked = true;
    stored.usePitch = true;
    stored.numSides = 6;
    stored.numSidesChecked = true;
    Record().componentCriteria[14].data = stored.ToBlock();
    auto& shell = Make<ThreadPageDS>();
    shell.SetKind(14, L"Thread");
    ParametricShapePageDS& page = shell.GetBody();
    EXPECT_EQ(Get(page, L"RadiusChecked"), L"0") << "a check alone does not read the block";
    page.ClearPropertyChangeLog();
    EXPECT_EQ(Get(page, L"Radius"), L"5");
    // Loading the block can change any property, so the page announces "*" for all of them at
    // once. The check that read as 0 before now gives 1.
    EXPECT_EQ(Log(page), std::vector<QvoString>{L"*"});
    EXPECT_EQ(Get(page, L"RadiusChecked"), L"1");
    EXPECT_EQ(Get(page, L"PitchOrTPI"), L"PitchType");
    EXPECT_EQ(Get(page, L"NumSides"), L"6");

    Set(page, L"ThreadsPerInch", L"20");
    // Threads per inch are not stored but turned into a pitch, with 254000 units to the inch: 20
    // threads give 254000 / 20 = 12700. Reading divides again, hence the small tolerance in the
    // next check.
    EXPECT_DOUBLE_EQ(page.Criteria().pitch, 254000.0 / 20);
    EXPECT_NEAR(std::stod(Get(page, L"ThreadsPerInch").ToUtf8()), 20.0, 1e-9);
    // Here 5.5 is not cut to 5, whereas the shape page turns 11.9 into 11.
    Set(page, L"NumSides", L"5.5");
    EXPECT_EQ(page.Criteria().numSides, 6);
    // A text other than PitchType switches usePitch off, without an error for an unknown word.
    Set(page, L"PitchOrTPI", L"anything");
    EXPECT_FALSE(page.Criteria().usePitch);

    // Plants a 2 to show that this page, unlike those that keep a particular state, falls back to
    // 1 when switched on. UpdateState then finds the ticked checks and makes it 2.
    Record().kindValues[14] = 2;
    shell.SetEnabled(true);
    EXPECT_EQ(Record().kindValues[14], 1u) << "only settling makes the kind specific";
    shell.UpdateState();
    EXPECT_EQ(Record().kindValues[14], 2u);
    // Unpacks the block from the record again: the changed usePitch has been written, and the
    // radius came through unchanged.
    const std::optional<ParametricShapeCriteria> written =
        ParametricShapeCriteria::FromBlock(Record().componentCriteria[14].data);
    ASSERT_TRUE(written);
    EXPECT_FALSE(written->usePitch);
    EXPECT_DOUBLE_EQ(written->radius, 5.0);
}

// A block is taken only if its length is exactly kBlockSize and its first byte is the expected
// one. A block cut to 54 bytes, one with a byte too many and one of the right length starting with
// 3 are all refused.
TEST_F(CriteriaPagesTest, AParametricBlockOfAnotherSizeOrVersionIsNotTaken) {
    ParametricShapeCriteria c;
    c.radius = 3;
    std::string block = c.ToBlock();
    ASSERT_EQ(block.size(), ParametricShapeCriteria::kBlockSize);
    EXPECT_TRUE(ParametricShapeCriteria::FromBlock(block));
    EXPECT_FALSE(ParametricShapeCriteria::FromBlock(block.substr(0, 54)));
    EXPECT_FALSE(ParametricShapeCriteria::FromBlock(block + "x"));
    block[0] = 3;
    EXPECT_FALSE(ParametricShapeCriteria::FromBlock(block));

    Record().kindValues.resize(15, 0);
    Record().componentCriteria[14].data = "short";
    auto& shell = Make<PrismPageDS>();
    shell.SetKind(14, L"Prism");
    // A refused block is not an error for the page: it goes on with default criteria, so the
    // radius reads as 0.
    EXPECT_EQ(Get(shell.GetBody(), L"Radius"), L"0");
}

}  // namespace
