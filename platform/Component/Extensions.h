// Extensions: packages of a MIME type that the extension manager unpacks
// into folders and hands to the installer registered for their type, and
// the resource configuration files they carry.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Strings/QvoString.h"

namespace QvoComponent {

using InstallHandle = std::shared_ptr<void>;
using UnloadResult = std::optional<bool>;

class IExtensionInstaller {
public:
    virtual ~IExtensionInstaller() = default;
    virtual const std::vector<QvoString>& GetMimeTypes() const = 0;
    // A package of one of the types was unpacked into the folder.
    virtual InstallHandle Install(const QvoString& folder) = 0;
    virtual UnloadResult Uninstall(const QvoString& folder, const InstallHandle& handle) = 0;
    virtual bool Notify(const InstallHandle& handle, const QvoString& text) = 0;
};

std::shared_ptr<IExtensionInstaller> MakeSimpleFileExtensionInstaller(
    std::vector<QvoString> mimeTypes, std::function<InstallHandle(const QvoString&)> install,
    std::function<UnloadResult(const QvoString&, const InstallHandle&)> uninstall,
    std::function<bool(const InstallHandle&, const QvoString&)> notify);

// A registration lasts as long as its handle.
using Registration = std::shared_ptr<void>;

class IExtensionManager {
public:
    virtual ~IExtensionManager() = default;
    virtual Registration RegisterInstaller(const std::vector<QvoString>& mimeTypes,
                                           std::shared_ptr<IExtensionInstaller> installer) = 0;
    // Called with the resource configuration files of installed packages.
    virtual Registration RegisterResourceConfigHandler(std::function<bool(const std::vector<QvoString>&)> handler) = 0;
    // The folders of the installed packages.
    virtual void ListExtensions(std::vector<QvoString>& folders) = 0;
};

// The process's extension manager: packages are installed by handing their
// unpacked folder to it.
class CExtensionManager : public IExtensionManager {
public:
    Registration RegisterInstaller(const std::vector<QvoString>& mimeTypes,
                                   std::shared_ptr<IExtensionInstaller> installer) override;
    Registration RegisterResourceConfigHandler(std::function<bool(const std::vector<QvoString>&)> handler) override;
    void ListExtensions(std::vector<QvoString>& folders) override;

    // Hands the unpacked folder to the installer of the type and its
    // "config.xml" files to the resource handlers; false when no installer
    // takes the type.
    bool InstallPackage(const QvoString& mimeType, const QvoString& folder);
    size_t GetInstallerCount() const;

private:
    struct Entry {
        std::vector<QvoString> mimeTypes;
        std::weak_ptr<IExtensionInstaller> installer;
        std::weak_ptr<void> alive;
    };
    struct Handler {
        std::function<bool(const std::vector<QvoString>&)> handler;
        std::weak_ptr<void> alive;
    };
    std::vector<Entry> m_installers;
    std::vector<Handler> m_handlers;
    std::vector<std::pair<QvoString, InstallHandle>> m_installed;
};

}  // namespace QvoComponent
