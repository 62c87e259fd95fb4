// The property list a plug-in describes itself with ("PiPL"), and its keys.
#pragma once

#include <cstdint>

#include "FilterPluginApi/PluginTypes.h"

namespace FilterPluginApi {

// Plug-in kinds as written in the kind property.
inline constexpr OSType kImportKind = FourCC("8BAM");
inline constexpr OSType kExportKind = FourCC("8BEM");
inline constexpr OSType kFilterKind = FourCC("8BFM");
inline constexpr OSType kFormatKind = FourCC("8BIF");
inline constexpr OSType kPickerKind = FourCC("8BCM");
inline constexpr OSType kSelectionKind = FourCC("8BSM");
inline constexpr OSType kAutomationKind = FourCC("8LIZ");

// Property keys.
inline constexpr OSType PIKindProperty = FourCC("kind");
inline constexpr OSType PINameProperty = FourCC("name");
inline constexpr OSType PICategoryProperty = FourCC("catg");
inline constexpr OSType PIVersionProperty = FourCC("vers");
inline constexpr OSType PIRequiredHostProperty = FourCC("host");
inline constexpr OSType PIImageModesProperty = FourCC("mode");
inline constexpr OSType PIWin64X86CodeProperty = FourCC("8664");
inline constexpr OSType PIWin32X86CodeProperty = FourCC("wx86");
inline constexpr OSType PIFatX86CodeProperty = FourCC("fx86");
inline constexpr OSType PIPersistentProperty = FourCC("prst");
inline constexpr OSType PIFilterCaseInfoProperty = FourCC("fici");
inline constexpr OSType PIReadExtProperty = FourCC("RdEx");
inline constexpr OSType PIFilteredExtProperty = FourCC("fftE");
inline constexpr OSType PIWriteExtProperty = FourCC("WrEx");
inline constexpr OSType PIFmtFlagsProperty = FourCC("fmtf");

// Number of filter cases (flat, flat with selection, layer, ...).
inline constexpr int kFilterCaseCount = 7;

// One entry of the filter-case property.
struct FilterCaseInfo {
    uint8_t inputHandling = 0;
    uint8_t outputHandling = 0;
    uint8_t flags1 = 0;
    uint8_t flags2 = 0;
};
static_assert(sizeof(FilterCaseInfo) == 4);

// Fixed heads of the list and of one property as stored (little-endian).
inline constexpr uint32_t kPropertyListHeadSize = 8;   // version, count
inline constexpr uint32_t kPropertyHeadSize = 16;      // vendor, key, id, length
// The resource data holds two bytes before the list.
inline constexpr uint32_t kPropertyResourcePrefix = 2;

}  // namespace FilterPluginApi
