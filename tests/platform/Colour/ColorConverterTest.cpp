/*
 * Feeds one colour of each listed model to a ColorConverter and compares the display value with a
 * hand-set 0xRRGGBB, channel by channel and within a tolerance. Clr builds the inputs and Near
 * does the comparing. The second test puts a profile file into the profile folder, names it in a
 * ColorContext and builds a converter from that context, so the context reaches the conversion
 * through the constructor.
 */
#include "Colour/ColorConverter.h"

#include <gtest/gtest.h>
#include <lcms2.h>

#include <filesystem>

#include "AppFrameWork/QZApp/TempHome.h"
#include "Colour/ColorProfiles.h"
#include "tests/platform/Colour/LinearProfile.h"

namespace {

CLR_COLORSPEC Clr(CLR_MODEL model, std::array<int32_t, 5> components) {
    CLR_COLORSPEC clr;
    clr.model = model;
    clr.components = components;
    return clr;
}

// Channels are compared one at a time because a difference of the whole numbers would weigh them
// unequally: one step of green, 0x0AC81E against 0x0AC91E, is 256 as an integer. Bits above the
// low 24 are ignored.
bool Near(std::uint32_t rgb, std::uint32_t want, int tolerance) {
    for (int shift : {16, 8, 0})
        if (std::abs(int((rgb >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > tolerance) return false;
    return true;
}

TEST(ColorConverter, EveryColourModelShowsThroughTheDefaultContext) {
    TempHome home;
    const ColorConverter converter{ColorContext()};
    struct Case {
        const char* what;
        CLR_COLORSPEC clr;
        std::uint32_t want;
        int tolerance;
    };
    // The scales differ by model: full cyan is 255 in CMY but 100 in CMYK. The spot row reads as a
    // tint followed by CMYK, so half of full yellow gives about 0xFFFF80.
    const Case cases[] = {
        {"RGB", Clr(CLR_MODEL_RGB, {10, 200, 30}), 0x0AC81E, 1},
        {"CMY", Clr(CLR_MODEL_CMY, {255, 0, 0}), 0x00FFFF, 2},
        {"HSB", Clr(CLR_MODEL_HSB, {120, 100, 100}), 0x00FF00, 1},
        {"HLS", Clr(CLR_MODEL_HLS, {240, 50, 100}), 0x0000FF, 1},
        {"grey", Clr(CLR_MODEL_GREY, {128}), 0x808080, 2},
        {"white CMYK", Clr(CLR_MODEL_CMYK, {0, 0, 0, 0}), 0xFFFFFF, 3},
        {"cyan CMYK", Clr(CLR_MODEL_CMYK, {100, 0, 0, 0}), 0x00FFFF, 24},
        {"black CMYK", Clr(CLR_MODEL_CMYK, {0, 0, 0, 100}), 0x000000, 12},
        {"CMYK in 255ths", Clr(CLR_MODEL_CMYK255, {0, 255, 0, 0}), 0xFF00FF, 24},
        {"registration", Clr(CLR_MODEL_REGISTRATION, {}), 0x000000, 12},
        {"a spot colour at half tint", Clr(CLR_MODEL_SPOT, {50, 0, 0, 100, 0}), 0xFFFF80, 24},
        {"Lab grey", Clr(CLR_MODEL_LAB, {50, 0, 0}), 0x777777, 3},
        {"Lab red", Clr(CLR_MODEL_LAB, {54, 81, 70}), 0xFF0000, 12},
    };
    for (int pass = 0; pass < 2; ++pass)  // the second pass answers from what was remembered
        for (const Case& c : cases) {
            const auto rgb = converter.ToDisplayRgb(c.clr);
            ASSERT_TRUE(rgb) << c.what;
            EXPECT_TRUE(Near(*rgb, c.want, c.tolerance)) << c.what << ": 0x" << std::hex << *rgb;
        }
    EXPECT_FALSE(converter.ToDisplayRgb(CLR_COLORSPEC()));
    // This call returns the colour in the form that RGB() builds, not as 0xRRGGBB.
    EXPECT_EQ(converter.ToDisplayColor(Clr(CLR_MODEL_RGB, {1, 2, 3})), RGB(1, 2, 3));
}

// The context's profiles give the values their meaning: a linear-light RGB
// profile of the profile folder shows a mid grey lighter than sRGB does.
TEST(ColorConverter, TheContextsProfileFromTheFolderChangesTheDisplayColour) {
    TempHome home;
    // The file has to exist before a converter is built with its name.
    InstallLinearRgbProfile("linear.icc");

    const CLR_COLORSPEC grey = Clr(CLR_MODEL_RGB, {128, 128, 128});
    ColorContext context;
    context.rgbProfile = L"linear.icc";
    const auto shown = ColorConverter(context).ToDisplayRgb(grey);
    ASSERT_TRUE(shown);
    // 128/255 is 0.502 of full light; encoded for sRGB that is about 0.737, or 188. The limit of
    // 170 therefore lies well clear of the 128 that the default profile would show.
    EXPECT_GT(int(*shown & 0xFF), 170) << std::hex << *shown;
    context.rgbProfile = L"no such profile";
    EXPECT_TRUE(Near(*ColorConverter(context).ToDisplayRgb(grey), 0x808080, 1)) << "an unknown name takes the default";
}

}  // namespace
