/*
 * Pins how document units relate to physical lengths. A table of units is converted to and from
 * one inch, and further tests cover dots at a given resolution, the scale behind a zoom factor and
 * the engine's resolution figures. Document lengths are compared through the DocUnits helpers
 * instead of bare numbers, so the checks hold whatever size the document unit has.
 */
#include "Math/Units.h"

#include <gtest/gtest.h>

#include "CommonUtil/Units.h"
#include "DocEngine/WZoomManager.h"

namespace {

// One inch expressed in every unit the helpers convert from.
struct InchCase {
    const char* name;
    double (*from)(double);
    double (*to)(double);
    double perInch;
};

class AnInch : public ::testing::TestWithParam<InchCase> {};

TEST_P(AnInch, IsTheSameLengthInEveryUnit) {
    const InchCase& c = GetParam();
    EXPECT_DOUBLE_EQ(c.from(c.perInch), DocUnits::FromInches(1)) << c.name;
    EXPECT_DOUBLE_EQ(c.to(DocUnits::FromInches(1)), c.perInch) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Units, AnInch,
    ::testing::Values(InchCase{"points", DocUnits::FromPoints, DocUnits::ToPoints, 72},
                      InchCase{"millimetres", DocUnits::FromMillimetres, DocUnits::ToMillimetres, 25.4},
                      InchCase{"internal", DocUnits::FromInternal, DocUnits::ToInternal, 254000},
                      InchCase{"screen pixels", DocUnits::FromScreenPixels, DocUnits::ToScreenPixels, 96}),
    [](const auto& info) {
        // Test names in gtest may hold only letters, digits and underscores, so "screen pixels"
        // becomes "screenpixels".
        std::string name = info.param.name;
        std::erase(name, ' ');
        return name;
    });

TEST(Units, TheInternalUnitsOfTheMetricLengthsAreWholeNumbers) {
    EXPECT_EQ(kInternalUnitsPerMillimetre, 10000.0);
    EXPECT_EQ(kInternalUnitsPerCentimetre, 100000.0);
    EXPECT_EQ(kInternalUnitsPerMetre, 1e7);
    EXPECT_EQ(kInternalUnitsPerKilometre, 1e10);
}

TEST(Units, DotsFollowTheirResolution) {
    EXPECT_DOUBLE_EQ(DocUnits::ToDots(DocUnits::FromInches(2), 300), 600);
    EXPECT_DOUBLE_EQ(DocUnits::FromDots(150, 300), DocUnits::FromInches(0.5));
}

TEST(Units, AtOneHundredPercentAnInchIsAScreenInch) {
    EXPECT_DOUBLE_EQ(DocUnits::ScaleAtZoom(1) * DocUnits::FromInches(1), kScreenPixelsPerInch);
    EXPECT_DOUBLE_EQ(DocUnits::ScaleAtZoom(2) * DocUnits::FromInches(1), 2 * kScreenPixelsPerInch);
    EXPECT_DOUBLE_EQ(DocUnits::ZoomAtScale(DocUnits::ScaleAtZoom(0.25)), 0.25);

    WZoomManager zoom;
    // Starting from another scale proves that ZoomActualSize sets it. A point one inch right of
    // the origin must then land one screen inch from the left edge.
    zoom.SetScale(5);
    ASSERT_TRUE(zoom.ZoomActualSize());
    double x = 0, y = 0;
    zoom.LPtoDP({zoom.GetOrigin().x + DocUnits::FromInches(1), zoom.GetOrigin().y}, &x, &y);
    EXPECT_DOUBLE_EQ(x, kScreenPixelsPerInch);
    // The zoom's limits are zoom factors, whatever the document's unit.
    EXPECT_DOUBLE_EQ(DocUnits::ZoomAtScale(WZoomManager::kMaxScale), 1024);
    EXPECT_DOUBLE_EQ(DocUnits::ZoomAtScale(WZoomManager::kMinScale), 1.0 / 1024);
}

TEST(Units, TheEngineResolutionIsDotsPerKilometre) {
    // 300 dots per inch / 0.0254 m gives 11811.0236 per metre, or 11811023.6 per kilometre, which
    // rounds to 11811024.
    EXPECT_EQ(ResolutionFromDpi(300), 11811024);
    EXPECT_EQ(ResolutionFromDpi(72), 2834646);
    EXPECT_EQ(DpiFromResolution(11811024), 300);
    EXPECT_EQ(UNITConvertUnitToBase(UNIT_INCHES, 0, 1), kInternalUnitsPerInch);
    EXPECT_DOUBLE_EQ(UNITConvertUnitToBase(UNIT_POINTS, 0, 72), kInternalUnitsPerInch);
    // 254 dpi is exactly 10 dots per millimetre, so one pixel is 0.1 mm, or 1000 internal units.
    EXPECT_DOUBLE_EQ(UNITConvertUnitToBase(UNIT_PIXELS, ResolutionFromDpi(254), 1), 1000);
}

}  // namespace
