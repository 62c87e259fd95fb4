// The add-on plug-ins: "*.wyj" packages (shared libraries) that hand the
// application a plug-in object, attached at start, activated when the
// application starts working, deactivated before it closes and detached at
// exit; packages installed while it runs are attached at once.
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

#include "Component/Extensions.h"
#include "Strings/QvoString.h"
#include "Utilities/QvoLibrary.h"
#include "macros/IQZAppPlugin.h"

class IVBAPluginManager {
public:
    virtual ~IVBAPluginManager() = default;
    virtual bool ScanPlugins() = 0;
    virtual bool DetachAll() = 0;
    virtual uint32_t LoadPlugin(const QvoString& path) = 0;
    virtual bool UnloadPlugin(uint32_t identifier) = 0;
    virtual void ActivateAll() = 0;
    virtual void DeactivateAll() = 0;
};

class CVBAPluginManager : public IVBAPluginManager {
public:
    static constexpr const wchar_t* kPackageType = L"application/x-vnd.mavik.qtm.kvhaddon-wyj+zip";

    static CVBAPluginManager& GetInstance();
    CVBAPluginManager() = default;
    ~CVBAPluginManager() override;
    CVBAPluginManager(const CVBAPluginManager&) = delete;
    CVBAPluginManager& operator=(const CVBAPluginManager&) = delete;

    // Attaches the packages of "Plugins64" in the installation folder and of
    // the add-ons folder (with its subfolders), then registers the package
    // installer; true when one was attached.
    bool ScanPlugins() override;
    // Detaches everything; false only without an application.
    bool DetachAll() override;
    // The new plug-in's identifier, or 0 when it was refused.
    uint32_t LoadPlugin(const QvoString& path) override;
    bool UnloadPlugin(uint32_t identifier) override;
    void ActivateAll() override;
    void DeactivateAll() override;

    // The packages of a newly installed folder; a handle to the list of the
    // attached ones, empty when none attached.
    QvoComponent::InstallHandle InstallPluginPackage(const QvoString& folder);

    size_t AttachedCount() const noexcept { return m_plugins.size(); }
    bool IsActive(uint32_t identifier) const;
    size_t RegistrationCount() const noexcept { return m_registrations.size(); }

private:
    struct Record {
        uint32_t identifier;
        QZCore::IQZAppPlugin* plugin;
        std::shared_ptr<QvoUtils::QvoLibrary> library;
        bool active;
    };
    static bool Detach(Record& record);
    void RegisterInstaller();

    uint32_t m_lastIdentifier = 0;
    std::list<Record> m_plugins;
    std::vector<QvoComponent::Registration> m_registrations;
};
