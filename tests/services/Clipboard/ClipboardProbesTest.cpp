/*
 * Checks two small parts of the clipboard code: the margin that InflateOleItemExtents puts around
 * a rectangle, and the probes that tell from the offered formats what can be pasted or shown as
 * text. The probe tests put a data object on the clipboard through Offer and then question it.
 * Each offer takes the place of the one before, so a probe sees the formats of the current case
 * alone.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Clipboard/ClipboardExtras.h"
#include "services/Clipboard/ClipboardProbes.h"
#include "services/Clipboard/OleItemExtents.h"

using namespace QvoClip;

namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

TEST(OleItemExtents, GrowsOnEverySideWhicheverWayUpAndSaturates) {
    // The margin is 3810 on each side. With top above bottom, 100 becomes 3910 and 0 becomes
    // -3810; with top the smaller value, the signs swap. Results outside the 32-bit range stop at
    // its ends, so kMin + 100 - 3810 gives kMin.
    struct Case {
        OleItemRect in, out;
    } cases[] = {
        {{0, 100, 200, 0}, {-3810, 3910, 4010, -3810}},
        {{0, 0, 200, 100}, {-3810, -3810, 4010, 3910}},
        {{0, 0, 0, 0}, {-3810, -3810, 3810, 3810}},
        {{kMin + 100, kMax - 10, kMax - 1, kMin + 5}, {kMin, kMax, kMax, kMin}},
        {{kMin, kMin, kMax, kMax}, {kMin, kMin, kMax, kMax}},
    };
    for (const Case& c : cases) {
        OleItemRect rect = c.in;
        InflateOleItemExtents(rect);
        EXPECT_EQ(rect, c.out) << c.in.left << "," << c.in.top << "," << c.in.right << "," << c.in.bottom;
    }
}

class ClipboardProbes : public ::testing::Test {
protected:
    // Tests of other suites in the same process may leave the clipboard full.
    void SetUp() override { EmptyClipboard(); }
    void TearDown() override { EmptyClipboard(); }
    static void Offer(const std::vector<std::pair<UINT, Bytes>>& blocks) {
        auto data = std::make_shared<DataObject>(true);
        for (const auto& [format, bytes] : blocks) data->SetData(format, bytes);
        SetClipboardDataObject(data);
    }
};

TEST_F(ClipboardProbes, EachProbeAnswersForItsFormats) {
    // The columns are the expected answers of the single probes. BUDI16 alone satisfies none of
    // them, and the two DSP formats count for their own probe but not for the general one.
    struct Case {
        UINT format;
        bool any, metafile, zgp, drawing, bitmap, internet;
    } cases[] = {
        {formats::BUDI64(), true, false, false, true, false, false},
        {formats::BUDI16(), false, false, false, false, false, false},
        {formats::MetafileDSPPicture(), false, true, false, false, false, false},
        {formats::ZGP(), false, false, true, false, false, false},
        {formats::DIB(), true, false, false, false, true, false},
        {formats::DSPBitmap(), false, false, false, false, true, false},
        {formats::InternetData(), false, false, false, false, false, true},
        {formats::MavikGlyph(), true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        // One byte is enough, because the probes go by the format and not by its contents.
        Offer({{c.format, {1}}});
        SCOPED_TRACE(c.format);
        EXPECT_EQ(IsAnyPasteFormatAvailable(), c.any);
        EXPECT_EQ(IsMetafileClipboardFormatAvailable(), c.metafile);
        EXPECT_EQ(IsZgpClipboardFormatAvailable(), c.zgp);
        EXPECT_EQ(IsDrawingClipboardFormatAvailable(), c.drawing);
        EXPECT_EQ(IsBitmapClipboardFormatAvailable(), c.bitmap);
        EXPECT_EQ(IsInternetDataClipboardFormatAvailable(), c.internet);
        EXPECT_EQ(IsPasteAvailable(), c.any || c.metafile || c.zgp || c.drawing || c.bitmap || c.internet);
    }
    EmptyClipboard();
    EXPECT_FALSE(IsPasteAvailable());
    Offer({{formats::MavikBRIMSEL(), {1}}});
    EXPECT_TRUE(IsPasteAvailable());
}

TEST_F(ClipboardProbes, DisplayTextPrefersUnicodeText) {
    QvoString text;
    EXPECT_FALSE(GetClipboardDisplayText(&text));

    // Unicode text wins although plain text is offered first. A null target only asks whether
    // there is text.
    Offer({{formats::Text(), {'p', 'l', 'a', 'i', 'n', 0, 'x'}}, {formats::UnicodeText(), MakeUtf16Text(L"Grüße")}});
    EXPECT_TRUE(GetClipboardDisplayText(nullptr));
    ASSERT_TRUE(GetClipboardDisplayText(&text));
    EXPECT_EQ(text, L"Grüße");

    // Plain text ends at its zero byte, so the x is left out; the DspText block below has no zero
    // and is taken to its end.
    Offer({{formats::Text(), {'p', 'l', 'a', 'i', 'n', 0, 'x'}}});
    ASSERT_TRUE(GetClipboardDisplayText(&text));
    EXPECT_EQ(text, L"plain");

    Offer({{formats::DspText(), {'d', 's', 'p'}}});
    ASSERT_TRUE(GetClipboardDisplayText(&text));
    EXPECT_EQ(text, L"dsp");

    Offer({{formats::RTF(), {'{'}}});
    EXPECT_FALSE(GetClipboardDisplayText(nullptr));
}

}  // namespace
