/*
 * Checks the zoom arithmetic without a window: stepping between fixed percentages and fitting an
 * image into an area. A step or fit that cannot be made comes back empty, which the table tests
 * compare as 0.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/ImageView/ImageViewZoom.h"

namespace {

using ImageView::FitZoom;
using ImageView::Zoom;

TEST(ImageViewZoom, StepsRunAlongTheLadder) {
    const long ladder[] = {10, 25, 33, 50, 100, 200, 300, 400, 600, 1600};
    Zoom zoom{1, 10};
    for (size_t i = 1; i < std::size(ladder); ++i) {
        zoom = ImageView::ZoomInStep(zoom);
        EXPECT_EQ(zoom.Percent(), ladder[i]);
    }
    EXPECT_EQ(ImageView::ZoomInStep(zoom).Percent(), 1600);
    // The index is unsigned, so the loop ends at 1 and looks at rung i - 1 instead of counting
    // down past 0.
    for (size_t i = std::size(ladder) - 1; i > 0; --i) {
        auto out = ImageView::ZoomOutStep(zoom);
        ASSERT_TRUE(out);
        zoom = *out;
        EXPECT_EQ(zoom.Percent(), ladder[i - 1]);
    }
    EXPECT_FALSE(ImageView::ZoomOutStep(zoom));  // 10 %: nothing changes
}

struct StepCase {
    Zoom from;
    long in, out;  // percentages; out 0: no step
};

TEST(ImageViewZoom, RatiosOffTheLadderStepToTheNextRung) {
    // A ratio between two rungs goes to the neighbour on the side asked for: 37 % steps in to 50
    // and out to 33. Below the ladder a step in lands on 25, not on 10.
    const StepCase cases[] = {
        {{37, 100}, 50, 33},  {{150, 100}, 200, 100}, {{500, 100}, 600, 400}, {{700, 100}, 1600, 600},
        {{5, 100}, 25, 0},    // below 10 %: zooming out would enlarge it
        {{0, 100}, 25, 0},    // a zero numerator divides nothing by zero
        {{1, 0}, 25, 0},
    };
    for (const StepCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from.numerator << "/" << c.from.denominator);
        EXPECT_EQ(ImageView::ZoomInStep(c.from).Percent(), c.in);
        const auto out = ImageView::ZoomOutStep(c.from);
        EXPECT_EQ(out ? out->Percent() : 0, c.out);
    }
}

TEST(ImageViewZoom, FittingTakesTheSmallerAxisWithinBounds) {
    struct FitCase {
        long vw, vh, iw, ih;
        long percent;  // 0: no fit
    };
    // 300 × 200 over 200 × 200 gives 150 % and 100 %, and the smaller wins. 375 over 100 is 375 %,
    // cut to 370; 200 over 100000 is 0.2 %, raised to 1.
    const FitCase cases[] = {
        {200, 200, 4000, 4000, 5},   {400, 400, 10, 10, 1600},  {300, 200, 200, 200, 100},
        {500, 300, 200, 200, 150},   {375, 500, 100, 100, 370},  // above 100: down to tens
        {200, 200, 100000, 10, 1},   // never 0 %
        {200, 200, 0, 10, 0},        {200, 200, 10, -1, 0},     {0, 200, 10, 10, 0},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.vw << "x" << c.vh << " " << c.iw << "x" << c.ih);
        const auto fit = FitZoom(c.vw, c.vh, c.iw, c.ih);
        EXPECT_EQ(fit ? fit->Percent() : 0, c.percent);
    }
}

}  // namespace
