// The text forms of merge data files: the count-first format (a field count,
// field definitions and values as backslash-delimited tokens) and delimited
// tables, with the quoting both use. The readers are fed text, so the plain
// text and the rich-text files share them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AppFunctionalCore/PrintMerge/PrintMergeData.h"
#include "Strings/QvoString.h"

namespace MergeFileText {

// What merge data files may hold; a file beyond them is refused whole.
inline constexpr size_t kMaxFileBytes = size_t(64) << 20;
inline constexpr size_t kMaxFields = 4096;
inline constexpr size_t kMaxRecords = 1000000;
inline constexpr size_t kMaxCells = size_t(16) << 20;
inline constexpr size_t kMaxValueLength = 65536;

// Text of a file's bytes: UTF-8 or UTF-16 with a byte-order mark, else
// UTF-8 when the bytes are valid UTF-8, else windows-1252. Nothing for
// bytes that are none of these.
std::optional<QvoString> DecodeFileBytes(std::string_view bytes);
// UTF-8 with a byte-order mark, the form the writers use.
std::string EncodeFileText(const QvoString& text);

// True when the line is empty or holds only the digits 0 to 9.
bool IsCountLine(std::wstring_view line);

// Reads the count-first format: the first line gives the field count, the
// following ones the definitions and then the values, as tokens. A quoted
// token may go on over line ends. False when the count is 0, a line holds
// something other than tokens, a definition is missing or the data outgrows
// the limits.
bool ReadCountFirst(std::wstring_view text, PrintMergeData& data);

// Reads a delimited table: the first line names the fields.
bool ReadDelimited(std::wstring_view text, PrintMergeData& data, const QvoString& emptyFieldName);
// The separator a delimited table's first record uses: tab, "," or ";" in
// that order of preference, outside quoted items (which may run over line
// ends); 0 when it holds none.
wchar_t FindSeparator(std::wstring_view text);
// One record of a delimited table starting at `position` (advanced past its
// line end). A quoted item may go on over line ends; when its quote never
// closes, the line alone is read and the item keeps its opening quote.
std::vector<QvoString> SplitRecord(std::wstring_view text, size_t& position, wchar_t separator);

// The lines of the writers, without line ends.
std::vector<QvoString> CountFirstLines(const PrintMergeData& data);
std::vector<QvoString> DelimitedLines(const PrintMergeData& data);

}  // namespace MergeFileText
