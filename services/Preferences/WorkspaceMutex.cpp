#include "services/Preferences/WorkspaceMutex.h"

#include <memory>

#include "Utilities/Path.h"
#include "Utilities/UserFolders.h"

QvoUtils::InterProcessMutex& WSManagerMutex() {
    static std::unique_ptr<QvoUtils::InterProcessMutex> mutex;
    // Made again when the user's folders moved (QZCORE_HOME changed) and the
    // old one is not held, so the lock always lives beside the files it guards.
    const QvoString expected = SystemIO::Path::Combine(SystemIO::UserFolders::Runtime(), L"WSManagerMutex.lock");
    if (!mutex || (!mutex->IsHeld() && !(mutex->GetLockFilePath() == expected)))
        mutex = std::make_unique<QvoUtils::InterProcessMutex>(L"WSManagerMutex");
    return *mutex;
}
