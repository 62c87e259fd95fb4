// One tile of the cloud file grid: the file's thumbnail over a strip with
// its name.
#pragma once

#include <cstdint>

#include "Filter/BitmapCodec.h"
#include "Framework/ImageList.h"

// A 0xRRGGBBAA pixel over white, opaque (thumbnails show and travel as
// pictures without transparency).
std::uint32_t RgbaOverWhite(std::uint32_t rgba);

class CloudThumbnailImage : public Framework::FlexibleImage {
public:
    // The strip's height in pixels, and the skin's colours of strip and name.
    static constexpr int kNameStripHeight = 35;
    static constexpr int kStripColourEntry = 26, kNameColourEntry = 25;

    // An empty bitmap draws the strip alone (the placeholder).
    CloudThumbnailImage(DecodedBitmap bitmap, QvoString name) : m_bitmap(std::move(bitmap)), m_name(std::move(name)) {}

    // Drawn at the display's resolution.
    void Draw(HDC dc, const RECT& rect) override;
    // The bitmap scaled into the rectangle inset by a device pixel per 96
    // dpi on each side, then the name strip along its bottom. Nothing for
    // bad parameters.
    void Draw(HDC dc, const RECT& rect, int dpiX, int dpiY);

    const DecodedBitmap& Bitmap() const noexcept { return m_bitmap; }
    const QvoString& Name() const noexcept { return m_name; }

private:
    DecodedBitmap m_bitmap;
    QvoString m_name;
};
