/*
 * Checks ParseColourText, which reads a colour from typed or stored text and reports success, a
 * colour and an error text. Accepted forms are compared with the expected colour, and refused ones
 * must leave the caller's colour alone. The last test sends the output of ColourText back through
 * the parser, so a change to the written form has to be matched in the reader.
 */
#include <gtest/gtest.h>

#include "Colour/ColourText.h"

namespace {

CLR_COLORSPEC Spec(CLR_MODEL model, std::array<int32_t, 5> components) {
    CLR_COLORSPEC colour;
    colour.model = model;
    colour.components = components;
    return colour;
}

// Keywords and hex digits may be in either case, and blanks around or between the values do not
// matter. In the comma form the first number is the model and five components follow, so
// 5,10,20,30,0,0 is RGB 10, 20, 30.
TEST(ColourTextTest, ReadsEveryForm) {
    struct Case {
        const wchar_t* text;
        CLR_COLORSPEC expected;
    } cases[] = {
        {L"#FF8000", MakeRgbColorSpec(255, 128, 0)},
        {L"  #00ff7f ", MakeRgbColorSpec(0, 255, 127)},
        {L"rgb 255 0 10", MakeRgbColorSpec(255, 0, 10)},
        {L"RGB\t1  2 3", MakeRgbColorSpec(1, 2, 3)},
        {L"cmyk 0 100 50 20", MakeCmykColorSpec(0, 100, 50, 20)},
        {L"gray 128", Spec(CLR_MODEL_GREY, {128, 0, 0, 0, 0})},
        {L"grey 0", Spec(CLR_MODEL_GREY, {0, 0, 0, 0, 0})},
        {L"lab 50 -128 127", Spec(CLR_MODEL_LAB, {50, -128, 127, 0, 0})},
        {L"hsb 360 100 50", Spec(CLR_MODEL_HSB, {360, 100, 50, 0, 0})},
        {L"yiq 76 152 -134", Spec(CLR_MODEL_YIQ, {76, 152, -134, 0, 0})},
        {L"registration", Spec(CLR_MODEL_REGISTRATION, {0, 0, 0, 0, 0})},
        {L"5,10,20,30,0,0", MakeRgbColorSpec(10, 20, 30)},
        {L"17, 1, 2, 3, 4, 0", Spec(CLR_MODEL_CMYK255, {1, 2, 3, 4, 0})},
    };
    for (const Case& c : cases) {
        CLR_COLORSPEC colour;
        QvoString error;
        EXPECT_TRUE(ParseColourText(c.text, colour, error)) << QvoString(c.text).ToUtf8() << ": " << error.ToUtf8();
        EXPECT_EQ(colour, c.expected) << QvoString(c.text).ToUtf8();
    }
}

TEST(ColourTextTest, RefusesWhatIsNoColourAndKeepsTheOldValue) {
    // Many entries lie one step outside a range or length: 256 for RGB, 101 for an ink or Lab
    // lightness, 128 for a Lab axis, 361 for a hue, 153 where the test above accepts 152. The spot
    // entry has all five numbers but lacks a name.
    const wchar_t* refused[] = {
        L"", L"#FF80", L"#FF800G", L"#FF80000", L"rgb 256 0 0", L"rgb 1 2", L"rgb 1 2 3 4", L"rgb a b c",
        L"cmyk 0 0 0 101", L"gray -1", L"lab 101 0 0", L"lab 50 128 0", L"red", L"5,1,2,3,4",
        L"5,1,2,3,4,5,6", L"5,,1,2,3,4", L"99,1,2,3,4,5", L"5,1,2,x,4,5", L",5,1,2,3,4", L"rgb 99999999 0 0",
        L"spot 100 0 0 0 100", L"registration 1", L"hsb 361 0 0", L"yiq 76 153 0",
    };
    for (const wchar_t* text : refused) {
        // Starting from a colour that is not the default shows whether a refused text wrote any
        // part of its result.
        CLR_COLORSPEC colour = MakeRgbColorSpec(1, 2, 3);
        QvoString error;
        EXPECT_FALSE(ParseColourText(text, colour, error)) << QvoString(text).ToUtf8();
        EXPECT_FALSE(error.empty()) << QvoString(text).ToUtf8();
        EXPECT_EQ(colour, MakeRgbColorSpec(1, 2, 3)) << QvoString(text).ToUtf8();
    }
}

TEST(ColourTextTest, SpotAndPaletteColoursCarryTheirName) {
    CLR_COLORSPEC colour;
    QvoString error;
    ASSERT_TRUE(ParseColourText(L"spot 100 0 50 0 10 Deep Sea Blue", colour, error)) << error.ToUtf8();
    EXPECT_EQ(colour.model, CLR_MODEL_SPOT);
    EXPECT_EQ(colour.components, (std::array<int32_t, 5>{100, 0, 50, 0, 10}));
    // Everything after the fifth number is the name, its inner blanks included.
    EXPECT_EQ(colour.name, QvoString(L"Deep Sea Blue"));
}

TEST(ColourTextTest, TheStoredFormReadsBackTheSameColour) {
    for (const CLR_COLORSPEC& colour :
         {MakeRgbColorSpec(12, 34, 56), MakeCmykColorSpec(1, 2, 3, 4), Spec(CLR_MODEL_LAB, {40, -20, 30, 0, 0})}) {
        CLR_COLORSPEC back;
        QvoString error;
        ASSERT_TRUE(ParseColourText(ColourText(colour), back, error)) << error.ToUtf8();
        EXPECT_EQ(back, colour);
    }
}

}  // namespace
