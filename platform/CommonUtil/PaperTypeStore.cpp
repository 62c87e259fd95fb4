/*
 * Turns the paper file's text into a PaperTypeStore and back. Reading splits the bytes into lines
 * and the lines into tab-separated fields, checks each field, and fills a local store that
 * replaces the caller's only when the last line has passed. Writing checks nothing, so its caller
 * must keep the same limits or the next reading refuses the file.
 */
#include "CommonUtil/PaperTypeStore.h"

#include <algorithm>
#include <charconv>

#include "Win32/Guid.h"

namespace {

using namespace PaperTypeStoreLimits;

constexpr std::string_view kHeader = "QZCore paper types 1";

// Empty parts are kept and there is at least one part even for empty text, so fields[0] below
// exists for every line. The parts are views into the text and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

bool ReadNumber(std::string_view text, int low, int high, int& value) {
    // Ten digits at most fit a long long, so the conversion cannot overflow before the range is
    // checked. Signs and spaces are refused; leading zeros pass.
    if (text.empty() || text.size() > 10 || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    long long number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    if (number < low || number > high) return false;
    value = static_cast<int>(number);
    return true;
}

// The canonical GUID text (lower case, no braces) or empty.
QvoString ReadGuid(std::string_view text) {
    if (text.size() != 36) return QvoString();
    const auto guid = GuidFromString(QvoString::FromUtf8(text).c_str());
    if (!guid) return QvoString();
    const QvoString canonical = GuidToResourceText(*guid);
    // GUIDs are compared as text elsewhere, so just the canonical spelling is accepted; upper-case
    // letters would otherwise make one paper look like two.
    return canonical.ToUtf8() == text ? canonical : QvoString();
}

bool ReadName(std::string_view text, QvoString& name) {
    const QvoString decoded = QvoString::FromUtf8(text);
    if (decoded.ToUtf8() != text) return false;  // not valid UTF-8
    name = decoded;
    return true;
}

}  // namespace

// Used both for new papers and for lines read. Barring control characters also protects the file,
// since a tab or line feed in a name would split its line.
bool IsValidCustomPaper(const CustomPaper& paper) {
    const std::wstring_view name(paper.name.c_str());
    const bool plainName = !name.empty() && name.size() <= kMaxNameLength &&
                           std::none_of(name.begin(), name.end(), [](wchar_t c) { return c < 0x20 || c == 0x7f; });
    return plainName && !ReadGuid(paper.guid.ToUtf8()).IsEmpty() && paper.width >= 1 && paper.width <= kMaxSide &&
           paper.height >= 1 && paper.height <= kMaxSide && paper.unit >= 1 && paper.unit <= kMaxUnit;
}

bool ReadPaperTypeStore(std::string_view bytes, const std::function<bool(const QvoString&)>& isKnownPaper,
                        PaperTypeStore& store, std::string& error) {
    if (bytes.size() > kMaxBytes) return error = "the file is larger than 64 KiB", false;
    std::vector<std::string_view> lines = Split(bytes, '\n');
    // The writer ends its last line with a line feed, which leaves one empty part. Only that one
    // is dropped; a further blank line is refused.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    if (lines.empty() || lines.front() != kHeader) return error = "the file does not begin with its header", false;
    PaperTypeStore read;
    // Looks only at custom papers read so far, so a recent line must come after the custom line it
    // names.
    auto known = [&](const QvoString& guid) {
        return isKnownPaper(guid) ||
               std::any_of(read.customs.begin(), read.customs.end(), [&](const CustomPaper& p) { return p.guid == guid; });
    };
    for (size_t i = 1; i < lines.size(); ++i) {
        const std::string where = "line " + std::to_string(i + 1) + ": ";
        const std::vector<std::string_view> fields = Split(lines[i], '\t');
        // The count must be exact: a name with a tab in it would give seven fields and be refused.
        if (fields[0] == "custom" && fields.size() == 6) {
            CustomPaper paper;
            paper.guid = ReadGuid(fields[1]);
            if (paper.guid.IsEmpty() || known(paper.guid)) return error = where + "a missing or repeated paper identifier", false;
            if (!ReadNumber(fields[2], 1, kMaxSide, paper.width) || !ReadNumber(fields[3], 1, kMaxSide, paper.height) ||
                !ReadNumber(fields[4], 1, kMaxUnit, paper.unit))
                return error = where + "a size or unit out of range", false;
            if (!ReadName(fields[5], paper.name) || !IsValidCustomPaper(paper))
                return error = where + "a name that is empty, too long or not text", false;
            // Checked before the paper is added, so the hundredth is accepted and the next one
            // refused.
            if (read.customs.size() >= kMaxCustomPapers) return error = where + "more than 100 custom papers", false;
            read.customs.push_back(paper);
        } else if (fields[0] == "recent" && fields.size() == 2) {
            const QvoString guid = ReadGuid(fields[1]);
            if (guid.IsEmpty() || !known(guid)) return error = where + "a recent paper that is not known", false;
            if (std::find(read.recent.begin(), read.recent.end(), guid) != read.recent.end())
                return error = where + "a recent paper listed twice", false;
            if (read.recent.size() >= kMaxRecent) return error = where + "more than 10 recent papers", false;
            read.recent.push_back(guid);
        } else {
            return error = where + "not a custom or recent paper line", false;
        }
    }
    store = std::move(read);
    return true;
}

std::string WritePaperTypeStore(const PaperTypeStore& store) {
    std::string out(kHeader);
    out += '\n';
    // Customs go first because the reader must know a paper before a recent line names it.
    for (const CustomPaper& paper : store.customs) {
        out += "custom\t" + paper.guid.ToUtf8() + '\t' + std::to_string(paper.width) + '\t' + std::to_string(paper.height) +
               '\t' + std::to_string(paper.unit) + '\t' + paper.name.ToUtf8() + '\n';
    }
    for (const QvoString& guid : store.recent) out += "recent\t" + guid.ToUtf8() + '\n';
    return out;
}
