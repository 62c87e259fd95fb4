/*
 * Defines the snapping preferences as global objects of one store section, with the accessors that
 * need more than a plain read or write. The switches of the object snap modes sit in an array
 * indexed by the mode's number, so the accessors check the range before they reach an entry.
 */
#include "DocEngine/WAppPrefs.h"

#include <iterator>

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

namespace {
// In the order of ObjectSnapMode; registered at load time like the others, so
// the preference file carries them.
CAppPrefObject<bool> g_objectSnapModes[] = {
    {L"Snapping", L"SnapToNodes", true},          {L"Snapping", L"SnapToIntersections", true},
    {L"Snapping", L"SnapToMidpoints", true},      {L"Snapping", L"SnapToEdges", true},
    {L"Snapping", L"SnapToCenters", true},        {L"Snapping", L"SnapToTangents", true},
    {L"Snapping", L"SnapToPerpendiculars", true}, {L"Snapping", L"SnapToQuadrants", true},
    {L"Snapping", L"SnapToTextBaselines", true}};
// Catches a mode added without an entry, but not a wrong order: Edges is 3 and must find
// SnapToEdges in fourth place.
static_assert(std::size(g_objectSnapModes) == size_t(ObjectSnapMode::Count));
// Does no range check; the caller must have ruled out Count and anything beyond the enum.
CAppPrefObject<bool>& ModePref(ObjectSnapMode mode) { return g_objectSnapModes[int(mode)]; }
}  // namespace

bool WAppPrefs::GetObjectSnapMode(ObjectSnapMode mode) const {
    return mode >= ObjectSnapMode::Nodes && mode < ObjectSnapMode::Count && ModePref(mode).GetValue();
}

void WAppPrefs::SetObjectSnapMode(ObjectSnapMode mode, bool on) {
    if (mode >= ObjectSnapMode::Nodes && mode < ObjectSnapMode::Count) ModePref(mode).SetValue(on);
}

int WAppPrefs::GetGravityRadius() const {
    // PrefGravityRadius can also be set directly, past the clamp in SetGravityRadius, so a stored
    // -5 is read as 0 here.
    const int pixels = AppPrefs::PrefGravityRadius.GetValue();
    return pixels < 0 ? 0 : pixels;
}
