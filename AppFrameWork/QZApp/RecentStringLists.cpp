/*
 * Keeps a fixed number of text slots in order of use, and moves the string lists between those
 * slots and the preferences file. Adding and removing shift the texts but leave the slot count
 * unchanged, so reading and writing can index every position up to the capacity. The string list
 * filters a text first and leaves the reordering to its base class.
 */
#include "AppFrameWork/QZApp/RecentStringLists.h"

#include <algorithm>

#include "Preferences/IniProfile.h"
#include "services/Preferences/WPreferences.h"

namespace {

// The value buffer of a read, as the profile functions take it.
constexpr size_t kValueBuffer = 260;


}  // namespace

// m_items takes its size from m_capacity, which works because m_capacity is declared before it; a
// negative capacity becomes 0.
CFRWFileList::CFRWFileList(const wchar_t* section, const wchar_t* list, int capacity, int flags)
    : m_section(section), m_list(list), m_capacity(std::max(capacity, 0)), m_flags(flags), m_items(m_capacity) {}

void CFRWFileList::Remove(int index) {
    if (index < 0 || index >= m_capacity) return;
    m_items.erase(m_items.begin() + index);
    // Refills the slot lost by the erase.
    m_items.emplace_back();
}

void CFRWFileList::AddFile(const QvoString& text) {
    if (text.IsEmpty() || m_capacity <= 0) return;
    auto same = std::find_if(m_items.begin(), m_items.end(), [&](const QvoString& t) { return t.CompareNoCase(text) == 0; });
    // Either branch frees exactly one slot for the insertion below.
    if (same != m_items.end()) m_items.erase(same);
    else m_items.pop_back();
    m_items.insert(m_items.begin(), text);
}

QvoString CMRUStringList::KeyAt(int position) const { return ListName() + QvoString::Format(L"%d", position); }

void CMRUStringList::AddFile(const QvoString& text) {
    ++m_changes;
    if (text.StartsWith(L"_")) return;
    CFRWFileList::AddFile(text);
}

void CMRUStringList::ReadList() {
    const QvoString path = WPreferences::GetIniPathName();
    wchar_t buffer[kValueBuffer];
    for (int position = 1; position <= Capacity(); ++position) {
        // The empty default makes a missing key leave an empty buffer.
        QvoPref::IniProfile::GetString(Section(), KeyAt(position), QvoString(), buffer, kValueBuffer, path);
        if (buffer[0] != L'\0') Entries()[position - 1] = QvoString(buffer);
    }
}

void CMRUStringList::WriteList() {
    const QvoString path = WPreferences::GetIniPathName();
    QvoPref::IniProfile::DeferredWrites writes(path);
    for (int position = 1; position <= Capacity(); ++position)
        if (const QvoString& entry = Items()[position - 1]; !entry.empty())
            QvoPref::IniProfile::WriteString(Section(), KeyAt(position), entry, path);
    writes.Commit();
}
