// Typed preference objects: a key ("section/name"), the store the object is
// bound to (none while detached), a validator, an optional value provider
// and the value, which is the default until a store holds one of its own.
//
// Objects register with their manager when constructed, so a static object
// of namespace scope is a registration that lasts while the library is loaded.
#pragma once

#include <functional>
#include <memory>

#include "Strings/QvoString.h"
#include "Preferences/CPrefStore.h"
#include "Preferences/PrefManagers.h"
#include "Utilities/Any.h"
#include "Utilities/Delegate.h"
#include "Utilities/RuntimeType.h"

namespace QvoPref {

class IAppPrefObject {
public:
    virtual ~IAppPrefObject() = default;
    // Registers an entry for the key in the store (when not yet attached).
    virtual void Attach(GenericPrefs* store, unsigned flags) = 0;
    // Releases the entry (when attached); `save` writes it back at the last release.
    virtual void Detach(GenericPrefs* store, bool save) = 0;
    virtual QvoString GetKey() const = 0;
    virtual const runtime_type_base& GetValueType() const = 0;
    virtual const runtime_type_base& GetGetterType() const = 0;
    virtual const runtime_type_base& GetSetterType() const = 0;
    // QvoUtils::Delegate<T()>, <T(const T&)> and <void(const T&)> in an Any.
    virtual QvoUtils::Any GetGetter() = 0;
    virtual QvoUtils::Any GetDefaultedGetter() = 0;
    virtual QvoUtils::Any GetSetter() = 0;
    virtual GenericPrefs* GetStore() const = 0;
    virtual unsigned GetFlags() const = 0;
};

template <typename T, typename Manager>
class CPrefObject : public IAppPrefObject {
public:
    using value_type = T;

    CPrefObject(const QvoString& section, const QvoString& name, const T& defaultValue,
                std::shared_ptr<Validator> validator = {})
        : CPrefObject(section, name, defaultValue, std::move(validator), kEntryNone) {}

    ~CPrefObject() override { Manager::GetInstance().Unregister(this); }
    CPrefObject(const CPrefObject&) = delete;
    CPrefObject& operator=(const CPrefObject&) = delete;

    T GetValue() const {
        if (!m_store) return m_provider ? m_provider() : m_value;
        const std::function<T()> provider = m_provider;
        return CPrefStore::Get<T>(*m_store, m_key, provider, m_value);
    }
    T GetValueOr(const T& fallback) const {
        if (!m_store) return fallback;
        return CPrefStore::Get<T>(*m_store, m_key, m_provider, fallback);
    }
    void SetValue(const T& value) {
        if (!m_store || GetValue() == value) return;
        CPrefStore::Set<T>(*m_store, m_key, value);
        Manager::GetInstance().NotifyChanged(this);
    }
    CPrefObject& operator=(const T& value) {
        SetValue(value);
        return *this;
    }
    operator T() const { return GetValue(); }

    void SetProvider(std::function<T()> provider) { m_provider = std::move(provider); }
    bool IsAttached() const noexcept { return m_store != nullptr; }

    void Attach(GenericPrefs* store, unsigned flags) override {
        if (m_store || !store) return;
        CPrefStore::Add<T>(*store, m_key, m_value, flags, m_validator);
        m_store = store;
    }
    void Detach(GenericPrefs* store, bool save) override {
        if (!m_store || store != m_store) return;
        m_store->ReleaseEntry(m_key, save);
        m_store = nullptr;
    }
    QvoString GetKey() const override { return m_key; }
    const runtime_type_base& GetValueType() const override { return runtime_type<T>::Instance(); }
    const runtime_type_base& GetGetterType() const override { return runtime_type<std::function<T()>>::Instance(); }
    const runtime_type_base& GetSetterType() const override {
        return runtime_type<std::function<void(const T&)>>::Instance();
    }
    QvoUtils::Any GetGetter() override { return QvoUtils::Delegate<T()>::FromMember(this, &CPrefObject::GetValue); }
    QvoUtils::Any GetDefaultedGetter() override {
        return QvoUtils::Delegate<T(const T&)>::FromMember(this, &CPrefObject::GetValueOr);
    }
    QvoUtils::Any GetSetter() override {
        return QvoUtils::Delegate<void(const T&)>::FromMember(this, &CPrefObject::SetValue);
    }
    GenericPrefs* GetStore() const override { return m_store; }
    unsigned GetFlags() const override { return m_flags; }

protected:
    CPrefObject(const QvoString& section, const QvoString& name, const T& defaultValue,
                std::shared_ptr<Validator> validator, unsigned flags)
        : m_key(section + L"/" + name), m_validator(std::move(validator)), m_value(defaultValue), m_flags(flags) {
        Manager::GetInstance().Register(this);
    }

private:
    QvoString m_key;
    GenericPrefs* m_store = nullptr;
    std::shared_ptr<Validator> m_validator;
    std::function<T()> m_provider;
    T m_value;
    unsigned m_flags;
};

}  // namespace QvoPref

template <typename T>
class CAppPrefObject : public QvoPref::CPrefObject<T, CAppPrefManager> {
public:
    using Base = QvoPref::CPrefObject<T, CAppPrefManager>;
    using Base::Base;
    using Base::operator=;

protected:
    CAppPrefObject(const QvoString& section, const QvoString& name, const T& value,
                   std::shared_ptr<QvoPref::Validator> validator, unsigned flags)
        : Base(section, name, value, std::move(validator), flags) {}
};

// A hidden application setting: never shown or listed by the text access.
template <typename T>
class CSecretAppPrefObject : public CAppPrefObject<T> {
public:
    CSecretAppPrefObject(const QvoString& section, const QvoString& name, const T& value,
                         std::shared_ptr<QvoPref::Validator> validator = {})
        : CAppPrefObject<T>(section, name, value, std::move(validator), QvoPref::kEntrySecret) {}
    using CAppPrefObject<T>::operator=;
};

template <typename T>
class CBoxPrefObject : public QvoPref::CPrefObject<T, CBoxPrefManager> {
public:
    using Base = QvoPref::CPrefObject<T, CBoxPrefManager>;
    using Base::Base;
    using Base::operator=;
};

template <typename T>
class CDocPrefObject : public QvoPref::CPrefObject<T, CDocPrefManager> {
public:
    using Base = QvoPref::CPrefObject<T, CDocPrefManager>;
    using Base::Base;
    using Base::operator=;
};
