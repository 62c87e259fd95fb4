/*
 * Checks how the status bar words colours, fills and outlines. The colour text is the base: a
 * uniform fill shows it alone, and an outline adds its width in the document's unit. Defaults for
 * fill and outline read as "None".
 */
#include "AppFunctionalCore/StatusBar/StatusFillOutline.h"

#include <gtest/gtest.h>

#include "AppFunctionalCore/DocumentInFrame.h"
#include "CommonUtil/Units.h"
#include "platform/DocEngine/UnitLiterals.h"

namespace {

using namespace unit_literals;

// The tint goes in the first component, from which the text takes the number in "Tint 40 Gold".
CLR_COLORSPEC Spot(const wchar_t* name, int tint) {
    CLR_COLORSPEC colour;
    colour.model = CLR_MODEL_SPOT;
    colour.components = {tint, 0, 100, 0, 0};
    colour.name = name;
    return colour;
}

TEST(StatusColourText, NamesColoursAndCodesRgbOnes) {
    CLR_COLORSPEC cmyk;
    cmyk.model = CLR_MODEL_CMYK;
    cmyk.components = {0, 50, 100, 0, 0};
    CLR_COLORSPEC named = cmyk;
    named.name = L"Orange";
    // An RGB value is split into bytes, so 0xFF8000 reads 255, 128, 0, followed by its hex code.
    // The prefix goes in front, but a default colour gives an empty text and drops the prefix too.
    const struct {
        CLR_COLORSPEC colour;
        const wchar_t* prefix;
        const wchar_t* text;
    } cases[] = {
        {MakeRgbColorSpec(0xFF8000), L"", L"R:255 G:128 B:0 (#FF8000)"},
        {MakeRgbColorSpec(0x000000), L"Fill ", L"Fill R:0 G:0 B:0 (#000000)"},
        {cmyk, L"", L"C:0 M:50 Y:100 K:0"},
        {named, L"", L"Orange"},  // a named colour keeps no code
        {Spot(L"Gold", 40), L"", L"Tint 40 Gold"},
        {CLR_COLORSPEC{}, L"x", L""},
    };
    for (const auto& c : cases) EXPECT_EQ(BuildColourText(c.colour, c.prefix), QvoString(c.text)) << QvoString(c.text).ToUtf8();
}

TEST(StatusColourText, FillKinds) {
    Fill fountain;
    fountain.kind = FILL_FOUNTAIN;
    Fill hatch;
    hatch.kind = FILL_HATCH;
    Fill postscript;
    postscript.kind = FILL_POSTSCRIPT;
    EXPECT_EQ(BuildFillStatusText(Fill{}), QvoString(L"None"));
    EXPECT_EQ(BuildFillStatusText(Fill::Uniform(0xFF8000)), QvoString(L"R:255 G:128 B:0 (#FF8000)"));
    EXPECT_EQ(BuildFillStatusText(fountain), QvoString(L"Fountain"));
    EXPECT_EQ(BuildFillStatusText(hatch), QvoString(L"Hatch"));
    // This kind gives an empty text, not "None".
    EXPECT_TRUE(BuildFillStatusText(postscript).IsEmpty());
}

class StatusOutlineTextTest : public DocumentInFrame {};

TEST_F(StatusOutlineTextTest, WidthInTheDocumentsUnitOrHairline) {
    // There are 72 points to the inch, so an outline of 1/72 inch reads as 1. The hairline width
    // is shown as a word in place of a number.
    document->GetDocPrefs().SetUnit(UNIT_POINTS);
    const struct {
        Outline outline;
        const wchar_t* text;
    } cases[] = {
        {Outline::Solid(1_in / 72, 0x000000), L"R:0 G:0 B:0 (#000000) 1 points"},
        {Outline::Solid(kHairlineWidth, 0xFF0000), L"R:255 G:0 B:0 (#FF0000) Hairline"},
        {Outline{}, L"None"},
    };
    for (const auto& c : cases) EXPECT_EQ(BuildOutlineStatusText(*document, c.outline), QvoString(c.text));
}

}  // namespace
