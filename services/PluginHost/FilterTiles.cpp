#include "services/PluginHost/FilterTiles.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "Utilities/CallJournal.h"
#include "services/PluginHost/CPluginHost.h"

using namespace FilterPluginApi;

namespace FilterTiles {

namespace {

int64_t Bytes(int64_t bits, int64_t count) { return (bits * count + 7) / 8; }
int32_t Pad(int64_t value, bool padded) { return static_cast<int32_t>(padded ? (value + 3) / 4 * 4 : value); }
// Bytes of one sample in a buffer: samples of less than a byte still take a byte step.
int32_t SampleBytes(int bits) { return bits > 8 ? (bits + 7) / 8 : 1; }

bool Empty(const Rect16& r) { return r.bottom <= r.top || r.right <= r.left; }
bool Empty(const VRect& r) { return r.bottom <= r.top || r.right <= r.left; }

// The 16-bit rectangle, or in its place the 32-bit one; false when both are empty.
bool ChooseRect(const Rect16& small, const VRect& big, VRect& out) {
    if (!Empty(small)) {
        out = {small.top, small.left, small.bottom, small.right};
        return true;
    }
    out = big;
    return !Empty(big);
}

struct ImageDeleter {
    void operator()(RIPSampleImage* image) const { RIPDestroyImage(image); }
};
using ImagePtr = std::unique_ptr<RIPSampleImage, ImageDeleter>;

// Makes sure the buffer holds `size` bytes. A failed allocation releases the
// old buffer; the caller then clears every pointer into it.
bool Reserve(CPluginHost* host, TileBuffer& buffer, int64_t size) {
    if (size <= buffer.capacity && buffer.data) return true;
    buffer.data.reset();
    buffer.capacity = 0;
    if (size > 0x7FFFFFFF - 1000 || QvoUtils::FailurePoint("FilterTiles::Allocate")) {
        if (host) host->SetLastError(kPluginErrorNoMemory);
        return false;
    }
    buffer.data.reset(new (std::nothrow) uint8_t[size_t(size) + 1000]);
    if (!buffer.data) {
        if (host) host->SetLastError(kPluginErrorNoMemory);
        return false;
    }
    buffer.capacity = static_cast<int32_t>(size);
    return true;
}

int Bits(const RIPSampleImage* image) { return FilterRun::DescribeRasterType(RIPGetImageType(image)).bitsPerSample; }

// A sampled copy of the region the plug-in rectangle covers at rate r: the
// region is the rectangle with each edge × r, clipped to the image; the copy
// has one sample for every r of the region.
ImagePtr SampleRegion(const RIPSampleImage* image, const VRect& rect, int rate, int& width, int& height) {
    const int imageHeight = RIPGetHeight(image), imageWidth = RIPGetWidth(image);
    VRect region{rect.top * rate, rect.left * rate, rect.bottom * rate, rect.right * rate};
    region.left = std::max(region.left, 0), region.top = std::max(region.top, 0);
    region.right = std::min(region.right, imageWidth), region.bottom = std::min(region.bottom, imageHeight);
    if (Empty(region)) return nullptr;
    width = (region.right - region.left + rate - 1) / rate;
    height = (region.bottom - region.top + rate - 1) / rate;
    ImagePtr copy(RIPCreateSampleImage(RIPGetImageType(image), width, height, RIPGetHRes(image), RIPGetVRes(image)));
    if (!copy) return nullptr;
    RIPMemsetData(copy.get(), 0);
    const RasterRect source = RasterRectFromPluginRect(region, imageHeight);
    if (!RIPStretchBlitInContext(image, ToRIPRect(source), copy.get())) return nullptr;
    return copy;
}

}  // namespace

BufferLayout ComputeLayout(int wantLayout, int width, int height, int planes, int bits, bool padded) {
    const int32_t sb = SampleBytes(bits);
    BufferLayout l;
    switch (wantLayout) {
        case 2:
            l.rowValue = Pad(Bytes(bits, width) * planes, padded);
            l.rowStep = l.rowValue, l.columnStep = sb, l.planeStep = width * sb;
            l.size = int64_t(height) * l.rowValue;
            break;
        case 3:
            l.rowValue = Pad(Bytes(bits, height) * planes, padded);
            l.rowStep = planes * sb, l.columnStep = l.rowValue, l.planeStep = sb;
            l.size = int64_t(width) * l.rowValue;
            break;
        case 4:
            l.rowValue = Pad(Bytes(bits, height) * planes, padded);
            l.rowStep = sb, l.columnStep = l.rowValue, l.planeStep = height * sb;
            l.size = int64_t(width) * l.rowValue;
            break;
        case 5:
            l.rowValue = Pad(Bytes(bits, width), padded);
            l.rowStep = l.rowValue, l.columnStep = sb, l.planeStep = height * l.rowValue;
            l.size = int64_t(planes) * height * l.rowValue;
            break;
        case 6:
            l.rowValue = Pad(Bytes(bits, height), padded);
            l.rowStep = sb, l.columnStep = l.rowValue, l.planeStep = width * l.rowValue;
            l.size = int64_t(planes) * width * l.rowValue;
            break;
        default:  // 0 and 1: interleaved rows
            l.rowValue = Pad(Bytes(bits, width) * planes, padded);
            l.rowStep = l.rowValue, l.columnStep = planes * sb, l.planeStep = sb;
            l.size = int64_t(height) * l.rowValue;
            break;
    }
    return l;
}

BufferLayout ComputeMaskLayout(int wantLayout, int width, int height, int bits, bool padded) {
    BufferLayout l;
    if (wantLayout == 3 || wantLayout == 4 || wantLayout == 6) {
        l.rowValue = Pad(Bytes(bits, height), padded);
        l.rowStep = SampleBytes(bits), l.columnStep = l.rowValue;
        l.size = int64_t(width) * l.rowValue;
    } else {
        l.rowValue = Pad(Bytes(bits, width), padded);
        l.rowStep = l.rowValue, l.columnStep = SampleBytes(bits);
        l.size = int64_t(height) * l.rowValue;
    }
    return l;
}

int32_t RoundRate(Fixed rate) {
    const int64_t value = rate;
    return static_cast<int32_t>(value >= 0 ? (value + 0x8000) >> 16 : -((-value + 0x8000) >> 16));
}

namespace {

template <typename Copy>
bool WithWholeClip(RIPSampleImage* image, RIPSampleImage* mask, Copy copy) {
    RIPRect imageClip, maskClip;
    const bool hadImageClip = RIPGetClipRect(image, &imageClip);
    const bool hadMaskClip = RIPGetClipRect(mask, &maskClip);
    RIPSetDevRectFromImage(image);
    RIPSetDevRectFromImage(mask);
    const bool done = copy();
    if (hadImageClip) RIPSetClipRect(image, imageClip);
    if (hadMaskClip) RIPSetClipRect(mask, maskClip);
    return done;
}

RasterRect Clamp(RasterRect r, const RIPSampleImage* image) {
    r.top = std::min(r.top, RIPGetHeight(image) - 1);
    r.right = std::min(r.right, RIPGetWidth(image) - 1);
    r.left = std::max(r.left, 0);
    r.bottom = std::max(r.bottom, 0);
    return r;
}

}  // namespace

bool GetPluginData(uint8_t* buffer, int rowBytes, int columnBytes, int planeBytes, const RIPSampleImage* image,
                   RasterRect rect, const RIPSampleImage* mask, int firstPlane, int lastPlane) {
    if (!image) return false;
    rect = Clamp(rect, image);
    auto* writableImage = const_cast<RIPSampleImage*>(image);
    auto* writableMask = const_cast<RIPSampleImage*>(mask);
    return WithWholeClip(writableImage, writableMask, [&] {
        return RIPGetPluginData(image, buffer, rowBytes * 8, columnBytes * 8, planeBytes * 8, ToRIPRect(rect), mask,
                                firstPlane, lastPlane);
    });
}

bool SetPluginData(const uint8_t* buffer, int rowBytes, int columnBytes, int planeBytes, RIPSampleImage* image,
                   RasterRect rect, RIPSampleImage* mask, int firstPlane, int lastPlane) {
    if (!image) return false;
    rect = Clamp(rect, image);
    return WithWholeClip(image, mask, [&] {
        return RIPSetPluginData(image, buffer, rowBytes * 8, columnBytes * 8, planeBytes * 8, ToRIPRect(rect), mask,
                                firstPlane, lastPlane);
    });
}

OSErr DeliverInput(FilterInvocation& record) {
    FilterRecord& f = record.filterRecord;
    VRect rect;
    if (!ChooseRect(f.inRect, record.bigDocumentData.inRect32, rect)) return noErr;
    const int32_t rate = RoundRate(f.inputRate);
    const RasterRect raster = RasterRectFromPluginRect(rect, RIPGetHeight(record.sourceImage));
    if (record.inputDelivered && rate == record.cachedInputRate && raster == record.cachedInputRect &&
        f.inLoPlane == record.cachedInputFirstPlane && f.inHiPlane == record.cachedInputLastPlane) {
        return noErr;  // the plug-in still holds this very buffer
    }
    record.inputDelivered = false;
    int planes = f.inHiPlane - f.inLoPlane + 1;
    if (f.inPreDummyPlanes || f.inPostDummyPlanes) planes += f.inPreDummyPlanes + f.inPostDummyPlanes;
    const int bits = Bits(record.sourceImage);

    ImagePtr sampled, sampledMask;
    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (rate > 1) {
        sampled = SampleRegion(record.sourceImage, rect, rate, width, height);
        if (!sampled) return memFullErr;
        if (record.maskImage) {
            int mw = 0, mh = 0;
            sampledMask = SampleRegion(record.maskImage, rect, rate, mw, mh);
            if (!sampledMask) return memFullErr;
        }
    }
    const BufferLayout layout = ComputeLayout(f.wantLayout, width, height, planes, bits, record.rowPadding != 0);
    if (!Reserve(record.host, record.inputBuffer, layout.size)) {
        f.inData = nullptr;
        f.inRowBytes = 0;
        return memFullErr;
    }
    uint8_t* buffer = record.inputBuffer.data.get();
    bool copied;
    if (rate > 1) {
        copied = GetPluginData(buffer, layout.rowStep, layout.columnStep, layout.planeStep, sampled.get(),
                               ToRasterRect(RIPGetBounds(sampled.get())), sampledMask.get(), f.inLoPlane, f.inHiPlane);
    } else {
        if (f.inPreDummyPlanes) std::memset(buffer, uint8_t(f.dummyPlaneValue), size_t(layout.size));
        copied = GetPluginData(buffer + f.inPreDummyPlanes, layout.rowStep, layout.columnStep, layout.planeStep,
                               record.sourceImage, raster, record.maskImage, f.inLoPlane, f.inHiPlane);
    }
    f.inData = buffer;
    f.inRowBytes = layout.rowValue;
    f.inColumnBytes = layout.columnStep;
    f.inPlaneBytes = layout.planeStep;
    if (!copied) return memFullErr;
    record.cachedInputRate = rate;
    record.cachedInputRect = raster;
    record.cachedInputFirstPlane = f.inLoPlane;
    record.cachedInputLastPlane = f.inHiPlane;
    record.inputDelivered = true;
    return noErr;
}

OSErr DeliverMask(FilterInvocation& record) {
    FilterRecord& f = record.filterRecord;
    if (!record.softMaskImage) {
        f.maskData = nullptr;
        f.maskRowBytes = 0;
        return noErr;
    }
    VRect rect;
    if (!ChooseRect(f.maskRect, record.bigDocumentData.maskRect32, rect)) return noErr;
    const int32_t rate = RoundRate(f.maskRate);
    const RasterRect raster = RasterRectFromPluginRect(rect, RIPGetHeight(record.softMaskImage));
    if (record.maskDelivered && rate == record.cachedMaskRate && raster == record.cachedMaskRect) return noErr;
    record.maskDelivered = false;
    const int bits = Bits(record.softMaskImage);
    ImagePtr sampled;
    int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (rate > 1) {
        sampled = SampleRegion(record.softMaskImage, rect, rate, width, height);
        if (!sampled) return memFullErr;
    }
    const BufferLayout layout = ComputeMaskLayout(f.wantLayout, width, height, bits, record.rowPadding != 0);
    if (!Reserve(record.host, record.maskBuffer, layout.size)) {
        f.maskData = nullptr;
        f.maskRowBytes = 0;
        return memFullErr;
    }
    uint8_t* buffer = record.maskBuffer.data.get();
    const bool copied =
        rate > 1 ? GetPluginData(buffer, layout.rowStep, layout.columnStep, 0, sampled.get(),
                                 ToRasterRect(RIPGetBounds(sampled.get())), nullptr, 0, 0)
                 : GetPluginData(buffer, layout.rowStep, layout.columnStep, 0, record.softMaskImage, raster, nullptr, 0, 0);
    f.maskData = buffer;
    f.maskRowBytes = layout.rowValue;
    if (!copied) return memFullErr;
    record.cachedMaskRate = rate;
    record.cachedMaskRect = raster;
    record.maskDelivered = true;
    return noErr;
}

OSErr PrepareOutput(FilterInvocation& record) {
    FilterRecord& f = record.filterRecord;
    record.pendingOutput = nullptr;
    VRect rect;
    if (!ChooseRect(f.outRect, record.bigDocumentData.outRect32, rect)) return noErr;
    const RasterRect raster = RasterRectFromPluginRect(rect, RIPGetHeight(record.destinationImage));
    int planes = f.outHiPlane - f.outLoPlane + 1;
    if (f.outPreDummyPlanes || f.outPostDummyPlanes) planes += f.outPreDummyPlanes + f.outPostDummyPlanes;
    const BufferLayout layout = ComputeLayout(f.wantLayout, rect.right - rect.left, rect.bottom - rect.top, planes,
                                              Bits(record.destinationImage), record.rowPadding != 0);
    if (!Reserve(record.host, record.outputBuffer, layout.size)) {
        f.outData = nullptr;
        f.outRowBytes = 0;
        return memFullErr;
    }
    uint8_t* buffer = record.outputBuffer.data.get();
    if (f.outPreDummyPlanes) std::memset(buffer, uint8_t(f.dummyPlaneValue), size_t(layout.size));
    // The plug-in starts from the image's current pixels.
    const bool copied = GetPluginData(buffer + f.outPreDummyPlanes, layout.rowStep, layout.columnStep, layout.planeStep,
                                      record.destinationImage, raster, record.destinationMask, f.outLoPlane, f.outHiPlane);
    f.outData = buffer;
    f.outRowBytes = layout.rowValue;
    f.outColumnBytes = layout.columnStep;
    f.outPlaneBytes = layout.planeStep;
    if (!copied) return memFullErr;
    record.pendingOutput = buffer;
    record.pendingOffset = f.outPreDummyPlanes;
    record.pendingLayout = {layout.rowStep, layout.columnStep, layout.planeStep, f.outLoPlane, f.outHiPlane};
    record.pendingRect = raster;
    return noErr;
}

OSErr WriteBackPendingOutput(FilterInvocation& record) {
    if (!record.pendingOutput) return noErr;
    const TileLayout& l = record.pendingLayout;
    const bool written = SetPluginData(record.pendingOutput + record.pendingOffset, l.rowStep, l.columnStep, l.planeStep,
                                       record.destinationImage, record.pendingRect, record.destinationMask,
                                       l.firstPlane, l.lastPlane);
    record.pendingOutput = nullptr;
    return written ? noErr : memFullErr;
}

OSErr AdvanceStateFor(FilterInvocation& record) {
    FilterRecord& f = record.filterRecord;
    const PIBigDocumentData& big = record.bigDocumentData;
    OSErr result = noErr;
    // An earlier step's failure is not hidden by a later step's success.
    auto note = [&](OSErr step) {
        if (step != noErr && result == noErr) result = step;
    };
    if (!Empty(f.inRect) || !Empty(big.inRect32)) {
        note(DeliverInput(record));
    } else {
        f.inData = nullptr;
        f.inRowBytes = 0;
        record.inputDelivered = false;
    }
    if (!Empty(f.maskRect) || !Empty(big.maskRect32)) {
        note(DeliverMask(record));
    } else {
        f.maskData = nullptr;
        f.maskRowBytes = 0;
        record.maskDelivered = false;
    }
    note(WriteBackPendingOutput(record));
    if (!Empty(f.outRect) || !Empty(big.outRect32)) {
        note(PrepareOutput(record));
    } else {
        f.outData = nullptr;
        f.outRowBytes = 0;
        record.pendingOutput = nullptr;
    }
    return result;
}

OSErr AdvanceState() {
    CPluginHost* host = CPluginHost::GetHost();
    FilterInvocation* record = host ? host->GetCurrentInvocation() : nullptr;
    if (!record) return errPlugInHostInsufficient;
    return AdvanceStateFor(*record);
}

}  // namespace FilterTiles
