/*
 * Checks the colours around and under the page: a shadow derived from the desktop colour, fixed
 * paper and border colours, and an optional proofing conversion applied to the whole set.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/ViewImage/ViewBackgroundColours.h"

namespace {

using namespace ViewImage;

struct ShadowCase {
    COLORREF desktop;
    bool blackShadow;
    COLORREF shadow;
};

class PageShadowColourTest : public ::testing::TestWithParam<ShadowCase> {};

TEST_P(PageShadowColourTest, FollowsTheDesktopBrightness) {
    EXPECT_EQ(PageShadowColour(GetParam().desktop, GetParam().blackShadow), GetParam().shadow);
}

// The expected values fit a brightness taken from the largest channel as a whole percentage: 130
// of 255 gives 50, 131 gives 51. Up to 50, each channel moves three quarters of the way to 255, so
// 40 becomes 40 + 161 = 201; above that it keeps three quarters, so 131 becomes 98. A black
// preference overrides both.
INSTANTIATE_TEST_SUITE_P(
    Desktops, PageShadowColourTest,
    ::testing::Values(ShadowCase{RGB(0, 0, 0), false, RGB(191, 191, 191)},          // dark: lighter
                      ShadowCase{RGB(255, 255, 255), false, RGB(191, 191, 191)},    // light: darker
                      ShadowCase{RGB(130, 0, 40), false, RGB(223, 191, 201)},       // 50: still dark
                      ShadowCase{RGB(131, 0, 40), false, RGB(98, 0, 30)},           // 51: light
                      ShadowCase{RGB(200, 200, 200), true, RGB(0, 0, 0)},           // asked for black
                      ShadowCase{RGB(0, 0, 0), true, RGB(0, 0, 0)}));

TEST(ViewBackgroundColoursTest, PaperIsWhiteInEveryModelAndTheBorderIsGrey) {
    for (auto model : {PaperColourModel::Rgb, PaperColourModel::Spot, PaperColourModel::Cmyk, PaperColourModel::Cmy,
                       PaperColourModel::Cmyk255})
        EXPECT_EQ(PaperColour(model), RGB(255, 255, 255));
    EXPECT_EQ(PageBorderColour(), RGB(170, 170, 170));
    EXPECT_EQ(DesktopColourFromScheme(1, 2, 3), RGB(1, 2, 3));
}

TEST(ViewBackgroundColoursTest, ProofingConvertsEveryColourAfterTheShadowIsDerived) {
    const BackgroundColours plain = MakeBackgroundColours(RGB(0, 0, 0), PaperColourModel::Rgb, false);
    EXPECT_EQ(plain.shadow, RGB(191, 191, 191));
    EXPECT_EQ(plain.paper, RGB(255, 255, 255));

    // The converter removes green. Black has none to lose, so the shadow's 191 of green appears
    // only when the shadow is derived, and vanishes only if the derived colour is converted too.
    const BackgroundColours proofed = MakeBackgroundColours(
        RGB(0, 0, 0), PaperColourModel::Rgb, false, [](COLORREF c) { return c & RGB(255, 0, 255); });
    EXPECT_EQ(proofed.desktop, RGB(0, 0, 0));
    EXPECT_EQ(proofed.paper, RGB(255, 0, 255));
    EXPECT_EQ(proofed.border, RGB(170, 0, 170));
    EXPECT_EQ(proofed.shadow, RGB(191, 0, 191));
}

}  // namespace
