#include <gtest/gtest.h>

#include "AppFrameWork/QZView/ViewZoom.h"

namespace {

struct ZoomCase {
    double scale;
    DocumentPoint origin;
    int x, y;
    DocumentPoint document;
};

class ViewZoomMapping : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(ViewZoomMapping, DeviceAndDocumentPointsMapBothWays) {
    const ZoomCase& c = GetParam();
    ViewZoom zoom;
    ASSERT_TRUE(zoom.SetScale(c.scale));
    zoom.SetOrigin(c.origin);
    DocumentPoint p = zoom.DeviceToDocument(c.x, c.y);
    EXPECT_DOUBLE_EQ(p.x, c.document.x);
    EXPECT_DOUBLE_EQ(p.y, c.document.y);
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
    for (double bad : {0.0, -1.0, std::numeric_limits<double>::infinity(), std::nan("")}) {
        EXPECT_FALSE(zoom.SetScale(bad)) << bad;
        EXPECT_DOUBLE_EQ(zoom.GetScale(), 1.0);
    }
}

TEST(ViewZoom, DocumentPointsBetweenPixelsRoundToTheNearest) {
    ViewZoom zoom;
    ASSERT_TRUE(zoom.SetScale(3));
    DevicePoint p = zoom.DocumentToDevice({1.2, -0.9});
    EXPECT_EQ(p.x, 4);
    EXPECT_EQ(p.y, 3);
}

}  // namespace
