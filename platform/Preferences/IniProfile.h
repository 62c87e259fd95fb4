// The preferences file: an INI file of "[section]" headers and "key=value"
// lines, read and written the way the original platform's profile functions
// do it.
//
// Section and key names compare without case; names and values are trimmed
// of blanks; the first matching section, and in it the first matching key,
// wins. Files are UTF-8 (a UTF-8 or UTF-16LE byte-order mark is accepted on
// reading). Every other line (comments, lines without "=") is kept as it is
// when the file is rewritten, and a rewrite replaces the file atomically.
//
// A file that cannot be decoded (invalid UTF-8, a NUL byte, a "[" line
// without "]") or cannot be read is damaged: reads answer the default and
// writes are refused, so a damaged file is never overwritten.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "Strings/QvoString.h"

namespace QvoPref {

class IniProfile {
public:
    struct Item {
        QvoString section;
        QvoString key;
        QvoString value;
    };

    // Copies the value of the key, or the default when the key (or the file)
    // is missing, into the buffer of `size` characters, NUL-terminated and cut
    // to size - 1 characters; answers the number of characters copied.
    static size_t GetString(const QvoString& section, const QvoString& key, const QvoString& defaultText,
                            wchar_t* buffer, size_t size, const QvoString& path);
    // Sets the key's value, adding key and section when missing. False (and
    // the reason in `error`) when the file is damaged or cannot be written,
    // or when a name or value would break the file's lines.
    static bool WriteString(const QvoString& section, const QvoString& key, const QvoString& value,
                            const QvoString& path, std::string* error = nullptr);

    // True when the file is missing or sound; false with the reason when it
    // is damaged or unreadable.
    static bool Check(const QvoString& path, std::string* error = nullptr);
    // Every key of every section, in file order (first matches only).
    static bool Enumerate(const QvoString& path, std::vector<Item>& items, std::string* error = nullptr);
    // An empty preferences file; an existing file is left alone.
    static bool CreateEmptyFile(const QvoString& path, std::string* error = nullptr);
    // Drops what is cached of the file (tests that edit files behind its back).
    static void Forget(const QvoString& path);

    // While a scope lives, writes to the file are collected in memory and
    // written once, atomically, by Commit (or the destructor). Scopes nest.
    class DeferredWrites {
    public:
        explicit DeferredWrites(const QvoString& path);
        ~DeferredWrites();
        DeferredWrites(const DeferredWrites&) = delete;
        DeferredWrites& operator=(const DeferredWrites&) = delete;
        // Writes what was collected; false with the reason on failure. Only
        // the outermost scope writes; inner ones answer true.
        bool Commit(std::string* error = nullptr);

    private:
        QvoString m_path;
        bool m_done = false;
    };
};

}  // namespace QvoPref
