/*
 * These tests cover colour requests, the conversion of colour arrays and pixel transfers through
 * channel ports. A colour request is answered in the structure it came in, so the tests compare
 * that structure after the call. The port tests make a record the host's current invocation,
 * because a port number has a meaning only within that record's table.
 */
#include <gtest/gtest.h>

#include "Utilities/CallJournal.h"
#include "services/PluginHost/CDrawPluginHost.h"
#include "services/PluginHost/ChannelPorts.h"
#include "services/PluginHost/FilterCallbacks.h"
#include "services/PluginHost/FilterInvocation.h"

using namespace FilterPluginApi;
using namespace FilterCallbacks;

namespace {

// Sets the gamut flag to 1 so that a test can see it being cleared. The special colour matters
// only to requests with selector 3.
ColorServicesInfo Request(int16_t selector, int16_t sourceSpace, int16_t resultSpace, std::array<int16_t, 4> components,
                          int32_t special = 0) {
    ColorServicesInfo info;
    info.infoSize = sizeof info;
    info.selector = selector;
    info.sourceSpace = sourceSpace;
    info.resultSpace = resultSpace;
    info.resultGamutInfoValid = 1;
    for (int i = 0; i < 4; ++i) info.colorComponents[i] = components[size_t(i)];
    info.selectorParameter.specialColorID = special;
    return info;
}

class FilterCallbacksTest : public ::testing::Test {
protected:
    CDrawPluginHost host;
    // The picker function and the armed failures are not part of the fixture and would otherwise
    // reach into the next test.
    void TearDown() override {
        SetModalColourSelector({});
        QvoUtils::CallJournal::Instance().DisarmAll();
    }
};

struct ColourCase {
    const char* label;
    ColorServicesInfo info;
    OSErr result;
    int16_t resultSpace;
    std::array<int16_t, 4> components;
};

TEST_F(FilterCallbacksTest, ColourServicesAnswers) {
    // CMYK components are inverted: 0 is full ink and 255 none, so a white background gives four
    // times 255. A result space of -1 lets the call choose, and it reports 0. Refused and
    // cancelled requests leave the components as they were.
    const ColourCase cases[] = {
        {"full cyan ink stays inverted", Request(1, 2, 2, {0, 255, 255, 255}), 0, 2, {0, 255, 255, 255}},
        {"chosen space of the foreground", Request(3, 0, -1, {9, 9, 9, 9}, 0), 0, 0, {0, 0, 0, 0}},
        {"background in CMYK", Request(3, 0, 2, {9, 9, 9, 9}, 1), 0, 2, {255, 255, 255, 255}},
        {"RGB white to gray", Request(1, 0, 4, {255, 255, 255, 0}), 0, 4, {255, 0, 0, 0}},
        {"sample point is not offered", Request(2, 0, 0, {1, 2, 3, 4}), -30900, 0, {1, 2, 3, 4}},
        {"no third special colour", Request(3, 0, 0, {1, 2, 3, 4}, 2), -30900, 0, {1, 2, 3, 4}},
        {"unknown selector changes nothing", Request(9, 0, 0, {1, 2, 3, 4}), 0, 0, {1, 2, 3, 4}},
        {"no selector: cancelled", Request(0, 0, 0, {1, 2, 3, 4}), -128, 0, {1, 2, 3, 4}},
    };
    // Each case is copied because ColorServices writes its answer into info.
    for (ColourCase c : cases) {
        EXPECT_EQ(ColorServices(&c.info), c.result) << c.label;
        EXPECT_EQ(c.info.resultSpace, c.resultSpace) << c.label;
        EXPECT_EQ(std::vector<int16_t>(c.info.colorComponents, c.info.colorComponents + 4),
                  std::vector<int16_t>(c.components.begin(), c.components.end()))
            << c.label;
        // The flag is cleared for each case, failed ones included.
        EXPECT_EQ(c.info.resultGamutInfoValid, 0) << c.label;
    }
}

TEST_F(FilterCallbacksTest, TheColourPickerIsNeverOpenTwice) {
    int shown = 0;
    // The function sends a second request while the first is still waiting for it. That one must
    // be cancelled at once with -128, without calling the function again, so shown stays 1.
    SetModalColourSelector([&](PickedColour& colour) {
        ++shown;
        ColorServicesInfo nested = Request(0, 0, 0, {0, 0, 0, 0});
        EXPECT_EQ(ColorServices(&nested), -128) << "a second request while the picker is open";
        colour = {0, {10, 20, 30, 0}};
        return true;
    });
    ColorServicesInfo info = Request(0, 0, 0, {0, 0, 0, 0});
    EXPECT_EQ(ColorServices(&info), 0);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(info.colorComponents[2], 30);
    EXPECT_FALSE(host.IsPickerBusy());
}

TEST_F(FilterCallbacksTest, ColourArraysConvertInTheirByteOrders) {
    // Each colour takes 4 bytes, with RGB in bytes 1 to 3. Source and result are the same array,
    // so the conversion must also work in place.
    uint8_t colours[8] = {0, 255, 255, 255, 0, 0, 0, 0};
    EXPECT_EQ(ConvertColors8(0, 4, colours, colours, 2), 0);
    EXPECT_EQ(colours[3], 255) << "the gray of white is in byte 3";
    EXPECT_EQ(colours[7], 0);
    uint16_t wide[4] = {0, 0xFF00, 0, 0};
    EXPECT_EQ(ConvertColors16(0, 0, wide, wide, 1), 0);
    EXPECT_EQ(wide[1], 0xFF00);
    EXPECT_EQ(ConvertColors8(0, 4, nullptr, colours, 1), -1715);
}

// Port transfers over a record whose source is a 4 × 3 gray image.
class ChannelPortTest : public FilterCallbacksTest {
protected:
    RIPSampleImage* image = RIPCreateSampleImage(RIP_TYPE_GRAY, 4, 3, 0, 0);
    FilterInvocation record{&host, nullptr};
    intptr_t port = 0;
    uint8_t buffer[3][4] = {};
    // Row and column steps are in bits: a row of the buffer is 4 bytes, thus 32, and a pixel is 8.
    PixelMemoryDesc memory{buffer, 32, 8, 0, 8};

    void SetUp() override {
        for (int y = 0; y < 3; ++y) {
            // The image's row 0 is its bottom one: y = 0 holds 20 to 23 and y = 2 holds 0 to 3.
            for (int x = 0; x < 4; ++x) RIPGetSampleRow(image, y)[x] = uint8_t(10 * (2 - y) + x);  // 10 × row from top + column
        }
        record.sourceImage = image;
        record.width = 4, record.height = 3;
        // Entry 0 stays empty, so the image is port 1 and port 2 lies beyond the table.
        record.ports = {{}, {image, 0, false}};
        port = 1;
        host.SetCurrentInvocation(&record);
    }
    void TearDown() override {
        // The host lets go of the record before the image it refers to is destroyed.
        host.SetCurrentInvocation(nullptr);
        FilterCallbacksTest::TearDown();
        RIPDestroyImage(image);
    }
};

TEST_F(ChannelPortTest, ResultCodes) {
    const VRect whole{0, 0, 3, 4}, outside{0, 0, 3, 5};
    const PSScaling unscaled{whole, whole};
    PixelMemoryDesc noRows = memory;
    noRows.rowBits = 0;
    VRect wrote;
    EXPECT_EQ(ChannelPorts::ReadPortPixels(0, &unscaled, &whole, &memory, &wrote), -30900) << "port 0";
    EXPECT_EQ(ChannelPorts::ReadPortPixels(2, &unscaled, &whole, &memory, &wrote), -30900) << "beyond the table";
    EXPECT_EQ(ChannelPorts::ReadPortPixels(port, &unscaled, &whole, &noRows, &wrote), -30900) << "no row bits";
    EXPECT_EQ(ChannelPorts::WritePortPixels(0, &whole, &memory), -30900) << "port 0";
    EXPECT_EQ(ChannelPorts::WritePortPixels(port, &outside, &memory), -30900) << "outside the image";
    QvoUtils::CallJournal::Instance().ArmFailure("ChannelPorts::ReadImage");
    // The two rectangles differ in size, so this read has to scale, and the failure armed above
    // makes it run out of memory.
    const PSScaling halved{whole, {0, 0, 6, 8}};
    EXPECT_EQ(ChannelPorts::ReadPortPixels(port, &halved, &whole, &memory, &wrote), memFullErr)
        << "a read that made no image is no success";
    // Comes last, because without the invocation each later call would fail for this reason alone.
    host.SetCurrentInvocation(nullptr);
    EXPECT_EQ(ChannelPorts::ReadPortPixels(port, &unscaled, &whole, &memory, &wrote), -30900) << "no invocation";
}

TEST_F(ChannelPortTest, ReadAndWriteRoundTrip) {
    const VRect whole{0, 0, 3, 4};
    const PSScaling unscaled{whole, whole};
    VRect wrote{};
    ASSERT_EQ(ChannelPorts::ReadPortPixels(port, &unscaled, &whole, &memory, &wrote), 0);
    EXPECT_EQ(buffer[0][0], 0);
    // Row 2, column 3 from the top is 10 * 2 + 3 = 23, which the image keeps in its row 0.
    EXPECT_EQ(buffer[2][3], 23) << "the plug-in's rows run top-down";
    EXPECT_EQ(wrote.bottom, 3);
    buffer[1][2] = 99;
    // One pixel, at row 1 and column 2. The data pointer has to name that pixel rather than the
    // start of the buffer, while the row step stays the same.
    const VRect one{1, 2, 2, 3};
    PixelMemoryDesc at = memory;
    at.data = &buffer[1][2];
    ASSERT_EQ(ChannelPorts::WritePortPixels(port, &one, &at), 0);
    // Row 1 is the middle of three rows, so it has the same number counted from the top or the
    // bottom.
    EXPECT_EQ(RIPGetSampleRow(image, 1)[2], 99);
    EXPECT_EQ(buffer[1][2], 99) << "the plug-in's buffer is as it was";
}

}  // namespace
