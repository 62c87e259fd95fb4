// Names and defaults shared by the snapping parts.
#pragma once

#include <cstdint>

#include "Strings/QvoString.h"

namespace SnapConstants {

// Fixed configuration values of the application, both off.
// On: the manager always asks every snap kind, snapping to the grid is a
// document preference, and the grid, absolute and pixel kinds list no
// settings entries.
inline constexpr bool kSnapToObjectsFeature = false;
// On: the grid snap never snaps the corners of the moved rectangle.
inline constexpr bool kCornerSnapFeature = false;

// Property names of the snapping settings in the style pool.
extern const QvoString GravityOn;                   // "QZCoreSettings_GravityOn"
extern const QvoString HighlightSnapNodes;          // "QZCoreSettings_HighlightSnapNodes"
extern const QvoString ShowSnapScreenTip;           // "QZCoreSettings_ShowSnapScreenTip"
extern const QvoString SnapToPage;                  // "QZCoreSettings_SnapToPage"
extern const QvoString GravityRadius;               // "QZCoreSettings_GravityRadius"
extern const QvoString SnapPrefsInfoList;           // "QZCoreSettings_SnapPrefsInfoList"
extern const QvoString SnapToObjectSnappingFeature;  // "QZCoreSettings_SnapToObjectSnappingFeature"

// The default snapping flags: two 32-bit words of bit fields.
struct DefaultSnapFlags {
    uint32_t first = 0;
    uint32_t second = 0;
};
// In the first word bits 0, 2 and 4 are set and bits 1, 3 and 5 to 16
// cleared; in the second the low 20 bits are cleared.
DefaultSnapFlags ApplyDefaultSnapFlags(DefaultSnapFlags flags);
const DefaultSnapFlags& DefaultFlags();

}  // namespace SnapConstants
