// Running instances of the application, counted through lock files.
//
// Each registered instance holds an exclusive flock on its own file in the
// runtime folder ("instances/<name>.<pid>"); a file whose lock can be taken
// belongs to a process that ended and is removed when counting.
#pragma once

#include <memory>

#include "Strings/QvoString.h"

namespace QvoUtils {

class AppInstanceRegistration {
public:
    explicit AppInstanceRegistration(const QvoString& instanceName);
    ~AppInstanceRegistration();
    AppInstanceRegistration(const AppInstanceRegistration&) = delete;
    AppInstanceRegistration& operator=(const AppInstanceRegistration&) = delete;
    bool IsRegistered() const noexcept { return m_fd >= 0; }

private:
    int m_fd = -1;
    std::string m_path;
};

namespace AppUtils {
// Live instances registered under the name, this process's included.
int GetNumberOfInstancesOfThisApp(const QvoString& instanceName, const QvoString& appName);
// True when this process registered an instance of the name.
bool IsThisProcessRegistered(const QvoString& instanceName);
}  // namespace AppUtils

}  // namespace QvoUtils
