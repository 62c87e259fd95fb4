// Raster images of samples: the images filters read and write. Each pixel
// holds the planes of its raster type interleaved, 8 or 16 bits a sample
// (the 1-bit bitmap type keeps one byte, 0 or 255, a sample); rows are
// counted from the bottom and rectangles are inclusive (RIPRect).
//
// Plane order is the raster's own: RGB pixels are stored blue, green, red.
#pragma once

#include <cstddef>
#include <cstdint>

#include "Raster/RIPImage.h"

// Raster types.
enum RIPSampleType : int {
    RIP_TYPE_RGB = 1,
    RIP_TYPE_CMYK = 3,
    RIP_TYPE_GRAY = 5,
    RIP_TYPE_BITMAP = 6,
    RIP_TYPE_INDEXED = 8,
    RIP_TYPE_INDEXED_ALT = 9,
    RIP_TYPE_INDEXED_PALETTE = 10,
    RIP_TYPE_LAB = 11,
    RIP_TYPE_RGB48 = 12,
    RIP_TYPE_GRAY16 = 14,
    RIP_TYPE_MASK = 99,
};

struct RIPSampleImage;

// Planes and bits per sample of a raster type; 0 for a type this layer does not know.
int RIPGetTypePlanes(int type);
int RIPGetTypeBitsPerSample(int type);

// A zero-filled image; null for an unknown type, a size that is not
// positive or too large, or no memory.
RIPSampleImage* RIPCreateSampleImage(int type, int width, int height, int hResolution, int vResolution);
// A copy of the pixels and description; null for no image or no memory.
RIPSampleImage* RIPDuplicateImage(const RIPSampleImage* image);
// A new image of the same type, size and resolution, zero-filled.
RIPSampleImage* RIPDuplicateImageHeader(const RIPSampleImage* image);
void RIPDestroyImage(RIPSampleImage* image);

int RIPGetWidth(const RIPSampleImage* image);
int RIPGetHeight(const RIPSampleImage* image);
int RIPGetImageType(const RIPSampleImage* image);
int RIPGetHRes(const RIPSampleImage* image);
int RIPGetVRes(const RIPSampleImage* image);
// Bits of one pixel over all its planes (24 for RGB).
int RIPGetBitsPerPlane(const RIPSampleImage* image);
// Bytes of one sample (1 or 2).
int RIPGetBytesPerSample(const RIPSampleImage* image);
// The samples of row y (counted from the bottom), pixel after pixel; null outside.
uint8_t* RIPGetSampleRow(RIPSampleImage* image, int y);
const uint8_t* RIPGetSampleRow(const RIPSampleImage* image, int y);
// {0, 0, width − 1, height − 1}.
RIPRect RIPGetBounds(const RIPSampleImage* image);

// The clip rectangle limits RIPSetPluginData; the whole image when none is set.
void RIPSetDevRectFromImage(RIPSampleImage* image);
void RIPSetClipRect(RIPSampleImage* image, const RIPRect& clip);
bool RIPGetClipRect(const RIPSampleImage* image, RIPRect* clip);

// Every sample of every plane = value (its low byte repeated for 16 bits).
void RIPMemsetData(RIPSampleImage* image, uint8_t value);

// The smallest rectangle of a one-plane mask holding a non-zero sample;
// empty for an all-zero mask.
RIPRect RIPGetSoftMaskBBox(const RIPSampleImage* mask);

// Copies between a plug-in's buffer and the image. The buffer's first row is
// the rectangle's top row; steps are in bits between neighbouring rows,
// columns and planes; planes are counted in the plug-in's order (RGB: red
// first). A plane one beyond the type's colour planes is the transparency,
// taken from (or written to) the mask image when one is given. Writing
// blends by the mask image's samples where one is given. False for a
// rectangle outside the image, a plane the image lacks, or a step that is
// not a whole number of bytes.
bool RIPGetPluginData(const RIPSampleImage* image, uint8_t* buffer, int rowBits, int colBits, int planeBits,
                      const RIPRect& rect, const RIPSampleImage* mask, int firstPlane, int lastPlane);
bool RIPSetPluginData(RIPSampleImage* image, const uint8_t* buffer, int rowBits, int colBits, int planeBits,
                      const RIPRect& rect, RIPSampleImage* mask, int firstPlane, int lastPlane);

// Stretches the source rectangle over the whole destination (nearest
// sample, from the top-left corner); both images must have the same type.
// False otherwise.
bool RIPStretchBlitInContext(const RIPSampleImage* source, const RIPRect& sourceRect, RIPSampleImage* destination);

// The raster plane of a plug-in plane (RGB reverses the three colour planes).
int RIPPluginPlaneToRasterPlane(int type, int pluginPlane);
