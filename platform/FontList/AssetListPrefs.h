// The asset list's preference group definitions: a named set of typed
// preference definitions, each with a default, from which the asset list
// makes its preference objects ("section/name" keys).
#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "Preferences/PrefObject.h"
#include "Strings/QvoString.h"
#include "Utilities/Json.h"

namespace AssetList {

class PrefGroupDefinition {
public:
    class IPrefDefinition {
    public:
        virtual ~IPrefDefinition() = default;
        // A preference object of the definition's type and default, keyed
        // "section/name" and registered with the application's manager.
        virtual std::unique_ptr<QvoPref::IAppPrefObject> CreatePrefObject(const QvoString& section,
                                                                          const QvoString& name) const = 0;
        // The default, of the definition's type.
        virtual QvoUtils::Any GetDefaultValue() const = 0;
        // Copies the default; false when it is of another type.
        template <typename T>
        bool GetDefault(T& value) const {
            const QvoUtils::Any held = GetDefaultValue();
            const T* typed = QvoUtils::any_cast<T>(&held);
            if (typed) value = *typed;
            return typed != nullptr;
        }
    };

    template <typename T>
    class PrefDefinition final : public IPrefDefinition {
    public:
        explicit PrefDefinition(T defaultValue) : m_default(std::move(defaultValue)) {}
        std::unique_ptr<QvoPref::IAppPrefObject> CreatePrefObject(const QvoString& section,
                                                                  const QvoString& name) const override {
            return std::make_unique<CAppPrefObject<T>>(section, name, m_default);
        }
        QvoUtils::Any GetDefaultValue() const override { return m_default; }

    private:
        T m_default;
    };

    using Definitions = std::map<QvoString, std::unique_ptr<IPrefDefinition>>;

    // The group with the definitions every asset list has.
    explicit PrefGroupDefinition(const QvoString& name);

    const QvoString& GetName() const { return m_name; }
    const Definitions& GetDefinitions() const { return m_definitions; }
    const IPrefDefinition* Find(const QvoString& name) const;
    // A definition under a name already there replaces it.
    template <typename T>
    void Add(const QvoString& name, T defaultValue) {
        m_definitions[name] = std::make_unique<PrefDefinition<T>>(std::move(defaultValue));
    }

private:
    QvoString m_name;
    Definitions m_definitions;
};

}  // namespace AssetList

// The font list's group: the common definitions, then its own four.
std::unique_ptr<AssetList::PrefGroupDefinition> DefineFontListBoolPrefs(const QvoString& name);
