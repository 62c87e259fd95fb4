// The preference managers: each keeps the preference objects registered
// with it and the store it binds them to.
//
// CAppPrefManager holds the application preferences (written back when the
// last object of a key goes), CBoxPrefManager the remembered settings of
// dialog boxes (stored as soon as they change, never at release),
// CDocPrefManager the defaults of document preferences.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Preferences/GenericPrefs.h"

namespace QvoPref {
class IAppPrefObject;
}

class CPrefManager {
public:
    using ChangeListener = std::function<void(const QvoString& key)>;

    CPrefManager(const CPrefManager&) = delete;
    CPrefManager& operator=(const CPrefManager&) = delete;

    // Binds the object to the manager's store.
    void Register(QvoPref::IAppPrefObject* object);
    // Releases the object's entry and forgets the object.
    void Unregister(QvoPref::IAppPrefObject* object);
    // An object's value changed: listeners of its key are told.
    virtual void NotifyChanged(QvoPref::IAppPrefObject* object);
    int AddChangeListener(ChangeListener listener);
    void RemoveChangeListener(int id);

    QvoPref::GenericPrefs& GetStore() noexcept { return m_store; }
    const std::vector<QvoPref::IAppPrefObject*>& GetObjects() const noexcept { return m_objects; }
    QvoPref::IAppPrefObject* FindObject(const QvoString& key) const;
    // Whether the key belongs to a hidden setting.
    bool IsSecret(const QvoString& key) const;

    // The manager's own storage (none at load time: every object then holds
    // its default until the preferences are read).
    void SetStorage(std::unique_ptr<QvoPref::IoPolicy> storage) { m_store.SetIoPolicy(std::move(storage)); }
    QvoPref::IoPolicy* GetStorage() const noexcept { return m_store.GetIoPolicy(); }
    // Reads every preference from the own storage or from the given reader.
    bool LoadPreferences();
    void LoadPreferences(const QvoPref::Reader& reader);
    // Writes every preference to the own storage or through the given writer;
    // false when a write failed.
    bool SavePreferences();
    bool SavePreferences(QvoPref::Writer& writer);

    // Text access by key for consoles and scripts. Hidden preferences are
    // never shown: reading one answers false.
    bool GetValueText(const QvoString& key, QvoString& text) const;
    bool SetValueText(const QvoString& key, const QvoString& text, std::string* error = nullptr);

    bool WritesBackOnRelease() const noexcept { return m_writeBackOnRelease; }

protected:
    explicit CPrefManager(bool writeBackOnRelease);
    virtual ~CPrefManager();

private:
    void Notify(const QvoString& key);

    QvoPref::GenericPrefs m_store;
    std::vector<QvoPref::IAppPrefObject*> m_objects;
    std::map<int, ChangeListener> m_listeners;
    int m_nextListener = 1;
    bool m_writeBackOnRelease;
};

class CAppPrefManager final : public CPrefManager {
public:
    static CAppPrefManager& GetInstance();

private:
    CAppPrefManager() : CPrefManager(true) {}
    ~CAppPrefManager() override = default;
};

class CBoxPrefManager final : public CPrefManager {
public:
    static CBoxPrefManager& GetInstance();
    // Stores the changed setting at once through the own storage.
    void NotifyChanged(QvoPref::IAppPrefObject* object) override;

private:
    CBoxPrefManager() : CPrefManager(false) {}
    ~CBoxPrefManager() override = default;
};

class CDocPrefManager final : public CPrefManager {
public:
    static CDocPrefManager& GetInstance();

private:
    CDocPrefManager() : CPrefManager(false) {}
    ~CDocPrefManager() override = default;
};
