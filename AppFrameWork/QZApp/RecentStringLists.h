// Most-recently-used lists of texts. The recent-file list keeps at most
// `capacity` entries, the most recent first; an entry added again (letter
// case aside) moves to the front, and the oldest drops out when it is full.
// The recent-string list is a kind of it for the texts typed into the
// internet toolbar: it keeps them in the preferences file, one key per
// entry, and refuses texts that begin with "_" (the built-in target frames).
#pragma once

#include <vector>

#include "Strings/QvoString.h"

class CFRWFileList {
public:
    CFRWFileList(const wchar_t* section, const wchar_t* list, int capacity, int flags);
    virtual ~CFRWFileList() = default;

    // Removes the entry at the position (0: the most recent); later ones move up.
    void Remove(int index);
    virtual void AddFile(const QvoString& text);
    // Where the list is stored is the kind's; the recent-file list keeps
    // nothing outside the process.
    virtual void ReadList() {}
    virtual void WriteList() {}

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
