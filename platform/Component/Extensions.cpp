/*
 * Matches unpacked packages to installers by MIME type and passes their configuration files to
 * resource handlers. Each registration is a shared pointer that the caller must keep; the manager
 * holds weak references and skips entries whose registration has gone. InstallPackage chooses the
 * installer, records the folder with the returned handle and then runs the handlers. The lists
 * have no lock, so callers on several threads must take turns.
 */
#include "Component/Extensions.h"

#include "Utilities/File.h"

namespace QvoComponent {

namespace {

// Turns plain callables into an installer. Each of them may be empty: Install then gives a null
// handle, Uninstall an empty result and Notify false.
class SimpleFileExtensionInstaller : public IExtensionInstaller {
public:
    SimpleFileExtensionInstaller(std::vector<QvoString> mimeTypes, std::function<InstallHandle(const QvoString&)> install,
                                 std::function<UnloadResult(const QvoString&, const InstallHandle&)> uninstall,
                                 std::function<bool(const InstallHandle&, const QvoString&)> notify)
        : m_mimeTypes(std::move(mimeTypes)),
          m_install(std::move(install)),
          m_uninstall(std::move(uninstall)),
          m_notify(std::move(notify)) {}
    const std::vector<QvoString>& GetMimeTypes() const override { return m_mimeTypes; }
    InstallHandle Install(const QvoString& folder) override { return m_install ? m_install(folder) : nullptr; }
    UnloadResult Uninstall(const QvoString& folder, const InstallHandle& handle) override {
        return m_uninstall ? m_uninstall(folder, handle) : UnloadResult();
    }
    bool Notify(const InstallHandle& handle, const QvoString& text) override {
        return m_notify ? m_notify(handle, text) : false;
    }

private:
    std::vector<QvoString> m_mimeTypes;
    std::function<InstallHandle(const QvoString&)> m_install;
    std::function<UnloadResult(const QvoString&, const InstallHandle&)> m_uninstall;
    std::function<bool(const InstallHandle&, const QvoString&)> m_notify;
};

}  // namespace

std::shared_ptr<IExtensionInstaller> MakeSimpleFileExtensionInstaller(
    std::vector<QvoString> mimeTypes, std::function<InstallHandle(const QvoString&)> install,
    std::function<UnloadResult(const QvoString&, const InstallHandle&)> uninstall,
    std::function<bool(const InstallHandle&, const QvoString&)> notify) {
    // RegisterInstaller refuses a null installer, so passing this result straight on gives a null
    // registration.
    if (mimeTypes.empty()) return nullptr;
    return std::make_shared<SimpleFileExtensionInstaller>(std::move(mimeTypes), std::move(install),
                                                          std::move(uninstall), std::move(notify));
}

// The manager keeps its installers and handlers only while their
// registrations live; the registration keeps the installer alive.
Registration CExtensionManager::RegisterInstaller(const std::vector<QvoString>& mimeTypes,
                                                  std::shared_ptr<IExtensionInstaller> installer) {
    if (!installer || mimeTypes.empty()) return nullptr;
    // The registration is a shared pointer that itself contains the installer's shared pointer,
    // while the entry refers to both weakly. Dropping the last copy expires the entry and gives up
    // this hold on the installer.
    auto registration = std::make_shared<std::shared_ptr<IExtensionInstaller>>(installer);
    m_installers.push_back({mimeTypes, installer, registration});
    return registration;
}

Registration CExtensionManager::RegisterResourceConfigHandler(
    std::function<bool(const std::vector<QvoString>&)> handler) {
    if (!handler) return nullptr;
    // The number is never read; it only gives the handle a lifetime that the entry can watch.
    auto registration = std::make_shared<int>(0);
    m_handlers.push_back({std::move(handler), registration});
    return registration;
}

void CExtensionManager::ListExtensions(std::vector<QvoString>& folders) {
    folders.clear();
    for (const auto& [folder, handle] : m_installed) folders.push_back(folder);
}

bool CExtensionManager::InstallPackage(const QvoString& mimeType, const QvoString& folder) {
    std::shared_ptr<IExtensionInstaller> installer;
    for (const Entry& entry : m_installers) {
        if (entry.alive.expired()) continue;
        // Case is ignored, so "Application/Zip" finds "application/zip". The search goes on after
        // a match, so a later live registration for the same type replaces an earlier one.
        for (const QvoString& type : entry.mimeTypes)
            if (type.EqualsNoCase(mimeType.view())) installer = entry.installer.lock();
    }
    if (!installer) return false;
    // The package is recorded even when the installer returns a null handle, and a folder
    // installed twice is listed twice. The local shared pointer keeps the installer alive during
    // the call, even if its registration is dropped meanwhile.
    m_installed.emplace_back(folder, installer->Install(folder));
    std::vector<QvoString> configurations;
    SystemIO::File::Find(folder, L"config.xml", configurations, true);
    // Handlers run in the order of registration and their results are ignored. A handler must not
    // register another one from inside this call, because growing the vector would invalidate the
    // loop.
    if (!configurations.empty())
        for (const Handler& handler : m_handlers)
            if (!handler.alive.expired()) handler.handler(configurations);
    return true;
}

size_t CExtensionManager::GetInstallerCount() const {
    size_t count = 0;
    // Expired entries remain in the vector, so its size would count too many.
    for (const Entry& entry : m_installers) count += entry.alive.expired() ? 0 : 1;
    return count;
}

}  // namespace QvoComponent
