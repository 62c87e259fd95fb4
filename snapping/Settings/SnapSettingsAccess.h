// The application's snapping values as the snapping settings see them: the
// five snapping preferences of the application, whether the snap-to-objects
// arrangement is in use, and the entries of the snapping settings list (the
// snap kinds' own settings entries).
// While the application object exists its own access serves (another one
// may be installed over it); without either the settings answer nothing.
#pragma once

#include <vector>

class CSnapPrefsInfo;

namespace SnapSettings {

class IAccess {
public:
    virtual ~IAccess() = default;
    // Screen pixels.
    virtual int GetGravityRadius() = 0;
    virtual void SetGravityRadius(int pixels) = 0;
    // Snapping to objects, as the object snap reads it.
    virtual bool GetObjectSnapping() = 0;
    virtual void SetObjectSnapping(bool on) = 0;
    // The gate of the snapping manager while the snap-to-objects
    // arrangement is off.
    virtual bool GetGravitySnap() = 0;
    virtual void SetGravitySnap(bool on) = 0;
    virtual bool GetHighlightSnapNodes() = 0;
    virtual void SetHighlightSnapNodes(bool on) = 0;
    virtual bool GetShowSnapScreenTip() = 0;
    virtual void SetShowSnapScreenTip(bool on) = 0;
    // The fixed configuration value that selects the snap-to-objects arrangement.
    virtual bool IsSnapToObjectsFeature() = 0;
    // The list's entries in order (not owned).
    virtual std::vector<CSnapPrefsInfo*> GetModeEntries() = 0;
};

IAccess* GetAccess();
// Returns the previous access.
IAccess* SetAccess(IAccess* access);

}  // namespace SnapSettings
