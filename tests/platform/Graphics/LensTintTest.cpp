#include <gtest/gtest.h>

#include <cstdlib>

#include "Graphics/LensTint.h"

namespace {

bool Near(std::uint32_t rgb, std::uint32_t want, int tolerance = 2) {
    for (int shift : {16, 8, 0})
        if (std::abs(int((rgb >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > tolerance) return false;
    return true;
}

TEST(LensTint, EachModeChangesColoursAsItsLensShows) {
    struct Case {
        const char* name;
        int mode, rate;
        std::uint32_t color1, color2, in, out;
    } cases[] = {
        {"no tint", 255, 500, 0xFF0000, 0, 0x123456, 0x123456},
        {"transparency half", 0, 500, 0xFF0000, 0, 0x0000FF, 0x800080},
        {"transparency none", 0, 0, 0xFF0000, 0, 0x0000FF, 0x0000FF},
        {"add", 1, 1000, 0x00FF00, 0, 0xFF0000, 0xFFFF00},
        {"add clips", 1, 1000, 0xFFFFFF, 0, 0x808080, 0xFFFFFF},
        {"limit", 2, 1000, 0xFF0000, 0, 0xFFFFFF, 0xFF0000},
        {"invert", 3, 0, 0, 0, 0x00FF80, 0xFF007F},
        {"brighten", 4, 500, 0, 0, 0x000000, 0x808080},
        {"darken", 4, -500, 0, 0, 0xFFFFFF, 0x808080},
        {"rate beyond the range", 4, 5000, 0, 0, 0x000000, 0xFFFFFF},
        {"grey of white", 5, 0, 0x0000FF, 0, 0xFFFFFF, 0x0000FF},
        {"grey of black", 5, 0, 0x0000FF, 0, 0x000000, 0x000000},
        {"map black", 8, 0, 0xFF0000, 0x00FF00, 0x000000, 0xFF0000},
        {"map white", 8, 0, 0xFF0000, 0x00FF00, 0xFFFFFF, 0x00FF00},
        {"forward rainbow white", 9, 0, 0xFF0000, 0x0000FF, 0xFFFFFF, 0x0000FF},
        {"reverse rainbow black", 10, 0, 0xFF0000, 0x0000FF, 0x000000, 0xFF0000},
    };
    for (const Case& c : cases) {
        TINT tint;
        TNTSetTint(tint, c.color1, c.rate, c.mode, c.color2);
        const std::uint32_t out = TNTApplyTintToRGB(tint, c.in);
        EXPECT_TRUE(Near(out, c.out)) << c.name << ": " << std::hex << out;
    }
}

TEST(LensTint, TheRainbowsGoRoundTheWheelInOppositeDirections) {
    TINT forward, reverse;
    TNTSetTint(forward, 0xFF0000, 0, 9, 0x0000FF);  // red to blue
    TNTSetTint(reverse, 0xFF0000, 0, 10, 0x0000FF);
    // Halfway: forward passes green (hue 120), back passes magenta (hue 300).
    EXPECT_TRUE(Near(TNTApplyTintToRGB(forward, 0x808080), 0x00FF00, 8)) << std::hex << TNTApplyTintToRGB(forward, 0x808080);
    EXPECT_TRUE(Near(TNTApplyTintToRGB(reverse, 0x808080), 0xFF00FF, 8)) << std::hex << TNTApplyTintToRGB(reverse, 0x808080);
    TNTClearTint(forward);
    EXPECT_EQ(TNTApplyTintToRGB(forward, 0x808080), 0x808080u);
}

}  // namespace
