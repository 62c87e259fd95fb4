/*
 * Checks that RIPConvertImageColors changes pixels when the two RGB profiles differ, keeps their
 * alpha, and refuses missing or unequal rasters. The linear profile is installed under a temporary
 * home before the conversion looks it up by name.
 */
#include "Raster/RIPColors.h"

#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/TempHome.h"
#include "Raster/RIPImageData.h"
#include "tests/platform/Colour/LinearProfile.h"

namespace {

// Destroys its image at the end of the scope, so a failed ASSERT that leaves the test early does
// not leak it.
struct Raster {
    RIPImage* image = RIPCreateImageEx(1, 2, 1, 72, 72, 0, RGB(128, 128, 128));
    ~Raster() { RIPDestroyImage(image); }
    SkColor At(int x) const { return image->pixels.getColor(x, 0); }
};

ColorContext Rgb(const wchar_t* profile) {
    ColorContext context;
    context.rgbProfile = profile;
    return context;
}

TEST(RIPConvertImageColors, PixelsMoveOnlyBetweenDifferentProfilesAndKeepTheirAlpha) {
    TempHome home;
    InstallLinearRgbProfile("linear.icc");
    Raster raster;
    *raster.image->pixels.getAddr32(1, 0) = SkPremultiplyColor(SkColorSetARGB(0x80, 128, 128, 128));
    // An unknown name is the default profile: nothing changes.
    ASSERT_TRUE(RIPConvertImageColors(Rgb(L"placeholder!"), Rgb(L""), raster.image, raster.image));
    EXPECT_EQ(raster.At(0), SkColorSetRGB(128, 128, 128));

    // Converts in place, with one image as both source and target. In linear light sRGB 128 is
    // about 0.216, or 55 of 255, well below the limit of 100.
    ASSERT_TRUE(RIPConvertImageColors(Rgb(L""), Rgb(L"linear.icc"), raster.image, raster.image));
    EXPECT_LT(SkColorGetR(raster.At(0)), 100u) << "sRGB's mid grey is darker in linear light";
    EXPECT_EQ(SkColorGetA(raster.At(1)), 0x80u);
}

TEST(RIPConvertImageColors, MissingOrMismatchedRastersAreRefused) {
    Raster raster;
    RIPImage* wider = RIPCreateImageEx(1, 3, 1, 72, 72, 0, RGB(0, 0, 0));
    EXPECT_FALSE(RIPConvertImageColors(Rgb(L""), Rgb(L""), nullptr, raster.image));
    EXPECT_FALSE(RIPConvertImageColors(Rgb(L""), Rgb(L""), raster.image, nullptr));
    // Three pixels wide against two. The black pixel checked next shows that the refused call left
    // the wider raster alone.
    EXPECT_FALSE(RIPConvertImageColors(Rgb(L""), Rgb(L""), raster.image, wider));
    EXPECT_EQ(RIPGetPixel(wider, 0, 0), RGB(0, 0, 0));
    RIPDestroyImage(wider);
}

}  // namespace
