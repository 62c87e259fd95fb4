// The front-end side of settings pages: a data source that shows keyed
// settings and may bind keys to its properties, so a change of the key is
// announced under that property.
#pragma once

#include <map>

#include "Binding/DataSourceImpl.h"
#include "Binding/PropertyDelegates.h"
#include "Settings/SettingsService.h"

namespace Settings {

class ISettingsDataSource {
public:
    virtual ~ISettingsDataSource() = default;
    virtual std::map<SettingKey, QvoString> GetSettingBindings() const = 0;
    // Announces the bound property when the key is bound; else nothing.
    virtual void OnSettingChanged(const SettingKey& key) = 0;
};

template <typename T>
class SettingsDataSource : public DataSource<T>, public ISettingsDataSource {
public:
    ~SettingsDataSource() override { SettingsService::Instance().RemoveFrontEnd(this); }

    std::map<SettingKey, QvoString> GetSettingBindings() const override { return m_bindings; }
    void OnSettingChanged(const SettingKey& key) override {
        auto it = m_bindings.find(key);
        if (it != m_bindings.end()) this->NotifyPropertyChanged(it->second);
    }

protected:
    SettingsDataSource() { SettingsService::Instance().AddFrontEnd(this); }
    // After the class's own registrations (queued by its constructor).
    void PostConstruct() override {
        Binding::AddProperty<ISettingsDataSource*>(
            this->Table(), L"SettingsInterface",
            Binding::Getter<ISettingsDataSource*>::FromMember(this, &SettingsDataSource::GetInterface), {});
    }

    ISettingsService* GetSettingsService() const { return FindSettingsService(this->GetDataContext()); }
    // Tells the service that the property is shown, unless a binding stands for it.
    void AnnounceProperty(const QvoString& property) {
        for (const auto& [key, bound] : m_bindings)
            if (bound == property) return;
        if (ISettingsService* service = GetSettingsService()) service->Announce(this->GetDataSourceName(), property);
    }

    std::map<SettingKey, QvoString> m_bindings;

private:
    ISettingsDataSource* GetInterface() { return this; }
};

}  // namespace Settings
