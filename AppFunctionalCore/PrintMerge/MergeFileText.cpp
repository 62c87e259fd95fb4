/*
 * Turns merge text into fields and records, and back into lines. Both readers index the runs of
 * quotes once and then walk the text by position: the count-first parser takes definitions until
 * the count is reached and then values, while the table reader splits off one record after
 * another. They store into the caller's data while parsing, so a refusal can leave earlier entries
 * behind. The writers quote items whose blanks, line ends or special characters the readers would
 * otherwise take as layout.
 */
#include "AppFunctionalCore/PrintMerge/MergeFileText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "TextEngine/TextEncoding.h"

namespace MergeFileText {
namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }
bool IsLineEnd(wchar_t c) { return c == L'\r' || c == L'\n'; }

// Gives 0 when no line end stands at p, which callers use as a test. "\r\n" counts as one line end
// of length 2; a lone "\r" or "\n" has length 1.
size_t LineEndLength(std::wstring_view text, size_t p) {
    if (p >= text.size() || !IsLineEnd(text[p])) return 0;
    return (text[p] == L'\r' && p + 1 < text.size() && text[p + 1] == L'\n') ? 2 : 1;
}

size_t FindLineEnd(std::wstring_view text, size_t p) {
    while (p < text.size() && !IsLineEnd(text[p])) ++p;
    return p;
}

std::wstring_view TrimBlanks(std::wstring_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Where the quoted part whose content starts at a position ends: inside
// quotes a doubled quote stands for one, so the part ends at the first run
// of quotes whose length from there is odd. Runs are indexed once, so a
// text full of open quotes is still read in one pass.
class QuoteIndex {
public:
    // Runs are collected left to right, then m_nextOdd is filled from the back, so each entry
    // names the nearest odd run at or after it. For "a""b" the runs are {0,1}, {2,2}, {5,1} and
    // m_nextOdd is 0, 2, 2, npos.
    explicit QuoteIndex(std::wstring_view text) {
        for (size_t p = 0; p < text.size();) {
            if (text[p] != L'"') {
                ++p;
                continue;
            }
            size_t end = p;
            while (end < text.size() && text[end] == L'"') ++end;
            m_runs.push_back({p, end - p});
            p = end;
        }
        // The extra last entry stays npos, so Closing may look one past the last run without a
        // bounds check.
        m_nextOdd.assign(m_runs.size() + 1, npos);
        for (size_t i = m_runs.size(); i-- > 0;) m_nextOdd[i] = (m_runs[i].length % 2) ? i : m_nextOdd[i + 1];
    }

    static constexpr size_t npos = std::wstring_view::npos;

    // The position of the closing quote, or npos when the part never closes.
    size_t Closing(size_t from) const {
        // Finds the first run that ends after `from`. In "a""b" with from = 1 that is the pair at
        // 2; being even it is passed over, and the odd run at 5 gives the answer 5.
        auto it = std::upper_bound(m_runs.begin(), m_runs.end(), from,
                                   [](size_t value, const Run& run) { return value < run.start + run.length; });
        if (it == m_runs.end()) return npos;
        size_t index = size_t(it - m_runs.begin());
        // `from` can lie inside a run, when the content itself begins with quotes. Only the quotes
        // from there on count: in """x" with from = 1, two remain, which make one literal quote,
        // and the search goes on to the quote at 4.
        if (it->start <= from) {
            const size_t partial = it->start + it->length - from;
            if (partial % 2) return from + partial - 1;
            ++index;
        }
        const size_t odd = m_nextOdd[index];
        return odd == npos ? npos : m_runs[odd].start + m_runs[odd].length - 1;
    }

private:
    struct Run {
        size_t start;
        size_t length;
    };
    std::vector<Run> m_runs;
    std::vector<size_t> m_nextOdd;
};

// Reads as much of the front as forms a number: "12abc" gives 12, and text without one gives 0.
// The plus sign is skipped by hand because from_chars does not accept it, and "inf" or "nan",
// which it does accept, become 0.
double ParseNumber(const QvoString& text) {
    const std::string utf8 = text.Trimmed().ToUtf8();
    double value = 0;
    const char* begin = utf8.data();
    if (!utf8.empty() && utf8[0] == '+') ++begin;
    std::from_chars(begin, utf8.data() + utf8.size(), value);
    return std::isfinite(value) ? value : 0;
}

// Enclosing quotes removed, doubled quotes made single.
QvoString UnquoteName(std::wstring_view name) {
    if (name.size() < 2 || name.front() != L'"' || name.back() != L'"') return QvoString(name);
    QvoString out;
    for (size_t i = 1; i + 1 < name.size(); ++i) {
        out += name[i];
        // The bound keeps the pair inside the enclosing quotes, so the final quote is never taken
        // as the second half of a doubled one.
        if (name[i] == L'"' && i + 2 < name.size() && name[i + 1] == L'"') ++i;
    }
    return out;
}

// The first quote opens, a doubled quote inside gives one, the next single
// quote closes; everything else stays.
QvoString UnquoteValue(std::wstring_view value) {
    QvoString out;
    bool opened = false, quoting = false;
    for (size_t i = 0; i < value.size(); ++i) {
        const wchar_t c = value[i];
        if (c != L'"') {
            out += c;
        } else if (!opened) {
            opened = quoting = true;
        } else if (quoting && i + 1 < value.size() && value[i + 1] == L'"') {
            out += L'"';
            ++i;
        } else if (quoting) {
            quoting = false;
        } else {
            out += c;
        }
    }
    return out;
}

bool NeedsQuotes(const QvoString& text, std::wstring_view specials) {
    if (text.empty()) return false;
    // The readers trim blanks around unquoted items, so blanks at either end survive only in
    // quotes.
    if (IsBlank(text[0]) || IsBlank(text[text.length() - 1])) return true;
    for (wchar_t c : text.view())
        if (IsLineEnd(c) || specials.find(c) != std::wstring_view::npos) return true;
    return false;
}

QvoString Quoted(const QvoString& text) {
    QvoString out(L"\"");
    for (wchar_t c : text.view()) {
        out += c;
        if (c == L'"') out += L'"';
    }
    out += L'"';
    return out;
}

QvoString QuotedIf(const QvoString& text, std::wstring_view specials) {
    return NeedsQuotes(text, specials) ? Quoted(text) : text;
}

// Dividing instead of multiplying keeps the test free of overflow. With 4096 fields the cell limit
// allows 16777216 / 4096 = 4096 records, well below kMaxRecords.
bool WithinLimits(size_t records, size_t fields) {
    return records <= kMaxRecords && (fields == 0 || records <= kMaxCells / fields);
}

class CountFirstParser {
public:
    CountFirstParser(std::wstring_view text, PrintMergeData& data) : m_text(text), m_quotes(text), m_data(data) {}

    bool Run() {
        size_t p = FindLineEnd(m_text, 0);
        std::wstring_view first = TrimBlanks(m_text.substr(0, p));
        for (wchar_t c : first) {
            if (c < L'0' || c > L'9') break;
            m_count = m_count * 10 + size_t(c - L'0');
            // Tested after each digit, so a long row of digits is refused before m_count can
            // overflow. Reading stops at the first other character: "12 fields" gives 12.
            if (m_count > kMaxFields) return false;
        }
        if (m_count == 0) return false;
        p += LineEndLength(m_text, p);
        while (p < m_text.size()) {
            if (IsBlank(m_text[p])) {
                ++p;
            } else if (const size_t end = LineEndLength(m_text, p)) {
                p += end;
            } else if (m_text[p] != L'\\') {
                return false;
            } else if (!Token(p)) {
                return false;
            }
        }
        // Every announced field must have been defined. A last record that stops short is
        // accepted.
        return !m_definitions;
    }

private:
    // One token from its opening backslash at p; p moves past it.
    bool Token(size_t& p) {
        const size_t start = ++p;
        // Only a quote directly after the backslash opens a quoted token, in which backslashes and
        // line ends are content. If it never closes, the token takes the rest of the line,
        // backslashes included.
        if (p < m_text.size() && m_text[p] == L'"') {
            const size_t closing = m_quotes.Closing(p + 1);
            p = closing == QuoteIndex::npos ? FindLineEnd(m_text, p) : closing + 1;
        }
        // Text between the closing quote and the next backslash or line end still belongs to the
        // token.
        size_t end = p;
        while (end < m_text.size() && m_text[end] != L'\\' && !IsLineEnd(m_text[end])) ++end;
        const std::wstring_view content = TrimBlanks(m_text.substr(start, end - start));
        // A closing backslash is consumed here, so the next one opens a new token. A line end
        // closes the token too but is left for Run to skip.
        p = (end < m_text.size() && m_text[end] == L'\\') ? end + 1 : end;
        if (content.size() > kMaxValueLength) return false;
        return m_definitions ? Definition(content) : Value(content);
    }

    bool Definition(std::wstring_view content) {
        // An empty definition is skipped without counting towards m_count, unlike an empty value,
        // which fills its place in the record.
        if (content.empty()) return true;
        size_t equals = std::wstring_view::npos;
        if (content.front() == L'"') {
            // Looks for "=" only behind the closing quote, so a name may contain one:
            // "a=b"=1,5,20,3 defines a=b with increment on, start 5, end 20 and format 3. The
            // content gets its own index because its positions start at 0. If the quote never
            // closes, the whole content is the name of a text field.
            const size_t closing = QuoteIndex(content).Closing(1);
            if (closing != QuoteIndex::npos) equals = content.find(L'=', closing + 1);
        } else {
            equals = content.find(L'=');
        }
        const QvoString name = UnquoteName(TrimBlanks(content.substr(0, equals)));
        uint32_t numeric = 0, increment = 1, format = 0;
        double start = 0, end = 0;
        if (equals != std::wstring_view::npos) {
            numeric = 1;
            const QvoString settings(content.substr(equals + 1));
            size_t position = 0;
            const std::vector<QvoString> items = SplitRecord(settings.view(), position, L',');
            if (items.size() > 0) increment = ParseNumber(items[0]) != 0 ? 1 : 0;
            if (items.size() > 1) start = ParseNumber(items[1]);
            if (items.size() > 2) end = ParseNumber(items[2]);
            if (items.size() > 3) {
                const double f = ParseNumber(items[3]);
                // The range is tested before the cast because converting a negative or too large
                // double to uint32_t is undefined. Fractions are cut: 3.7 gives 3.
                format = (f >= 0 && f < 12) ? uint32_t(f) : 0;
            }
        }
        // A duplicate name is no error: it is noted in namesUnique and the field is added all the
        // same.
        if (!m_data.IsFieldNameUnique(name)) m_data.namesUnique = 0;
        if (m_data.AddField(name, numeric, increment, start, end, format) < 0) return false;
        if (++m_field == m_count) {
            m_definitions = false;
            m_field = 0;
        }
        return true;
    }

    bool Value(std::wstring_view content) {
        // Checked before storing, with the current record counted in, so the data never grows past
        // the limits.
        if (!WithinLimits(m_record + 1, m_count)) return false;
        if (!m_data.SetFieldValue(int(m_record), int(m_field), UnquoteValue(content))) return false;
        if (++m_field == m_count) {
            m_field = 0;
            ++m_record;
        }
        return true;
    }

    std::wstring_view m_text;
    QuoteIndex m_quotes;
    PrintMergeData& m_data;
    size_t m_count = 0;
    bool m_definitions = true;
    size_t m_field = 0;
    size_t m_record = 0;
};

// Reads one record from `position` and moves it past the record's line end. The record a, "b, c",d
// split at commas gives a, then b, c as one item, then d. `quotes` must have been built from the
// same text, since its positions are used directly.
std::vector<QvoString> SplitRecordWith(std::wstring_view text, size_t& position, wchar_t separator,
                                       const QuoteIndex& quotes) {
    size_t p = position;
    const size_t lineEnd = FindLineEnd(text, p);
    size_t contentEnd = lineEnd;
    while (contentEnd > p && IsBlank(text[contentEnd - 1])) --contentEnd;
    while (p < contentEnd && IsBlank(text[p])) ++p;
    std::vector<QvoString> items;
    // A blank line gives one empty item, and the position still moves on, so a caller's loop
    // cannot stall here.
    if (p >= contentEnd) {
        position = lineEnd + LineEndLength(text, lineEnd);
        items.emplace_back();
        return items;
    }
    QvoString item;
    bool begun = false, onlyBlanks = true, quoting = false, wholeQuoted = false;
    size_t closing = QuoteIndex::npos;
    auto finish = [&] {
        // An item wholly in quotes keeps its outer blanks; others are trimmed.
        items.push_back(wholeQuoted ? item : QvoString(TrimBlanks(item.view())));
        item.Empty();
        begun = false;
        onlyBlanks = true;
        wholeQuoted = false;
    };
    size_t end = contentEnd;  // moves on when a quoted item spans lines
    while (p < text.size()) {
        const wchar_t c = text[p];
        if (quoting) {
            if (p == closing) {
                quoting = false;
                ++p;
                // The old end lies on an earlier line, so the limit for the following unquoted
                // items is set anew from here.
                if (p > end) {  // the item spanned lines: its end is the later line's
                    end = FindLineEnd(text, p);
                    while (end > p && IsBlank(text[end - 1])) --end;
                }
                if (p < end && text[p] != separator) {
                    // Something follows the closing quote: the quotes become
                    // part of an ordinary item.
                    item = L"\"" + item + L"\"";
                    wholeQuoted = false;
                }
                continue;
            }
            // The closing position is already known, so a quote before it must be the first of a
            // pair, and stepping over two cannot jump past the closing one.
            if (c == L'"') {  // a doubled quote inside
                item += L'"';
                p += 2;
                continue;
            }
            item += c;
            ++p;
            continue;
        }
        if (p >= end) break;
        // A separator of 0 means there is none: the record is then read as a single item.
        if (separator && c == separator) {
            finish();
            ++p;
            continue;
        }
        if (c == L'"' && onlyBlanks) {
            // Without a closing quote this falls through, and the quote is added as an ordinary
            // character.
            closing = quotes.Closing(p + 1);
            if (closing != QuoteIndex::npos) {
                quoting = wholeQuoted = begun = true;
                onlyBlanks = false;
                item.Empty();
                ++p;
                continue;
            }
        }
        item += c;
        begun = true;
        if (!IsBlank(c)) onlyBlanks = false;
        ++p;
    }
    // An item counts once a character or an opening quote was seen, or a separator ended it. So
    // a,,b gives three items and a,"" two, but a,b, also gives two, as nothing follows its last
    // comma.
    if (begun) finish();
    // Searched from p, not from the first line's end, because a quoted item may have carried the
    // record onto a later line.
    const size_t stop = FindLineEnd(text, p);
    position = stop + LineEndLength(text, stop);
    return items;
}

// Quoted items are skipped as the record reader takes them (a quote where an
// item starts that closes later), so a name holding a line end or another
// separator cannot hide or fake the layout.
wchar_t FindSeparatorWith(std::wstring_view text, const QuoteIndex& quotes) {
    bool tab = false, comma = false, semicolon = false, itemStart = true;
    for (size_t p = 0; p < text.size() && !IsLineEnd(text[p]); ++p) {
        const wchar_t c = text[p];
        if (c == L'"' && itemStart) {
            const size_t closing = quotes.Closing(p + 1);
            if (closing != QuoteIndex::npos) {
                p = closing;
                itemStart = false;
                continue;
            }
        }
        tab = tab || c == L'\t';
        comma = comma || c == L',';
        semicolon = semicolon || c == L';';
        // Spaces after a separator keep the item start open, as in the record reader, so the quote
        // in a, "b;c" still hides its semicolon.
        itemStart = c == L'\t' || c == L',' || c == L';' || (itemStart && c == L' ');
    }
    return tab ? L'\t' : comma ? L',' : semicolon ? L';' : 0;
}

}  // namespace

std::optional<QvoString> DecodeFileBytes(std::string_view bytes) {
    auto decode = [](std::string_view b, const char* encoding) -> std::optional<QvoString> {
        TextEncoding::Decoded decoded = TextEncoding::DecodeBytes(b, encoding);
        if (!decoded.ok) return std::nullopt;
        return decoded.text;
    };
    // Repeated here for callers that have not checked the size themselves.
    if (bytes.size() > kMaxFileBytes) return std::nullopt;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") return decode(bytes.substr(3), "UTF-8");
    if (bytes.substr(0, 2) == "\xFF\xFE") return decode(bytes.substr(2), "UTF-16LE");
    if (bytes.substr(0, 2) == "\xFE\xFF") return decode(bytes.substr(2), "UTF-16BE");
    // The order matters: UTF-8 text read as windows-1252 would turn accented letters into wrong
    // characters, while windows-1252 text with such letters is seldom valid UTF-8.
    if (auto text = decode(bytes, "UTF-8")) return text;
    return decode(bytes, "windows-1252");
}

// The mark lets DecodeFileBytes recognise the encoding without trying any.
std::string EncodeFileText(const QvoString& text) { return "\xEF\xBB\xBF" + text.ToUtf8(); }

bool IsCountLine(std::wstring_view line) {
    return std::all_of(line.begin(), line.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
}

bool ReadCountFirst(std::wstring_view text, PrintMergeData& data) { return CountFirstParser(text, data).Run(); }

wchar_t FindSeparator(std::wstring_view text) { return FindSeparatorWith(text, QuoteIndex(text)); }

std::vector<QvoString> SplitRecord(std::wstring_view text, size_t& position, wchar_t separator) {
    // Indexes the whole text at every call, which suits a single short record. ReadDelimited
    // shares one index among its records instead, or its cost would grow with records times text
    // length.
    return SplitRecordWith(text, position, separator, QuoteIndex(text));
}

bool ReadDelimited(std::wstring_view text, PrintMergeData& data, const QvoString& emptyFieldName) {
    const QuoteIndex quotes(text);
    const wchar_t separator = FindSeparatorWith(text, quotes);
    size_t p = 0;
    const std::vector<QvoString> names = SplitRecordWith(text, p, separator, quotes);
    if (names.size() > kMaxFields) return false;
    for (const QvoString& raw : names) {
        // Two empty headings get the same substitute name.
        const QvoString name = raw.empty() ? emptyFieldName : raw;
        if (!data.IsFieldNameUnique(name)) data.namesUnique = 0;
        if (data.AddField(name, 0, 1, 0, 0, 0) < 0) return false;
    }
    // Ends when the text does, so a line end after the last record adds no further one.
    for (size_t record = 0; p < text.size(); ++record) {
        if (!WithinLimits(record + 1, names.size())) return false;
        const std::vector<QvoString> values = SplitRecordWith(text, p, separator, quotes);
        // Values beyond the named fields are dropped, and a short record sets only the values it
        // has.
        for (size_t i = 0; i < values.size() && i < names.size(); ++i) {
            if (values[i].length() > kMaxValueLength) return false;
            if (!data.SetFieldValue(int(record), int(i), values[i])) return false;
        }
    }
    return true;
}

std::vector<QvoString> CountFirstLines(const PrintMergeData& data) {
    std::vector<QvoString> lines;
    lines.push_back(QvoString::Format(L"%d", int(data.fields.size())));
    QvoString definitions;
    for (const PrintMergeField& field : data.fields) {
        // An empty name is written quoted: an empty definition is skipped.
        const QvoString name = field.name.empty() ? QvoString(L"\"\"") : QuotedIf(field.name, L"\\=,\"");
        if (data.writeNumericFields && field.numeric)
            // The name is appended, not formatted: it may hold any character.
            definitions += L"\\" + name +
                           QvoString::Format(L"=%d,%f,%f,%d\\", field.increment ? 1 : 0, field.startValue,
                                             field.endValue, int(field.format));
        else
            definitions += L"\\" + name + L"\\";
    }
    lines.push_back(definitions);
    QvoString value;
    for (size_t r = 0; r < data.records.size(); ++r) {
        QvoString line;
        bool anyValue = false;
        for (size_t f = 0; f < data.fields.size(); ++f) {
            if (!data.writeNumericFields && data.fields[f].numeric) continue;
            data.GetFieldValue(int(r), int(f), value);
            anyValue = anyValue || !value.empty();
            // Each value gets its own pair of backslashes, even an empty one, which the parser
            // then stores as empty, so later values keep their fields.
            line += L"\\" + QuotedIf(value, L"\\\"") + L"\\";
        }
        // With numeric fields left out, a record whose written values are all empty is dropped.
        if (data.writeNumericFields || anyValue) lines.push_back(line);
    }
    return lines;
}

// What the writer quotes: its own separator and quotes, and the other
// separators a reader might take from the first line.
constexpr std::wstring_view kDelimitedSpecials = L",\";\t";

// A table has no place for numeric settings, so a numeric field goes out as its name and the value
// GetFieldValue gives for each record.
std::vector<QvoString> DelimitedLines(const PrintMergeData& data) {
    std::vector<QvoString> lines;
    QvoString header;
    for (size_t f = 0; f < data.fields.size(); ++f) header += (f ? L"," : L"") + QuotedIf(data.fields[f].name, kDelimitedSpecials);
    lines.push_back(header);
    QvoString value;
    for (size_t r = 0; r < data.records.size(); ++r) {
        QvoString line;
        for (size_t f = 0; f < data.fields.size(); ++f) {
            data.GetFieldValue(int(r), int(f), value);
            if (f) line += L',';
            line += QuotedIf(value, kDelimitedSpecials);
        }
        lines.push_back(line);
    }
    return lines;
}

}  // namespace MergeFileText
