// The application's own access to its snapping values, used while the
// application object exists and no other access is installed.
#include "AppFrameWork/QZApp/WQZApp.h"
#include "Preferences/PrefObject.h"
#include "snapping/Settings/SnapSettingsAccess.h"

namespace SnapSettings {

namespace {

constexpr const wchar_t* kSection = L"Snapping";
CAppPrefObject<int> s_gravityRadius(kSection, L"GravityRadius", 10);
CAppPrefObject<bool> s_objectSnapping(kSection, L"SnapToObjects", true);
CAppPrefObject<bool> s_gravitySnap(kSection, L"GravitySnap", true);
CAppPrefObject<bool> s_highlightSnapNodes(kSection, L"HighlightSnapNodes", true);
CAppPrefObject<bool> s_showSnapScreenTip(kSection, L"ShowSnapScreenTip", true);

class AppSnapSettings final : public IAccess {
public:
    int GetGravityRadius() override { return s_gravityRadius.GetValue(); }
    void SetGravityRadius(int pixels) override { s_gravityRadius.SetValue(pixels); }
    bool GetObjectSnapping() override { return s_objectSnapping.GetValue(); }
    void SetObjectSnapping(bool on) override { s_objectSnapping.SetValue(on); }
    bool GetGravitySnap() override { return s_gravitySnap.GetValue(); }
    void SetGravitySnap(bool on) override { s_gravitySnap.SetValue(on); }
    bool GetHighlightSnapNodes() override { return s_highlightSnapNodes.GetValue(); }
    void SetHighlightSnapNodes(bool on) override { s_highlightSnapNodes.SetValue(on); }
    bool GetShowSnapScreenTip() override { return s_showSnapScreenTip.GetValue(); }
    void SetShowSnapScreenTip(bool on) override { s_showSnapScreenTip.SetValue(on); }
    bool IsSnapToObjectsFeature() override { return false; }
    // No snap kind lists an entry yet.
    std::vector<IModeEntry*> GetModeEntries() override { return {}; }
};

IAccess*& Slot() {
    static IAccess* access = nullptr;
    return access;
}

}  // namespace

IAccess* GetAccess() {
    if (Slot()) return Slot();
    static AppSnapSettings application;
    return WQZApp::Instance() ? &application : nullptr;
}

IAccess* SetAccess(IAccess* access) {
    IAccess* previous = Slot();
    Slot() = access;
    return previous;
}

}  // namespace SnapSettings
