/*
 * Reads and writes INI files through parsed copies held in one process-wide map, guarded by one
 * mutex. An access goes through Load, which parses the file again when its stat data differ from
 * those remembered. Lookups search the parsed lines; a write edits that list and then rewrites the
 * whole file, so comments and unrecognised lines survive. While a DeferredWrites object is open,
 * edits gather in memory and the last Commit writes them. A file that cannot be read or parsed
 * keeps an error text, and writes to it are refused.
 */
#include "Preferences/IniProfile.h"

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>

#include "Utilities/File.h"

namespace QvoPref {

namespace {

bool IsBlank(wchar_t ch) { return ch == L' ' || ch == L'\t'; }

QvoString TrimBlanks(const QvoString& text) {
    size_t begin = 0, end = text.length();
    while (begin < end && IsBlank(text[begin])) ++begin;
    while (end > begin && IsBlank(text[end - 1])) --end;
    return text.Mid(begin, end - begin);
}

// Checks lead bytes, continuation bytes and NULs before the text is converted, and counts line
// feeds so that the error can name the line.
bool ValidUtf8(const std::string& bytes, std::string& error) {
    size_t i = 0;
    size_t line = 1;
    while (i < bytes.size()) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == 0) {
            error = "a NUL byte on line " + std::to_string(line);
            return false;
        }
        if (c == '\n') ++line;
        // The count of continuation bytes comes from the lead byte; 9 marks a byte that cannot
        // start a sequence, such as a stray 0x80.
        size_t extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 9;
        // 0xC0 and 0xC1 could only start overlong forms of ASCII. The last test catches a sequence
        // cut off by the end of the text: with 0xE2 as the final byte, i + 2 lies past the end.
        // For ASCII the added 1 keeps that test from firing.
        if (extra == 9 || (extra == 1 && c < 0xC2) || i + extra >= bytes.size() + (extra ? 0 : 1)) {
            error = "text that is not UTF-8 on line " + std::to_string(line);
            return false;
        }
        for (size_t k = 1; k <= extra; ++k) {
            if (i + k >= bytes.size() || (static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) {
                error = "text that is not UTF-8 on line " + std::to_string(line);
                return false;
            }
        }
        i += extra + 1;
    }
    return true;
}

// One line of the file as it was read, and what it means.
struct Line {
    // Other covers blank lines, comments and lines without "="; they are kept only so that they
    // can be written back.
    enum class Kind { Other, Section, Key };
    Kind kind = Kind::Other;
    QvoString text;  // the whole line, without its end
    QvoString name;  // section or key name, trimmed
    QvoString value; // key value, trimmed
};

struct Document {
    std::vector<Line> lines;
    bool crlf = false;
    bool bom = false;

    // Classifies one line but keeps its full text for rewriting. Failure shows only through error,
    // so the caller must pass it in empty.
    static Line MakeLine(const QvoString& text, std::string& error, size_t number) {
        Line line;
        line.text = text;
        const QvoString trimmed = TrimBlanks(text);
        if (trimmed.empty() || trimmed[0] == L';' || trimmed[0] == L'#') return line;
        if (trimmed[0] == L'[') {
            // The first "]" ends the name and the rest of the line is ignored: "[ui] ; note" gives
            // "ui".
            const size_t close = trimmed.Find(L']');
            if (close == QvoString::npos) {
                error = "a section header without \"]\" on line " + std::to_string(number);
                return line;
            }
            line.kind = Line::Kind::Section;
            line.name = TrimBlanks(trimmed.Mid(1, close - 1));
            return line;
        }
        // Only the first "=" separates, so "a = b = c" gives the name "a" and the value "b = c". A
        // ";" after the value is not a comment but part of the value.
        const size_t eq = trimmed.Find(L'=');
        if (eq == QvoString::npos) return line;
        line.kind = Line::Kind::Key;
        line.name = TrimBlanks(trimmed.Left(eq));
        line.value = TrimBlanks(trimmed.Mid(eq + 1));
        return line;
    }

    // Accepts little-endian UTF-16 with a byte order mark, or UTF-8 with or without one. Both end
    // up as the same list of lines, with the mark and the line ending style remembered for
    // Serialise.
    static bool Parse(const std::string& raw, Document& doc, std::string& error) {
        std::string bytes = raw;
        QvoString text;
        if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE) {
            if (bytes.size() % 2 != 0) {
                error = "a UTF-16 text of odd length";
                return false;
            }
            std::u16string units;
            for (size_t i = 2; i + 1 < bytes.size(); i += 2)
                units.push_back(static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8)));
            if (units.find(u'\0') != std::u16string::npos) {
                error = "a NUL character";
                return false;
            }
            text = QvoString::FromUtf16(units);
            // Only the presence of a mark is remembered, not the encoding, so a UTF-16 file
            // becomes UTF-8 with a mark at its next rewrite.
            doc.bom = true;
        } else {
            if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
                bytes.erase(0, 3);
                doc.bom = true;
            }
            if (!ValidUtf8(bytes, error)) return false;
            text = QvoString::FromUtf8(bytes);
        }
        // A single CRLF is enough to make Serialise end every line that way, so a file with mixed
        // endings becomes uniform when it is rewritten.
        doc.crlf = text.Find(L"\r\n") != QvoString::npos;
        size_t start = 0, number = 1;
        while (start < text.length()) {
            size_t end = text.Find(L'\n', start);
            const bool last = end == QvoString::npos;
            if (last) end = text.length();
            QvoString lineText = text.Mid(start, end - start);
            if (!lineText.empty() && lineText[lineText.length() - 1] == L'\r') lineText = lineText.Left(lineText.length() - 1);
            doc.lines.push_back(MakeLine(lineText, error, number));
            if (!error.empty()) return false;
            // After the last line this lies past the end and stops the loop. A text ending in a
            // line feed therefore gives no extra empty line.
            start = end + 1;
            ++number;
        }
        return true;
    }

    // Each line gets an ending, so a last line that had none gains one.
    std::string Serialise() const {
        QvoString text;
        const wchar_t* end = crlf ? L"\r\n" : L"\n";
        for (const Line& line : lines) {
            text += line.text;
            text += end;
        }
        std::string bytes = bom ? "\xEF\xBB\xBF" : "";
        return bytes + text.ToUtf8();
    }

    // Index of the first section header of that name, or npos.
    size_t FindSection(const QvoString& section) const {
        for (size_t i = 0; i < lines.size(); ++i)
            if (lines[i].kind == Line::Kind::Section && lines[i].name.EqualsNoCase(section.view())) return i;
        return QvoString::npos;
    }

    // The end of the section starting at header (the next header or the end).
    size_t SectionEnd(size_t header) const {
        size_t i = header + 1;
        while (i < lines.size() && lines[i].kind != Line::Kind::Section) ++i;
        return i;
    }

    // Searches only the first section of that name, and the first matching key wins; case is
    // ignored. The pointer refers into lines and must not be used after lines has changed.
    const Line* FindKey(const QvoString& section, const QvoString& key) const {
        const size_t header = FindSection(section);
        if (header == QvoString::npos) return nullptr;
        for (size_t i = header + 1; i < SectionEnd(header); ++i)
            if (lines[i].kind == Line::Kind::Key && lines[i].name.EqualsNoCase(key.view())) return &lines[i];
        return nullptr;
    }

    // Changes the same line that FindKey would find, or adds one, creating the section at the end
    // of the file if needed. Changes memory only; writing the file is left to Flush.
    void Set(const QvoString& section, const QvoString& key, const QvoString& value) {
        Line line;
        line.kind = Line::Kind::Key;
        line.name = key;
        line.value = value;
        line.text = key + L"=" + value;
        size_t header = FindSection(section);
        if (header == QvoString::npos) {
            Line head;
            head.kind = Line::Kind::Section;
            head.name = section;
            head.text = L"[" + section + L"]";
            lines.push_back(head);
            lines.push_back(line);
            return;
        }
        const size_t end = SectionEnd(header);
        for (size_t i = header + 1; i < end; ++i) {
            if (lines[i].kind == Line::Kind::Key && lines[i].name.EqualsNoCase(key.view())) {
                line.name = lines[i].name;  // the key keeps its spelling
                // The line is rebuilt, so spacing around "=" goes: "Size = 4" set to 5 becomes
                // "Size=5".
                line.text = line.name + L"=" + value;
                lines[i] = line;
                return;
            }
        }
        // After the section's last non-empty line, so blank separators stay.
        size_t insert = end;
        while (insert > header + 1 && TrimBlanks(lines[insert - 1].text).empty()) --insert;
        // With "[a]", "x=1", a blank line and "[b]", the section ends at index 3 and the new line
        // goes in at 2, directly below "x=1".
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insert), line);
    }
};

// What stat reports about a file, compared as a whole to notice a change. Inode and device also
// reveal a file replaced by another of equal size and time.
struct Signature {
    bool exists = false;
    long long size = 0, mtimeSec = 0, mtimeNsec = 0;
    unsigned long long inode = 0, device = 0;
    bool operator==(const Signature&) const = default;
};

Signature SignatureOf(const QvoString& path) {
    Signature sig;
    struct stat st{};
    // A path that stat fails on gives the default signature. Two such results compare equal, so a
    // missing file counts as unchanged until it appears.
    if (::stat(path.ToUtf8().c_str(), &st) != 0) return sig;
    sig.exists = true;
    sig.size = st.st_size;
    sig.mtimeSec = st.st_mtim.tv_sec;
    sig.mtimeNsec = st.st_mtim.tv_nsec;
    sig.inode = st.st_ino;
    sig.device = st.st_dev;
    return sig;
}

// The parsed copy of one file. The signature belongs to the last load or successful write,
// deferDepth counts the open DeferredWrites objects, and dirty says that document holds edits not
// yet on disk.
struct CachedFile {
    Signature signature;
    bool loaded = false;
    Document document;
    std::string error;  // non-empty: damaged or unreadable
    int deferDepth = 0;
    bool dirty = false;
};

// Never destroyed: preference objects write back from exit-time destructors,
// which may run after this file's own statics would have been destroyed.
std::mutex& g_lock = *new std::mutex;
// Keyed by the path text as given. Adding other paths does not move an entry, so a CachedFile
// reference stays valid until Forget erases it.
std::map<std::string, CachedFile>& g_files = *new std::map<std::string, CachedFile>;

// Brings the cached copy up to date with the file (unless writes are being
// collected, when the memory copy is the truth). Caller holds g_lock.
CachedFile& Load(const QvoString& path) {
    CachedFile& file = g_files[path.ToUtf8()];
    if (file.deferDepth > 0 && file.loaded) return file;
    // Taken before the file is read: if the file changes in between, the remembered signature is
    // the older one and the next call loads again.
    const Signature now = SignatureOf(path);
    if (file.loaded && now == file.signature) return file;
    const int depth = file.deferDepth;
    file = CachedFile{};
    file.deferDepth = depth;
    file.signature = now;
    file.loaded = true;
    // A missing file is an empty document without an error, so the first write can create it.
    if (!now.exists) return file;
    std::string bytes, error;
    if (!SystemIO::File::ReadAll(path, bytes, &error)) {
        file.error = error;
        return file;
    }
    Document doc;
    if (!Document::Parse(bytes, doc, error)) {
        // The document stays empty here; the error is what tells this state from a file that
        // really is empty.
        file.error = "the file \"" + path.ToUtf8() + "\" is damaged: " + error;
        return file;
    }
    file.document = std::move(doc);
    return file;
}

// Writes the whole document out. The caller holds g_lock.
bool Flush(const QvoString& path, CachedFile& file, std::string* error) {
    if (!SystemIO::File::WriteAtomic(path, file.document.Serialise(), error)) {
        // Forget the unsaved edit so the next read shows what is on disk.
        file.loaded = false;
        file.dirty = false;
        return false;
    }
    file.dirty = false;
    // Remembers the state after our own write, so that the next Load does not take it for a
    // foreign change and parse again.
    file.signature = SignatureOf(path);
    return true;
}

bool BreaksLines(const QvoString& text) { return text.Find(L'\n') != QvoString::npos || text.Find(L'\r') != QvoString::npos; }

void Fail(std::string* error, const std::string& reason) {
    if (error) *error = reason;
}

}  // namespace

// Returns the count of characters copied, without the terminator. A buffer of 4 receives "abc"
// from "abcdef" and the result is 3, so a result of size - 1 means the value may have been cut. A
// missing key and a damaged file both give the default text.
size_t IniProfile::GetString(const QvoString& section, const QvoString& key, const QvoString& defaultText,
                             wchar_t* buffer, size_t size, const QvoString& path) {
    if (!buffer || size == 0) return 0;
    QvoString value = defaultText;
    {
        std::lock_guard<std::mutex> guard(g_lock);
        CachedFile& file = Load(path);
        if (file.error.empty()) {
            if (const Line* line = file.document.FindKey(TrimBlanks(section), TrimBlanks(key))) value = line->value;
        }
    }
    const size_t count = std::min(value.length(), size - 1);
    std::copy(value.c_str(), value.c_str() + count, buffer);
    buffer[count] = 0;
    return count;
}

bool IniProfile::WriteString(const QvoString& sectionIn, const QvoString& keyIn, const QvoString& valueIn,
                             const QvoString& path, std::string* error) {
    // Trimmed as the parser trims, so that the value kept in memory equals what a later load would
    // read.
    const QvoString section = TrimBlanks(sectionIn), key = TrimBlanks(keyIn), value = TrimBlanks(valueIn);
    // Refuses a name that would not read back as itself: "a]b" would end at the "]".
    if (BreaksLines(section) || section.Find(L']') != QvoString::npos) {
        Fail(error, "a section name that cannot be stored: \"" + section.ToUtf8() + "\"");
        return false;
    }
    // A key "a=b" would read back as the key "a", and one starting with "[", ";" or "#" as a
    // header or a comment.
    if (key.empty() || BreaksLines(key) || key.Find(L'=') != QvoString::npos || key[0] == L'[' || key[0] == L';' ||
        key[0] == L'#') {
        Fail(error, "a key name that cannot be stored: \"" + key.ToUtf8() + "\"");
        return false;
    }
    if (BreaksLines(value)) {
        Fail(error, "a value with a line break cannot be stored under \"" + key.ToUtf8() + "\"");
        return false;
    }
    std::lock_guard<std::mutex> guard(g_lock);
    CachedFile& file = Load(path);
    // A damaged file has an empty document here, so writing it out would replace everything in the
    // file with this one key.
    if (!file.error.empty()) {
        Fail(error, file.error + " (not overwritten)");
        return false;
    }
    // Writing what is already there costs nothing (release at exit writes
    // every setting back, mostly unchanged).
    if (const Line* line = file.document.FindKey(section, key); line && line->value == value) return true;
    file.document.Set(section, key, value);
    // True here means only that the edit is held in memory; a failure to write it shows up in
    // Commit.
    if (file.deferDepth > 0) {
        file.dirty = true;
        return true;
    }
    return Flush(path, file, error);
}

// Loads the file if needed and reports whether it can be used. A missing file passes.
bool IniProfile::Check(const QvoString& path, std::string* error) {
    std::lock_guard<std::mutex> guard(g_lock);
    CachedFile& file = Load(path);
    if (file.error.empty()) return true;
    Fail(error, file.error);
    return false;
}

// Appends the keys that GetString would find, in file order. Keys above the first section header
// are not listed.
bool IniProfile::Enumerate(const QvoString& path, std::vector<Item>& items, std::string* error) {
    std::lock_guard<std::mutex> guard(g_lock);
    CachedFile& file = Load(path);
    if (!file.error.empty()) {
        Fail(error, file.error);
        return false;
    }
    const Document& doc = file.document;
    for (size_t i = 0; i < doc.lines.size(); ++i) {
        const Line& header = doc.lines[i];
        // Lookups see only the first section of a name, so a repeated header is skipped together
        // with its keys.
        if (header.kind != Line::Kind::Section || doc.FindSection(header.name) != i) continue;
        for (size_t k = i + 1; k < doc.SectionEnd(i); ++k) {
            const Line& line = doc.lines[k];
            // Comparing addresses keeps the first of several equal names: of "size=1" and "SIZE=2"
            // in one section, only "size=1" is listed.
            if (line.kind == Line::Kind::Key && doc.FindKey(header.name, line.name) == &line)
                items.push_back({header.name, line.name, line.value});
        }
    }
    return true;
}

// Leaves an existing file as it is, whatever it holds. The cache is not touched.
bool IniProfile::CreateEmptyFile(const QvoString& path, std::string* error) {
    if (SystemIO::File::Exists(path)) return true;
    return SystemIO::File::WriteAtomic(path, std::string(), error);
}

void IniProfile::Forget(const QvoString& path) {
    std::lock_guard<std::mutex> guard(g_lock);
    auto it = g_files.find(path.ToUtf8());
    // An entry with open deferrals stays, since it holds their count and possibly edits that exist
    // nowhere else.
    if (it != g_files.end() && it->second.deferDepth == 0) g_files.erase(it);
}

IniProfile::DeferredWrites::DeferredWrites(const QvoString& path) : m_path(path) {
    std::lock_guard<std::mutex> guard(g_lock);
    // Loading before the count goes up refreshes a stale copy, which from then on is the truth.
    // For a nested object the count is already above zero, so gathered edits are kept.
    CachedFile& file = Load(path);
    ++file.deferDepth;
}

// The result is dropped here, so a caller who needs to know of a failed write must call Commit
// first.
IniProfile::DeferredWrites::~DeferredWrites() { Commit(); }

bool IniProfile::DeferredWrites::Commit(std::string* error) {
    if (m_done) return true;
    // Set before writing, so one object lowers the count once, even when Commit is followed by the
    // destructor. A failed write is not tried again, as Flush discards the edits.
    m_done = true;
    std::lock_guard<std::mutex> guard(g_lock);
    CachedFile& file = g_files[m_path.ToUtf8()];
    // With two nested objects the first Commit lowers the count from 2 to 1 and returns true
    // without writing; the second reaches 0 and writes, if there is anything to write.
    if (--file.deferDepth > 0 || !file.dirty) return true;
    return Flush(m_path, file, error);
}

}  // namespace QvoPref
