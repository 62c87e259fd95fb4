/*
 * Takes an image filter plug-in through one run, from the parameter block that describes the image
 * to the last tile written back. CreateFilterInvocation comes first, then SetupFilterImage, then
 * SetupFilterColours, which reads the image mode the step before it stored. RunFilter makes the
 * parameters and prepare calls, and Process later makes the start, continue and finish calls on
 * the same block. Both go through CallPlugin, and a nonzero result ends the run after the host has
 * mapped it to its own error. The plug-in's data and saved parameters live on the module, so they
 * outlast the record.
 */
#include "services/PluginHost/FilterInvocation.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>

#include "Math/Units.h"
#include "Utilities/CallJournal.h"
#include "services/PluginHost/CDrawPluginHost.h"
#include "services/PluginHost/CallbackSuites.h"
#include "services/PluginHost/ChannelPorts.h"
#include "services/PluginHost/DescriptorCallbacks.h"
#include "services/PluginHost/FilterCallbacks.h"
#include "services/PluginHost/FilterTiles.h"
#include "services/PluginHost/PluginColourModels.h"
#include "services/PluginHost/PluginHandles.h"

using namespace FilterPluginApi;

namespace {

// The answer that stands for a module that cannot be called.
constexpr int16_t kNotCallable = 0x524D;

// Keeps the low 16 bits without clamping, so 40000 becomes -25536. The 32-bit fields of the
// big-document record carry the full values.
int16_t Low16(int64_t value) { return static_cast<int16_t>(value); }

// Whole dots per inch of a raster resolution, as 16.16 fixed point.
Fixed ResolutionToFixed(int32_t resolution) {
    // The fraction is cut off, not rounded, before the shift: 300 dots per inch becomes 300 << 16
    // = 19660800.
    const auto dpi = static_cast<int64_t>(resolution * kInternalUnitsPerInch / kInternalUnitsPerKilometre);
    return static_cast<Fixed>(dpi << 16);
}

// Zero and negative extents both count as empty.
bool EmptyRect(const VRect& r) { return r.bottom <= r.top || r.right <= r.left; }

VRect ToVRect(const Rect16& r) { return {r.top, r.left, r.bottom, r.right}; }

}  // namespace

// Flips the row axis and turns exclusive ends into inclusive ones. At height 100, top 10, left 5,
// bottom 30, right 25 becomes left 5, top 89, right 24, bottom 70.
RasterRect RasterRectFromPluginRect(const VRect& r, int height) {
    return {r.left, height - 1 - r.top, r.right - 1, height - r.bottom};
}

// The exact inverse: at height 100, raster top 89 and bottom 70 give back top 10 and bottom 30,
// and the inclusive right 24 becomes the exclusive 25.
VRect PluginRectFromRasterRect(const RasterRect& r, int height) {
    return {height - 1 - r.top, r.left, height - r.bottom, r.right + 1};
}

FilterInvocation::FilterInvocation(CPluginHost* owner, CFilterPlugin* filter) {
    InitFilterInvocation(*this, owner, filter);
}

FilterInvocation::~FilterInvocation() {
    for (ChannelPortEntry& entry : ports) {
        // Ports not marked as owned only borrow their image, which must survive the record.
        if (entry.owned) RIPDestroyImage(entry.image);
    }
    // Callbacks must not reach a record that is gone.
    if (host && host->GetCurrentInvocation() == this) host->SetCurrentInvocation(nullptr);
}

// Resets only the parameter block and the two links; the image fields, ports and buffers of the
// record stay as they are.
void InitFilterInvocation(FilterInvocation& record, CPluginHost* host, CFilterPlugin* module) {
    record.host = host;
    record.module = module;
    FilterRecord& f = record.filterRecord;
    f = FilterRecord{};
    f.abortProc = &FilterCallbacks::TestAbort;
    f.progressProc = &FilterCallbacks::ReportProgress;
    f.hostProc = &FilterCallbacks::HostCall;
    f.bufferProcs = &CallbackSuites::BufferCallbacks();
    f.resourceProcs = &CallbackSuites::ResourceCallbacks();
    f.handleProcs = &CallbackSuites::HandleCallbacks();
    f.imageServicesProcs = &CallbackSuites::ImageServicesCallbacks();
    f.propertyProcs = &CallbackSuites::PropertyCallbacks();
    f.channelPortProcs = &CallbackSuites::ChannelPortCallbacks();
    // This is the address of the host's own block, not a copy, so what a plug-in changes there
    // stays with the host after the run.
    if (host) f.descriptorParameters = &host->GetDescriptorParameters();
    f.sSPBasic = CallbackSuites::BasicSuite();
    f.processEvent = &FilterCallbacks::ProcessEvent;
    f.displayPixels = &FilterCallbacks::DisplayPixels;
    f.advanceState = &FilterTiles::AdvanceState;
    f.colorServices = &FilterCallbacks::ColorServices;
}

void DestroyFilterInvocation(FilterInvocation* record) { delete record; }

// The record only borrows both images; its destructor does not destroy them.
void FilterInvocation::SetDestination(RIPSampleImage* image, RIPSampleImage* mask) {
    destinationImage = image;
    destinationMask = mask;
}

int16_t FilterInvocation::CallPlugin(int16_t selector) {
    if (!module || !module->valid || !module->entryPoint) return kNotCallable;
    auto entry = reinterpret_cast<FilterEntry>(module->entryPoint);
    int16_t result = 0;
    QvoUtils::JournalStep("FilterPlugin::Call " + std::to_string(selector));
    // A plug-in that raises has failed; nothing it threw crosses this line.
    try {
        // The plug-in data goes in by address, so a value stored during one call is there for the
        // next, even in a later run with a new record.
        entry(selector, &filterRecord, &module->pluginData, &result);
    } catch (...) {
        // Replaces anything the plug-in had already written to the result, so a call that threw
        // after reporting 0 still counts as failed.
        result = -1;
    }
    return result;
}

bool FilterInvocation::Process() {
    if (!host) return false;
    FilterInvocation* previous = host->GetCurrentInvocation();
    host->SetCurrentInvocation(this);
    // The common failure exit. The previous invocation is put back only while this one is still
    // current, so a different one set in the meantime is left alone.
    auto fail = [&](int16_t result) {
        host->MapPluginResult(result);
        if (host->GetCurrentInvocation() == this) host->SetCurrentInvocation(previous);
        return false;
    };
    // Modules of another code kind count as done without a call. A null module passes this test
    // and fails at the start call, where CallPlugin answers 0x524D.
    if (module && module->codeKind != kCodeKind64) return true;

    int16_t result = CallPlugin(filterSelectorStart);
    if (result != 0) return fail(result);
    // The plug-in asks for another round by leaving any of its input, output or mask rectangles
    // non-empty, in 16-bit or 32-bit form. To end the loop it must empty all six. They are read
    // anew on each pass because the continue call changes them.
    auto wantsMore = [&] {
        const FilterRecord& f = filterRecord;
        return !EmptyRect(ToVRect(f.inRect)) || !EmptyRect(bigDocumentData.inRect32) ||
               !EmptyRect(ToVRect(f.outRect)) || !EmptyRect(bigDocumentData.outRect32) ||
               !EmptyRect(ToVRect(f.maskRect)) || !EmptyRect(bigDocumentData.maskRect32);
    };
    while (wantsMore()) {
        if (host->IsAbortRequested()) return fail(userCanceledErr);
        // Tiles are delivered before the continue call, since that call works on the buffers for
        // the rectangles requested last.
        result = FilterTiles::AdvanceStateFor(*this);
        if (result != 0) return fail(result);
        result = CallPlugin(filterSelectorContinue);
        if (result != 0) return fail(result);
    }
    // The last output tile still waits for its write-back.
    result = FilterTiles::WriteBackPendingOutput(*this);
    if (result != 0) return fail(result);
    // Finish is called only after the last output has been stored without error.
    result = CallPlugin(filterSelectorFinish);
    if (result != 0) return fail(result);
    if (host->GetCurrentInvocation() == this) host->SetCurrentInvocation(previous);
    return true;
}

namespace FilterRun {

RasterTypeInfo DescribeRasterType(int rasterType) {
    switch (rasterType) {
        case 1: return {plugInModeRGBColor, 3, 8};
        case 3: return {plugInModeCMYKColor, 4, 8};
        case 5: return {plugInModeGrayScale, 1, 8};
        case 6: return {plugInModeBitmap, 1, 1};
        case 8: return {plugInModeIndexedColor, 1, 8};
        case 9: return {plugInModeIndexedColor, 1, 0};
        case 10: return {plugInModeIndexedColor, 1, 8};
        case 11: return {plugInModeLabColor, 3, 8};
        case 12: return {plugInModeRGB48, 3, 16};
        case 14: return {plugInModeGray16, 1, 16};
        case 99: return {plugInModeGrayScale, 1, 8};
        // Zero planes marks a type that cannot be described; SetupFilterImage stops on it before
        // it divides by the plane count.
        default: return {15, 0, 0};
    }
}

const char* ChannelTypeName(int channelType) {
    static const char* const kNames[] = {"Red",     "Green",          "Blue",           "Cyan",
                                         "Magenta", "Yellow",         "Black",          "L",
                                         "a",       "b",              "Duotone",        "Indexed",
                                         "Bitmap",  "Selected color", "Protected color", "Transparent color",
                                         "Layer mask", "Inverted layer mask", "Mask for selection"};
    // Channel types count from 1: type 1 is "Red" and type 19 is "Mask for selection".
    if (channelType < 1 || channelType > 19) return nullptr;
    return kNames[channelType - 1];
}

int32_t MaxSpaceFromAvailable(uint64_t availableBytes) {
    // The cap is applied in 64 bits, before narrowing: 8 GiB halves to 4294967296, which would not
    // fit, and becomes 2147483647.
    return static_cast<int32_t>(std::min<uint64_t>(availableBytes / 2, 0x7FFFFFFF));
}

void PluginColorBytes(const RGBColor& rgb, int imageMode, uint8_t bytes[4]) {
    const PluginColourModels::Components c{rgb.red, rgb.green, rgb.blue, 0};
    switch (imageMode) {
        case plugInModeGrayScale:
            bytes[0] = uint8_t(PluginColourModels::FromRGB(PluginColourModels::Gray, c)[0]);
            break;
        case plugInModeRGBColor:
            bytes[0] = uint8_t(c[0]), bytes[1] = uint8_t(c[1]), bytes[2] = uint8_t(c[2]);
            break;
        case plugInModeCMYKColor: {
            const auto cmyk = PluginColourModels::FromRGB(PluginColourModels::CMYK, c);
            // Ink values are stored inverted, so no ink is 255 and full ink is 0.
            for (int i = 0; i < 4; ++i) bytes[i] = uint8_t(255 - cmyk[i]);
            break;
        }
        case plugInModeLabColor: {
            const auto lab = PluginColourModels::FromRGB(PluginColourModels::Lab, c);
            for (int i = 0; i < 3; ++i) bytes[i] = uint8_t(lab[i]);
            break;
        }
        default: break;
    }
}

std::unique_ptr<FilterInvocation> CreateFilterInvocation(CDrawPluginHost& host, int index) {
    PluginModuleList& filters = host.GetList(PluginKind::Filter);
    // The negative test must come first, because the cast to an unsigned size would turn -1 into a
    // huge index.
    if (index < 0 || static_cast<size_t>(index) >= filters.size() ||
        QvoUtils::FailurePoint("FilterRun::AllocateRecord")) {
        host.SetLastError(kPluginErrorNoMemory);
        return nullptr;
    }
    auto* module = static_cast<CFilterPlugin*>(filters[static_cast<size_t>(index)].get());
    std::unique_ptr<FilterInvocation> record(new (std::nothrow) FilterInvocation(&host, module));
    if (!record) {
        host.SetLastError(kPluginErrorNoMemory);
        return nullptr;
    }
    // The host is changed only once the record exists, so a failure above leaves its current
    // filter and descriptor handle as they were.
    host.SetCurrentFilter(module);
    // The descriptor handle names the filter's registration.
    host.ReplaceDescriptorHandle(DescriptorCallbacks::MakeDescriptorHandle(module));
    host.ClearWatermark();
    return record;
}

// Expects the record's images, rectangles, size, resolution and filter case to be filled in
// already.
bool SetupFilterImage(CDrawPluginHost& host, FilterInvocation& record) {
    FilterRecord& f = record.filterRecord;
    const RasterTypeInfo type = DescribeRasterType(RIPGetImageType(record.sourceImage));
    // A source this host cannot describe has no planes: no depth, no run.
    if (type.planes == 0 || !record.sourceImage) return false;
    const FilterCaseInfo* caseInfo = nullptr;
    // Filter cases count from 1 while the array counts from 0. A case out of range leaves the info
    // null, which reads as a filter that does not write outside the selection.
    if (record.module && record.filterCase >= 1 && record.filterCase <= kFilterCaseCount) {
        caseInfo = &record.module->filterCases[static_cast<size_t>(record.filterCase - 1)];
    }
    const bool writesOutside = caseInfo && (caseInfo->flags1 & kFilterCaseWritesOutsideSelection);
    const int h = record.height;

    f.imageSize = {Low16(record.height), Low16(record.width)};
    f.planes = type.planes;
    f.outTileHeight = Low16(record.height);
    f.outTileWidth = Low16(record.width);
    // The call's figure is divided by the plane count, so despite its name it is treated as
    // covering all planes: 24 bits over 3 planes give a depth of 8.
    f.depth = RIPGetBitsPerPlane(record.sourceImage) / type.planes;

    if (record.maskImage) {
        f.inLayerPlanes = f.planes;
        f.inTransparencyMask = 1;
        if (record.sourceIsBitmapObject && record.module && record.module->fromPiPL &&
            (record.filterCase == 4 || record.filterCase == 5)) {
            // The layer count is copied before the mask is added as an extra plane. An RGB image
            // in case 4 ends with 3 output layer planes, 1 transparency mask and 4 planes in
            // total.
            f.outLayerPlanes = f.planes;
            f.outTransparencyMask = 1;
            f.planes = Low16(f.planes + 1);
        } else {
            // Here the mask is offered as input only: the output is plain planes and the total
            // stays as it was.
            f.outNonLayerPlanes = f.planes;
        }
    } else {
        f.inNonLayerPlanes = f.outNonLayerPlanes = f.planes;
    }
    f.autoMask = writesOutside ? 0 : (record.softMaskImage ? 1 : 0);
    f.imageMode = type.imageMode;
    host.SetImageMode(type.imageMode);
    f.imageHRes = ResolutionToFixed(record.hResolution);
    f.imageVRes = ResolutionToFixed(record.vResolution);
    f.floatCoord = {Low16(h - 1 - record.firstRect.top), Low16(record.firstRect.left)};
    f.wholeSize = {Low16(record.height), Low16(record.width)};

    RIPRect maskBox;
    if (record.softMaskImage) {
        maskBox = RIPGetSoftMaskBBox(record.softMaskImage);
        // A soft mask that is 255 throughout its box has no effect on the result, so the plug-in
        // is not told of a mask. The scan stops at the first row with another value, and an empty
        // box counts as opaque.
        bool opaque = true;
        if (!maskBox.IsEmpty()) {
            const int columns = maskBox.x1 - maskBox.x0 + 1;
            std::unique_ptr<uint8_t[]> row(new (std::nothrow) uint8_t[size_t(columns) + 1000]);
            if (!row || QvoUtils::FailurePoint("FilterRun::MaskRow")) {
                host.SetLastError(kPluginErrorNoMemory);
                return false;
            }
            for (int y = maskBox.y0; y <= maskBox.y1 && opaque; ++y) {
                const uint8_t* samples = RIPGetSampleRow(record.softMaskImage, y);
                if (!samples) {
                    host.SetLastError(kPluginErrorNoMemory);
                    return false;
                }
                std::memcpy(row.get(), samples + maskBox.x0, size_t(columns));
                opaque = std::all_of(row.get(), row.get() + columns, [](uint8_t v) { return v == 255; });
            }
        }
        if (!opaque || writesOutside) f.haveMask = 1;
    }
    f.filterCase = Low16(record.filterCase);

    // Cases 6 and 7 work on the second rectangle, unless the filter writes outside the selection.
    const bool second = (record.filterCase == 6 || record.filterCase == 7) && !writesOutside;
    const RasterRect& chosen = second ? record.secondRect : record.firstRect;
    VRect filterRect{h - 1 - chosen.top, chosen.left, h - chosen.bottom, chosen.right + 1};
    // Makes the rectangle relative to the upper-left corner of the first one. If that corner is at
    // column 20, row 10, a second rectangle of top 20, left 30, bottom 40, right 50 becomes 10,
    // 10, 30, 30. The first rectangle itself always starts at 0, 0.
    filterRect.left -= record.firstRect.left, filterRect.right -= record.firstRect.left;
    filterRect.top -= h - 1 - record.firstRect.top, filterRect.bottom -= h - 1 - record.firstRect.top;
    if (record.softMaskImage && !writesOutside && !maskBox.IsEmpty()) {
        const int mh = RIPGetHeight(record.softMaskImage);
        // A non-empty mask box replaces the rectangle, flipped with the mask's own height, not the
        // image's. At mask height 50, rows 10 to 29 from the bottom become top 20, bottom 40.
        filterRect = {mh - 1 - maskBox.y1, maskBox.x0, mh - maskBox.y0, maskBox.x1 + 1};
    }
    f.filterRect = {Low16(filterRect.top), Low16(filterRect.left), Low16(filterRect.bottom), Low16(filterRect.right)};

    f.absLayerPlanes = f.inLayerPlanes;
    f.absTransparencyMask = f.inTransparencyMask;
    f.absNonLayerPlanes = f.inNonLayerPlanes;
    PIBigDocumentData& big = record.bigDocumentData;
    big.PluginUsing32BitCoordinates = 1;
    big.imageSize32 = {record.height, record.width};
    big.filterRect32 = filterRect;
    big.outRect32 = ToVRect(f.outRect);
    big.maskRect32 = ToVRect(f.maskRect);
    big.floatCoord32 = {h - 1 - record.firstRect.top, record.firstRect.left};
    big.wholeSize32 = {record.height, record.width};
    // These pointers lead into the record itself, so it must stay at one address while the plug-in
    // can use the block.
    f.bigDocumentData = &big;
    f.documentInfo = &record.documentInfo;
    return ChannelPorts::SetupDocumentDescription(record);
}

bool SetupFilterColours(CDrawPluginHost& host, FilterInvocation& record) {
    FilterRecord& f = record.filterRecord;
    const long pages = sysconf(_SC_AVPHYS_PAGES), pageSize = sysconf(_SC_PAGESIZE);
    // A failed system query answers -1 and is reported as no space. Both factors are widened first
    // so that the product is formed in 64 bits.
    f.maxSpace = MaxSpaceFromAvailable(pages > 0 && pageSize > 0 ? uint64_t(pages) * uint64_t(pageSize) : 0);
    RGBColor colour;
    host.GetBackgroundColor(colour);
    // Multiplying by 257 spreads 8 bits over the full 16-bit range: 255 becomes 65535 and 128
    // becomes 32896.
    f.background = {uint16_t(colour.red * 257), uint16_t(colour.green * 257), uint16_t(colour.blue * 257)};
    PluginColorBytes(colour, f.imageMode, f.backColor);
    host.GetForegroundColor(colour);
    f.foreground = {uint16_t(colour.red * 257), uint16_t(colour.green * 257), uint16_t(colour.blue * 257)};
    PluginColorBytes(colour, f.imageMode, f.foreColor);
    f.supportsDummyChannels = 0;
    f.supportsAlternateLayouts = 1;
    f.samplingSupport = 1;
    f.supportsPadding = 1;
    f.hostSig = host.AcceptsPhotoshopHost() ? kPhotoshopHost : kOwnHostSignature;
    host.GetMonitor(f.monitor);
    host.SetMainWindowHandle(reinterpret_cast<uint64_t>(host.GetMainWindow()));
    f.platformData = host.GetMainWindowHandleField();
    return true;
}

bool RunFilter(CDrawPluginHost& host, FilterInvocation& record) {
    CFilterPlugin* module = record.module;
    if (!module || !module->Load()) {
        host.SetLastError(kPluginErrorLoadFailed);
        return false;
    }
    if (module->codeKind != kCodeKind64) return true;
    // Starts from the parameters of the last successful run, so the plug-in can offer them again.
    // This must come before the parameters call.
    if (module->savedParameters) record.filterRecord.parameters = module->savedParameters;
    int16_t result = record.CallPlugin(filterSelectorParameters);
    if (result == 0) result = record.CallPlugin(filterSelectorPrepare);
    if (result == 0) {
        // The plug-in keeps its parameters between runs.
        module->savedParameters = record.filterRecord.parameters;
        return true;
    }
    host.MapPluginResult(result);
    // A failed module is unloaded only if it is not persistent and has no info line. Parameters
    // saved by an earlier run are kept either way.
    if (!module->persistent && module->infoLine.empty()) module->Unload();
    // Cleared even when the module stays loaded, so the next run does not start from data of the
    // failed one.
    module->pluginData = 0;
    return false;
}

}  // namespace FilterRun
