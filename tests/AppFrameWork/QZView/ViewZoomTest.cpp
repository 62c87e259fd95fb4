/*
 * Tests the mapping between device pixels and document points for a given scale and origin. A
 * table of cases is run from device to document and back again, and separate tests cover refused
 * scales and rounding. Table values are written in screen pixels at 100 % and converted before
 * use, so the expected numbers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZView/ViewZoom.h"
#include "platform/DocEngine/UnitLiterals.h"

namespace {

using namespace unit_literals;

// Document points in screen pixels at 100 %.
struct ZoomCase {
    double zoom;
    DocumentPoint origin;
    int x, y;
    DocumentPoint document;
};

// Converts a table point to document units, the form ViewZoom takes and returns.
DocumentPoint InPixels(DocumentPoint p) { return {DocUnits::FromScreenPixels(p.x), DocUnits::FromScreenPixels(p.y)}; }

class ViewZoomMapping : public ::testing::TestWithParam<ZoomCase> {};

// The origin is the document point at device (0, 0), and device y runs against document y. With
// zoom 4 and origin (10, 20), device (8, 4) gives 10 + 8/4 = 12 and 20 - 4/4 = 19.
TEST_P(ViewZoomMapping, DeviceAndDocumentPointsMapBothWays) {
    const ZoomCase& c = GetParam();
    ViewZoom zoom;
    ASSERT_TRUE(zoom.SetScale(DocUnits::ScaleAtZoom(c.zoom)));
    zoom.SetOrigin(InPixels(c.origin));
    DocumentPoint p = zoom.DeviceToDocument(c.x, c.y);
    EXPECT_DOUBLE_EQ(p.x, InPixels(c.document).x);
    EXPECT_DOUBLE_EQ(p.y, InPixels(c.document).y);
    DevicePoint back = zoom.DocumentToDevice(p);
    EXPECT_EQ(back.x, c.x);
    EXPECT_EQ(back.y, c.y);
}

INSTANTIATE_TEST_SUITE_P(Zooms, ViewZoomMapping,
                         ::testing::Values(ZoomCase{1, {0, 0}, 0, 0, {0, 0}},
                                           ZoomCase{1, {0, 0}, 100, 50, {100, -50}},
                                           ZoomCase{2, {0, 0}, 100, 50, {50, -25}},
                                           ZoomCase{0.5, {0, 0}, 100, 50, {200, -100}},
                                           ZoomCase{4, {10, 20}, 8, 4, {12, 19}},
                                           ZoomCase{1, {-5, 5}, -3, -7, {-8, 12}}));

TEST(ViewZoom, RefusesScalesThatAreNotPositiveAndFinite) {
    ViewZoom zoom;
    // NaN needs its own case because a comparison such as "scale <= 0" is false for it. One object
    // is used throughout, so a refused scale must also leave the earlier one in force.
    for (double bad : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
        EXPECT_FALSE(zoom.SetScale(bad)) << bad;
        EXPECT_DOUBLE_EQ(zoom.GetScale(), DocUnits::ScaleAtZoom(1));
    }
}

TEST(ViewZoom, DocumentPointsBetweenPixelsRoundToTheNearest) {
    ViewZoom zoom;
    ASSERT_TRUE(zoom.SetScale(DocUnits::ScaleAtZoom(3)));
    // 1.2 * 3 = 3.6 and 0.9 * 3 = 2.7; cutting off the fraction would give 3 and 2 instead of 4
    // and 3.
    DevicePoint p = zoom.DocumentToDevice({1.2_px, -0.9_px});
    EXPECT_EQ(p.x, 4);
    EXPECT_EQ(p.y, 3);
}

}  // namespace
