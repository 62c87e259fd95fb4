/*
 * Binds preference objects to the store of their manager and tells listeners when a value changes.
 * Objects call Register from their constructor and Unregister from their destructor, and the
 * manager keeps bare pointers to them in between. Changes come in through an object's SetValue or
 * as text through SetValueText. When the key has an object, both end in the virtual NotifyChanged,
 * which lets the box manager write the setting to its storage before the listeners run.
 */
#include "Preferences/PrefManagers.h"

#include <algorithm>

#include "Preferences/PrefObject.h"
#include "Utilities/CallJournal.h"

CPrefManager::CPrefManager(bool writeBackOnRelease) : m_writeBackOnRelease(writeBackOnRelease) {
    // The journal's failure points are consulted by the writes objects make
    // from their exit-time destructors: made first, it is destroyed last.
    QvoUtils::CallJournal::Instance();
}

CPrefManager::~CPrefManager() {
    // Objects still registered at this point outlive the manager (only
    // possible for objects of other lifetimes): leave them detached.
    for (QvoPref::IAppPrefObject* object : m_objects) object->Detach(&m_store, false);
}

// Called from the CPrefObject constructor body, when key, default value, validator and flags are
// already set, as Attach needs them. Null and already registered objects are ignored.
void CPrefManager::Register(QvoPref::IAppPrefObject* object) {
    if (!object || std::find(m_objects.begin(), m_objects.end(), object) != m_objects.end()) return;
    m_objects.push_back(object);
    object->Attach(&m_store, object->GetFlags());
}

void CPrefManager::Unregister(QvoPref::IAppPrefObject* object) {
    auto it = std::find(m_objects.begin(), m_objects.end(), object);
    if (it == m_objects.end()) return;
    // Only the pointer is dropped here; the object belongs to its creator and is usually in the
    // middle of its own destructor.
    m_objects.erase(it);
    object->Detach(&m_store, m_writeBackOnRelease);
}

void CPrefManager::NotifyChanged(QvoPref::IAppPrefObject* object) {
    if (object) Notify(object->GetKey());
}

void CPrefManager::Notify(const QvoString& key) {
    // A copy: a listener may add or remove listeners.
    const auto listeners = m_listeners;
    // Listeners run in the order they were added. One removed during the round is still called in
    // it, and one added waits for the next change.
    for (const auto& [id, listener] : listeners) listener(key);
}

int CPrefManager::AddChangeListener(ChangeListener listener) {
    const int id = m_nextListener++;
    m_listeners.emplace(id, std::move(listener));
    return id;
}

void CPrefManager::RemoveChangeListener(int id) { m_listeners.erase(id); }

// When several objects share a key, the one registered first is found.
QvoPref::IAppPrefObject* CPrefManager::FindObject(const QvoString& key) const {
    for (QvoPref::IAppPrefObject* object : m_objects)
        if (object->GetKey() == key) return object;
    return nullptr;
}

bool CPrefManager::IsSecret(const QvoString& key) const {
    const QvoPref::Entry* entry = m_store.FindEntry(key);
    return entry && (entry->flags & QvoPref::kEntrySecret);
}

bool CPrefManager::LoadPreferences() { return m_store.LoadOwn(true); }

void CPrefManager::LoadPreferences(const QvoPref::Reader& reader) { m_store.LoadAll(reader, true); }

bool CPrefManager::SavePreferences() { return m_store.SaveOwn(); }

bool CPrefManager::SavePreferences(QvoPref::Writer& writer) { return m_store.SaveAll(writer); }

bool CPrefManager::GetValueText(const QvoString& key, QvoString& text) const {
    // A registered but detached object has no entry of its own, so its key reads as missing. A key
    // without an object is still looked up in the store.
    if (QvoPref::IAppPrefObject* object = FindObject(key); object && !object->GetStore()) return false;
    return m_store.GetEntryText(key, text);
}

bool CPrefManager::SetValueText(const QvoString& key, const QvoString& text, std::string* error) {
    if (!m_store.SetEntryText(key, text, error)) return false;
    // Going through NotifyChanged gives a text change the same effects as SetValue on the object.
    // Without an object only the listeners are told.
    if (QvoPref::IAppPrefObject* object = FindObject(key)) NotifyChanged(object);
    else Notify(key);
    return true;
}

CAppPrefManager& CAppPrefManager::GetInstance() {
    // Built during the first registration, so its construction ends before that of the static
    // object registering. Statics are destroyed in reverse, which keeps the manager alive for that
    // object's Unregister.
    static CAppPrefManager manager;
    return manager;
}

CBoxPrefManager& CBoxPrefManager::GetInstance() {
    static CBoxPrefManager manager;
    return manager;
}

void CBoxPrefManager::NotifyChanged(QvoPref::IAppPrefObject* object) {
    if (!object) return;
    if (QvoPref::IoPolicy* storage = GetStorage()) {
        const QvoString key = object->GetKey();
        // An unset entry has no value of its own, so nothing is written for it.
        if (const QvoPref::Entry* entry = GetStore().FindEntry(key); entry && !entry->unset) {
            try {
                // The flag is cleared only after a successful write. A value that cannot be turned
                // into text is skipped, and the listeners below are told in either case.
                if (storage->Write(key, entry->conversion->ToText(entry->current)))
                    GetStore().FindEntry(key)->notInFile = false;
            } catch (const QvoPref::Detail::BadConversion&) {
            }
        }
    }
    CPrefManager::NotifyChanged(object);
}

CDocPrefManager& CDocPrefManager::GetInstance() {
    static CDocPrefManager manager;
    return manager;
}
