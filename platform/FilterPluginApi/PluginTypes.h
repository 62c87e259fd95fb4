// Basic types, four-character codes and result codes of the plug-in interface.
#pragma once

#include <cstdint>

namespace FilterPluginApi {

using OSErr = int16_t;
using OSType = uint32_t;

// A four-character code as a 32-bit value, the first character most significant.
constexpr OSType FourCC(const char (&text)[5]) noexcept {
    return (static_cast<OSType>(static_cast<uint8_t>(text[0])) << 24) |
           (static_cast<OSType>(static_cast<uint8_t>(text[1])) << 16) |
           (static_cast<OSType>(static_cast<uint8_t>(text[2])) << 8) | static_cast<OSType>(static_cast<uint8_t>(text[3]));
}

// Result codes.
inline constexpr OSErr noErr = 0;
inline constexpr OSErr paramErr = -50;
inline constexpr OSErr memFullErr = -108;
inline constexpr OSErr nilHandleErr = -109;
inline constexpr OSErr userCanceledErr = -128;
inline constexpr OSErr errPlugInHostInsufficient = -30900;
inline constexpr OSErr errPlugInPropertyUndefined = -30901;

// Host signatures a plug-in may require.
inline constexpr OSType kAnyHost = 0x20202020;           // four spaces
inline constexpr OSType kOwnHostSignature = 0x018E6FDB;  // this host
inline constexpr OSType kPhotoshopHost = FourCC("8BIM");

// Image modes; bit i of a mode mask stands for mode i.
enum ImageMode : int16_t {
    plugInModeBitmap = 0,
    plugInModeGrayScale = 1,
    plugInModeIndexedColor = 2,
    plugInModeRGBColor = 3,
    plugInModeCMYKColor = 4,
    plugInModeHSLColor = 5,
    plugInModeHSBColor = 6,
    plugInModeMultichannel = 7,
    plugInModeDuotone = 8,
    plugInModeLabColor = 9,
    plugInModeGray16 = 10,
    plugInModeRGB48 = 11,
};
// Bitmap, grayscale, indexed colour, RGB, CMYK and Lab: the modes this host can filter.
inline constexpr uint16_t kUsableModeMask = 0x021F;

}  // namespace FilterPluginApi
