// Most-recently-used lists of texts. The recent-file list keeps at most
// `capacity` entries, the most recent first; an entry added again (letter
// case aside) moves to the front, and the oldest drops out when it is full.
// It is stored in the JSON preference "FindFileList/List", one member per
// list named by its section, holding `<list name><position>` keys (from 1),
// and it lists itself as numbered menu items.
// The recent-string list is a kind of it for the texts typed into the
// internet toolbar: it keeps them in the preferences file, one key per
// entry, and refuses texts that begin with "_" (the built-in target frames).
#pragma once

#include <vector>

#include "Strings/QvoString.h"

class CCmdUI;

class CFRWFileList {
public:
    CFRWFileList(const wchar_t* section, const wchar_t* list, int capacity, int flags);
    virtual ~CFRWFileList() = default;

    // Removes the entry at the position (0: the most recent); later ones move up.
    void Remove(int index);
    virtual void AddFile(const QvoString& text);
    // Empties every entry.
    void ClearEntries();
    // Each stored path fills its position, a relative one made absolute
    // against the installation folder; positions the preference lacks keep
    // what they hold.
    virtual void ReadList();
    // Stores exactly the non-empty entries: keys of emptied positions go, so
    // a removed file does not come back at the next start.
    virtual void WriteList();
    // Replaces the menu items from the command UI's position and identifier
    // on: "&1  name" ... "1&0  name" (names without folder and extension),
    // enabled when the active document has objects; an empty list shows one
    // disabled item with the empty-list text.
    virtual void UpdateMenu(CCmdUI* command);

    // Exactly `capacity` entries; positions without a text are empty.
    const std::vector<QvoString>& Items() const noexcept { return m_items; }
    const QvoString& Section() const noexcept { return m_section; }
    const QvoString& ListName() const noexcept { return m_list; }
    int Capacity() const noexcept { return m_capacity; }
    int Flags() const noexcept { return m_flags; }

protected:
    std::vector<QvoString>& Entries() noexcept { return m_items; }

private:
    QvoString m_section, m_list;
    int m_capacity;
    int m_flags;
    std::vector<QvoString> m_items;
    QvoString m_emptyText;  // loaded at the first empty menu
};

class CMRUStringList : public CFRWFileList {
public:
    using CFRWFileList::CFRWFileList;

    // Counts every request, also a refused one.
    void AddFile(const QvoString& text) override;
    // Keys `<list name><position>` (from 1) of the section in the
    // preferences file: a value found replaces the entry at its position,
    // cut to 259 characters; a missing one leaves the entry as it is.
    void ReadList() override;
    // Writes each non-empty entry under its key; an empty one writes nothing,
    // so what the file held there stays.
    void WriteList() override;
    int GetChangeCount() const noexcept { return m_changes; }

private:
    QvoString KeyAt(int position) const;

    int m_changes = 1;
};
