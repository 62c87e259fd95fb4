// The manager of add-on plug-ins ("*.wyj" packages). Scanning, attaching and
// activating add-ons come with the plug-in manager itself; until then the
// manager holds no add-on and every operation succeeds on the empty list.
#pragma once

#include <cstddef>

class CVBAPluginManager {
public:
    static CVBAPluginManager& GetInstance();

    // Looks for add-on packages; answers how many were attached.
    size_t ScanPlugins();
    // Activates every attached add-on that is not active.
    void ActivateAll();
    // Deactivates every active add-on (the close query).
    void DeactivateAll();
    // Detaches every add-on (at shutdown).
    void DetachAll();
    size_t AttachedCount() const noexcept { return m_attached; }

private:
    size_t m_attached = 0;
};
