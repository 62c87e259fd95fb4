/*
 * Reads two environment variables on each call; one that is set but empty does not count.
 */
#include "Utilities/Sandbox.h"

#include <cstdlib>

namespace QvoUtils::AppUtils {

bool IsSandboxedApp() {
    const char* flatpak = std::getenv("FLATPAK_ID");
    const char* snap = std::getenv("SNAP_NAME");
    return (flatpak && *flatpak) || (snap && *snap);
}

}  // namespace QvoUtils::AppUtils
