// The record of one filter run: the image it works on, the parameter block
// the plug-in receives, the channel ports and document description, and the
// tile buffers of its processing.
//
// The effects command makes it, describes the image and colours, runs the
// plug-in's parameters and prepare calls, then hands it to the document
// engine's filter transaction, which owns it from then on and runs the
// processing. Callbacks find it through the host's current invocation.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "FilterPluginApi/FilterRecord.h"
#include "Raster/RIPSampleImage.h"
#include "DocEngine/FilterTransaction.h"

class CPluginHost;
class CDrawPluginHost;
class CFilterPlugin;

// A rectangle of a raster: columns from the left, rows counted from the
// bottom (top = the upper row), all inclusive.
struct RasterRect {
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    friend bool operator==(const RasterRect&, const RasterRect&) = default;
};

// The plug-in's top-down, end-exclusive rectangle on an image of the height,
// and back.
RasterRect RasterRectFromPluginRect(const FilterPluginApi::VRect& rect, int height);
FilterPluginApi::VRect PluginRectFromRasterRect(const RasterRect& rect, int height);
inline RIPRect ToRIPRect(const RasterRect& r) { return {r.left, r.bottom, r.right, r.top}; }
inline RasterRect ToRasterRect(const RIPRect& r) { return {r.x0, r.y1, r.x1, r.y0}; }

// One channel port: an image plane, and whether the port made the image.
struct ChannelPortEntry {
    RIPSampleImage* image = nullptr;
    int plane = 0;
    bool owned = false;
};

// A tile buffer owned by the record; it only grows.
struct TileBuffer {
    std::unique_ptr<uint8_t[]> data;
    int32_t capacity = 0;
};

// Steps in bytes between neighbouring rows, columns and planes, and the planes a pending output holds.
struct TileLayout {
    int32_t rowStep = 0, columnStep = 0, planeStep = 0;
    int32_t firstPlane = -1, lastPlane = -1;
};

class FilterInvocation final : public IFilterProcessing {
public:
    FilterInvocation(CPluginHost* host, CFilterPlugin* module);
    ~FilterInvocation() override;
    FilterInvocation(const FilterInvocation&) = delete;
    FilterInvocation& operator=(const FilterInvocation&) = delete;

    // IFilterProcessing: the start, continue and finish calls with the tile
    // deliveries between them, and the write-back of the last output.
    const RIPSampleImage* GetSourceImage() const override { return sourceImage; }
    void SetDestination(RIPSampleImage* image, RIPSampleImage* mask) override;
    bool Process() override;

    // Calls the plug-in's entry; 0x524D without a call when the module is not callable.
    int16_t CallPlugin(int16_t selector);

    // The image source (what GetSelectedImageSource clears and fills).
    RIPSampleImage* sourceImage = nullptr;
    RIPSampleImage* maskImage = nullptr;
    RasterRect firstRect;
    RasterRect secondRect;
    int32_t width = 0;
    int32_t height = 0;
    RIPSampleImage* softMaskImage = nullptr;
    RIPSampleImage* sourceCopy = nullptr;  // belongs to the effects command
    int32_t hResolution = 0;
    int32_t vResolution = 0;
    RIPSampleImage* destinationImage = nullptr;
    RIPSampleImage* destinationMask = nullptr;

    FilterPluginApi::ReadImageDocumentDesc documentInfo;
    std::vector<std::unique_ptr<FilterPluginApi::ReadChannelDesc>> channels;
    std::vector<ChannelPortEntry> ports;
    FilterPluginApi::FilterRecord filterRecord{};
    CFilterPlugin* module = nullptr;
    CPluginHost* host = nullptr;
    int32_t sourceIsBitmapObject = 0;
    int32_t rowPadding = 0;
    int32_t filterCase = 0;
    FilterPluginApi::PIBigDocumentData bigDocumentData;

    TileBuffer inputBuffer, maskBuffer, outputBuffer;
    uint8_t* pendingOutput = nullptr;
    RasterRect pendingRect{0, -1, -1, 0};
    RasterRect cachedInputRect{0, -1, -1, 0};
    RasterRect cachedMaskRect{0, -1, -1, 0};
    int32_t cachedInputRate = 0, cachedMaskRate = 0;
    TileLayout pendingLayout;
    int32_t cachedInputFirstPlane = -1, cachedInputLastPlane = -1;
    int32_t pendingOffset = 0;
    // Whether the cached input and mask are buffers the plug-in holds now.
    bool inputDelivered = false, maskDelivered = false;
};

// The record's initial state: callbacks and records of the host in the parameter block.
void InitFilterInvocation(FilterInvocation& record, CPluginHost* host, CFilterPlugin* module);
// Releases the record: its tile buffers, the port images it made, its channel records.
void DestroyFilterInvocation(FilterInvocation* record);

// The filter run's operations of the application's host, in the order the effects command calls them.
namespace FilterRun {

// A record for the filter at that position of the host's filter list; null
// (last error 1) for a bad index.
std::unique_ptr<FilterInvocation> CreateFilterInvocation(CDrawPluginHost& host, int index);
// Describes the image to the plug-in; false when the image cannot be
// described (a raster type without planes, a mask that cannot be read, no
// memory for the channel records).
bool SetupFilterImage(CDrawPluginHost& host, FilterInvocation& record);
// Colours, memory and host identity; always true.
bool SetupFilterColours(CDrawPluginHost& host, FilterInvocation& record);
// The parameters and prepare calls; true when both succeeded.
bool RunFilter(CDrawPluginHost& host, FilterInvocation& record);

// What the plug-in is told about a raster type.
struct RasterTypeInfo {
    int16_t imageMode;
    int16_t planes;
    int16_t bitsPerSample;
};
RasterTypeInfo DescribeRasterType(int rasterType);
// The name of a channel type, or null.
const char* ChannelTypeName(int channelType);
// Half the available memory, at most 0x7FFFFFFF.
int32_t MaxSpaceFromAvailable(uint64_t availableBytes);
// The plug-in's colour bytes of an RGB colour for an image mode (bytes untouched for other modes).
void PluginColorBytes(const FilterPluginApi::RGBColor& rgb, int imageMode, uint8_t bytes[4]);

}  // namespace FilterRun
