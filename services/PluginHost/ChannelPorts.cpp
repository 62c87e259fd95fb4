/*
 * Gives plug-ins access to the pixels of a filter run through numbered ports.
 * SetupDocumentDescription builds the run's port table and hands out the indexes in channel
 * records; the transfers and operations later turn an index back into an image and a plane with
 * FindPort, which looks in the host's current invocation. Port rectangles count rows from the top
 * while the rasters count them from the bottom, so both transfers flip y. CMYK samples are
 * complemented on the way out and again on the way in. NewPort adds images that the table owns and
 * DisposePort destroys; the source and mask images behind the other ports are borrowed.
 */
#include "services/PluginHost/ChannelPorts.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "Utilities/CallJournal.h"
#include "services/PluginHost/CPluginHost.h"

using namespace FilterPluginApi;

namespace ChannelPorts {

namespace {

// Null when there is no host or no filter is being run, so callers must test it before touching
// the port table.
FilterInvocation* Current() {
    CPluginHost* host = CPluginHost::GetHost();
    return host ? host->GetCurrentInvocation() : nullptr;
}

bool IsCmyk(const RIPSampleImage* image) { return RIPGetImageType(image) == RIP_TYPE_CMYK; }

// The sample of a raster plane at (x, y), rows counted from the bottom.
uint8_t* SampleAt(RIPSampleImage* image, int x, int y, int plane) {
    // Planes are interleaved within a pixel: with three planes of one byte, x = 10 and plane 2
    // give byte 10 * 3 + 2 = 32 of the row.
    const int sb = RIPGetBytesPerSample(image);
    uint8_t* row = RIPGetSampleRow(image, y);
    return row ? row + size_t(x) * size_t(RIPGetTypePlanes(RIPGetImageType(image)) * sb) + size_t(plane * sb) : nullptr;
}

// Lets a unique_ptr free the temporary image on each way out of a transfer.
struct ImageDeleter {
    void operator()(RIPSampleImage* image) const { RIPDestroyImage(image); }
};

// The result can be inverted when the rectangle lies outside the image: columns 120 to 130 of an
// image 100 wide become left 120, right 100. Callers must therefore ask Empty before they take a
// width or height from it.
VRect ClipToImage(const VRect& r, const RIPSampleImage* image) {
    return {std::max(r.top, 0), std::max(r.left, 0), std::min(r.bottom, RIPGetHeight(image)),
            std::min(r.right, RIPGetWidth(image))};
}

bool Empty(const VRect& r) { return r.bottom <= r.top || r.right <= r.left; }

// The record owns the channel through a unique_ptr, so the raw pointer returned here, which is
// also kept in the next links and the document description, stays good while more channels are
// added.
ReadChannelDesc* NewChannel(FilterInvocation& record) {
    if (QvoUtils::FailurePoint("ChannelPorts::AllocateChannel")) return nullptr;
    auto channel = std::unique_ptr<ReadChannelDesc>(new (std::nothrow) ReadChannelDesc{});
    if (!channel) return nullptr;
    channel->maxVersion = 5;
    channel->shown = 1;
    record.channels.push_back(std::move(channel));
    return record.channels.back().get();
}

// The index is taken after the push, so it names the entry just added. The entry is marked as not
// owned, which keeps DisposePort from destroying the source or mask image.
intptr_t AppendPort(FilterInvocation& record, RIPSampleImage* image, int plane) {
    record.ports.push_back({image, plane, false});
    return static_cast<intptr_t>(record.ports.size() - 1);
}

}  // namespace

// Each colour mode has its own run of type numbers and the channel is added to its start: RGB
// gives 1 to 3, CMYK 4 to 7, and channel 2 of a LAB raster gives 10.
int CompositeChannelType(int rasterType, int channel) {
    switch (rasterType) {
        case RIP_TYPE_RGB:
        case RIP_TYPE_RGB48: return channel + 1;
        case RIP_TYPE_CMYK: return channel + 4;
        case RIP_TYPE_LAB: return channel + 8;
        case RIP_TYPE_INDEXED:
        case RIP_TYPE_INDEXED_ALT:
        case RIP_TYPE_INDEXED_PALETTE: return channel + 12;
        default: return 0;
    }
}

// Must run before plug-ins use ports, since it empties the table and numbers it afresh. A false
// return leaves the description partly filled.
bool SetupDocumentDescription(FilterInvocation& record) {
    record.ports.clear();
    record.ports.push_back({});  // index 0 names no port
    ReadImageDocumentDesc& doc = record.documentInfo;
    doc = ReadImageDocumentDesc{};
    const int type = RIPGetImageType(record.sourceImage);
    const FilterRun::RasterTypeInfo info = FilterRun::DescribeRasterType(type);
    const int bits = RIPGetBitsPerPlane(record.sourceImage);
    doc.maxVersion = 6;
    doc.imageMode = info.imageMode;
    // Both 16 and 48 bits are reported as depth 16 and a single bit as 1; whatever else the raster
    // reports counts as 8.
    doc.depth = bits == 1 ? 1 : (bits == 16 || bits == 48) ? 16 : 8;
    doc.bounds = {0, 0, record.height, record.width};
    doc.hResolution = record.filterRecord.imageHRes;
    doc.vResolution = record.filterRecord.imageVRes;

    const int h = record.height;
    const RasterRect& r = record.firstRect;
    // Turns the inclusive bottom-up rectangle into a top-down one whose bottom and right are
    // exclusive. With height 100, top 79 and bottom 20 become top 100 - 1 - 79 = 20 and bottom 100
    // - 20 = 80, which is 60 rows either way.
    const VRect targetBounds{h - 1 - r.top, r.left, h - r.bottom, r.right + 1};
    const VRect whole{0, 0, record.height, record.width};
    std::vector<ReadChannelDesc*> composite;
    ReadChannelDesc* previous = nullptr;
    for (int i = 0; i < info.planes; ++i) {
        ReadChannelDesc* channel = NewChannel(record);
        if (!channel) return false;
        channel->bounds = targetBounds;
        channel->depth = doc.depth;
        channel->target = 1;
        channel->channelType = int16_t(CompositeChannelType(type, i));
        channel->name = FilterRun::ChannelTypeName(channel->channelType);
        channel->port = AppendPort(record, record.sourceImage, RIPPluginPlaneToRasterPlane(type, i));
        // Channels are chained in plug-in order, with the description pointing at the first one.
        if (previous) previous->next = channel;
        else doc.targetCompositeChannels = channel;
        previous = channel;
        composite.push_back(channel);
    }
    // Write ports are appended after the read ports of the whole composite. An RGB run thus has
    // read ports 1 to 3 and write ports 4 to 6 on the same planes, and a mask adds 7 and 8.
    for (int i = 0; i < info.planes; ++i) {
        composite[size_t(i)]->writePort = AppendPort(record, record.sourceImage, RIPPluginPlaneToRasterPlane(type, i));
    }
    if (record.maskImage) {
        ReadChannelDesc* transparency = NewChannel(record);
        if (!transparency) return false;
        transparency->bounds = targetBounds;
        transparency->channelType = 16;
        transparency->name = "Target transparency";
        transparency->target = 1;
        transparency->port = AppendPort(record, record.maskImage, 0);
        doc.targetTransparency = transparency;

        // Shares the mask image with the transparency channel but covers the whole document
        // instead of the target rectangle.
        ReadChannelDesc* selection = NewChannel(record);
        if (!selection) return false;
        selection->bounds = whole;
        selection->channelType = 19;
        selection->name = "Selection";
        selection->target = 1;
        selection->port = AppendPort(record, record.maskImage, 0);
        doc.selection = selection;
    }
    return true;
}

ChannelPortEntry* FindPort(intptr_t port) {
    FilterInvocation* record = Current();
    // The sign is tested before the cast, because a negative port would turn into a huge unsigned
    // index.
    if (!record || port <= 0 || static_cast<size_t>(port) >= record->ports.size()) return nullptr;
    return &record->ports[static_cast<size_t>(port)];
}

// Copies one plane of a port into the plug-in's memory, clipped to the image or scaled. The first
// pixel of the written rectangle lands at the destination's bit offset, so the plug-in needs
// wroteRect to know what was delivered after clipping.
OSErr ReadPortPixels(ChannelReadPort port, const PSScaling* scaling, const VRect* rect,
                     const PixelMemoryDesc* destination, VRect* wroteRect) {
    ChannelPortEntry* entry = FindPort(port);
    if (!entry || !entry->image || !rect || !destination || !destination->data || destination->rowBits == 0 ||
        destination->depth <= 0 || destination->colBits <= 0) {
        return errPlugInHostInsufficient;
    }
    RIPSampleImage* image = entry->image;
    // Equal source and destination rectangles mean a scale of one, which takes the plain path.
    const bool unscaled = !scaling || std::memcmp(&scaling->sourceRect, &scaling->destinationRect, sizeof(VRect)) == 0;
    VRect written = ClipToImage(*rect, image);
    VRect source = written;
    if (!unscaled) {
        const VRect& s = scaling->sourceRect;
        const VRect& d = scaling->destinationRect;
        // Computed in 64 bits because the products below can exceed 32 bits for large rectangles.
        const int64_t dw = d.right - d.left, dh = d.bottom - d.top, sw = s.right - s.left, sh = s.bottom - s.top;
        // Both values are divisors below.
        if (dw <= 0 || dh <= 0) return errPlugInHostInsufficient;
        // A scaled read fills the whole requested rectangle; clipping applies to the source area
        // alone. With a 100-wide source shown 50 wide and both starting at 0, columns 10 to 20 are
        // read from 20 to 40.
        written = *rect;
        source = ClipToImage({int32_t(s.top + (rect->top - d.top) * sh / dh), int32_t(s.left + (rect->left - d.left) * sw / dw),
                              int32_t(s.top + (rect->bottom - d.top) * sh / dh), int32_t(s.left + (rect->right - d.left) * sw / dw)},
                             image);
    }
    if (wroteRect) *wroteRect = written;
    // The rectangle is stored before this test, so a request outside the image succeeds and
    // reports an empty area.
    if (Empty(written) || Empty(source)) return noErr;

    const int sb = RIPGetBytesPerSample(image);
    const int width = written.right - written.left, height = written.bottom - written.top;
    const int imageHeight = RIPGetHeight(image);
    // Scaled reads go through a one-plane image of the written size.
    std::unique_ptr<RIPSampleImage, ImageDeleter> sampled;
    if (!unscaled || destination->colBits != destination->depth) {
        sampled.reset(QvoUtils::FailurePoint("ChannelPorts::ReadImage")
                          ? nullptr
                          : RIPCreateSampleImage(sb == 2 ? RIP_TYPE_GRAY16 : RIP_TYPE_GRAY, width, height, 0, 0));
        if (!sampled) return memFullErr;  // nothing was read: the plug-in must not take it for pixels
        const int sw = source.right - source.left, sh = source.bottom - source.top;
        for (int y = 0; y < height; ++y) {
            // Picks the nearest source row at or above the exact position: 100 source rows into 50
            // make row 10 read source row 20. With equal sizes the copy is one to one.
            const int sy = source.top + int(int64_t(y) * sh / height);
            for (int x = 0; x < width; ++x) {
                const int sx = source.left + int(int64_t(x) * sw / width);
                std::memcpy(SampleAt(sampled.get(), x, height - 1 - y, 0), SampleAt(image, sx, imageHeight - 1 - sy, entry->plane),
                            size_t(sb));
            }
        }
    }
    auto* out = static_cast<uint8_t*>(destination->data);
    // Row length is rounded up to whole bytes, while offset and column step are whole-byte counts:
    // colBits 24 moves 3 bytes per pixel, which serves interleaved destinations.
    const size_t rowStep = size_t((destination->rowBits + 7) / 8);
    const size_t first = size_t(destination->bitOffset / 8), step = size_t(destination->colBits / 8);
    // Asked of the port's own image, since the temporary copy is gray and would never count as
    // CMYK.
    const bool invert = IsCmyk(image);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const uint8_t* in = sampled ? SampleAt(sampled.get(), x, height - 1 - y, 0)
                                        : SampleAt(image, written.left + x, imageHeight - 1 - (written.top + y), entry->plane);
            uint8_t* target = out + size_t(y) * rowStep + first + size_t(x) * step;
            for (int b = 0; b < sb; ++b) target[b] = invert ? uint8_t(255 - in[b]) : in[b];
        }
    }
    return noErr;
}

// The counterpart of ReadPortPixels, without scaling. A rectangle reaching beyond the image is
// refused as a whole and nothing is written, whereas a read would clip it.
OSErr WritePortPixels(ChannelWritePort port, const VRect* rect, const PixelMemoryDesc* source) {
    ChannelPortEntry* entry = FindPort(port);
    if (!entry || !entry->image || !rect || !source || !source->data || source->rowBits == 0 || source->colBits <= 0) {
        return errPlugInHostInsufficient;
    }
    RIPSampleImage* image = entry->image;
    // Only rectangles of the image can be written.
    if (Empty(*rect) || rect->top < 0 || rect->left < 0 || rect->bottom > RIPGetHeight(image) ||
        rect->right > RIPGetWidth(image)) {
        return errPlugInHostInsufficient;
    }
    const int sb = RIPGetBytesPerSample(image);
    const int imageHeight = RIPGetHeight(image);
    const auto* in = static_cast<const uint8_t*>(source->data);
    const size_t rowStep = size_t((source->rowBits + 7) / 8);
    const size_t first = size_t(source->bitOffset / 8), step = size_t(source->colBits / 8);
    // Undoes the complement applied on reading: a stored 40 is read as 215 and written back as 40.
    const bool invert = IsCmyk(image);
    for (int y = 0; y < rect->bottom - rect->top; ++y) {
        for (int x = 0; x < rect->right - rect->left; ++x) {
            const uint8_t* sample = in + size_t(y) * rowStep + first + size_t(x) * step;
            uint8_t* target = SampleAt(image, rect->left + x, imageHeight - 1 - (rect->top + y), entry->plane);
            for (int b = 0; b < sb; ++b) target[b] = invert ? uint8_t(255 - sample[b]) : sample[b];
        }
    }
    return noErr;
}

// Read and write ports index the same table, so the number can be passed on unchanged and reads
// the plane the write port writes.
OSErr ReadPortForWritePort(ChannelReadPort* readPort, ChannelWritePort writePort) {
    if (!readPort) return errPlugInHostInsufficient;
    *readPort = writePort;
    return noErr;
}

// The rectangle is ignored: the new gray image has the size of the source image, so the
// coordinates of other ports apply to it too.
int32_t NewPort(ChannelWritePort* port, const VRect*, int32_t depth) {
    FilterInvocation* record = Current();
    if (!port || (depth != 8 && depth != 16) || !record) return errPlugInHostInsufficient;
    RIPSampleImage* image = RIPCreateSampleImage(depth == 8 ? RIP_TYPE_GRAY : RIP_TYPE_GRAY16,
                                                 RIPGetWidth(record->sourceImage), RIPGetHeight(record->sourceImage), 0, 0);
    if (!image) return errPlugInHostInsufficient;
    // Marked as owned, which is what allows DisposePort to destroy the image.
    record->ports.push_back({image, 0, true});
    *port = static_cast<ChannelWritePort>(record->ports.size() - 1);
    return noErr;
}

int32_t DisposePort(ChannelWritePort* port) {
    if (!Current()) return errPlugInHostInsufficient;
    if (!port) return noErr;
    // The entry is blanked but stays in the table, because removing it would shift the ports after
    // it. A port that is not owned keeps its entry, and only the caller's variable is reset to 0,
    // which names no port.
    if (ChannelPortEntry* entry = FindPort(*port); entry && entry->owned) {
        RIPDestroyImage(entry->image);
        *entry = {};
    }
    *port = 0;
    return noErr;
}

int32_t GetDepth(ChannelReadPort port, int32_t level, int32_t* depth) {
    ChannelPortEntry* entry = FindPort(port);
    // Level 0 is the sole level on offer.
    if (!entry || !entry->image || level != 0 || !depth) return errPlugInHostInsufficient;
    *depth = RIPGetBitsPerPlane(entry->image);
    return noErr;
}

// Tells whether the name is listed, not whether the operation will succeed; ApplyOperation returns
// the listed function's own answer.
int32_t SupportsOperation(const char* name, uint8_t* supported) {
    CPluginHost* host = CPluginHost::GetHost();
    if (!supported) return noErr;
    *supported = name && host && Current() && host->GetOperationMap().count(name) ? 1 : 0;
    return noErr;
}

int32_t ApplyOperation(const char* name, ChannelReadPort source1, ChannelReadPort source2, ChannelWritePort destination,
                       ChannelReadPort mask, void* parameters) {
    CPluginHost* host = CPluginHost::GetHost();
    if (!name || !host || !Current()) return -1;
    const auto found = host->GetOperationMap().find(name);
    if (found == host->GetOperationMap().end() || !found->second) return -1;
    // The cast switches off type checking, so each function put in the map must have exactly the
    // PortOperation signature.
    auto operation = reinterpret_cast<PortOperation>(found->second);
    // The parameters go before the mask here, the reverse of the caller's order. An invalid port,
    // such as 0 for no mask, arrives as null.
    return operation(host, FindPort(source1), FindPort(source2), FindPort(destination), parameters, FindPort(mask));
}

int32_t UnsupportedPortOperation(void*, ChannelPortEntry*, ChannelPortEntry*, ChannelPortEntry*, void*, ChannelPortEntry*) {
    return -1;
}

}  // namespace ChannelPorts
