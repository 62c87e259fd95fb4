// Tile delivery of a filter run: the input, mask and output buffers a
// plug-in asks for through its rectangles, laid out as it wants them, and
// the write-back of each output buffer into the destination image.
#pragma once

#include <cstdint>

#include "FilterPluginApi/FilterRecord.h"
#include "services/PluginHost/FilterInvocation.h"

namespace FilterTiles {

// A buffer's layout: the row value the plug-in is told (its row bytes), the
// steps in bytes between neighbouring rows, columns and planes, and the size.
struct BufferLayout {
    int32_t rowValue = 0;
    int32_t rowStep = 0;
    int32_t columnStep = 0;
    int32_t planeStep = 0;
    int64_t size = 0;
    friend bool operator==(const BufferLayout&, const BufferLayout&) = default;
};

// The layout of `planes` planes of w × h samples of `bits` bits for the
// plug-in's wantLayout; rows are rounded up to 4 bytes when padded.
BufferLayout ComputeLayout(int wantLayout, int width, int height, int planes, int bits, bool padded);
// The one-plane layout of a mask.
BufferLayout ComputeMaskLayout(int wantLayout, int width, int height, int bits, bool padded);
// A 16.16 sampling rate rounded to whole samples (halves away from zero).
int32_t RoundRate(FilterPluginApi::Fixed rate);

// The advanceState callback: delivers input and mask, writes the pending
// output back and prepares the next output, on the host's current
// invocation. Answers the first failure of its steps.
FilterPluginApi::OSErr AdvanceState();
FilterPluginApi::OSErr AdvanceStateFor(FilterInvocation& record);

FilterPluginApi::OSErr DeliverInput(FilterInvocation& record);
FilterPluginApi::OSErr DeliverMask(FilterInvocation& record);
FilterPluginApi::OSErr PrepareOutput(FilterInvocation& record);
// Writes the pending output into the destination image; 0 when none is pending.
FilterPluginApi::OSErr WriteBackPendingOutput(FilterInvocation& record);

// Copies between a buffer (steps in bytes) and an image for a raster rectangle, clamped to the image.
bool GetPluginData(uint8_t* buffer, int rowBytes, int columnBytes, int planeBytes, const RIPSampleImage* image,
                   RasterRect rect, const RIPSampleImage* mask, int firstPlane, int lastPlane);
bool SetPluginData(const uint8_t* buffer, int rowBytes, int columnBytes, int planeBytes, RIPSampleImage* image,
                   RasterRect rect, RIPSampleImage* mask, int firstPlane, int lastPlane);

}  // namespace FilterTiles
