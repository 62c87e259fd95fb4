// The clipboard's presentations of a drawing for other programs: the
// enhanced metafile of a document or its selection, the device-independent
// bitmap of one bitmap object or of the whole drawing, and the sibling
// bitmap editor's image stream inside a storage.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Clipboard/QvoClip.h"
#include "DocEngine/DrawModel.h"
#include "Ole/CompoundStorage.h"
#include "services/Clipboard/OleItemExtents.h"

struct BitmapContent;

// The box of what the page draws (only the selection and what it holds when
// asked); none when nothing is drawn.
std::optional<OleItemRect> ComputeDisplayArea(const CDrawModel& model, const WNodeHandle& page, bool selectionOnly);
// The area a metafile shows: the drawing's (the selection's when asked), a
// one-inch square when that is empty, grown by the OLE item margin. Internal
// units, top above bottom.
OleItemRect ComputeRenderArea(const CDrawModel& model, const WNodeHandle& page, bool selectionOnly);
// The enhanced metafile of the page's drawing over the render area; none
// when it cannot be made.
std::optional<QvoClip::Bytes> RenderEnhancedMetafile(bool selectionOnly, const CDrawModel& model,
                                                     const WNodeHandle& page);

// The metafile picture: the anisotropic mapping mode, the size in hundredths
// of a millimetre and the Windows metafile (its bytes here, where a handle
// would be).
struct MetafilePicture {
    std::int32_t mappingMode = 8;
    std::int32_t xExt = 0, yExt = 0;
    QvoClip::Bytes metafile;
};
QvoClip::Bytes MetafilePictureBytes(const MetafilePicture& picture);
// None for a block shorter than its 12-byte head.
std::optional<MetafilePicture> ReadMetafilePicture(const QvoClip::Bytes& block);
// The picture of the page's drawing over the render area; none when it cannot be made.
std::optional<QvoClip::Bytes> RenderMetafilePicture(bool selectionOnly, const CDrawModel& model,
                                                    const WNodeHandle& page);

// What the bitmap header is built from: the raster type and depth of an
// image, its palette (0xRRGGBB; none for an image without one) and its
// resolution in dots per metre times 1000 (as the raster library keeps it).
struct DibImageInfo {
    int type = 1;  // 1 RGB, 5 and 99 grey, 6 black and white, 8 and 10 paletted, 9 sixteen colours
    int bitsPerPlane = 8;
    int width = 0, height = 0;
    std::optional<std::vector<std::uint32_t>> palette;
    int resolutionX = 0, resolutionY = 0;
};
struct DibHeader {
    std::int32_t width = 0, height = 0;
    std::uint16_t bitCount = 0;
    std::uint32_t imageSize = 0;
    std::int32_t pixelsPerMetreX = 0, pixelsPerMetreY = 0;
    std::vector<std::array<std::uint8_t, 4>> colours;  // blue, green, red, 0 as stored
};
// The header rule by image type; none for a type without one (no bitmap).
// `image` null: an image type's defaults alone.
std::optional<DibHeader> BuildDibHeader(int type, const DibImageInfo* image);
// The 40 header bytes and the colour table.
QvoClip::Bytes DibHeaderBytes(const DibHeader& header);

// A bitmap object's pixels as a DIB, its resolution from the area (internal
// units) it covers; none when the image gives no header.
std::optional<QvoClip::Bytes> RenderBitmapObjectDib(const BitmapContent& image, std::int64_t areaWidth,
                                                    std::int64_t areaHeight);
// The same in black and white (one bit, black then white).
std::optional<QvoClip::Bytes> RenderMonochromeBitmapDib(const BitmapContent& image);
// The page's drawing rasterised at 72 dots per inch over the area (white
// behind it), 24 bits; at most 16384 pixels a side, the resolution lowered
// for larger areas. None when nothing can be drawn.
std::optional<QvoClip::Bytes> RenderDrawingDib(const CDrawModel& model, const WNodeHandle& page, bool selectionOnly,
                                               const OleItemRect& area);
// Pixels a side of the 72-dpi raster of a length in internal units: rounded
// half away from zero, at least 1.
std::int64_t DibPixelsFor(std::int64_t length);

// The name of the newest bitmap-editor image stream the storage holds;
// none without one.
std::optional<std::string> OpenVersionedImageStream(const CompoundStorage::Storage* storage);
