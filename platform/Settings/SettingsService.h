// The settings component's service: the keyed values the settings pages
// show. A key that a back end registered is answered and written by that
// back end; any other key is kept here. Front-end data sources find the
// service through their data context.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Binding/IDataSource.h"
#include "Settings/SettingsBackend.h"

namespace Framework {
class DataContext;
}

namespace Settings {

class ISettingsDataSource;

class ISettingsService {
public:
    virtual ~ISettingsService() = default;
    // The value, else the key's default, else empty.
    virtual QvoUtils::Any Get(const SettingKey& key, IDataSource* requester) = 0;
    // False when the value was not taken (a back end refused it, or it is
    // not of the key's type).
    virtual bool Set(const SettingKey& key, const QvoUtils::Any& value, IDataContext* context) = 0;
    // Forgets a stored value (one of the wrong type): the key reads its default.
    virtual void Reset(const SettingKey& key) = 0;
    // A front end shows that property (the pages and their search list it).
    virtual void Announce(const QvoString& dataSourceName, const QvoString& propertyName) = 0;
};

class SettingsService final : public ISettingsService, public ISettingsRegistrar {
public:
    SettingsService();
    ~SettingsService() override;
    static SettingsService& Instance();

    QvoUtils::Any Get(const SettingKey& key, IDataSource* requester) override;
    bool Set(const SettingKey& key, const QvoUtils::Any& value, IDataContext* context) override;
    void Reset(const SettingKey& key) override;
    void Announce(const QvoString& dataSourceName, const QvoString& propertyName) override;

    void AddKey(const SettingKey& key, const PropertyFactory& factory) override;
    bool RegisterBackend(const QvoString& name, const std::vector<SettingKey>& keys,
                         ISettingsBackendDataSource* backend) override;

    // The key's value read from text with its policy; empty when unknown or
    // when the text does not convert.
    QvoUtils::Any ValueFromText(const SettingKey& key, const QvoString& text);
    // Front ends told of every change (OnSettingChanged).
    void AddFrontEnd(ISettingsDataSource* frontEnd);
    void RemoveFrontEnd(ISettingsDataSource* frontEnd);
    // Announced properties in order, as (data source, property).
    const std::vector<std::pair<QvoString, QvoString>>& GetAnnouncements() const noexcept { return m_announced; }

private:
    // Creates, once, every data source whose factory names the back-end
    // context and lets it register its keys.
    void AttachBackends();
    ISettingsBackendDataSource* BackendOf(const SettingKey& key);
    const StyleProperty* PropertyOf(const SettingKey& key);

    bool m_attached = false;
    std::unique_ptr<Framework::DataContext> m_backendContext;
    std::map<SettingKey, PropertyFactory> m_factories;
    std::map<SettingKey, StyleProperty> m_properties;  // made from the factories on first need
    std::map<SettingKey, ISettingsBackendDataSource*> m_routes;
    std::map<SettingKey, QvoUtils::Any> m_values;
    std::vector<ISettingsDataSource*> m_frontEnds;
    std::vector<std::pair<QvoString, QvoString>> m_announced;
};

// The name of the data context the back ends live in.
inline constexpr const wchar_t* kBackendContextName = L"SettingsBackEnd";

// The service a data context offers: the one provided for it or for a
// context around it, else the component's own; null without a context.
ISettingsService* FindSettingsService(IDataContext* context);
// Provides a service for a context and those inside it (null removes it).
void ProvideSettingsService(IDataContext* context, ISettingsService* service);

}  // namespace Settings
