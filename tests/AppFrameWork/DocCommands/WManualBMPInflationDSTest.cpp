/*
 * Checks how the pixel and percent sizes of a bitmap inflation data source follow one another. A
 * table drives one property write per fresh object through the binding layer and compares the four
 * sizes afterwards. A second test calls the setters directly for the limits, for the ratio
 * switched back on and for the changed flag.
 */
#include <gtest/gtest.h>

#include <memory>

#include "AppFrameWork/DocCommands/WManualBMPInflationDS.h"
#include "Binding/DataSourceAccess.h"

namespace {

struct Sizes {
    double widthPixels, heightPixels, widthPercent, heightPercent;
};

Sizes Read(WManualBMPInflationDS& ds) {
    return {ds.GetWidthPixels(), ds.GetHeightPixels(), ds.GetWidthPercent(), ds.GetHeightPercent()};
}

}  // namespace

TEST(WManualBMPInflationDSTable, TheFieldsFollowEachOther) {
    struct Case {
        const char* name;
        int width, height, ratio;
        const wchar_t* property;
        const wchar_t* value;
        Sizes expected;
    };
    // With the ratio kept, 300 pixels on a 200x100 bitmap is 300 / 200 = 150 percent, so the
    // height becomes 150 as well. The cap applies to the side that follows, not to the one
    // written: a width of 70000 is 35000 percent, but the height stops at 32762. Rounding runs
    // before the percent is taken: 300.5 becomes 301, then 150.5 percent becomes 151.
    const Case cases[] = {
        {"200x100 width", 200, 100, 1, L"WidthPixels", L"300", {300, 150, 150, 150}},
        {"100x200 width (ratio below 1)", 100, 200, 1, L"WidthPixels", L"150", {150, 300, 150, 150}},
        {"100x200 height", 100, 200, 1, L"HeightPixels", L"100", {50, 100, 50, 50}},
        {"200x100 width percent", 200, 100, 1, L"WidthPercentInflate", L"150", {300, 150, 150, 150}},
        {"ratio off: width percent alone", 200, 100, 0, L"WidthPercentInflate", L"150", {300, 100, 150, 100}},
        {"ratio off: height alone", 200, 100, 0, L"HeightPixels", L"120", {200, 120, 100, 120}},
        {"a proposed height is capped", 200, 100, 1, L"WidthPixels", L"70000", {70000, 32762, 35000, 32762}},
        {"a proposed width is capped", 100, 200, 1, L"HeightPixels", L"70000", {32762, 70000, 32762, 35000}},
        {"a written size rounds halves away from zero", 200, 100, 0, L"WidthPixels", L"300.5", {301, 100, 151, 100}},
        {"a bitmap of no width proposes nothing", 0, 100, 1, L"WidthPixels", L"300", {0, 100, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<WManualBMPInflationDS> ds(WManualBMPInflationDS::Create(nullptr));
        // The bitmap size and the ratio come first, because the property write is worked out
        // against both.
        ds->SetBitmapSize(c.width, c.height);
        ds->SetMaintainRatio(c.ratio);
        ASSERT_TRUE(Binding::SetProperty(*ds, c.property, c.value).ok);
        const Sizes got = Read(*ds);
        EXPECT_EQ(got.widthPixels, c.expected.widthPixels);
        EXPECT_EQ(got.heightPixels, c.expected.heightPixels);
        EXPECT_EQ(got.widthPercent, c.expected.widthPercent);
        EXPECT_EQ(got.heightPercent, c.expected.heightPercent);
    }
}

TEST(WManualBMPInflationDSTable, MaximaAndTheRatioTurnedOnAgain) {
    std::unique_ptr<WManualBMPInflationDS> ds(WManualBMPInflationDS::Create(nullptr));
    ds->SetBitmapSize(200, 100);
    EXPECT_EQ(ds->GetMaxImageSide(), 30000.0);
    // The longest side allowed is measured against the bitmap: 30000 / 200 * 100 = 15000 percent
    // for the width, 30000 / 100 * 100 = 30000 for the height.
    EXPECT_EQ(ds->GetMaxWidthPercent(), 15000);
    EXPECT_EQ(ds->GetMaxHeightPercent(), 30000);
    ds->SetMaintainRatio(0);
    ds->SetHeightPercent(150);
    EXPECT_EQ(ds->GetWidthPixels(), 200);
    ds->SetMaintainRatio(1);  // recomputed from the height percent
    EXPECT_EQ(ds->GetWidthPixels(), 300);
    EXPECT_EQ(ds->GetWidthPercent(), 150);
    ds->OnOk();
    EXPECT_TRUE(ds->IsSizeChanged());

    std::unique_ptr<WManualBMPInflationDS> none(WManualBMPInflationDS::Create(nullptr));
    // An empty bitmap has nothing to divide by, so its maxima are 0 and OK reports no change.
    none->SetBitmapSize(0, 0);
    EXPECT_EQ(none->GetMaxWidthPercent(), 0);
    EXPECT_EQ(none->GetMaxHeightPercent(), 0);
    none->OnOk();
    EXPECT_FALSE(none->IsSizeChanged());
}
