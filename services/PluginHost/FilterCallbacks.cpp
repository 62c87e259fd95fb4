#include "services/PluginHost/FilterCallbacks.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <thread>

#include "Raster/RIPDraw.h"
#include "Raster/RIPImageData.h"
#include "Utilities/CallJournal.h"
#include "services/PluginHost/CPluginHost.h"
#include "services/PluginHost/FilterInvocation.h"
#include "services/PluginHost/PluginColourModels.h"

using namespace FilterPluginApi;
namespace Models = PluginColourModels;

namespace FilterCallbacks {

namespace {

// The thread the library was loaded on: the user-interface thread.
const std::thread::id s_mainThread = std::this_thread::get_id();

ModalColourSelector& Selector() {
    static ModalColourSelector selector;
    return selector;
}

struct Colour {
    int space = -1;  // the space it was made in; -1: none
    Models::Components components{};
};

bool HasHue(int space) { return space == Models::HSB || space == Models::HSL; }

// A colour from the plug-in's components: the low byte of each, a whole
// 16-bit hue, and CMYK given as 255 − ink.
Colour MakeColour(int space, const int16_t c[4]) {
    Colour colour;
    if (!Models::IsValidSpace(space)) return colour;
    colour.space = space;
    for (int i = 0; i < 4; ++i) colour.components[size_t(i)] = c[i] & 0xFF;
    if (HasHue(space)) colour.components[0] = uint16_t(c[0]) % 360;
    if (space == Models::CMYK) {
        for (int i = 0; i < 4; ++i) colour.components[size_t(i)] = 255 - (c[i] & 0xFF);
    }
    return colour;
}

int ChosenSpace(int colourSpace) {
    switch (colourSpace) {
        case Models::CMYK:
        case Models::HSB:
        case Models::HSL:
        case Models::Gray:
        case Models::Lab:
        case Models::XYZ: return colourSpace;
        default: return Models::RGB;
    }
}

OSErr StoreColour(const Colour& colour, ColorServicesInfo& info) {
    if (colour.space < 0) return noErr;
    if (info.resultSpace == plugIncolorServicesChosenSpace) info.resultSpace = int16_t(ChosenSpace(colour.space));
    if (!Models::IsValidSpace(info.resultSpace)) return noErr;
    const Models::Components result = colour.space == info.resultSpace
                                          ? colour.components
                                          : Models::Convert(colour.space, info.resultSpace, colour.components);
    for (int i = 0; i < 4; ++i) {
        int value = result[size_t(i)];
        if (info.resultSpace == Models::CMYK) value = 255 - value;
        info.colorComponents[i] = int16_t(value);
    }
    if (info.resultSpace != Models::CMYK) info.colorComponents[3] = 0;
    return noErr;
}

Colour FromRgb(const RGBColor& rgb) { return {Models::RGB, {rgb.red, rgb.green, rgb.blue, 0}}; }

// The colour-library model of a colour space, and which of a colour's four
// bytes feed the model's channels (-1: the model has no order).
struct ColourInfo {
    int model;
    int channels;
    int order[4];
};

ColourInfo DescribeSpace(int space) {
    int model;
    switch (space) {
        case 1: model = 6; break;
        case 2: model = 1; break;
        case 3: model = 3; break;
        case 4: model = 2; break;
        case 5: model = 5; break;
        default: model = 0; break;
    }
    switch (model) {
        case 0: return {model, 3, {1, 2, 3, -1}};
        case 3: return {model, 3, {1, 2, 3, -1}};
        case 1: return {model, 4, {0, 1, 2, 3}};
        case 2: return {model, 1, {3, -1, -1, -1}};
        case 5:
        case 6: return {model, 3, {1, 3, 2, -1}};
        default: return {model, 0, {-1, -1, -1, -1}};
    }
}

// The model's channels as colour components of our models.
int ModelSpace(int model) {
    switch (model) {
        case 1: return Models::CMYK;
        case 2: return Models::Gray;
        case 3: return Models::Lab;
        case 5: return Models::HSL;
        case 6: return Models::HSB;
        default: return Models::RGB;
    }
}

Models::Components ChannelsToComponents(int model, const int channels[4]) {
    Models::Components c{channels[0], channels[1], channels[2], channels[3]};
    if (model == 5 || model == 6) c[0] = channels[0] * 360 / 256;  // an 8-bit hue
    return c;
}

void ComponentsToChannels(int model, const Models::Components& c, int channels[4]) {
    for (int i = 0; i < 4; ++i) channels[i] = c[size_t(i)];
    if (model == 5 || model == 6) channels[0] = c[0] * 256 / 360;
}

template <typename Sample, typename ToByte, typename FromByte>
int32_t Convert(int16_t fromSpace, int16_t toSpace, const Sample* source, Sample* destination, int32_t count,
                ToByte toByte, FromByte fromByte) {
    const ColourInfo from = DescribeSpace(fromSpace), to = DescribeSpace(toSpace);
    if (from.channels == 0 || to.channels == 0) return -1;
    for (int32_t i = 0; i < count; ++i) {
        int in[4] = {0, 0, 0, 0};
        for (int c = 0; c < from.channels; ++c) in[c] = toByte(source[4 * i + from.order[c]]);
        const Models::Components converted =
            Models::Convert(ModelSpace(from.model), ModelSpace(to.model), ChannelsToComponents(from.model, in));
        int out[4];
        ComponentsToChannels(to.model, converted, out);
        for (int c = 0; c < to.channels; ++c) destination[4 * i + to.order[c]] = fromByte(out[c]);
    }
    return 0;
}

// The screen colour of one pixel of a pixel map, from its plane values.
COLORREF ScreenColour(int imageMode, const uint8_t planes[4]) {
    Models::Components rgb;
    switch (imageMode) {
        case plugInModeRGBColor: rgb = {planes[0], planes[1], planes[2], 0}; break;
        case plugInModeCMYKColor:
            // The map holds 255 − ink.
            rgb = Models::ToRGB(Models::CMYK, {255 - planes[0], 255 - planes[1], 255 - planes[2], 255 - planes[3]});
            break;
        case plugInModeLabColor: rgb = Models::ToRGB(Models::Lab, {planes[0], planes[1], planes[2], 0}); break;
        default: rgb = {planes[0], planes[0], planes[0], 0}; break;
    }
    return RGB(BYTE(rgb[0]), BYTE(rgb[1]), BYTE(rgb[2]));
}

int PlaneCount(int imageMode) {
    switch (imageMode) {
        case plugInModeRGBColor:
        case plugInModeLabColor: return 3;
        case plugInModeCMYKColor: return 4;
        default: return 1;
    }
}

bool Drawable(int imageMode) {
    switch (imageMode) {
        case plugInModeBitmap:
        case plugInModeGrayScale:
        case plugInModeIndexedColor:
        case plugInModeRGBColor:
        case plugInModeCMYKColor:
        case plugInModeLabColor: return true;
        default: return false;
    }
}

}  // namespace

void SetModalColourSelector(ModalColourSelector selector) { Selector() = std::move(selector); }

uint8_t TestAbort() {
    CPluginHost* host = CPluginHost::GetHost();
    return host && host->IsAbortRequested() ? 1 : 0;
}

void ReportProgress(int32_t done, int32_t total) {
    if (std::this_thread::get_id() != s_mainThread) return;
    if (CPluginHost* host = CPluginHost::GetHost()) host->UpdateProgress(done, total);
}

void HostCall(int16_t selector, intptr_t data) {
    auto* record = reinterpret_cast<HostCallRecord*>(data);
    if (!record || record->signature != kOwnHostSignature) return;
    if (CPluginHost* host = CPluginHost::GetHost()) host->HandleHostCall(selector, record);
}

void ProcessEvent(void*) {}

OSErr ColorServices(ColorServicesInfo* info) {
    if (!info) return paramErr;
    CPluginHost* host = CPluginHost::GetHost();
    OSErr result = noErr;
    switch (info->selector) {
        case plugIncolorServicesChooseColor: {
            if (host) host->GetActiveWindow();
            if (!host || host->IsPickerBusy()) {
                result = userCanceledErr;
                break;
            }
            const Colour start = MakeColour(info->sourceSpace, info->colorComponents);
            host->SetPickerBusy(true);
            PickedColour picked;
            picked.space = start.space < 0 ? 0 : start.space;
            for (int i = 0; i < 4; ++i) picked.components[i] = start.components[size_t(i)];
            bool chosen = false;
            // The selector is outside code: whatever it throws ends the choice.
            try {
                chosen = Selector() && Selector()(picked);
            } catch (...) {
                chosen = false;
            }
            host->SetPickerBusy(false);
            if (!chosen || !Models::IsValidSpace(picked.space)) {
                result = userCanceledErr;
                break;
            }
            Colour colour{picked.space, {picked.components[0], picked.components[1], picked.components[2], picked.components[3]}};
            result = StoreColour(colour, *info);
            break;
        }
        case plugIncolorServicesConvertColor: {
            const Colour colour = MakeColour(info->sourceSpace, info->colorComponents);
            if (colour.space >= 0) result = StoreColour(colour, *info);
            break;
        }
        case plugIncolorServicesSamplePoint: result = errPlugInHostInsufficient; break;
        case plugIncolorServicesGetSpecialColor: {
            RGBColor rgb;
            if (!host) {
                result = errPlugInHostInsufficient;
            } else if (info->selectorParameter.specialColorID == plugIncolorServicesForegroundColor) {
                host->GetForegroundColor(rgb);
                result = StoreColour(FromRgb(rgb), *info);
            } else if (info->selectorParameter.specialColorID == plugIncolorServicesBackgroundColor) {
                host->GetBackgroundColor(rgb);
                result = StoreColour(FromRgb(rgb), *info);
            } else {
                result = errPlugInHostInsufficient;
            }
            break;
        }
        default: break;
    }
    info->resultGamutInfoValid = 0;
    return result;
}

OSErr DisplayPixels(const PSPixelMap* source, const VRect* rect, int32_t dstRow, int32_t dstCol, void* platformContext) {
    CPluginHost* host = CPluginHost::GetHost();
    auto cannotDraw = [&] {
        if (host) host->SetLastError(kPluginErrorCannotDisplay);
        return OSErr(-30100);
    };
    if (!source || !rect || !platformContext || !Drawable(source->imageMode) || !source->baseAddr) return cannotDraw();
    const VRect& b = source->bounds;
    if (rect->left < b.left || rect->top < b.top || rect->right > b.right || rect->bottom > b.bottom) return cannotDraw();
    const int width = rect->right - rect->left, height = rect->bottom - rect->top;
    if (width <= 0 || height <= 0) return noErr;

    RIPImage* image = QvoUtils::FailurePoint("FilterCallbacks::DisplayBuffer")
                          ? nullptr
                          : RIPCreateImageEx(1, width, height, 0, 0, 1, RGB(255, 255, 255));
    if (!image) {
        if (host) host->SetLastError(kPluginErrorNoMemory);
        return memFullErr;
    }
    const int planes = PlaneCount(source->imageMode);
    const bool planar = source->planeBytes >= 2 && planes > 1;
    const PSPixelMask* mask = source->version >= 1 ? source->masks : nullptr;
    RGBColor first, second;
    if (host) host->GetCheckerboardColors(first, second);
    auto* base = static_cast<const uint8_t*>(source->baseAddr);
    SkBitmap& pixels = RIPGetBitmap(image);
    for (int y = 0; y < height; ++y) {
        const uint8_t* row = base + int64_t(rect->top - b.top + y) * source->rowBytes;
        for (int x = 0; x < width; ++x) {
            const int column = rect->left - b.left + x;
            uint8_t values[4] = {0, 0, 0, 0};
            if (source->imageMode == plugInModeBitmap) {
                // One bit a pixel, the first pixel in the high bit; set bits are black.
                const bool set = (row[column / 8] >> (7 - column % 8)) & 1;
                values[0] = set ? 0 : 255;
            } else {
                // Each pixel is colBytes after the previous one, whatever the plane count.
                const uint8_t* pixel = row + int64_t(column) * source->colBytes;
                for (int p = 0; p < planes; ++p) values[p] = planar ? pixel[int64_t(p) * source->planeBytes] : pixel[p];
            }
            COLORREF colour = ScreenColour(source->imageMode, values);
            if (mask && mask->maskData) {
                const auto* maskRow = static_cast<const uint8_t*>(mask->maskData) + int64_t(rect->top - b.top + y) * mask->rowBytes;
                const int alpha = maskRow[int64_t(column) * mask->colBytes];
                const bool light = (((x + source->maskPhaseCol) / 8 + (y + source->maskPhaseRow) / 8) % 2) == 0;
                const RGBColor& check = light ? first : second;
                auto mix = [&](int value, int behind) { return BYTE((value * alpha + behind * (255 - alpha) + 127) / 255); };
                colour = RGB(mix(GetRValue(colour), check.red), mix(GetGValue(colour), check.green),
                             mix(GetBValue(colour), check.blue));
            }
            *pixels.getAddr32(x, y) = SkPremultiplyColor(RIPDetail::ToSkColor(colour));
        }
    }
    const RECT target{dstCol, dstRow, dstCol + width, dstRow + height};
    RIPDisplayImageRect(image, static_cast<HDC>(platformContext), target);
    RIPDestroyImage(image);
    return noErr;
}

OSErr GetPropertyCallback(uint32_t signature, uint32_t key, int32_t index, intptr_t* simple, Handle* complex) {
    if (simple) *simple = 0;
    if (complex) *complex = nullptr;
    CPluginHost* host = CPluginHost::GetHost();
    return host ? host->GetProperty(signature, key, index, simple, complex) : errPlugInHostInsufficient;
}

OSErr SetPropertyCallback(uint32_t signature, uint32_t key, int32_t index, intptr_t simple, Handle complex) {
    CPluginHost* host = CPluginHost::GetHost();
    return host ? host->SetProperty(signature, key, index, simple, complex) : errPlugInHostInsufficient;
}

int32_t ConvertColors8(int16_t fromSpace, int16_t toSpace, const uint8_t* source, uint8_t* destination, int32_t count) {
    if (!source || !destination || count < 1) return -1715;
    return Convert(fromSpace, toSpace, source, destination, count, [](uint8_t v) { return int(v); },
                   [](int v) { return uint8_t(std::clamp(v, 0, 255)); });
}

int32_t ConvertColors16(int16_t fromSpace, int16_t toSpace, const uint16_t* source, uint16_t* destination,
                        int32_t count) {
    if (!source || !destination || count < 1) return -1715;
    return Convert(fromSpace, toSpace, source, destination, count, [](uint16_t v) { return int(v >> 8); },
                   [](int v) { return uint16_t(std::clamp(v, 0, 255) * 256); });
}

}  // namespace FilterCallbacks
