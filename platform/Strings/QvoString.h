// Wide string type shared by every boundary of the system.
//
// QvoStringT<wchar_t> keeps its characters in one shared, copy-on-write
// buffer behind a single pointer, so records whose fields are one machine
// word each can hold a string in one field. wchar_t is UTF-32 here; UTF-8
// is used at operating-system calls and UTF-16 only where bytes are laid out.
#pragma once

#include <atomic>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

template <typename Ch>
class QvoStringT;

template <typename Ch>
using QvoStringViewT = std::basic_string_view<Ch>;

template <>
class QvoStringT<wchar_t> {
public:
    using value_type = wchar_t;
    static constexpr size_t npos = static_cast<size_t>(-1);

    QvoStringT() noexcept = default;
    QvoStringT(const wchar_t* text);
    QvoStringT(const wchar_t* text, size_t length);
    QvoStringT(std::wstring_view text);
    QvoStringT(const std::wstring& text) : QvoStringT(std::wstring_view(text)) {}
    QvoStringT(size_t count, wchar_t ch);
    QvoStringT(const QvoStringT& other) noexcept;
    QvoStringT(QvoStringT&& other) noexcept : m_buffer(other.m_buffer) { other.m_buffer = nullptr; }
    ~QvoStringT();

    QvoStringT& operator=(const QvoStringT& other) noexcept;
    QvoStringT& operator=(QvoStringT&& other) noexcept;
    QvoStringT& operator=(const wchar_t* text) { return *this = QvoStringT(text); }

    // Conversions at the edges.
    static QvoStringT FromUtf8(std::string_view utf8);
    static QvoStringT FromUtf16(std::u16string_view utf16);
    std::string ToUtf8() const;
    std::u16string ToUtf16() const;
    // Number of UTF-16 code units this text takes in a byte layout.
    size_t Utf16Length() const;

    const wchar_t* c_str() const noexcept;
    const wchar_t* GetString() const noexcept { return c_str(); }
    operator std::wstring_view() const noexcept { return view(); }
    std::wstring_view view() const noexcept { return {c_str(), length()}; }
    std::wstring wstr() const { return std::wstring(view()); }
    size_t length() const noexcept;
    size_t GetLength() const noexcept { return length(); }
    bool empty() const noexcept { return length() == 0; }
    bool IsEmpty() const noexcept { return empty(); }
    wchar_t operator[](size_t index) const noexcept { return c_str()[index]; }
    wchar_t GetAt(size_t index) const noexcept { return c_str()[index]; }

    void Empty() noexcept;
    void SetAt(size_t index, wchar_t ch);
    QvoStringT& Append(std::wstring_view text);
    QvoStringT& operator+=(std::wstring_view text) { return Append(text); }
    QvoStringT& operator+=(const QvoStringT& text) { return Append(text.view()); }
    QvoStringT& operator+=(const wchar_t* text) { return Append(text ? std::wstring_view(text) : std::wstring_view()); }
    QvoStringT& operator+=(wchar_t ch) { return Append(std::wstring_view(&ch, 1)); }

    // Comparison: exact by default, or ignoring letter case.
    int Compare(std::wstring_view other) const noexcept;
    int CompareNoCase(std::wstring_view other) const noexcept;
    bool EqualsNoCase(std::wstring_view other) const noexcept { return CompareNoCase(other) == 0; }

    size_t Find(std::wstring_view what, size_t start = 0) const noexcept;
    size_t Find(wchar_t ch, size_t start = 0) const noexcept;
    size_t ReverseFind(wchar_t ch) const noexcept;
    bool StartsWith(std::wstring_view prefix) const noexcept;
    bool EndsWith(std::wstring_view suffix) const noexcept;
    bool Contains(std::wstring_view what) const noexcept { return Find(what) != npos; }

    QvoStringT Left(size_t count) const;
    QvoStringT Right(size_t count) const;
    QvoStringT Mid(size_t start, size_t count = npos) const;
    QvoStringT Trimmed() const;
    QvoStringT& Trim() { return *this = Trimmed(); }
    QvoStringT ToLower() const;
    QvoStringT ToUpper() const;
    // Replaces every occurrence; returns the number of replacements.
    size_t Replace(std::wstring_view from, std::wstring_view to);

    // Splits at any of the separator characters; leading separators are
    // skipped and empty parts are never produced.
    std::vector<QvoStringT> Tokenize(std::wstring_view separators) const;
    // Steps through tokens one at a time from position (updated); returns an
    // empty text and sets position to npos when no token is left.
    QvoStringT Tokenize(std::wstring_view separators, size_t& position) const;

    static QvoStringT Format(const wchar_t* format, ...);

    friend bool operator==(const QvoStringT& a, const QvoStringT& b) noexcept { return a.view() == b.view(); }
    friend bool operator==(const QvoStringT& a, const wchar_t* b) noexcept { return a.view() == std::wstring_view(b ? b : L""); }
    friend std::strong_ordering operator<=>(const QvoStringT& a, const QvoStringT& b) noexcept {
        return a.view() <=> b.view();
    }
    friend QvoStringT operator+(QvoStringT a, std::wstring_view b) { return a.Append(b); }
    friend QvoStringT operator+(QvoStringT a, const QvoStringT& b) { return a.Append(b.view()); }
    friend QvoStringT operator+(QvoStringT a, const wchar_t* b) { return a.Append(b ? std::wstring_view(b) : std::wstring_view()); }
    friend QvoStringT operator+(QvoStringT a, wchar_t b) { return a.Append(std::wstring_view(&b, 1)); }
    friend QvoStringT operator+(const wchar_t* a, const QvoStringT& b) { return QvoStringT(a).Append(b.view()); }

private:
    struct Buffer;
    Buffer* m_buffer = nullptr;  // null for the empty text
    void MakeUnique(size_t capacity);
};

using QvoString = QvoStringT<wchar_t>;

// Case-insensitive ordering for maps keyed by names.
struct QvoStringLessNoCase {
    bool operator()(const QvoString& a, const QvoString& b) const noexcept { return a.CompareNoCase(b.view()) < 0; }
};

template <>
struct std::hash<QvoStringT<wchar_t>> {
    size_t operator()(const QvoStringT<wchar_t>& s) const noexcept { return std::hash<std::wstring_view>()(s.view()); }
};

static_assert(sizeof(QvoStringT<wchar_t>) == sizeof(void*), "a string field is one machine word");
