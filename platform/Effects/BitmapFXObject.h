// The effects library's working object for one run: the original image
// (RGB or another raster type), its alpha (a mask raster of the same size,
// or none) and the image's rectangle in its own pixels.
#pragma once

#include "Raster/RIPSampleImage.h"

class BitmapFXObject {
public:
    BitmapFXObject() = default;
    virtual ~BitmapFXObject();
    BitmapFXObject(const BitmapFXObject&) = delete;
    BitmapFXObject& operator=(const BitmapFXObject&) = delete;

    // Takes ownership of both (either may be null); the rectangle becomes
    // the image's bounds.
    void Initialize(RIPSampleImage* image, RIPSampleImage* alpha);
    // Converts the original image to the raster type; false (unchanged) when
    // there is none or the conversion is not known.
    bool ConvertOriginalImage(int type);

    const RIPSampleImage* GetOriginalImage() const noexcept { return m_image; }
    const RIPSampleImage* GetOriginalAlpha() const noexcept { return m_alpha; }
    RIPRect GetImageRect() const noexcept { return m_rect; }

private:
    RIPSampleImage* m_image = nullptr;
    RIPSampleImage* m_alpha = nullptr;
    RIPRect m_rect;
};

// A converted copy of the image (RGB, grey and their 16-bit forms, CMYK by
// the naive complement); null for an unknown pair of types. A copy when the
// type is the image's own.
RIPSampleImage* RIPCreateConvertedImage(const RIPSampleImage* image, int type);
