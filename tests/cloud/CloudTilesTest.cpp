#include <gtest/gtest.h>

#include "../platform/Win32/GdiCanvas.h"

#include "Binding/PropertyDelegates.h"
#include "Framework/DataContext.h"
#include "Win32/Gdi.h"
#include "WindowSkin/WindowPainter.h"
#include "WindowSkin/WindowSchemes.h"
#include "cloud/CloudThumbnailImage.h"
#include "cloud/WMavikCloudDS.h"

namespace {

COLORREF Scheme(int entry) { return WindowPainter::ToColorRef(WindowPainter::Schemes().GetColour(entry)); }

DecodedBitmap Solid(int w, int h, std::uint32_t rgba) {
    DecodedBitmap bitmap;
    bitmap.width = w;
    bitmap.height = h;
    bitmap.pixels.assign(size_t(w) * size_t(h), rgba);
    return bitmap;
}

TEST(CloudThumbnailTile, TheThumbnailFillsTheInsetTileAboveTheNameStrip) {
    const COLORREF white = RGB(255, 255, 255), strip = Scheme(CloudThumbnailImage::kStripColourEntry);
    ASSERT_NE(strip, white);
    ASSERT_NE(Scheme(CloudThumbnailImage::kNameColourEntry), strip) << "names must show on the strip";
    const struct {
        const char* name;
        int dpi, inset;
        std::uint32_t pixel;  // 0xRRGGBBAA
        COLORREF shown;
    } cases[] = {
        {"96 dpi", 96, 1, 0xFF0000FFu, RGB(255, 0, 0)},
        {"192 dpi", 192, 2, 0x0000FFFFu, RGB(0, 0, 255)},
        {"72 dpi keeps a pixel", 72, 1, 0x00FF00FFu, RGB(0, 255, 0)},
        {"half transparent over white", 96, 1, 0x00000080u, RGB(127, 127, 127)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GdiCanvas canvas(120, 120);
        CloudThumbnailImage tile(Solid(4, 4, c.pixel), L"plan.pxa");
        tile.Draw(canvas.dc, {10, 10, 110, 110}, c.dpi, c.dpi);
        EXPECT_EQ(canvas.At(10 + c.inset - 1, 50), white) << "the inset stays clear";
        EXPECT_EQ(canvas.At(10 + c.inset, 10 + c.inset), c.shown);
        EXPECT_EQ(canvas.At(60, 40), c.shown);
        EXPECT_EQ(canvas.At(109 - c.inset, 40), c.shown);
        // The strip: its edges in the strip colour, the name's ink in its middle.
        const int stripMiddle = 110 - CloudThumbnailImage::kNameStripHeight / 2;
        EXPECT_EQ(canvas.At(10 + c.inset, stripMiddle), strip);
        EXPECT_EQ(canvas.At(10 + c.inset, 110 - c.inset - 1), strip);
        EXPECT_EQ(canvas.At(10 + c.inset, 110 - CloudThumbnailImage::kNameStripHeight + c.inset), strip);
        EXPECT_GT(canvas.Differing(stripMiddle, 40, 80, strip), 0) << "the name is drawn";
        EXPECT_EQ(canvas.At(60, 110 - c.inset), white);
    }
}

TEST(CloudThumbnailTile, ThePlaceholderDrawsTheStripAloneAndBadParametersNothing) {
    const COLORREF white = RGB(255, 255, 255), strip = Scheme(CloudThumbnailImage::kStripColourEntry);
    GdiCanvas canvas(120, 120);
    CloudThumbnailImage placeholder(DecodedBitmap{}, QvoString());
    placeholder.Draw(canvas.dc, {0, 0, 100, 100}, 96, 96);
    EXPECT_EQ(canvas.At(50, 30), white);
    EXPECT_EQ(canvas.Differing(85, 1, 99, strip), 0) << "no name";

    CloudThumbnailImage broken(DecodedBitmap{3, 3, {0xFF0000FFu}}, L"x");  // fewer pixels than it claims
    broken.Draw(canvas.dc, {0, 0, 100, 100}, 96, 96);
    EXPECT_EQ(canvas.At(50, 30), white);
    GdiCanvas other(40, 40);
    CloudThumbnailImage tile(Solid(2, 2, 0xFF0000FFu), L"x");
    tile.Draw(nullptr, {0, 0, 40, 40}, 96, 96);
    tile.Draw(other.dc, {30, 30, 10, 10}, 96, 96);
    tile.Draw(other.dc, {0, 0, 40, 40}, 0, 0);  // a DPI of 0 counts as a pixel of inset
    EXPECT_EQ(other.At(1, 1), RGB(255, 0, 0));
    EXPECT_EQ(other.At(0, 0), white);
}

TEST(CloudContext, OneChildContextOfTheSourceRunsTheDialogs) {
    Framework::DataContext frame(L"frame", L"frame,root", nullptr);
    IDataSource* made = frame.GetOrCreateDataSource(L"WMavikCloudDS");
    ASSERT_NE(made, nullptr);
    auto* source = dynamic_cast<WMavikCloudDS*>(made->GetDataSourceBase());
    ASSERT_NE(source, nullptr);
    const auto& table = source->DataSourceImpl::GetReflectionTable();
    QvoUtils::Any getter;
    ASSERT_TRUE(table._GetDelegate(
        {L"get_CloudContext", &runtime_type<Binding::Getter<IDataContext*>>::Instance(), &getter}));
    IDataContext* context = std::any_cast<Binding::Getter<IDataContext*>>(getter)();
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(table.Find(L"put_CloudContext"), nullptr) << "read-only";
    EXPECT_EQ(context, source->GetCloudContext()) << "made once";
    EXPECT_EQ(context->GetName(), L"CloudContext");
    auto* child = dynamic_cast<Framework::DataContext*>(context);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->GetParent(), &frame);
    for (const wchar_t* name : {L"WMavikCloudDS", L"AssetMgrDS", L"AssetListDS"}) EXPECT_TRUE(child->HasCategory(name));
    EXPECT_EQ(child->GetOrCreateDataSource(L"WMavikCloudDS"), made) << "its dialogs bind to this source";
    EXPECT_EQ(child->GetDataSourceCount(), 0u);
}

TEST(CloudContext, ASourceOutsideAContextHasNone) {
    WMavikCloudDS source;
    EXPECT_EQ(source.GetCloudContext(), nullptr);
}

TEST(CloudThumbnailLayout, TheSizeFollowsTheDisplayDensity) {
    const int saved = WindowPainter::DisplayDpi();
    WMavikCloudDS source;
    const struct {
        int dpi, size;
    } cases[] = {{96, 162}, {192, 177}, {120, 168}, {3000, 191}, {0, 162}, {-5, 162}};
    for (const auto& c : cases) {
        WindowPainter::DisplayDpi() = c.dpi;
        EXPECT_EQ(source.GetThumbnailSize(), c.size) << c.dpi;
    }
    WindowPainter::DisplayDpi() = saved;
}

}  // namespace
