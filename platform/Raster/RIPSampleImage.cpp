/*
 * Keeps raster images as interleaved samples in one vector and moves pixels between them and
 * plug-in buffers. The type table fixes planes and sample size when an image is created, and byte
 * positions are worked out from those two and the width. Transfers check their arguments first,
 * then walk an inclusive rectangle with the buffer running top down and the image bottom up.
 * Writing also obeys the image's clip and can blend through a mask, while reading, filling and
 * stretching ignore the clip.
 */
#include "Raster/RIPSampleImage.h"

#include <algorithm>
#include <new>
#include <optional>
#include <vector>

// RIPCreateSampleImage sets planes and sampleBytes from the type and sizes samples to RowBytes() *
// height. Nothing here resizes the vector later, so every offset computed from these fields relies
// on them staying unchanged.
struct RIPSampleImage {
    int type = 0;
    int width = 0;
    int height = 0;
    int hResolution = 0;
    int vResolution = 0;
    int planes = 0;
    int sampleBytes = 1;
    std::vector<uint8_t> samples;  // bottom row first
    std::optional<RIPRect> clip;

    // An RGB48 pixel takes 3 * 2 = 6 bytes. Rows follow each other without padding.
    size_t PixelBytes() const { return size_t(planes) * size_t(sampleBytes); }
    size_t RowBytes() const { return PixelBytes() * size_t(width); }
};

namespace {

struct TypeInfo {
    int type;
    int planes;
    int bitsPerSample;
};

// The bitmap type reports 1 bit a sample but still occupies a whole byte, because
// RIPCreateSampleImage widens storage only above 8 bits.
constexpr TypeInfo kTypes[] = {
    {RIP_TYPE_RGB, 3, 8},        {RIP_TYPE_CMYK, 4, 8},         {RIP_TYPE_GRAY, 1, 8},
    {RIP_TYPE_BITMAP, 1, 1},     {RIP_TYPE_INDEXED, 1, 8},      {RIP_TYPE_INDEXED_ALT, 1, 8},
    {RIP_TYPE_INDEXED_PALETTE, 1, 8}, {RIP_TYPE_LAB, 3, 8},     {RIP_TYPE_RGB48, 3, 16},
    {RIP_TYPE_GRAY16, 1, 16},    {RIP_TYPE_MASK, 1, 8},
};

const TypeInfo* FindType(int type) {
    for (const TypeInfo& info : kTypes) {
        if (info.type == type) return &info;
    }
    return nullptr;
}

// A side of exactly 32768 is still accepted; RIPCreateSampleImage refuses only larger ones.
constexpr int kMaxSide = 1 << 15;

// The corners are inclusive, so x1 and y1 must stay below the width and height: a 10-wide image
// allows x1 up to 9. A null image or an empty rectangle counts as not inside.
bool Inside(const RIPSampleImage* image, const RIPRect& rect) {
    return image && !rect.IsEmpty() && rect.x0 >= 0 && rect.y0 >= 0 && rect.x1 < image->width &&
           rect.y1 < image->height;
}

// Position of sample (x, y, plane) in the image.
size_t SampleOffset(const RIPSampleImage& image, int x, int y, int plane) {
    // In an RGB image 10 pixels wide, x = 2, y = 1, plane = 1 gives 1 * 30 + 2 * 3 + 1 = 37. There
    // is no range check, so callers must have bounded all three values.
    return size_t(y) * image.RowBytes() + size_t(x) * image.PixelBytes() + size_t(plane) * size_t(image.sampleBytes);
}

// Checks a transfer's arguments; the transparency plane needs a mask of the same size.
bool ValidTransfer(const RIPSampleImage* image, const void* buffer, int rowBits, int colBits, int planeBits,
                   const RIPRect& rect, const RIPSampleImage* mask, int firstPlane, int lastPlane) {
    if (!buffer || !Inside(image, rect) || firstPlane < 0 || lastPlane < firstPlane) return false;
    // Steps become byte offsets by dividing by 8, so fractions of a byte are refused, and so are
    // negative steps.
    if (rowBits % 8 || colBits % 8 || planeBits % 8 || rowBits < 0 || colBits < 0 || planeBits < 0) return false;
    // The index equal to planes is let through because it means transparency: for RGB, 0 to 2 are
    // colours and 3 is the mask.
    if (lastPlane > image->planes) return false;
    if (lastPlane == image->planes &&
        (!mask || mask->width != image->width || mask->height != image->height || mask->planes != 1)) {
        return false;
    }
    return true;
}

}  // namespace

int RIPGetTypePlanes(int type) {
    const TypeInfo* info = FindType(type);
    return info ? info->planes : 0;
}

int RIPGetTypeBitsPerSample(int type) {
    const TypeInfo* info = FindType(type);
    return info ? info->bitsPerSample : 0;
}

RIPSampleImage* RIPCreateSampleImage(int type, int width, int height, int hResolution, int vResolution) {
    const TypeInfo* info = FindType(type);
    if (!info || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return nullptr;
    auto* image = new (std::nothrow) RIPSampleImage;
    if (!image) return nullptr;
    image->type = type;
    image->width = width;
    image->height = height;
    image->hResolution = hResolution;
    image->vResolution = vResolution;
    image->planes = info->planes;
    image->sampleBytes = info->bitsPerSample > 8 ? 2 : 1;
    try {
        // Running out of memory here leaves a finished description without samples, so the image
        // is deleted and the caller sees only null.
        image->samples.assign(image->RowBytes() * size_t(height), 0);
    } catch (const std::bad_alloc&) {
        delete image;
        return nullptr;
    }
    return image;
}

RIPSampleImage* RIPDuplicateImage(const RIPSampleImage* image) {
    if (!image) return nullptr;
    try {
        // The copy constructor duplicates the sample vector and the clip too, so the two images
        // share nothing.
        return new RIPSampleImage(*image);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

RIPSampleImage* RIPDuplicateImageHeader(const RIPSampleImage* image) {
    if (!image) return nullptr;
    // Going through creation means the clip is not carried over, unlike in RIPDuplicateImage.
    return RIPCreateSampleImage(image->type, image->width, image->height, image->hResolution, image->vResolution);
}

void RIPDestroyImage(RIPSampleImage* image) { delete image; }

int RIPGetWidth(const RIPSampleImage* image) { return image ? image->width : 0; }
int RIPGetHeight(const RIPSampleImage* image) { return image ? image->height : 0; }
int RIPGetImageType(const RIPSampleImage* image) { return image ? image->type : 0; }
int RIPGetHRes(const RIPSampleImage* image) { return image ? image->hResolution : 0; }
int RIPGetVRes(const RIPSampleImage* image) { return image ? image->vResolution : 0; }

// Uses the nominal bits of the type, so a bitmap gives 1 although each sample fills a byte. Take
// row sizes from the stored sample size, not from this.
int RIPGetBitsPerPlane(const RIPSampleImage* image) {
    return image ? image->planes * RIPGetTypeBitsPerSample(image->type) : 0;
}

int RIPGetBytesPerSample(const RIPSampleImage* image) { return image ? image->sampleBytes : 0; }

// The pointer leads into the image's own vector and ends with RIPDestroyImage. Row 0 is the bottom
// row.
uint8_t* RIPGetSampleRow(RIPSampleImage* image, int y) {
    if (!image || y < 0 || y >= image->height) return nullptr;
    return image->samples.data() + size_t(y) * image->RowBytes();
}

const uint8_t* RIPGetSampleRow(const RIPSampleImage* image, int y) {
    // The cast only reuses the range check and address calculation; the other overload changes
    // nothing in the image.
    return RIPGetSampleRow(const_cast<RIPSampleImage*>(image), y);
}

RIPRect RIPGetBounds(const RIPSampleImage* image) {
    return image ? RIPRect{0, 0, image->width - 1, image->height - 1} : RIPRect{};
}

void RIPSetDevRectFromImage(RIPSampleImage* image) {
    if (image) image->clip = RIPGetBounds(image);
}

// The clip is stored as given, even if it reaches past the image. RIPSetPluginData still stays in
// bounds because it checks its own rectangle separately.
void RIPSetClipRect(RIPSampleImage* image, const RIPRect& clip) {
    if (image) image->clip = clip;
}

bool RIPGetClipRect(const RIPSampleImage* image, RIPRect* clip) {
    // With no clip set the result is false and *clip keeps its old value, while RIPSetPluginData
    // falls back to the full bounds.
    if (!image || !image->clip || !clip) return false;
    *clip = *image->clip;
    return true;
}

void RIPMemsetData(RIPSampleImage* image, uint8_t value) {
    if (image) std::fill(image->samples.begin(), image->samples.end(), value);
}

RIPRect RIPGetSoftMaskBBox(const RIPSampleImage* mask) {
    if (!mask || mask->planes != 1) return {};
    // The box starts inside out, so the first set sample fixes all four edges and an all-zero mask
    // leaves it empty. Samples at (2, 5) and (4, 1) give {2, 1, 4, 5}.
    RIPRect box{mask->width, mask->height, -1, -1};
    for (int y = 0; y < mask->height; ++y) {
        for (int x = 0; x < mask->width; ++x) {
            bool set = mask->samples[SampleOffset(*mask, x, y, 0)] != 0;
            // Either byte of a 16-bit sample can make it non-zero: 256 has one zero byte and one
            // byte of 1.
            if (mask->sampleBytes == 2) set = set || mask->samples[SampleOffset(*mask, x, y, 0) + 1] != 0;
            if (!set) continue;
            box.x0 = std::min(box.x0, x), box.y0 = std::min(box.y0, y);
            box.x1 = std::max(box.x1, x), box.y1 = std::max(box.y1, y);
        }
    }
    return box.IsEmpty() ? RIPRect{} : box;
}

int RIPPluginPlaneToRasterPlane(int type, int pluginPlane) {
    // Planes 0, 1, 2 become 2, 1, 0, and applying it twice gives the original back, so reading and
    // writing share it. Plane 3, the transparency, passes unchanged.
    if ((type == RIP_TYPE_RGB || type == RIP_TYPE_RGB48) && pluginPlane >= 0 && pluginPlane < 3) return 2 - pluginPlane;
    return pluginPlane;
}

bool RIPGetPluginData(const RIPSampleImage* image, uint8_t* buffer, int rowBits, int colBits, int planeBits,
                      const RIPRect& rect, const RIPSampleImage* mask, int firstPlane, int lastPlane) {
    if (!ValidTransfer(image, buffer, rowBits, colBits, planeBits, rect, mask, firstPlane, lastPlane)) return false;
    const size_t rowStep = size_t(rowBits / 8), colStep = size_t(colBits / 8), planeStep = size_t(planeBits / 8);
    const int bytes = image->sampleBytes;
    for (int row = 0; row <= rect.y1 - rect.y0; ++row) {
        const int y = rect.y1 - row;  // the buffer's first row is the top one
        for (int column = 0; column <= rect.x1 - rect.x0; ++column) {
            const int x = rect.x0 + column;
            for (int plane = firstPlane; plane <= lastPlane; ++plane) {
                // Planes are placed relative to firstPlane, so a transfer of plane 2 alone starts
                // at the beginning of the buffer.
                uint8_t* out = buffer + size_t(row) * rowStep + size_t(column) * colStep +
                               size_t(plane - firstPlane) * planeStep * size_t(1);
                // ValidTransfer has made sure that a mask of the image's size exists whenever this
                // plane number is reached.
                const uint8_t* in = plane == image->planes
                                        ? &mask->samples[SampleOffset(*mask, x, y, 0)]
                                        : &image->samples[SampleOffset(*image, x, y,
                                                                       RIPPluginPlaneToRasterPlane(image->type, plane))];
                for (int b = 0; b < bytes; ++b) out[b] = in[b];
            }
        }
    }
    return true;
}

bool RIPSetPluginData(RIPSampleImage* image, const uint8_t* buffer, int rowBits, int colBits, int planeBits,
                      const RIPRect& rect, RIPSampleImage* mask, int firstPlane, int lastPlane) {
    if (!ValidTransfer(image, buffer, rowBits, colBits, planeBits, rect, mask, firstPlane, lastPlane)) return false;
    // Blending applies only when the transfer does not write the mask itself. A mask that does not
    // fit in size, planes or sample size is ignored here and the samples are written at full
    // weight.
    const bool blend = mask && lastPlane < image->planes && mask->width == image->width &&
                       mask->height == image->height && mask->planes == 1 && mask->sampleBytes == 1;
    const RIPRect limit = image->clip ? *image->clip : RIPGetBounds(image);
    const size_t rowStep = size_t(rowBits / 8), colStep = size_t(colBits / 8), planeStep = size_t(planeBits / 8);
    const int bytes = image->sampleBytes;
    for (int row = 0; row <= rect.y1 - rect.y0; ++row) {
        const int y = rect.y1 - row;
        // Skipped rows and columns still count in the buffer offsets, so clipping never shifts the
        // picture. A rectangle wholly outside the clip writes nothing and still returns true.
        if (y < limit.y0 || y > limit.y1) continue;
        for (int column = 0; column <= rect.x1 - rect.x0; ++column) {
            const int x = rect.x0 + column;
            if (x < limit.x0 || x > limit.x1) continue;
            const int weight = blend ? mask->samples[SampleOffset(*mask, x, y, 0)] : 255;
            if (weight == 0) continue;
            for (int plane = firstPlane; plane <= lastPlane; ++plane) {
                const uint8_t* in = buffer + size_t(row) * rowStep + size_t(column) * colStep +
                                    size_t(plane - firstPlane) * planeStep;
                uint8_t* out = plane == image->planes
                                   ? &mask->samples[SampleOffset(*mask, x, y, 0)]
                                   : &image->samples[SampleOffset(*image, x, y,
                                                                  RIPPluginPlaneToRasterPlane(image->type, plane))];
                // Only one-byte samples are mixed; wider ones are copied whole at any non-zero
                // weight.
                if (weight == 255 || bytes != 1) {
                    for (int b = 0; b < bytes; ++b) out[b] = in[b];
                } else {
                    // Adding 127 rounds to the nearest value. With in 200, out 100 and weight 128:
                    // (25600 + 12700 + 127) / 255 = 150.
                    out[0] = uint8_t((in[0] * weight + out[0] * (255 - weight) + 127) / 255);
                }
            }
        }
    }
    return true;
}

bool RIPStretchBlitInContext(const RIPSampleImage* source, const RIPRect& sourceRect, RIPSampleImage* destination) {
    // Equal types mean equal pixel sizes, which lets whole pixels be copied without converting
    // planes.
    if (!source || !destination || source->type != destination->type || !Inside(source, sourceRect)) return false;
    const int sw = sourceRect.x1 - sourceRect.x0 + 1, sh = sourceRect.y1 - sourceRect.y0 + 1;
    const size_t pixel = source->PixelBytes();
    // Sampled from the top-left corner down, as the rows are read.
    for (int y = 0; y < destination->height; ++y) {
        // Counts down from the top of both images. Four source rows (0 to 3) onto two: destination
        // row 1 reads row 3 and row 0 reads 3 - 1 * 4 / 2 = 1. The quotient stays below sh, so sy
        // never drops under y0.
        const int sy = sourceRect.y1 - int(int64_t(destination->height - 1 - y) * sh / destination->height);
        for (int x = 0; x < destination->width; ++x) {
            const int sx = sourceRect.x0 + int(int64_t(x) * sw / destination->width);
            std::copy_n(&source->samples[SampleOffset(*source, sx, sy, 0)], pixel,
                        &destination->samples[SampleOffset(*destination, x, y, 0)]);
        }
    }
    return true;
}
