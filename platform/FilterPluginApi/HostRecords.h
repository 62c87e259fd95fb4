// Records the host fills for plug-ins: colours and the monitor description.
#pragma once

#include <cstdint>

namespace FilterPluginApi {

using Fixed = int32_t;  // 16.16 fixed point

struct RGBColor {
    uint16_t red = 0;
    uint16_t green = 0;
    uint16_t blue = 0;
};
static_assert(sizeof(RGBColor) == 6);

struct PlugInMonitor {
    Fixed gamma = 0;
    Fixed redX = 0;
    Fixed redY = 0;
    Fixed greenX = 0;
    Fixed greenY = 0;
    Fixed blueX = 0;
    Fixed blueY = 0;
    Fixed whiteX = 0;
    Fixed whiteY = 0;
    Fixed ambient = 0;
};
static_assert(sizeof(PlugInMonitor) == 40);

// A movable memory block handed to plug-ins; the handle callbacks make and free it.
struct HandleRecord;
using Handle = HandleRecord*;

// Property keys the host answers.
inline constexpr uint32_t propNumberOfChannels = 0x44676D63;
inline constexpr uint32_t propHostSignature = 0x686F7374;  // "host"
inline constexpr uint32_t propImageMode = 0x6D6F6465;      // "mode"
inline constexpr uint32_t propChannelName = 0x6E6D6368;    // "nmch"
inline constexpr uint32_t propURL = 0x7755524C;            // "wURL"
inline constexpr uint32_t propWatermark = 0x776D726B;      // "wmrk"

}  // namespace FilterPluginApi
