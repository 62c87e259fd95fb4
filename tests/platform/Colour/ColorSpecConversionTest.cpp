// Converting a colour into another model by the plain formulas.
#include <gtest/gtest.h>

#include "Colour/WClrConvert.h"

namespace {

// Components left out of the braces become zero, so {128} stands for {128, 0, 0, 0, 0}.
CLR_COLORSPEC Spec(CLR_MODEL model, std::array<int32_t, 5> components) {
    CLR_COLORSPEC c;
    c.model = model;
    c.components = components;
    return c;
}

}  // namespace

TEST(ColorSpecConversionTest, RedAndGreyGoIntoEveryModel) {
    const CLR_COLORSPEC red = MakeRgbColorSpec(0xFF0000);
    // Expected values are rounded to whole numbers: the grey of red is 0.299 * 255 = 76.2, so 76.
    // Going from 255ths to hundredths, 51 becomes 20. The spot row scales each ink by its tint of
    // 50, so 100 becomes 50 and 20 becomes 10. Black is expected as K alone, with the other inks
    // at zero.
    const struct {
        CLR_COLORSPEC from;
        CLR_MODEL to;
        std::array<int32_t, 5> expected;
    } rows[] = {
        {red, CLR_MODEL_CMYK, {0, 100, 100, 0, 0}},
        {red, CLR_MODEL_CMYK255, {0, 255, 255, 0, 0}},
        {red, CLR_MODEL_CMY, {0, 255, 255, 0, 0}},
        {red, CLR_MODEL_HSB, {0, 100, 100, 0, 0}},
        {red, CLR_MODEL_HLS, {0, 50, 100, 0, 0}},
        {red, CLR_MODEL_GREY, {76, 0, 0, 0, 0}},
        {red, CLR_MODEL_LAB, {54, 81, 70, 0, 0}},
        {red, CLR_MODEL_YIQ, {76, 152, 54, 0, 0}},
        {Spec(CLR_MODEL_YIQ, {76, 152, 54}), CLR_MODEL_RGB, {255, 0, 0, 0, 0}},
        {MakeRgbColorSpec(0x00FF00), CLR_MODEL_HSB, {120, 100, 100, 0, 0}},
        {Spec(CLR_MODEL_GREY, {128}), CLR_MODEL_RGB, {128, 128, 128, 0, 0}},
        {Spec(CLR_MODEL_CMYK255, {255, 0, 0, 51}), CLR_MODEL_CMYK, {100, 0, 0, 20, 0}},
        // A named colour's CMYK, tinted, goes to CMYK as it is.
        {Spec(CLR_MODEL_SPOT, {50, 100, 0, 0, 20}), CLR_MODEL_CMYK, {50, 0, 0, 10, 0}},
        {MakeRgbColorSpec(0x000000), CLR_MODEL_CMYK, {0, 0, 0, 100, 0}},
    };
    for (const auto& row : rows) {
        const CLR_COLORSPEC out = WClrConvert::ConvertColorSpec(row.from, row.to);
        // The model needs its own check, since red has the same components, {0, 255, 255, 0, 0},
        // in CMY and in CMYK255.
        EXPECT_EQ(out.model, row.to) << row.to;
        EXPECT_EQ(out.components, row.expected) << "to " << row.to << " from " << row.from.model;
    }
    // Lab back to RGB comes near the colour it was made from.
    EXPECT_NEAR(WClrConvert::ConvertColorSpec(WClrConvert::ConvertColorSpec(red, CLR_MODEL_LAB), CLR_MODEL_RGB).components[0], 255, 2);
}

// A spot target, no target model, or the colour's own model gives the input back unchanged, and so
// does a source without a model. Registration is the exception among the targets: the result does
// take on that model.
TEST(ColorSpecConversionTest, ColoursWithoutAModelAndNamedTargetsStayAsTheyAre) {
    const CLR_COLORSPEC red = MakeRgbColorSpec(0xFF0000);
    EXPECT_EQ(WClrConvert::ConvertColorSpec(red, CLR_MODEL_SPOT), red);
    EXPECT_EQ(WClrConvert::ConvertColorSpec(red, CLR_MODEL_NONE), red);
    EXPECT_EQ(WClrConvert::ConvertColorSpec(red, CLR_MODEL_RGB), red);
    EXPECT_EQ(WClrConvert::ConvertColorSpec(CLR_COLORSPEC(), CLR_MODEL_CMYK), CLR_COLORSPEC());
    EXPECT_EQ(WClrConvert::ConvertColorSpec(red, CLR_MODEL_REGISTRATION).model, CLR_MODEL_REGISTRATION);
}
