// The replace step on one matched object: which kinds of replacement the
// groups and the replace record ask for, and what each changes.
#include <gtest/gtest.h>

#include "Colour/WClrConvert.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "find/Criteria/FindInfo.h"
#include "find/Engine/CFRWFindPage.h"
#include "find/Engine/ColourModelReplace.h"
#include "find/Engine/FindMatcher.h"
#include "find/Engine/FindReplaceStep.h"
#include "find/FindRecordsTest.h"
#include "find/Engine/TextAttributeMatch.h"

using namespace FindCriteria;

namespace {

// Each test fills groups in the two shared records, adds a node to the document and calls Replace
// once per step. The record pointers are fetched after the base SetUp, so whatever that does to
// the records is finished before they are taken. The engine is a member, so flags a test sets on
// it last for the rest of that test and no longer.
class ReplaceStepsTest : public FindRecordsTest {
public:
    void SetUp() override {
        FindRecordsTest::SetUp();
        search = CFindInfo::GetFindInstance(0);
        replace = CFindInfo::GetReplaceInstance();
        engine.document = &document;
    }
    // Both records have the same type and the replace record goes first, so swapping the two
    // arguments would still compile. The bits tell the step which part of the object matched; the
    // text tests pass 0.
    bool Replace(const WNodeHandle& node, std::uint32_t bits) { return ReplaceOutlineColor(engine, node, *replace, *search, bits); }

    CFRWFindPage engine{true, false};
    CFindInfo* search = nullptr;
    CFindInfo* replace = nullptr;
};

// Builds node data that belongs to no document until Add takes it. The default outline is pure
// blue, which the outline conversions below rely on, and the text tests overwrite the object type.
NodeData Shape(Fill fill, Outline outline = Outline::Solid(1000, 0x0000FF)) {
    NodeData data;
    data.objectType = OBJ_RECTANGLE;
    data.fill = std::move(fill);
    data.outline = std::move(outline);
    return data;
}

}  // namespace

// The search colour picks the stop and the replace colour fills it: of red, green and blue only
// the middle stop equals the sought green, so only that one turns white.
TEST_F(ReplaceStepsTest, OnlyTheSoughtFountainColourChanges) {
    FountainFill three;
    three.stops = {{0, MakeRgbColorSpec(0xFF0000)}, {0.5, MakeRgbColorSpec(0x00FF00)}, {1, MakeRgbColorSpec(0x0000FF)}};
    const WNodeHandle node = Add(Shape(Fill::Fountain(three)));
    search->uniformFill.fill = Fill::Uniform(0x00FF00);
    replace->uniformFill.fill = Fill::Uniform(0xFFFFFF);
    // Kind entries in the replace record are switched on with 2 in these tests, while those in the
    // search record take 1.
    replace->fillKinds.kinds[FillKinds::Uniform] = 2;
    EXPECT_TRUE(Replace(node, FindMatcher::FillBit));
    // Read from the model after the step, so the reference is to the data the replace left behind.
    const auto& stops = Model().GetData(node)->fill.details->fountain.stops;
    EXPECT_EQ(stops[0].color, MakeRgbColorSpec(0xFF0000));
    EXPECT_EQ(stops[1].color, MakeRgbColorSpec(0xFFFFFF));
    EXPECT_EQ(stops[2].color, MakeRgbColorSpec(0x0000FF));
}

// The same engine settings serve both halves; only the match bits decide whether the outline or
// the fill is converted.
TEST_F(ReplaceStepsTest, AModelReplaceOfAnOutlineMatchConvertsTheOutlineOnly) {
    const WNodeHandle node = Add(Shape(Fill::Uniform(0xFF0000)));
    engine.colourReplacement = true;
    engine.colourModelFlag = true;
    replace->uniformFill.replace.colorType = 3;  // the replace page's code for CMYK
    EXPECT_TRUE(Replace(node, FindMatcher::OutlineBit));
    // Blue is (0, 0, 255): the largest channel is full, so black is 0, the absent red and green
    // give 100 cyan and 100 magenta, and the full blue gives 0 yellow.
    EXPECT_EQ(Model().GetData(node)->outline.color, MakeCmykColorSpec(100, 100, 0, 0));
    // The red fill is RGB as well, so it would have changed too had the step ignored the match
    // bits.
    EXPECT_EQ(Model().GetData(node)->fill, Fill::Uniform(0xFF0000));

    // A fill match converts every fountain colour once one meets the codes.
    FountainFill two;
    // Only the red stop is an RGB colour; the black one is CMYK already and does not meet the code
    // set below.
    two.stops = {{0, MakeRgbColorSpec(0xFF0000)}, {1, MakeCmykColorSpec(0, 0, 0, 100)}};
    const WNodeHandle fountain = Add(Shape(Fill::Fountain(two)));
    // Set only now, so the outline half above ran with no colour model chosen in the search
    // record.
    search->fillKinds.kinds[FillKinds::FirstModel + 2] = 1;  // RGB colours
    EXPECT_TRUE(Replace(fountain, FindMatcher::FillBit));
    for (const ColorStop& stop : Model().GetData(fountain)->fill.details->fountain.stops) EXPECT_EQ(stop.color.model, CLR_MODEL_CMYK);
}

// A link group has no outline of its own set here, so a replace on the group has to show in its
// member.
TEST_F(ReplaceStepsTest, OutlinesOfLinkGroupsAndOverprintChoices) {
    NodeData link;
    link.treeType = TREE_LINK_GROUP;
    link.objectType = OBJ_GROUP;
    const WNodeHandle group = Add(link);
    const WNodeHandle member = Add(Shape(Fill::Uniform(0xFF0000)), group);
    replace->outlineKinds.kinds[OutlineKinds::PropertiesEnabled] = 2;
    // The check decides that the colour is taken from the replace outline; the colour itself is
    // set separately on the next line.
    replace->outlineProperties.values.colorCheck = 1;
    replace->outlineProperties.outline.color = MakeRgbColorSpec(0x00FF00);
    EXPECT_TRUE(Replace(group, FindMatcher::OutlineBit));
    EXPECT_EQ(Model().GetData(member)->outline.color, MakeRgbColorSpec(0x00FF00)) << "the group's first member";

    // Cleared so that overprint is the only property still asked for. With the colour check left
    // on, the false result below could not be put down to the overprint choice.
    replace->outlineProperties.values.colorCheck = 0;
    replace->outlineProperties.values.overprintCheck = 1;
    replace->outlineProperties.values.overprintChoice = 2;
    const unsigned flags = Model().GetData(member)->flags;
    // This time the step is given the member itself, not its group.
    EXPECT_FALSE(Replace(member, FindMatcher::OutlineBit)) << "a choice of neither changes nothing";
    EXPECT_EQ(Model().GetData(member)->flags, flags);
}

// The return value cannot be used to tell whether a text was changed: the step returns false
// although the text is now bold and an undo step was added.
TEST_F(ReplaceStepsTest, ATextReplaceChangesTheTextYetReportsFalse) {
    NodeData text = Shape(Fill::Uniform(0));
    text.objectType = OBJ_ARTISTIC_TEXT;
    text.geometry.text.edit().text = L"Title";
    const WNodeHandle node = Add(text);
    replace->kindValues[ArtisticTextKind] = 2;
    // A check entry says that a property takes part, and StyleBits holds its value. Both are
    // needed here: the check alone would name no style.
    replace->artisticText.attributes[TextCriteria::WeightCheck] = 1;
    replace->artisticText.attributes[TextCriteria::StyleBits] = 1u << 2;  // bold
    // Counted after Add, so an undo step logged for adding the node is not mistaken for the
    // replace.
    const size_t steps = document.GetTransactionMgr()->GetUndoNames().size();
    EXPECT_FALSE(Replace(node, 0));
    // The text has no runs of its own, so the style is looked for in the base attributes.
    EXPECT_TRUE(Model().GetData(node)->geometry.text->base.bold);
    EXPECT_EQ(document.GetTransactionMgr()->GetUndoNames().size(), steps + 1) << "logged all the same";
}

TEST(ColourModelConversionTest, ColoursTakeTheTargetModel) {
    struct Case {
        CLR_COLORSPEC from;
        CLR_MODEL to;
        std::array<int32_t, 5> expected;
    };
    // Each model has its own scale, and components it does not use stay 0. CMYK runs to 100 but
    // CMYK255 to 255, so 50 becomes 127.5, rounded to 128, and 20 becomes 51. HSB and HLS start
    // with the hue in degrees; HLS puts lightness second, so pure blue is 240, 50, 100. White in
    // LAB is lightness 100 with both colour axes at 0.
    const Case cases[] = {
        {MakeRgbColorSpec(0xFF0000), CLR_MODEL_CMYK, {0, 100, 100, 0, 0}},
        {MakeRgbColorSpec(0x808080), CLR_MODEL_GREY, {128, 0, 0, 0, 0}},
        {MakeRgbColorSpec(0x00FF00), CLR_MODEL_HSB, {120, 100, 100, 0, 0}},
        {MakeRgbColorSpec(0x0000FF), CLR_MODEL_HLS, {240, 50, 100, 0, 0}},
        {MakeRgbColorSpec(0xFFFFFF), CLR_MODEL_LAB, {100, 0, 0, 0, 0}},
        {MakeRgbColorSpec(0x00FFFF), CLR_MODEL_CMY, {255, 0, 0, 0, 0}},
        {MakeCmykColorSpec(100, 50, 0, 20), CLR_MODEL_CMYK255, {255, 128, 0, 51, 0}},
        {MakeRgbColorSpec(0x123456), CLR_MODEL_RGB, {0x12, 0x34, 0x56, 0, 0}},
    };
    for (const Case& c : cases) {
        const CLR_COLORSPEC converted = WClrConvert::ConvertColorSpec(c.from, c.to);
        EXPECT_EQ(converted.model, c.to);
        EXPECT_EQ(converted.components, c.expected) << c.to;
    }
    // A spot colour cannot be computed from components, so the colour comes back in its own model.
    // Callers must look at the model of the result and not assume the one they asked for.
    EXPECT_EQ(WClrConvert::ConvertColorSpec(MakeRgbColorSpec(1), CLR_MODEL_SPOT).model, CLR_MODEL_RGB) << "no target to take";
}

// Runs the query and the conversion over the same table, so that what SeeksFill reports and what
// ConvertFill changes are held together for each kind of fill.
TEST(ColourModelReplaceTest, EachFillKindConvertsAsTheReplaceSeeksIt) {
    using namespace ColourModelReplace;
    // The grey is converted first so that it carries the grey model; left as 0x808080 it would be
    // RGB and would meet the predicate below.
    const CLR_COLORSPEC red = MakeRgbColorSpec(0xFF0000), grey = WClrConvert::ConvertColorSpec(MakeRgbColorSpec(0x808080), CLR_MODEL_GREY);
    // Derived from the grey model colour, the same start the conversion has, so the expected
    // values go through the same rounding.
    const CLR_COLORSPEC cmykRed = MakeCmykColorSpec(0, 100, 100, 0), cmykGrey = WClrConvert::ConvertColorSpec(grey, CLR_MODEL_CMYK);
    auto rgbOnly = [](const CLR_COLORSPEC& c) { return c.model == CLR_MODEL_RGB; };
    auto fountain = [](std::vector<CLR_COLORSPEC> colours) {
        FountainFill f;
        // Stop positions are simply 0, 1 and so on. Expected fills come from the same helper, so
        // positions agree and only colours can differ.
        for (size_t i = 0; i < colours.size(); ++i) f.stops.push_back({double(i), colours[i]});
        return Fill::Fountain(f);
    };
    auto pattern = [](const CLR_COLORSPEC& front, const CLR_COLORSPEC& back) {
        Fill f;
        f.kind = FILL_TWO_COLOR_PATTERN;
        f.details.edit().pattern.foreground = front;
        f.details.edit().pattern.background = back;
        return f;
    };
    // The fill kind is left at its default: it is the meshObject flag passed beside the fill that
    // makes its mesh points count.
    auto mesh = [](std::vector<CLR_COLORSPEC> colours) {
        Fill f;
        f.details.edit().mesh.rows = 1;
        for (const CLR_COLORSPEC& c : colours) f.details.edit().mesh.points.push_back({0, 0, c});
        return f;
    };
    // A default FillParts includes every kind the table tries; each of these two leaves one kind
    // out.
    FillParts noFountain, noUniform;
    noFountain.fountain = false;
    noUniform.uniform = false;
    struct Case {
        const char* what;
        Fill fill;
        bool meshObject;
        FillParts parts;
        bool sought, changed;
        Fill expected;
    };
    // Fountains and two-colour patterns convert as a whole: red and grey both become CMYK because
    // the red meets the predicate. A mesh is decided point by point, so in the same pair the grey
    // stays grey. The last row shows that leaving out uniform fills does not leave out a mesh.
    const Case cases[] = {
        {"uniform", Fill::Uniform(red), false, {}, true, true, Fill::Uniform(cmykRed)},
        {"uniform not concerned", Fill::Uniform(red), false, noUniform, false, false, Fill::Uniform(red)},
        {"uniform of another model", Fill::Uniform(cmykRed), false, {}, false, false, Fill::Uniform(cmykRed)},
        {"fountain: every colour once one meets", fountain({red, grey}), false, {}, true, true, fountain({cmykRed, cmykGrey})},
        {"fountain: no colour meets", fountain({grey, grey}), false, {}, false, false, fountain({grey, grey})},
        {"fountain not concerned", fountain({red, grey}), false, noFountain, false, false, fountain({red, grey})},
        {"two colours: both once one meets", pattern(grey, red), false, {}, true, true, pattern(cmykGrey, cmykRed)},
        {"two colours: none meets", pattern(grey, grey), false, {}, false, false, pattern(grey, grey)},
        {"mesh: only the colours that meet", mesh({red, grey}), true, {}, true, true, mesh({cmykRed, grey})},
        {"a mesh object's fill is its mesh", mesh({red}), true, noUniform, true, true, mesh({cmykRed})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SeeksFill(c.fill, c.meshObject, rgbOnly, c.parts), c.sought) << c.what;
        // ConvertFill edits the fill it is given, so it gets a copy and the table row stays as it
        // was.
        Fill fill = c.fill;
        EXPECT_EQ(ConvertFill(fill, c.meshObject, CLR_MODEL_CMYK, rgbOnly, c.parts), c.changed) << c.what;
        // Compared for the refused rows too, where the fill must come out exactly as it went in.
        EXPECT_EQ(fill, c.expected) << c.what;
    }
    // A default outline has no line to recolour, so its conversion reports false.
    Outline none = Outline(), blue = Outline::Solid(1000, 0x0000FF);
    EXPECT_FALSE(ConvertOutline(none, CLR_MODEL_CMYK));
    EXPECT_TRUE(ConvertOutline(blue, CLR_MODEL_CMYK));
    EXPECT_EQ(blue.color, MakeCmykColorSpec(100, 100, 0, 0));
}

TEST_F(ReplaceStepsTest, AWizardTextReplaceChangesOnlyTheSoughtCharacters) {
    NodeData text = Shape(Fill::Uniform(0));
    text.objectType = OBJ_ARTISTIC_TEXT;
    TextContent& content = text.geometry.text.edit();
    content.text = L"plain bold";
    // The run lengths must add up to the text: 6 for "plain " with its space and 4 for "bold", 10
    // characters in all. Both runs start from the base attributes, and only the second is then
    // made bold.
    content.runs = {{6, content.base}, {4, content.base}};
    content.runs[1].attributes.bold = true;
    const WNodeHandle node = Add(text);
    search->artisticText.attributes[TextCriteria::WeightCheck] = 1;
    search->artisticText.attributes[TextCriteria::StyleBits] = StyleBold;
    replace->kindValues[ArtisticTextKind] = 2;
    replace->artisticText.attributes[TextCriteria::WeightCheck] = 1;
    // The weight check with italic alone replaces the whole style, so the sought characters gain
    // italic and also lose bold.
    replace->artisticText.attributes[TextCriteria::StyleBits] = StyleItalic;
    // A size that is no size is left.
    replace->artisticText.attributes[TextCriteria::SizeCheck] = 1;
    replace->artisticText.attributes[TextCriteria::LatinSize] = 0;
    // Taken from the first run, but valid for both, since each was copied from the same base.
    const double size = content.runs[0].attributes.size;
    EXPECT_FALSE(Replace(node, 0));
    // The result is again false, so the effect is read from the stored text, run by run.
    const TextContent& after = *Model().GetData(node)->geometry.text;
    EXPECT_FALSE(after.runs[0].attributes.italic) << "not sought";
    EXPECT_TRUE(after.runs[1].attributes.italic);
    EXPECT_FALSE(after.runs[1].attributes.bold);
    EXPECT_EQ(after.runs[1].attributes.size, size);
}
