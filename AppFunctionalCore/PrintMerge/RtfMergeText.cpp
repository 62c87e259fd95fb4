#include "AppFunctionalCore/PrintMerge/RtfMergeText.h"

#include <algorithm>
#include <cstdio>
#include <unordered_set>

namespace RtfMergeText {
namespace {

// The characters windows-1252 puts at 0x80 to 0x9F; 0 where it has none.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// Byte 0x80 gives 0x20AC; 0x81 has no entry and, like the bytes outside that range, keeps its own
// value.
char16_t FromWindows1252(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0 && kWindows1252High[byte - 0x80]) return kWindows1252High[byte - 0x80];
    return byte;
}

// The windows-1252 byte of a unit above 255, or '?' when it has none.
unsigned char ToWindows1252(char16_t unit) {
    for (int i = 0; i < 32; ++i)
        if (kWindows1252High[i] == unit) return static_cast<unsigned char>(0x80 + i);
    return '?';
}

void AppendByte(std::string& out, unsigned char byte) {
    if (byte == '\\' || byte == '{' || byte == '}') {
        out += '\\';
        out += char(byte);
    } else if (byte < 128) {
        out += char(byte);
    } else {
        char hex[8];
        // Bytes here are at least 128, so %x gives the two digits the reader requires: 0xE9
        // becomes \'e9.
        std::snprintf(hex, sizeof hex, "\\'%x", byte);
        out += hex;
    }
}

void AppendUnit(std::string& out, char16_t unit, char16_t previous) {
    switch (unit) {
        case 9: out += "\\tab "; return;
        case 13: out += "\\par "; return;
        case 10:
            // CR followed by LF is one line break, and the CR has already written its \par.
            if (previous != 13) out += "\\par ";
            return;
        default: break;
    }
    // Quotes and the backquote stay themselves so quoted values read back
    // as they were written.
    if (unit < 256) {
        AppendByte(out, static_cast<unsigned char>(unit));
        return;
    }
    out += "\\u" + std::to_string(unsigned(unit)) + " ";
    AppendByte(out, ToWindows1252(unit));
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Groups whose text is not the document's.
const std::unordered_set<std::string_view>& SkippedDestinations() {
    static const std::unordered_set<std::string_view> names = {
        "fonttbl", "colortbl", "stylesheet", "info",     "pict",    "object",  "header",  "footer",
        "headerl", "headerr",  "headerf",    "footerl",  "footerr", "footerf", "footnote", "listtable",
        "listoverridetable", "rsidtbl", "generator", "themedata", "colorschememapping", "datastore",
        "latentstyles", "xmlnstbl", "filetbl", "revtbl", "fldinst", "bkmkstart", "bkmkend", "nonshppict"};
    return names;
}

// Good for one Run, which uses up the position and moves the paragraphs out. The bytes are only
// viewed, so they must outlive the reader.
class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    std::optional<std::vector<QvoString>> Run() {
        if (m_bytes.substr(0, 5) != "{\\rtf") return std::nullopt;
        while (m_pos < m_bytes.size()) {
            const char c = m_bytes[m_pos++];
            if (c == '{') {
                // Nesting too deep fails the whole read, so the stack of groups cannot grow with
                // the input.
                if (m_groups.size() >= kMaxGroupDepth) return std::nullopt;
                // A group starts with its parent's settings, so one nested in a skipped group is
                // skipped too; closing it brings the parent's back.
                m_groups.push_back(m_groups.empty() ? Group{} : m_groups.back());
                m_groups.back().firstWord = true;
                m_skipCount = 0;
            } else if (c == '}') {
                if (m_groups.empty()) break;
                m_groups.pop_back();
                m_skipCount = 0;
                if (m_groups.empty()) break;  // the document's end
            } else if (m_groups.empty()) {
                continue;
            } else if (c == '\\') {
                Control();
            } else if (c != '\r' && c != '\n') {
                Text(FromWindows1252(static_cast<unsigned char>(c)));
            }
        }
        // Text after the last \par, or in input cut short, still counts as a paragraph.
        if (!m_paragraph.empty()) EndParagraph();
        return std::move(m_paragraphs);
    }

private:
    struct Group {
        int unicodeSkip = 1;
        bool skipped = false;
        bool firstWord = true;
    };

    void Text(char16_t unit) {
        if (m_skipCount > 0) {
            --m_skipCount;
            return;
        }
        if (!m_groups.back().skipped) m_paragraph += unit;
    }

    void EndParagraph() {
        m_paragraphs.push_back(QvoString::FromUtf16(m_paragraph));
        m_paragraph.clear();
    }

    void Control() {
        if (m_pos >= m_bytes.size()) return;
        Group& group = m_groups.back();
        const bool first = group.firstWord;
        group.firstWord = false;
        const char c = m_bytes[m_pos];
        if (!IsLetter(c)) {
            ++m_pos;
            switch (c) {
                case '\\': case '{': case '}': Text(char16_t(c)); break;
                case '\'': {
                    const int high = m_pos < m_bytes.size() ? HexDigit(m_bytes[m_pos]) : -1;
                    const int low = m_pos + 1 < m_bytes.size() ? HexDigit(m_bytes[m_pos + 1]) : -1;
                    // Without two hex digits nothing more is consumed, and what follows the quote
                    // is read as ordinary input.
                    if (high < 0 || low < 0) break;
                    m_pos += 2;
                    Text(FromWindows1252(static_cast<unsigned char>(high * 16 + low)));
                    break;
                }
                case '~': Text(0x00A0); break;
                case '_': Text(0x2011); break;
                // RTF starts a group with \* when readers that do not know it may ignore it; here
                // such groups are skipped whatever they hold.
                case '*': if (first) group.skipped = true; break;
                case '\r': case '\n': if (!group.skipped) EndParagraph(); break;
                default: break;
            }
            return;
        }
        const size_t start = m_pos;
        while (m_pos < m_bytes.size() && IsLetter(m_bytes[m_pos]) && m_pos - start < 32) ++m_pos;
        const std::string_view word = m_bytes.substr(start, m_pos - start);
        bool hasParameter = false, negative = false;
        long parameter = 0;
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == '-') {
            negative = true;
            ++m_pos;
        }
        for (int digits = 0; m_pos < m_bytes.size() && m_bytes[m_pos] >= '0' && m_bytes[m_pos] <= '9'; ++m_pos)
            if (digits++ < 10) {
                parameter = parameter * 10 + (m_bytes[m_pos] - '0');
                hasParameter = true;
            }
        if (negative) parameter = -parameter;
        // One space ends a control word and belongs to it; a second one is text.
        if (m_pos < m_bytes.size() && m_bytes[m_pos] == ' ') ++m_pos;
        Word(word, hasParameter, parameter, first);
    }

    void Word(std::string_view word, bool hasParameter, long parameter, bool first) {
        Group& group = m_groups.back();
        // These names mark a destination only as the first control in their group.
        if (first && SkippedDestinations().count(word)) {
            group.skipped = true;
            return;
        }
        if (group.skipped) return;
        if (word == "par" || word == "line" || word == "sect" || word == "page" || word == "row") {
            EndParagraph();
        } else if (word == "tab") {
            Text(9);
        } else if (word == "uc") {
            // Held in the group, so the earlier count returns when the group closes.
            group.unicodeSkip = hasParameter ? int(std::clamp(parameter, 0L, 16L)) : 1;
        } else if (word == "u" && hasParameter) {
            m_skipCount = 0;
            Text(static_cast<char16_t>(parameter < 0 ? parameter + 65536 : parameter));
            m_skipCount = group.unicodeSkip;
        } else if (word == "lquote") {
            Text(0x2018);
        } else if (word == "rquote") {
            Text(0x2019);
        } else if (word == "ldblquote") {
            Text(0x201C);
        } else if (word == "rdblquote") {
            Text(0x201D);
        } else if (word == "emdash") {
            Text(0x2014);
        } else if (word == "endash") {
            Text(0x2013);
        } else if (word == "bullet") {
            Text(0x2022);
        }
    }

    std::string_view m_bytes;
    size_t m_pos = 0;
    std::vector<Group> m_groups;
    int m_skipCount = 0;
    std::u16string m_paragraph;
    std::vector<QvoString> m_paragraphs;
};

}  // namespace

std::string Encode(const std::vector<QvoString>& lines) {
    std::string out = "{\\rtf\\ansi\\ud\\uc1 ";
    for (const QvoString& line : lines) {
        char16_t previous = 0;
        for (char16_t unit : line.ToUtf16()) {
            AppendUnit(out, unit, previous);
            previous = unit;
        }
        AppendUnit(out, 13, previous);
        AppendUnit(out, 10, 13);
    }
    out += "}";
    return out;
}

// No value means the bytes do not start with {\rtf or nest too deep; a document without text or
// paragraph ends gives an empty list.
std::optional<std::vector<QvoString>> ReadParagraphs(std::string_view bytes) { return Reader(bytes).Run(); }

}  // namespace RtfMergeText
