// Whether this process runs inside an application sandbox (a Flatpak or
// Snap package), where loading outside code such as plug-ins is not offered.
#pragma once

namespace QvoUtils::AppUtils {

bool IsSandboxedApp();

}  // namespace QvoUtils::AppUtils
