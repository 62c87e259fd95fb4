/*
 * Runs the fixture filter of a real shared library over a small bitmap in memory and checks the
 * pixels, the undo history, the host's error number and how often the filter was called for a
 * selector. The runs go from a command number through ApplyPluginFilterToBitmap, which finds the
 * module in the started host's filter list. Two tests build an invocation record themselves and
 * check the parameter block that the FilterRun setup steps fill in. The search paths, the call
 * journal and the fixture library's counters outlive a test, so they are reset around it.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/DocServices/PluginFilterCommand.h"
#include "FilterPluginApi/FilterRecord.h"
#include "DocEngine/BitmapBaseImage.h"
#include "Utilities/CallJournal.h"
#include "platform/Utilities/TempHome.h"
#include "services/PluginHost/CDrawPluginHost.h"
#include "services/PluginHost/FilterInvocation.h"
#include "services/PluginHost/PluginFolders.h"
#include "services/PluginHost/FilterTestSupport.h"

using namespace FilterPluginApi;

namespace {

class FilterRunTest : public ::testing::Test {
protected:
    TempHome home;
    FixtureFilterControl fixture;
    CDrawPluginHost host;
    BitmapDocument bitmap;

    // The search path has to be set before the host starts, because the filter list is checked
    // right after. A failed ASSERT here keeps the test body from running, so no test goes on with
    // an index of -1.
    void SetUp() override {
        ASSERT_TRUE(fixture.Loaded());
        PxaIUI::SetPluginSearchPaths({QvoString::FromUtf8(QZ_PLUGIN_FIXTURE_DIR)});
        ASSERT_EQ(host.Start(), 1);
        ASSERT_GE(FixtureIndex(), 0);
    }
    // Both settings are process-wide; left alone, they would carry over into the next test.
    void TearDown() override {
        PxaIUI::ResetPluginSearchSettings();
        QvoUtils::CallJournal::Instance().DisarmAll();
    }
    int FixtureIndex() const {
        const PluginModuleList& filters = host.GetList(PluginKind::Filter);
        for (size_t i = 0; i < filters.size(); ++i) {
            if (filters[i]->title == L"Fixture Blur") return static_cast<int>(i);
        }
        return -1;
    }
    // The index goes in unchecked, relying on SetUp having found the fixture.
    CFilterPlugin& Fixture() { return static_cast<CFilterPlugin&>(*host.GetList(PluginKind::Filter)[FixtureIndex()]); }
    // The return value is 1 for failed runs as well, so it says nothing about success; tests read
    // that from GetLastError and the pixels.
    void Run() { EXPECT_EQ(ApplyPluginFilterToBitmap(&bitmap.document, kFirstFilterCommand + FixtureIndex()), 1); }
    CTransactionMgr& History() { return *bitmap.document.GetTransactionMgr(); }
};

TEST_F(FilterRunTest, TheFilterInvertsTheBitmapAsOneUndoableStep) {
    Run();
    // Colours flip and alpha stays: the first pixel 0x0064C880 must become 0xFF9B3780.
    EXPECT_EQ(bitmap.Pixels(), bitmap.Inverted());
    EXPECT_EQ(History().GetUndoNames().front(), L"Fixture Blur");
    EXPECT_EQ(fixture.Calls(filterSelectorParameters), 1);
    EXPECT_EQ(fixture.Calls(filterSelectorStart), 1);
    EXPECT_EQ(fixture.Calls(filterSelectorFinish), 1);

    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(bitmap.Pixels(), bitmap.original);
    ASSERT_TRUE(History().Redo());
    EXPECT_EQ(bitmap.Pixels(), bitmap.Inverted());
    ASSERT_TRUE(History().Undo());
    EXPECT_EQ(bitmap.Pixels(), bitmap.original);
}

TEST_F(FilterRunTest, OddHeightsAreCoveredByBothBands) {
    // Seven rows cannot be halved evenly, so a lost remainder would show up as an unchanged row.
    // From pixel 26 on, 10 * i overflows the top byte of the sample data (260 becomes 4), which is
    // harmless because each pixel is compared with its own inverse.
    BitmapDocument tall(5, 7);
    EXPECT_EQ(ApplyPluginFilterToBitmap(&tall.document, kFirstFilterCommand + FixtureIndex()), 1);
    EXPECT_EQ(tall.Pixels(), tall.Inverted());
}

// Every failure leaves the bitmap and the history as they were.
struct FailureCase {
    // Becomes the test's name suffix, so it must be unique and made of letters, digits or
    // underscores.
    const char* label;
    int selector;
    // What the fixture returns for that selector.
    int result;
    // Several results can share one error number: both -128 and 5 end as 8.
    int32_t lastError;
    // It is 0 only where the parameters call fails, since the run then ends before prepare.
    int prepareCalls;
};

class FilterRunFailureTest : public FilterRunTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(FilterRunFailureTest, LeavesTheDocumentUnchanged) {
    const FailureCase& c = GetParam();
    // Adding the bitmap was already logged as a step, so the count is compared with its earlier
    // value and not with zero.
    const size_t steps = History().GetUndoNames().size();
    fixture.FailSelector(c.selector, c.result);
    Run();
    EXPECT_EQ(bitmap.Pixels(), bitmap.original);
    EXPECT_EQ(History().GetUndoNames().size(), steps);
    EXPECT_FALSE(History().IsOpen());
    EXPECT_EQ(host.GetLastError(), c.lastError);
    EXPECT_EQ(fixture.Calls(filterSelectorPrepare), c.prepareCalls);
    EXPECT_EQ(host.GetCurrentInvocation(), nullptr) << "no callback may reach the destroyed record";
}

// One failure for each selector in calling order. The last case matters most for the pixels, as it
// fails after the filtering calls are over and the bitmap must still be the original.
INSTANTIATE_TEST_SUITE_P(Phases, FilterRunFailureTest,
                         ::testing::Values(FailureCase{"ParametersCancelled", filterSelectorParameters, -128, 8, 0},
                                           FailureCase{"PrepareOutOfMemory", filterSelectorPrepare, -108, -1, 1},
                                           FailureCase{"StartRefused", filterSelectorStart, -30900, 10, 1},
                                           FailureCase{"ContinueFailed", filterSelectorContinue, -30901, 11, 1},
                                           FailureCase{"FinishFailed", filterSelectorFinish, 5, 8, 1}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(FilterRunTest, AFilterThatCannotHandleAFlatImageIsNotRun) {
    // Changes the host's own module entry, not the library; the first element describes filter
    // case 1, the flat image.
    Fixture().filterCases[0] = {1, 0, 0, 0};
    const size_t journal = History().GetJournal().size();
    Run();
    EXPECT_EQ(host.GetLastError(), 3);
    EXPECT_EQ(fixture.Calls(filterSelectorParameters), 0);
    EXPECT_EQ(bitmap.Pixels(), bitmap.original);
    EXPECT_EQ(History().GetJournal().size(), journal) << "no filter transaction was made";
}

TEST_F(FilterRunTest, AModuleWithoutItsEntryPointCannotLoad) {
    Fixture().entryPointName = "NoSuchEntry";
    // Unloading drops an entry point that was already resolved, so the run has to look up the new
    // name and fail.
    Fixture().Unload();
    Run();
    EXPECT_EQ(host.GetLastError(), 2);
    EXPECT_EQ(fixture.Calls(filterSelectorParameters), 0);
    EXPECT_EQ(bitmap.Pixels(), bitmap.original);
}

TEST_F(FilterRunTest, ABadFilterIndexMakesNoRecord) {
    // The command number is the first filter command plus the list index, so this asks for module
    // 99.
    EXPECT_EQ(ApplyPluginFilterToBitmap(&bitmap.document, kFirstFilterCommand + 99), 1);
    EXPECT_EQ(host.GetLastError(), 1);
    EXPECT_EQ(bitmap.Pixels(), bitmap.original);
}

TEST_F(FilterRunTest, AnImageTheHostCannotDescribeIsNotFiltered) {
    auto record = FilterRun::CreateFilterInvocation(host, FixtureIndex());
    ASSERT_TRUE(record);
    record->filterCase = 1;
    RIPSampleImage* gray16 = RIPCreateSampleImage(RIP_TYPE_GRAY16, 4, 4, 0, 0);
    record->sourceImage = gray16;
    record->width = record->height = 4;
    EXPECT_TRUE(FilterRun::SetupFilterImage(host, *record));
    EXPECT_EQ(record->filterRecord.depth, 16);
    record->sourceImage = nullptr;  // raster type 0: outside the table, no planes
    EXPECT_FALSE(FilterRun::SetupFilterImage(host, *record)) << "no planes, no depth: no division by zero";
    record.reset();
    RIPDestroyImage(gray16);
}

TEST_F(FilterRunTest, TheImageDescriptionOfAWholeImageRun) {
    auto record = FilterRun::CreateFilterInvocation(host, FixtureIndex());
    ASSERT_TRUE(record);
    RIPSampleImage* image = RIPCreateSampleImage(RIP_TYPE_RGB, 30, 20, kBitmapDefaultResolution, kBitmapDefaultResolution);
    record->sourceImage = image;
    record->width = 30, record->height = 20;
    // These edges are inclusive and count rows from the bottom: the last row is 19 and the last
    // column 29. The filterRect checked below counts from the top and ends one past the image, at
    // 20 and 30.
    record->firstRect = record->secondRect = {0, 19, 29, 0};
    record->hResolution = record->vResolution = kBitmapDefaultResolution;
    record->filterCase = 1;
    ASSERT_TRUE(FilterRun::SetupFilterImage(host, *record));
    ASSERT_TRUE(FilterRun::SetupFilterColours(host, *record));
    const FilterRecord& f = record->filterRecord;
    EXPECT_EQ(f.planes, 3);
    EXPECT_EQ(f.depth, 8);
    EXPECT_EQ(f.imageMode, plugInModeRGBColor);
    // The resolution is 16.16 fixed point, with the whole number in the upper half.
    EXPECT_EQ(f.imageHRes, 72 << 16);
    EXPECT_EQ(f.filterRect.top, 0);
    EXPECT_EQ(f.filterRect.left, 0);
    EXPECT_EQ(f.filterRect.bottom, 20);
    EXPECT_EQ(f.filterRect.right, 30);
    EXPECT_EQ(f.floatCoord.v, 0);
    EXPECT_EQ(f.floatCoord.h, 0);
    EXPECT_EQ(f.hostSig, kPhotoshopHost);
    // The RGB colour has 16 bits a channel while backColor holds bytes, so white is 65535 here and
    // 255 there.
    EXPECT_EQ(f.background.red, 65535);
    EXPECT_EQ(f.backColor[0], 255);
    EXPECT_EQ(f.foreColor[0], 0);
    // Three composite channels, each with a read and a write port (index 0 is none).
    EXPECT_EQ(record->ports.size(), 7u);
    ASSERT_NE(f.documentInfo->targetCompositeChannels, nullptr);
    EXPECT_STREQ(f.documentInfo->targetCompositeChannels->name, "Red");
    EXPECT_EQ(record->ports[size_t(f.documentInfo->targetCompositeChannels->port)].plane, 2) << "red is raster plane 2";
    // The record still points at the image, so it goes first; the image stays the test's to
    // destroy.
    record.reset();
    RIPDestroyImage(image);
}

TEST(FilterRunTables, MaxSpaceAndColourBytes) {
    // Half of the available memory is offered, capped at the largest signed 32-bit value: 1 GiB
    // gives 512 MiB, while half of 6 GiB would not fit.
    EXPECT_EQ(FilterRun::MaxSpaceFromAvailable(6ull << 30), 0x7FFFFFFF);
    EXPECT_EQ(FilterRun::MaxSpaceFromAvailable(1ull << 30), 0x20000000);
    uint8_t bytes[4] = {0, 0, 0, 0};
    FilterRun::PluginColorBytes({255, 255, 255}, plugInModeCMYKColor, bytes);
    // CMYK bytes run backwards, with 255 meaning no ink, so white is 255 in all four.
    EXPECT_EQ(std::vector<int>(bytes, bytes + 4), (std::vector<int>{255, 255, 255, 255}));
    // A type outside the table gives a description with no planes instead of reading past the end.
    EXPECT_EQ(FilterRun::DescribeRasterType(42).planes, 0);
    EXPECT_EQ(FilterRun::DescribeRasterType(42).imageMode, 15);
    EXPECT_STREQ(FilterRun::ChannelTypeName(19), "Mask for selection");
    EXPECT_EQ(FilterRun::ChannelTypeName(20), nullptr);
}

}  // namespace
