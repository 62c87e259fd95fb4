/*
 * Defines the dynamic-guide preference objects, each with the key it is stored under and its
 * default; dynamic ticks alone start switched off, and the spacing defaults to a tenth of an inch.
 */
#include "snapping/DynamicGuides/DynamicGuidePrefs.h"

#include "Math/Units.h"

namespace AppPrefs {
namespace {
constexpr const wchar_t* kSection = L"Snapping";
}  // namespace

CAppPrefObject<bool> PrefDynamicGuideAngleTip(kSection, L"DynamicGuideAngleTip", true);
CAppPrefObject<bool> PrefDynamicGuideDistanceTip(kSection, L"DynamicGuideDistanceTip", true);
CAppPrefObject<bool> PrefExtendAlongSegment(kSection, L"ExtendAlongSegment", true);
CAppPrefObject<bool> PrefDynamicTicks(kSection, L"DynamicTicks", false);
CAppPrefObject<double> PrefTickSpacing(kSection, L"TickSpacing", kInternalUnitsPerInch / 10);
}  // namespace AppPrefs
