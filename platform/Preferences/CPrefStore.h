// Typed access to the entries of a store: one set of functions per value
// type (Add/Get/Set), with the named forms the application calls.
#pragma once

#include <functional>
#include <memory>

#include "Controls/WheelBehaviour.h"
#include "Preferences/GenericPrefs.h"

namespace QvoPref {

struct CPrefStore {
    // Registers the key with its default, flags and validator (one that
    // accepts everything when none is given), then fills it from a pending
    // text when one waits, else from the store's own storage.
    template <typename T>
    static void Add(GenericPrefs& store, const QvoString& key, const T& defaultValue, unsigned flags,
                    std::shared_ptr<Validator> validator) {
        store.RegisterPref<T>(key, defaultValue, flags, std::move(validator));
    }

    // The entry's value; while the entry is unset, the provider's result when
    // a provider is given, else `cached` (the object's own value).
    template <typename T>
    static T Get(const GenericPrefs& store, const QvoString& key, const std::function<T()>& provider, const T& cached) {
        const Entry* entry = store.FindEntry(key);
        if (!entry) throw PrefNotFound(key);
        if (entry->unset) return provider ? provider() : cached;
        const T* value = QvoUtils::any_cast<T>(&entry->current);
        return value ? *value : cached;
    }

    template <typename T>
    static void Set(GenericPrefs& store, const QvoString& key, const T& value) {
        Entry& entry = store.GetEntry(key);
        if (T* held = QvoUtils::any_cast<T>(&entry.current)) *held = value;
        else entry.current = value;
        const QvoUtils::Any stored = store.ReadStoredValue(key, entry);
        if (!entry.validator || entry.validator->Validate(entry.current, stored)) entry.unset = false;
    }

    static QvoUtils::Any ReadStoredValue(const GenericPrefs& store, const QvoString& key, const Entry& entry) {
        return store.ReadStoredValue(key, entry);
    }

    static void AddBool(GenericPrefs& store, const QvoString& key, bool value, unsigned flags, std::shared_ptr<Validator> v) {
        Add<bool>(store, key, value, flags, std::move(v));
    }
    static bool GetBool(const GenericPrefs& store, const QvoString& key, const std::function<bool()>& provider, bool cached) {
        return Get<bool>(store, key, provider, cached);
    }
    static void SetBool(GenericPrefs& store, const QvoString& key, bool value) { Set<bool>(store, key, value); }
    static int GetInt(const GenericPrefs& store, const QvoString& key, const std::function<int()>& provider, int cached) {
        return Get<int>(store, key, provider, cached);
    }
    static void SetInt(GenericPrefs& store, const QvoString& key, int value) { Set<int>(store, key, value); }
    static QvoCtl::EWheelBehaviour GetWheelBehaviour(const GenericPrefs& store, const QvoString& key,
                                                     const std::function<QvoCtl::EWheelBehaviour()>& provider,
                                                     QvoCtl::EWheelBehaviour cached) {
        return Get<QvoCtl::EWheelBehaviour>(store, key, provider, cached);
    }
};

}  // namespace QvoPref

using QvoPref::CPrefStore;
