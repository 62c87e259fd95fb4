// A preference store: the entries registered by preference objects, keyed
// by "section/name" (case-sensitive), plus the texts read from a file for
// keys that nothing has registered yet (pending values), so that settings of
// components that are not loaded survive a rewrite.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "Strings/QvoString.h"
#include "Preferences/Conversion.h"
#include "Preferences/IoPolicy.h"
#include "Preferences/Validator.h"
#include "Utilities/Any.h"

namespace QvoPref {

struct PrefNotFound : std::runtime_error {
    explicit PrefNotFound(const QvoString& key) : std::runtime_error("no preference registered as \"" + key.ToUtf8() + "\"") {}
};

// Entry flags given when a preference object attaches.
enum EntryFlags : unsigned {
    kEntryNone = 0,
    // A hidden setting: its text is never handed out for display.
    kEntrySecret = 1,
};

struct Entry {
    QvoUtils::Any current;
    QvoUtils::Any defaultValue;
    // Not found in, nor written to, the file since it was registered.
    bool notInFile = true;
    // The store holds no value of its own: reads fall back to the object.
    bool unset = true;
    std::unique_ptr<Detail::IConversionPolicy> conversion;
    std::shared_ptr<Validator> validator;
    int registrations = 0;
    unsigned flags = kEntryNone;
};
using PrefEntry = Entry;

// The validator pointer that objects registering without one pass: empty,
// so that registration gives the entry one that accepts every value.
inline std::shared_ptr<Validator> MakeNullValidatorPtr() { return {}; }

class GenericPrefs {
public:
    explicit GenericPrefs(std::unique_ptr<IoPolicy> ownPolicy = nullptr);
    GenericPrefs(const GenericPrefs&) = delete;
    GenericPrefs& operator=(const GenericPrefs&) = delete;

    // The store's own storage, used when an entry is registered or released
    // and by LoadOwn/SaveOwn; none means nothing is stored.
    void SetIoPolicy(std::unique_ptr<IoPolicy> policy) { m_own = std::move(policy); }
    IoPolicy* GetIoPolicy() const noexcept { return m_own.get(); }
    // Where the fallback of an entry comes from (factory or shared settings);
    // without one the own storage is asked.
    void SetDefaultsReader(std::unique_ptr<Reader> reader) { m_defaults = std::move(reader); }

    // Registers `key` for a value of type T: a new entry gets the default,
    // T's conversion and the validator (one that accepts everything when
    // none is given) and is filled from a pending text when one waits, else
    // from the own storage. A further registration only counts: it keeps the
    // first record and the value held, so a change not yet saved survives.
    template <typename T>
    void RegisterPref(const QvoString& key, const T& defaultValue, unsigned flags, std::shared_ptr<Validator> validator) {
        if (FindEntry(key)) {
            AddEntry(key, Entry{});
            return;
        }
        Entry entry;
        entry.current = defaultValue;
        entry.defaultValue = defaultValue;
        entry.conversion = std::make_unique<Detail::TypedConversionPolicy<T>>();
        entry.validator = validator ? std::move(validator) : std::make_shared<NullValidator<T>>();
        entry.flags = flags;
        AddEntry(key, std::move(entry));
        if (!ApplyPendingValue(key)) LoadEntry(key);
    }

    // Inserts the entry when the key is new, then counts one registration.
    void AddEntry(const QvoString& key, Entry&& entry);
    // Fills the entry from the reader (the store's own when null).
    void LoadEntry(const QvoString& key, const Reader* reader = nullptr);
    // Moves a pending text into the registered entry; false when none waits
    // (the key need not be registered then). Throws PrefNotFound when a text
    // waits for a key that has no entry.
    bool ApplyPendingValue(const QvoString& key);
    static void SetEntryFromString(Entry& entry, const QvoString& text, const QvoUtils::Any& fallback);
    // Writes the entry when it holds a value of its own and, while it was
    // never in the storage, differs from its default. False when the write
    // failed; the entry then stays as it was for the next try.
    static bool SaveEntry(const QvoString& key, Entry& entry, Writer& writer);
    // Counts one registration off; at zero the entry goes, written back
    // through the own storage first when `save` is set and it is worth it.
    void ReleaseEntry(const QvoString& key, bool save);

    // The fallback of an entry: what the defaults reader (else the own
    // storage) holds for the key, converted and validated against the
    // default; the default when nothing (or nothing convertible) is stored.
    QvoUtils::Any ReadStoredValue(const QvoString& key, const Entry& entry) const;

    // Reads every entry from the reader. With collectPending, keys the
    // reader lists that no entry matches become the pending values.
    void LoadAll(const Reader& reader, bool collectPending = false);
    // Writes every entry worth writing, then the pending values; false when
    // any write failed (the entries keep their state for the next try).
    bool SaveAll(Writer& writer);
    bool LoadOwn(bool collectPending = true);
    bool SaveOwn();

    // Sets the value held in the Any; an empty Any resets the entry to its
    // stored value. Throws PrefNotFound.
    void SetEntryValue(const QvoString& key, const QvoUtils::Any& value);

    Entry* FindEntry(const QvoString& key);
    const Entry* FindEntry(const QvoString& key) const;
    Entry& GetEntry(const QvoString& key);  // throws PrefNotFound
    std::vector<QvoString> GetKeys() const;
    const std::map<QvoString, QvoString>& GetPendingValues() const noexcept { return m_pending; }

    // Text access for consoles and scripts. Hidden entries are refused:
    // GetEntryText answers false for them.
    bool GetEntryText(const QvoString& key, QvoString& text) const;
    // False (with the reason) for an unknown key or text that does not convert.
    bool SetEntryText(const QvoString& key, const QvoString& text, std::string* error = nullptr);

private:
    bool MatchesRegisteredKey(const QvoString& key) const;

    std::map<QvoString, Entry> m_entries;
    std::map<QvoString, QvoString> m_pending;
    std::unique_ptr<IoPolicy> m_own;
    std::unique_ptr<Reader> m_defaults;
};

}  // namespace QvoPref
