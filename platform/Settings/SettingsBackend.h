// How a back end serves keyed settings to the settings component: it adds
// its keys, each with a property factory, to the component's registrar,
// then answers and takes the keys' values. The component reaches a back end
// through its data source's "SettingsInterface" property.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Binding/DataSourceImpl.h"
#include "Binding/PropertyDelegates.h"
#include "Preferences/Conversion.h"
#include "Styles/Style.h"
#include "Utilities/Any.h"

namespace Settings {

using SettingKey = QvoString;

// What the component keeps of one key: the value it answers while nothing
// else is known, the text form of its values and the test of their type.
struct StyleProperty {
    QvoUtils::Any defaultValue;
    std::shared_ptr<const QvoPref::Detail::IConversionPolicy> policy;
    std::function<bool(const QvoUtils::Any&)> holdsType;
};
using PropertyFactory = std::function<StyleProperty()>;

// A StyleProperty for values of type T kept with the given policy.
template <typename T>
StyleProperty MakeStyleProperty(T defaultValue, std::shared_ptr<const QvoPref::Detail::IConversionPolicy> policy) {
    return StyleProperty{QvoUtils::Any(std::move(defaultValue)), std::move(policy),
                         [](const QvoUtils::Any& value) { return QvoUtils::any_cast<T>(&value) != nullptr; }};
}

class ISettingsBackendDataSource;

class ISettingsRegistrar {
public:
    virtual ~ISettingsRegistrar() = default;
    // A key added again keeps its first factory.
    virtual void AddKey(const SettingKey& key, const PropertyFactory& factory) = 0;
    // Routes the keys to the back end registered under that name; false
    // when a key was not added.
    virtual bool RegisterBackend(const QvoString& name, const std::vector<SettingKey>& keys,
                                 ISettingsBackendDataSource* backend) = 0;
};

class ISettingsBackendDataSource {
public:
    virtual ~ISettingsBackendDataSource() = default;
    virtual bool RegisterKeys(ISettingsRegistrar& registrar) = 0;
    // Empty when the back end has no value for the key.
    virtual QvoUtils::Any GetValue(const SettingKey& key) = 0;
    // False when the key is not the back end's to write.
    virtual bool SetValue(const SettingKey& key, const QvoUtils::Any& value) = 0;
    // Writes each setting the style gives a value for; true when one was taken.
    virtual bool ApplyStyle(const Styles::Style& style) = 0;
};

// Reads a style's text for a key with the key's registered policy; empty
// when the key is unknown or the text does not convert.
QvoUtils::Any SettingValueFromText(const SettingKey& key, const QvoString& text);

// The data-source side every back end shares: the "SettingsInterface"
// property and the style application.
template <typename T>
class SettingsBackendDataSource : public DataSource<T>, public ISettingsBackendDataSource {
public:
    bool ApplyStyle(const Styles::Style& style) override {
        bool applied = false;
        for (const auto& [key, text] : style.GetProperties()) {
            QvoUtils::Any value = SettingValueFromText(key, text);
            if (value.has_value() && SetValue(key, value)) applied = true;
        }
        return applied;
    }

protected:
    SettingsBackendDataSource() = default;
    void PostConstruct() override {
        Binding::AddProperty<ISettingsBackendDataSource*>(
            this->Table(), L"SettingsInterface",
            Binding::Getter<ISettingsBackendDataSource*>::FromMember(this, &SettingsBackendDataSource::GetInterface),
            {});
    }

private:
    ISettingsBackendDataSource* GetInterface() { return this; }
};

}  // namespace Settings
