#include "DocEngine/WAppPrefs.h"

namespace AppPrefs {
namespace {
constexpr const wchar_t* kSection = L"Snapping";
}  // namespace

CAppPrefObject<int> PrefSnapOff(kSection, L"SnapOff", 0);
CAppPrefObject<int> PrefGravityRadius(kSection, L"GravityRadius", 10);
CAppPrefObject<bool> PrefGravitySnap(kSection, L"GravitySnap", true);
CAppPrefObject<bool> PrefSnapToObjects(kSection, L"SnapToObjects", true);
CAppPrefObject<bool> PrefDynamicGuides(kSection, L"DynamicGuides", false);
CAppPrefObject<bool> PrefSnapToGrid(kSection, L"SnapToGrid", false);
CAppPrefObject<bool> PrefHighlightSnapNodes(kSection, L"HighlightSnapNodes", true);
CAppPrefObject<bool> PrefShowSnapScreenTip(kSection, L"ShowSnapScreenTip", true);
}  // namespace AppPrefs

int WAppPrefs::GetGravityRadius() const {
    const int pixels = AppPrefs::PrefGravityRadius.GetValue();
    return pixels < 0 ? 0 : pixels;
}
