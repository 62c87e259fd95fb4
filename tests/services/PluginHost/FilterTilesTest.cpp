/*
 * Checks how image data is cut into the buffers a filter asks for: the byte steps of each layout
 * first, then whole requests against a small raster. A test sets rectangles in the filter record,
 * calls AdvanceStateFor and looks at the pointers and steps it delivers. The same call also writes
 * back output the filter left in the previous buffer, so several tests call it twice. Sample
 * values encode their own position, which lets one byte prove that the right pixel arrived.
 */
#include <gtest/gtest.h>

#include "Utilities/CallJournal.h"
#include "services/PluginHost/CDrawPluginHost.h"
#include "services/PluginHost/FilterTiles.h"

using namespace FilterPluginApi;
using FilterTiles::BufferLayout;

// A pointer field of the packed parameter block, read without binding a reference to it.
const void* Pointer(const void* field) { return field; }

namespace {

struct LayoutCase {
    int wantLayout;
    int width, height, planes, bits;
    bool padded;
    // In order: bytes in one unbroken line, step to the next row, to the next column and to the
    // next plane, and the total size.
    BufferLayout expected;
};

TEST(FilterTileLayout, EveryWantedLayout) {
    // Ten columns, four rows and three planes are 120 bytes however they are nested. Layout 0 puts
    // planes innermost, giving a column step of 3 and a row step of 30; layout 5 keeps planes
    // apart, giving steps of 1, 10 and 40. Padding rounds the line up to a multiple of 4, so 30
    // becomes 32 and 10 becomes 12; 16-bit samples double each step.
    const LayoutCase cases[] = {
        {0, 10, 4, 3, 8, false, {30, 30, 3, 1, 120}},   {0, 10, 4, 3, 8, true, {32, 32, 3, 1, 128}},
        {1, 10, 4, 3, 8, false, {30, 30, 3, 1, 120}},   {2, 10, 4, 3, 8, false, {30, 30, 1, 10, 120}},
        {3, 10, 4, 3, 8, false, {12, 3, 12, 1, 120}},   {4, 10, 4, 3, 8, false, {12, 1, 12, 4, 120}},
        {5, 10, 4, 3, 8, false, {10, 10, 1, 40, 120}},  {6, 10, 4, 3, 8, false, {4, 1, 4, 40, 120}},
        {5, 10, 4, 3, 8, true, {12, 12, 1, 48, 144}},   {0, 10, 4, 3, 16, false, {60, 60, 6, 2, 240}},
    };
    for (const LayoutCase& c : cases) {
        EXPECT_EQ(FilterTiles::ComputeLayout(c.wantLayout, c.width, c.height, c.planes, c.bits, c.padded), c.expected)
            << "layout " << c.wantLayout << " padded " << c.padded << " bits " << c.bits;
    }
    // A mask has a single plane, so its plane step is 0. In layout 3 the lines are columns of 4
    // bytes, which padding leaves as they are.
    EXPECT_EQ(FilterTiles::ComputeMaskLayout(0, 10, 4, 8, false), (BufferLayout{10, 10, 1, 0, 40}));
    EXPECT_EQ(FilterTiles::ComputeMaskLayout(3, 10, 4, 8, true), (BufferLayout{4, 1, 4, 0, 40}));
    // Rates are 16.16 fixed point: 1.5 rounds up to 2 and 1.25 down to 1.
    EXPECT_EQ(FilterTiles::RoundRate(0x00018000), 2);
    EXPECT_EQ(FilterTiles::RoundRate(0x00014000), 1);
    EXPECT_EQ(FilterTiles::RoundRate(0), 0);
}

// A record over an RGB source whose samples tell where they came from:
// red = column, green = row from the top, blue = 7.
class FilterTilesTest : public ::testing::Test {
protected:
    CDrawPluginHost host;
    std::unique_ptr<FilterInvocation> record;
    RIPSampleImage* source = nullptr;
    RIPSampleImage* destination = nullptr;

    // Raster rows count from the bottom and pixels are stored blue, green, red. In a raster 10
    // rows high, row 9 is the top one and gets green 0.
    void Make(int width, int height) {
        source = RIPCreateSampleImage(RIP_TYPE_RGB, width, height, 0, 0);
        destination = RIPCreateSampleImage(RIP_TYPE_RGB, width, height, 0, 0);
        for (int y = 0; y < height; ++y) {
            uint8_t* row = RIPGetSampleRow(source, y);
            for (int x = 0; x < width; ++x) {
                row[3 * x + 2] = uint8_t(x), row[3 * x + 1] = uint8_t(height - 1 - y), row[3 * x] = 7;
            }
        }
        record = std::make_unique<FilterInvocation>(&host, nullptr);
        record->sourceImage = source;
        record->width = width, record->height = height;
        record->SetDestination(destination, nullptr);
        FilterRecord& f = record->filterRecord;
        // Asks for planes 0 to 2 on both sides, which the buffers deliver as red, green, blue.
        f.inLoPlane = f.outLoPlane = 0;
        f.inHiPlane = f.outHiPlane = 2;
    }
    void TearDown() override {
        QvoUtils::CallJournal::Instance().DisarmAll();
        // The record points at both images, so it is destroyed before them.
        record.reset();
        RIPDestroyImage(source);
        RIPDestroyImage(destination);
    }
    FilterRecord& F() { return record->filterRecord; }
    const uint8_t* In() { return static_cast<const uint8_t*>(F().inData); }
};

TEST_F(FilterTilesTest, InputArrivesInTheAskedLayout) {
    Make(20, 10);
    // The order is top, left, bottom, right with exclusive ends: rows 2 to 5 and columns 5 to 14.
    F().inRect = {2, 5, 6, 15};  // 10 columns, 4 rows
    ASSERT_EQ(FilterTiles::AdvanceStateFor(*record), noErr);
    EXPECT_EQ(F().inRowBytes, 30);
    EXPECT_EQ(F().inColumnBytes, 3);
    EXPECT_EQ(F().inPlaneBytes, 1);
    EXPECT_EQ(In()[0], 5) << "red of the rectangle's top-left pixel";
    EXPECT_EQ(In()[1], 2) << "its row from the top";
    // Skips one row of 30 bytes and nine pixels of 3, landing on column 5 + 9.
    EXPECT_EQ(In()[30 + 3 * 9], 14) << "last column of the second row";
    EXPECT_EQ(In()[30 + 1], 3);
}

TEST_F(FilterTilesTest, TheSameRequestTwiceCopiesOnce) {
    Make(20, 10);
    F().inRect = {0, 0, 4, 10};
    ASSERT_EQ(FilterTiles::AdvanceStateFor(*record), noErr);
    RIPGetSampleRow(source, 9)[2] = 99;  // the top-left pixel's red changes behind the buffer
    ASSERT_EQ(FilterTiles::AdvanceStateFor(*record), noErr);
    EXPECT_EQ(In()[0], 0) << "the delivered buffer was still valid";
    // One more row makes this a different request, so the samples are copied afresh and the
    // changed red appears.
    F().inRect = {0, 0, 5, 10};
    ASSERT_EQ(FilterTiles::AdvanceStateFor(*record), noErr);
    EXPECT_EQ(In()[0], 99);
}

TEST_F(FilterTilesTest, SamplingReadsTheScaledRegion) {
    Make(200, 200);
    // The rectangle is in scaled coordinates: 100 by 100 at a rate of 2.0 spans the 200 by 200
    // source, and sample 99 comes from column 198.
    F().inRect = {0, 0, 100, 100};
    F().inputRate = 0x00020000;
    ASSERT_EQ(FilterTiles::AdvanceStateFor(*record), noErr);
    EXPECT_EQ(F().inRowBytes, 300) << "100 samples a row";
    EXPECT_EQ(In()[3 * 1], 2) << "the second sample is the third column";
    EXPECT_EQ(In()[300 * 1 + 1], 2) << "the second row is the third row";
    EXPECT_EQ(In()[3 * 99], 198);
}

TEST_F(FilterTilesTest, DummyPlanesAreFilledAndTheImageStartsOneByteIn) {
    Make(4, 2);
    F().inRect = {0, 0, 2, 4};
    F().inPreDummyPlanes = 1;
    F().dummyPlaneValue = 255;
    ASSERT_EQ(FilterTiles::AdvanceStateFor(*record), noErr);
    // One filler byte before three samples makes a step of 4. Fillers sit at bytes 0 and 4, and
    // the second pixel's red at byte 5.
    EXPECT_EQ(F().inColumnBytes, 4);
    EXPECT_EQ(In()[0], 255);
    EXPECT_EQ(In()[4], 255);
    EXPECT_EQ(In()[1 + 4], 1) << "red of the second pixel";
}

TEST_F(FilterTilesTest, PendingOutputIsWrittenBackBeforeAnEmptyRequest) {
    Make(4, 2);
    F().outRect = {0, 0, 2, 4};
    ASSERT_EQ(FilterTiles::AdvanceStateFor(*record), noErr);
    ASSERT_NE(Pointer(F().outData), nullptr);
    static_cast<uint8_t*>(F().outData)[0] = 200;  // red of the top-left pixel
    // Nothing more is asked for, yet this call must still store what the filter wrote into the
    // last buffer.
    F().outRect = {};
    ASSERT_EQ(FilterTiles::AdvanceStateFor(*record), noErr);
    EXPECT_EQ(Pointer(F().outData), nullptr);
    EXPECT_EQ(record->pendingOutput, nullptr);
    // The top line of an image two rows high is raster row 1, and red is byte 2 of its pixel.
    EXPECT_EQ(RIPGetSampleRow(destination, 1)[2], 200);
}

TEST_F(FilterTilesTest, AMaskRequestWithoutASoftMaskDeliversNone) {
    Make(4, 2);
    F().maskRect = {0, 0, 2, 4};
    EXPECT_EQ(FilterTiles::AdvanceStateFor(*record), noErr);
    EXPECT_EQ(Pointer(F().maskData), nullptr);
    EXPECT_EQ(F().maskRowBytes, 0);
}

TEST_F(FilterTilesTest, AFailedAllocationLeavesNoPointerIntoTheReleasedBuffer) {
    Make(20, 10);
    // A 1 by 1 request first leaves both sides with a live buffer and pointer, which the failing
    // larger request could otherwise leave dangling.
    F().inRect = {0, 0, 1, 1};
    F().outRect = {0, 0, 1, 1};
    ASSERT_EQ(FilterTiles::AdvanceStateFor(*record), noErr);
    QvoUtils::CallJournal::Instance().ArmFailure("FilterTiles::Allocate");
    F().inRect = {0, 0, 10, 20};
    F().outRect = {0, 0, 10, 20};
    EXPECT_EQ(FilterTiles::AdvanceStateFor(*record), memFullErr);
    EXPECT_EQ(Pointer(F().inData), nullptr);
    EXPECT_EQ(Pointer(F().outData), nullptr);
    EXPECT_EQ(record->pendingOutput, nullptr);
    EXPECT_EQ(record->inputBuffer.capacity, 0);
    EXPECT_EQ(host.GetLastError(), 1);
}

TEST_F(FilterTilesTest, AnEarlierFailureIsNotMaskedByALaterSuccess) {
    Make(20, 10);
    F().inRect = {0, 0, 1, 1};
    // The output gets its full size now while the input stays tiny, so the next call has to
    // allocate for the input alone. Its error must survive the output step that follows and
    // succeeds.
    F().outRect = {0, 0, 10, 20};
    ASSERT_EQ(FilterTiles::AdvanceStateFor(*record), noErr);
    QvoUtils::CallJournal::Instance().ArmFailure("FilterTiles::Allocate");
    F().inRect = {0, 0, 10, 20};  // needs a larger input buffer; the output buffer fits
    EXPECT_EQ(FilterTiles::AdvanceStateFor(*record), memFullErr);
    EXPECT_NE(Pointer(F().outData), nullptr) << "the output step itself succeeded";
}

}  // namespace
