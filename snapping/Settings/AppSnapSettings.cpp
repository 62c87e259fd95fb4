// The application's own access to its snapping values, used while the
// application object exists and no other access is installed: the values
// are the application's preferences, the list is the snap kinds' entries.
#include "AppFrameWork/QZApp/WQZApp.h"
#include "DocEngine/WAppPrefs.h"
#include "snapping/Settings/SnapSettingsAccess.h"
#include "snapping/SnapConstants.h"
#include "snapping/SnappingManager.h"

namespace SnapSettings {

namespace {

// The application object must exist when this runs: it is dereferenced without a test. GetAccess
// hands out the class below only while Instance() is not null, so fetch the access for each use
// instead of keeping it.
WAppPrefs& Prefs() { return WQZApp::Instance()->GetAppPrefs(); }

class AppSnapSettings final : public IAccess {
public:
    int GetGravityRadius() override { return Prefs().GetGravityRadius(); }
    void SetGravityRadius(int pixels) override { Prefs().SetGravityRadius(pixels); }
    bool GetObjectSnapping() override { return Prefs().GetSnapToObjects(); }
    void SetObjectSnapping(bool on) override { Prefs().SetSnapToObjects(on); }
    bool GetGravitySnap() override { return Prefs().GetGravitySnap(); }
    void SetGravitySnap(bool on) override { Prefs().SetGravitySnap(on); }
    bool GetHighlightSnapNodes() override { return Prefs().GetHighlightSnapNodes(); }
    void SetHighlightSnapNodes(bool on) override { Prefs().SetHighlightSnapNodes(on); }
    bool GetShowSnapScreenTip() override { return Prefs().GetShowSnapScreenTip(); }
    void SetShowSnapScreenTip(bool on) override { Prefs().SetShowSnapScreenTip(on); }
    bool IsSnapToObjectsFeature() override { return SnapConstants::kSnapToObjectsFeature; }
    std::vector<CSnapPrefsInfo*> GetModeEntries() override {
        std::vector<CSnapPrefsInfo*> list;
        CSnappingManager::GetSnapPrefsInfos(list);
        return list;
    }
};

// The pointer is a local static, so it is ready on the first call even during static
// initialisation; the returned reference lets SetAccess assign through it.
IAccess*& Slot() {
    static IAccess* access = nullptr;
    return access;
}

}  // namespace

IAccess* GetAccess() {
    // An installed access wins whether or not the application object exists.
    if (Slot()) return Slot();
    static AppSnapSettings application;
    // The object holds no state, so one instance serves for good; only the application's existence
    // is tested anew on each call.
    return WQZApp::Instance() ? &application : nullptr;
}

// Only the pointer is stored and nothing is deleted, so the caller keeps the object alive while it
// is installed. Null brings back the application's own access.
IAccess* SetAccess(IAccess* access) {
    IAccess* previous = Slot();
    Slot() = access;
    return previous;
}

}  // namespace SnapSettings
