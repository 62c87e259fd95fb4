/*
 * Keeps the registered entries by key and moves their values between callers, readers and writers.
 * A load first works out the stored value, then converts and validates the text it read, falling
 * back to the stored value when conversion fails. An entry's unset flag marks that no value has
 * been accepted yet, and such an entry is not saved. Texts found under unregistered keys wait in
 * m_pending until ApplyPendingValue takes them, and SaveAll writes the remaining ones back.
 */
#include "Preferences/GenericPrefs.h"

namespace QvoPref {

GenericPrefs::GenericPrefs(std::unique_ptr<IoPolicy> ownPolicy) : m_own(std::move(ownPolicy)) {}

void GenericPrefs::AddEntry(const QvoString& key, Entry&& entry) {
    auto it = m_entries.find(key);
    // Registering a key again keeps the existing entry and its value; the new one is dropped and
    // only the count grows. ReleaseEntry undoes one registration.
    if (it == m_entries.end()) it = m_entries.emplace(key, std::move(entry)).first;
    ++it->second.registrations;
}

QvoUtils::Any GenericPrefs::ReadStoredValue(const QvoString& key, const Entry& entry) const {
    // When m_defaults is present it is asked instead of the own storage, not before it: a key
    // missing there gives the entry's default.
    const Reader* reader = m_defaults ? m_defaults.get() : m_own.get();
    QvoString text;
    if (!reader || !reader->Read(key, text)) return entry.defaultValue;
    try {
        QvoUtils::Any value = entry.conversion->FromText(text);
        if (entry.validator) entry.validator->Validate(value, entry.defaultValue);
        return value;
    } catch (const Detail::BadConversion&) {
        return entry.defaultValue;
    }
}

void GenericPrefs::SetEntryFromString(Entry& entry, const QvoString& text, const QvoUtils::Any& fallback) {
    try {
        QvoUtils::Any value = entry.conversion->FromText(text);
        // Validated before the move, which leaves value empty. A refused value still becomes
        // current, but unset keeps its earlier state.
        const bool accepted = !entry.validator || entry.validator->Validate(value, fallback);
        entry.current = std::move(value);
        if (accepted) entry.unset = false;
    } catch (const Detail::BadConversion&) {
        // Text that does not convert counts as answered by the fallback: "abc" for an integer
        // stored as 5 gives 5, with the entry set.
        entry.current = fallback;
        entry.unset = false;
    }
}

void GenericPrefs::LoadEntry(const QvoString& key, const Reader* reader) {
    Entry& entry = GetEntry(key);
    // A null reader stands for the own storage.
    if (!reader) reader = m_own.get();
    const QvoUtils::Any stored = ReadStoredValue(key, entry);
    // SetEntryFromString only ever clears this flag, so without the reset a refused text would
    // keep the accepted state of an earlier load.
    entry.unset = true;
    QvoString text;
    if (reader && reader->Read(key, text)) {
        SetEntryFromString(entry, text, stored);
        entry.notInFile = false;
    } else {
        // The entry stays unset, so CPrefStore::Get answers with its provider or the cached value
        // rather than this one.
        entry.current = stored;
    }
}

bool GenericPrefs::ApplyPendingValue(const QvoString& key) {
    auto it = m_pending.find(key);
    if (it == m_pending.end()) return false;
    // Throws for an unregistered key before the pending text is erased, so the text can still be
    // applied after registration.
    Entry& entry = GetEntry(key);
    SetEntryFromString(entry, it->second, ReadStoredValue(key, entry));
    entry.notInFile = false;
    m_pending.erase(it);
    return true;
}

void GenericPrefs::ReleaseEntry(const QvoString& key, bool save) {
    auto it = m_entries.find(key);
    if (it == m_entries.end()) return;
    Entry& entry = it->second;
    // Only the last release goes further: a key registered twice survives the first call with its
    // value intact.
    if (--entry.registrations > 0) return;
    if (save && m_own) SaveEntry(key, entry, *m_own);
    m_entries.erase(it);
}

bool GenericPrefs::SaveEntry(const QvoString& key, Entry& entry, Writer& writer) {
    // Having nothing to save is a success.
    if (entry.unset) return true;
    // A default the file does not hold is left out. One that is in the file must be written: with
    // default 1 and 5 in the file, setting 1 again would otherwise leave the 5 there.
    if (entry.notInFile && entry.conversion->Equals(entry.current, entry.defaultValue)) return true;
    try {
        if (!writer.Write(key, entry.conversion->ToText(entry.current))) return false;
    } catch (const Detail::BadConversion&) {
        return false;
    }
    // From now on the entry is written even when it equals its default, to replace the text just
    // saved.
    entry.notInFile = false;
    return true;
}

bool GenericPrefs::MatchesRegisteredKey(const QvoString& key) const {
    // INI names compare without case: a pending text under another spelling
    // of a registered key must not be taken for a different setting.
    for (const auto& [registered, entry] : m_entries)
        if (registered.EqualsNoCase(key.view())) return true;
    return false;
}

void GenericPrefs::LoadAll(const Reader& reader, bool collectPending) {
    for (auto& [key, entry] : m_entries) {
        const QvoUtils::Any stored = ReadStoredValue(key, entry);
        entry.unset = true;
        QvoString text;
        if (reader.Read(key, text)) {
            SetEntryFromString(entry, text, stored);
            entry.notInFile = false;
        } else {
            entry.current = stored;
        }
    }
    if (!collectPending) return;
    std::vector<std::pair<QvoString, QvoString>> items;
    // A reader that cannot list its items leaves the earlier pending texts in place.
    if (!reader.Enumerate(items)) return;
    // What is pending is what this read found, not what an earlier one did.
    m_pending.clear();
    for (auto& [key, text] : items)
        if (!MatchesRegisteredKey(key)) m_pending[key] = text;
}

bool GenericPrefs::SaveAll(Writer& writer) {
    // A failed write does not stop the rest; it only turns the result false.
    bool ok = true;
    for (auto& [key, entry] : m_entries)
        if (!SaveEntry(key, entry, writer)) ok = false;
    for (const auto& [key, text] : m_pending) {
        // The key may have been registered since the text was collected. Writing the old text now
        // would compete with the value the entry has just saved.
        if (MatchesRegisteredKey(key)) continue;
        if (!writer.Write(key, text)) ok = false;
    }
    return ok;
}

bool GenericPrefs::LoadOwn(bool collectPending) {
    // False means there is no own storage; texts that fail to convert do not change the result.
    if (!m_own) return false;
    LoadAll(*m_own, collectPending);
    return true;
}

bool GenericPrefs::SaveOwn() { return m_own ? SaveAll(*m_own) : false; }

void GenericPrefs::SetEntryValue(const QvoString& key, const QvoUtils::Any& value) {
    Entry& entry = GetEntry(key);
    const QvoUtils::Any stored = ReadStoredValue(key, entry);
    // An empty value puts the entry back to its stored value and counts it as set.
    if (!value.has_value()) {
        entry.current = stored;
        entry.unset = false;
        return;
    }
    // Works on a copy, so the caller's value is untouched by the move below.
    QvoUtils::Any candidate = value;
    const bool accepted = !entry.validator || entry.validator->Validate(candidate, stored);
    entry.current = std::move(candidate);
    if (accepted) entry.unset = false;
}

Entry* GenericPrefs::FindEntry(const QvoString& key) {
    auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : &it->second;
}

const Entry* GenericPrefs::FindEntry(const QvoString& key) const {
    auto it = m_entries.find(key);
    return it == m_entries.end() ? nullptr : &it->second;
}

// The throwing form of FindEntry, for callers that need the key to be registered.
Entry& GenericPrefs::GetEntry(const QvoString& key) {
    Entry* entry = FindEntry(key);
    if (!entry) throw PrefNotFound(key);
    return *entry;
}

std::vector<QvoString> GenericPrefs::GetKeys() const {
    std::vector<QvoString> keys;
    for (const auto& [key, entry] : m_entries) keys.push_back(key);
    return keys;
}

bool GenericPrefs::GetEntryText(const QvoString& key, QvoString& text) const {
    const Entry* entry = FindEntry(key);
    // A secret entry answers just like an unknown key, so its text is not given out here.
    if (!entry || (entry->flags & kEntrySecret)) return false;
    try {
        // An unset entry shows its registered default, even when current holds a stored value.
        text = entry->conversion->ToText(entry->unset ? entry->defaultValue : entry->current);
        return true;
    } catch (const Detail::BadConversion&) {
        return false;
    }
}

bool GenericPrefs::SetEntryText(const QvoString& key, const QvoString& text, std::string* error) {
    Entry* entry = FindEntry(key);
    if (!entry) {
        if (error) *error = "no preference registered as \"" + key.ToUtf8() + "\"";
        return false;
    }
    try {
        // The conversion runs first, so text that does not convert leaves the entry as it was.
        SetEntryValue(key, entry->conversion->FromText(text));
        return true;
    } catch (const Detail::BadConversion& bad) {
        if (error) *error = "\"" + text.ToUtf8() + "\" is not a value of \"" + key.ToUtf8() + "\": " + bad.what();
        return false;
    }
}

}  // namespace QvoPref
