/*
 * Defines the setting keys shared by the settings page and its back end, and builds the default
 * snapping flags once during static initialisation.
 */
#include "snapping/SnapConstants.h"

#include "ToolBase/SnapFlags.h"

namespace SnapConstants {

const QvoString GravityOn(L"QZCoreSettings_GravityOn");
const QvoString HighlightSnapNodes(L"QZCoreSettings_HighlightSnapNodes");
const QvoString ShowSnapScreenTip(L"QZCoreSettings_ShowSnapScreenTip");
const QvoString SnapToPage(L"QZCoreSettings_SnapToPage");
const QvoString GravityRadius(L"QZCoreSettings_GravityRadius");
const QvoString SnapPrefsInfoList(L"QZCoreSettings_SnapPrefsInfoList");
const QvoString SnapToObjectSnappingFeature(L"QZCoreSettings_SnapToObjectSnappingFeature");

DefaultSnapFlags ApplyDefaultSnapFlags(DefaultSnapFlags flags) {
    constexpr uint32_t kSet = SNAPFLAG::kDefaultFirst;
    constexpr uint32_t kTouched = (1u << 17) - 1;  // bits 0 to 16
    // The touched bits are cleared before the defaults go in, so nothing of their old state
    // survives; bits 17 to 31 pass through.
    flags.first = (flags.first & ~kTouched) | kSet;
    // For example, 0xFFFFFFFF becomes 0xFFF00000.
    flags.second &= ~((1u << 20) - 1);
    return flags;
}

namespace {
// Static initialisers in other files must not count on this being filled yet.
const DefaultSnapFlags s_defaultFlags = ApplyDefaultSnapFlags(DefaultSnapFlags{});
}

const DefaultSnapFlags& DefaultFlags() { return s_defaultFlags; }

}  // namespace SnapConstants
