#include "Settings/SettingsService.h"

#include <algorithm>

#include "Binding/DataSourceRegistrar.h"
#include "Framework/DataContext.h"
#include "Settings/SettingsDataSource.h"

namespace Settings {

SettingsService::SettingsService() = default;
SettingsService::~SettingsService() = default;

SettingsService& SettingsService::Instance() {
    // Never destroyed: front ends may still leave it during exit.
    static SettingsService* service = new SettingsService();
    return *service;
}

void SettingsService::AttachBackends() {
    if (m_attached) return;
    m_attached = true;
    m_backendContext = std::make_unique<Framework::DataContext>(kBackendContextName, L"", nullptr);
    for (IDataSourceFactory* factory : IDataSourceRegistrar::GetInstance().GetFactories()) {
        if (!m_backendContext->Accepts(factory->GetContextName())) continue;
        IDataSource* source = m_backendContext->CreateDataSource(factory->GetName());
        if (!source) continue;
        QvoUtils::Any getter;
        if (!source->GetReflectionTable()._GetDelegate(
                {Binding::GetterEntry(L"SettingsInterface"),
                 &runtime_type<Binding::Getter<ISettingsBackendDataSource*>>::Instance(), &getter}))
            continue;
        if (ISettingsBackendDataSource* backend = QvoUtils::any_cast<Binding::Getter<ISettingsBackendDataSource*>>(getter)())
            backend->RegisterKeys(*this);
    }
}

void SettingsService::AddKey(const SettingKey& key, const PropertyFactory& factory) {
    if (factory) m_factories.emplace(key, factory);
}

bool SettingsService::RegisterBackend(const QvoString&, const std::vector<SettingKey>& keys,
                                      ISettingsBackendDataSource* backend) {
    if (!backend) return false;
    bool allKnown = true;
    for (const SettingKey& key : keys) {
        if (!m_factories.count(key)) allKnown = false;
        m_routes[key] = backend;
    }
    return allKnown;
}

ISettingsBackendDataSource* SettingsService::BackendOf(const SettingKey& key) {
    AttachBackends();
    auto it = m_routes.find(key);
    return it == m_routes.end() ? nullptr : it->second;
}

const StyleProperty* SettingsService::PropertyOf(const SettingKey& key) {
    AttachBackends();
    auto made = m_properties.find(key);
    if (made != m_properties.end()) return &made->second;
    auto factory = m_factories.find(key);
    if (factory == m_factories.end()) return nullptr;
    return &m_properties.emplace(key, factory->second()).first->second;
}

QvoUtils::Any SettingsService::Get(const SettingKey& key, IDataSource*) {
    if (ISettingsBackendDataSource* backend = BackendOf(key)) {
        QvoUtils::Any value = backend->GetValue(key);
        if (value.has_value()) return value;
    }
    auto stored = m_values.find(key);
    if (stored != m_values.end()) return stored->second;
    const StyleProperty* property = PropertyOf(key);
    return property ? property->defaultValue : QvoUtils::Any();
}

bool SettingsService::Set(const SettingKey& key, const QvoUtils::Any& value, IDataContext*) {
    const StyleProperty* property = PropertyOf(key);
    if (property && property->holdsType && !property->holdsType(value)) return false;
    if (ISettingsBackendDataSource* backend = BackendOf(key)) {
        try {
            if (!backend->SetValue(key, value)) return false;
        } catch (const std::bad_any_cast&) {
            return false;
        }
    } else {
        m_values[key] = value;
    }
    const std::vector<ISettingsDataSource*> frontEnds = m_frontEnds;
    for (ISettingsDataSource* frontEnd : frontEnds) frontEnd->OnSettingChanged(key);
    return true;
}

void SettingsService::Reset(const SettingKey& key) { m_values.erase(key); }

void SettingsService::Announce(const QvoString& dataSourceName, const QvoString& propertyName) {
    const std::pair<QvoString, QvoString> entry(dataSourceName, propertyName);
    if (std::find(m_announced.begin(), m_announced.end(), entry) == m_announced.end()) m_announced.push_back(entry);
}

QvoUtils::Any SettingsService::ValueFromText(const SettingKey& key, const QvoString& text) {
    const StyleProperty* property = PropertyOf(key);
    if (!property || !property->policy) return {};
    try {
        return property->policy->FromText(text);
    } catch (const QvoPref::Detail::BadConversion&) {
        return {};
    }
}

void SettingsService::AddFrontEnd(ISettingsDataSource* frontEnd) { m_frontEnds.push_back(frontEnd); }

void SettingsService::RemoveFrontEnd(ISettingsDataSource* frontEnd) {
    m_frontEnds.erase(std::remove(m_frontEnds.begin(), m_frontEnds.end(), frontEnd), m_frontEnds.end());
}

QvoUtils::Any SettingValueFromText(const SettingKey& key, const QvoString& text) {
    return SettingsService::Instance().ValueFromText(key, text);
}

namespace {
std::map<IDataContext*, ISettingsService*>& ProvidedServices() {
    static std::map<IDataContext*, ISettingsService*> services;
    return services;
}
}  // namespace

void ProvideSettingsService(IDataContext* context, ISettingsService* service) {
    if (!context) return;
    if (service)
        ProvidedServices()[context] = service;
    else
        ProvidedServices().erase(context);
}

ISettingsService* FindSettingsService(IDataContext* context) {
    if (!context) return nullptr;
    const auto& provided = ProvidedServices();
    for (IDataContext* at = context; at;) {
        auto it = provided.find(at);
        if (it != provided.end()) return it->second;
        auto* framework = dynamic_cast<Framework::DataContext*>(at);
        at = framework ? framework->GetParent() : nullptr;
    }
    return &SettingsService::Instance();
}

}  // namespace Settings
