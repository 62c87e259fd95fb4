/*
 * A wide string whose copies share one reference-counted buffer and part only when one of them is
 * changed. A null m_buffer stands for the empty string and needs no allocation. SetAt and Append
 * write in place, so they first call MakeUnique to get a buffer no other string holds; searches,
 * slices and conversions read through view(). Conversions treat one wchar_t as one code point,
 * which needs a 32-bit wchar_t, and put U+FFFD where the input is not valid Unicode.
 */
#include "Strings/QvoString.h"

#include <algorithm>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <cwctype>
#include <new>

// Header and characters share one allocation, the text starting right after the struct. length and
// capacity leave out the terminator, for which Allocate adds one slot.
struct QvoStringT<wchar_t>::Buffer {
    std::atomic<int> refs;
    size_t length;
    size_t capacity;
    wchar_t* chars() { return reinterpret_cast<wchar_t*>(this + 1); }

    static Buffer* Allocate(size_t capacity) {
        void* memory = ::operator new(sizeof(Buffer) + (capacity + 1) * sizeof(wchar_t));
        Buffer* b = new (memory) Buffer{{1}, 0, capacity};
        b->chars()[0] = L'\0';
        return b;
    }
    void Release() {
        // fetch_sub returns the old count, so 1 means this was the last owner. The ordering makes
        // the other owners' accesses finish before the memory is freed.
        if (refs.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            this->~Buffer();
            ::operator delete(this);
        }
    }
};

QvoStringT<wchar_t>::QvoStringT(const wchar_t* text) : QvoStringT(text ? std::wstring_view(text) : std::wstring_view()) {}

QvoStringT<wchar_t>::QvoStringT(const wchar_t* text, size_t length) : QvoStringT(std::wstring_view(text, text ? length : 0)) {}

QvoStringT<wchar_t>::QvoStringT(std::wstring_view text) {
    if (text.empty()) return;
    m_buffer = Buffer::Allocate(text.size());
    std::memcpy(m_buffer->chars(), text.data(), text.size() * sizeof(wchar_t));
    m_buffer->chars()[text.size()] = L'\0';
    m_buffer->length = text.size();
}

QvoStringT<wchar_t>::QvoStringT(size_t count, wchar_t ch) {
    if (count == 0) return;
    m_buffer = Buffer::Allocate(count);
    std::fill_n(m_buffer->chars(), count, ch);
    m_buffer->chars()[count] = L'\0';
    m_buffer->length = count;
}

QvoStringT<wchar_t>::QvoStringT(const QvoStringT& other) noexcept : m_buffer(other.m_buffer) {
    // Relaxed is enough: other already holds a reference, so the count cannot reach zero
    // meanwhile.
    if (m_buffer) m_buffer->refs.fetch_add(1, std::memory_order_relaxed);
}

QvoStringT<wchar_t>::~QvoStringT() {
    if (m_buffer) m_buffer->Release();
}

QvoStringT<wchar_t>& QvoStringT<wchar_t>::operator=(const QvoStringT& other) noexcept {
    // Taking the new reference before dropping the old one keeps self-assignment from freeing the
    // buffer.
    if (other.m_buffer) other.m_buffer->refs.fetch_add(1, std::memory_order_relaxed);
    if (m_buffer) m_buffer->Release();
    m_buffer = other.m_buffer;
    return *this;
}

QvoStringT<wchar_t>& QvoStringT<wchar_t>::operator=(QvoStringT&& other) noexcept {
    // Here the old buffer is released first, so moving a string onto itself must be skipped.
    if (this != &other) {
        if (m_buffer) m_buffer->Release();
        m_buffer = other.m_buffer;
        other.m_buffer = nullptr;
    }
    return *this;
}

const wchar_t* QvoStringT<wchar_t>::c_str() const noexcept { return m_buffer ? m_buffer->chars() : L""; }

size_t QvoStringT<wchar_t>::length() const noexcept { return m_buffer ? m_buffer->length : 0; }

void QvoStringT<wchar_t>::Empty() noexcept {
    if (m_buffer) m_buffer->Release();
    m_buffer = nullptr;
}

// Leaves this string as sole owner of a buffer with the same text and room for at least capacity
// characters. The text may move, so pointers from c_str() may not survive the call.
void QvoStringT<wchar_t>::MakeUnique(size_t capacity) {
    // The acquire load pairs with the decrement in Release, so a former co-owner is done with the
    // buffer before it is written in place.
    if (m_buffer && m_buffer->refs.load(std::memory_order_acquire) == 1 && m_buffer->capacity >= capacity) return;
    size_t len = length();
    size_t cap = std::max(capacity, len);
    // Doubling keeps repeated appends cheap: a full buffer of 10 asked for 11 becomes 20. A shared
    // buffer that is big enough is copied at the requested size instead.
    if (m_buffer && cap > m_buffer->capacity) cap = std::max(cap, m_buffer->capacity * 2);
    Buffer* fresh = Buffer::Allocate(cap);
    if (len) std::memcpy(fresh->chars(), c_str(), (len + 1) * sizeof(wchar_t));
    fresh->length = len;
    if (m_buffer) m_buffer->Release();
    m_buffer = fresh;
}

void QvoStringT<wchar_t>::SetAt(size_t index, wchar_t ch) {
    // An index at or past the length is ignored, so the terminator is never overwritten.
    if (index >= length()) return;
    MakeUnique(length());
    m_buffer->chars()[index] = ch;
}

QvoStringT<wchar_t>& QvoStringT<wchar_t>::Append(std::wstring_view text) {
    if (text.empty()) return *this;
    size_t len = length();
    // The text may point into our own buffer: copy it before reallocating.
    std::wstring keep(text);
    MakeUnique(len + keep.size());
    std::memcpy(m_buffer->chars() + len, keep.data(), keep.size() * sizeof(wchar_t));
    m_buffer->length = len + keep.size();
    m_buffer->chars()[m_buffer->length] = L'\0';
    return *this;
}

// Decodes one code point per step. The lead byte gives the first bits and the number of
// continuation bytes, each of which adds 6 bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
QvoStringT<wchar_t> QvoStringT<wchar_t>::FromUtf8(std::string_view utf8) {
    std::wstring out;
    out.reserve(utf8.size());
    size_t i = 0;
    while (i < utf8.size()) {
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        char32_t cp = 0xFFFD;
        size_t extra = 0;
        if (c < 0x80) { cp = c; }
        else if ((c & 0xE0) == 0xC0) { cp = c & 0x1F; extra = 1; }
        else if ((c & 0xF0) == 0xE0) { cp = c & 0x0F; extra = 2; }
        else if ((c & 0xF8) == 0xF0) { cp = c & 0x07; extra = 3; }
        else { out.push_back(0xFFFD); ++i; continue; }
        bool ok = true;
        for (size_t k = 1; k <= extra; ++k) {
            if (i + k >= utf8.size()) { ok = false; break; }
            unsigned char cc = static_cast<unsigned char>(utf8[i + k]);
            if ((cc & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (cc & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are no characters.
        static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
        // extra picks the smallest value that needs that many bytes, so C0 80, which decodes to 0,
        // is rejected.
        if (ok && (cp < kSmallest[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        // Only one byte is skipped, so those after it are tried afresh: a cut-off E2 82 gives two
        // U+FFFD.
        if (!ok) { out.push_back(0xFFFD); ++i; continue; }
        out.push_back(static_cast<wchar_t>(cp));
        i += extra + 1;
    }
    return QvoStringT(out);
}

QvoStringT<wchar_t> QvoStringT<wchar_t>::FromUtf16(std::u16string_view utf16) {
    std::wstring out;
    out.reserve(utf16.size());
    for (size_t i = 0; i < utf16.size(); ++i) {
        char32_t u = utf16[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 && utf16[i + 1] <= 0xDFFF) {
            // Each half carries 10 bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
            u = 0x10000 + ((u - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            u = 0xFFFD;
        }
        out.push_back(static_cast<wchar_t>(u));
    }
    return QvoStringT(out);
}

std::string QvoStringT<wchar_t>::ToUtf8() const {
    std::string out;
    out.reserve(length());
    for (wchar_t wc : view()) {
        char32_t cp = static_cast<char32_t>(wc);
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        if (cp < 0x80) out.push_back(static_cast<char>(cp));
        else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

std::u16string QvoStringT<wchar_t>::ToUtf16() const {
    std::u16string out;
    out.reserve(length());
    for (wchar_t wc : view()) {
        char32_t cp = static_cast<char32_t>(wc);
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
        if (cp >= 0x10000) {
            // Leaves 20 bits to split in two: 0x1F600 becomes 0xF600, then D83D and DE00.
            cp -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

// Equals the length of ToUtf16() without building it: an invalid value counts 1, as its U+FFFD
// takes one unit.
size_t QvoStringT<wchar_t>::Utf16Length() const {
    size_t n = 0;
    for (wchar_t wc : view()) n += (static_cast<char32_t>(wc) >= 0x10000 && static_cast<char32_t>(wc) <= 0x10FFFF) ? 2 : 1;
    return n;
}

int QvoStringT<wchar_t>::Compare(std::wstring_view other) const noexcept {
    int r = view().compare(other);
    return r < 0 ? -1 : (r > 0 ? 1 : 0);
}

// Folds one character at a time with towlower, so the result depends on the C locale. When one
// text is the beginning of the other, the shorter sorts first.
int QvoStringT<wchar_t>::CompareNoCase(std::wstring_view other) const noexcept {
    std::wstring_view me = view();
    size_t n = std::min(me.size(), other.size());
    for (size_t i = 0; i < n; ++i) {
        wint_t a = std::towlower(static_cast<wint_t>(me[i]));
        wint_t b = std::towlower(static_cast<wint_t>(other[i]));
        if (a != b) return a < b ? -1 : 1;
    }
    if (me.size() == other.size()) return 0;
    return me.size() < other.size() ? -1 : 1;
}

size_t QvoStringT<wchar_t>::Find(std::wstring_view what, size_t start) const noexcept {
    size_t r = view().find(what, start);
    return r == std::wstring_view::npos ? npos : r;
}

size_t QvoStringT<wchar_t>::Find(wchar_t ch, size_t start) const noexcept {
    size_t r = view().find(ch, start);
    return r == std::wstring_view::npos ? npos : r;
}

size_t QvoStringT<wchar_t>::ReverseFind(wchar_t ch) const noexcept {
    size_t r = view().rfind(ch);
    return r == std::wstring_view::npos ? npos : r;
}

bool QvoStringT<wchar_t>::StartsWith(std::wstring_view prefix) const noexcept { return view().starts_with(prefix); }

bool QvoStringT<wchar_t>::EndsWith(std::wstring_view suffix) const noexcept { return view().ends_with(suffix); }

QvoStringT<wchar_t> QvoStringT<wchar_t>::Left(size_t count) const { return QvoStringT(view().substr(0, std::min(count, length()))); }

QvoStringT<wchar_t> QvoStringT<wchar_t>::Right(size_t count) const {
    size_t len = length();
    count = std::min(count, len);
    return QvoStringT(view().substr(len - count));
}

QvoStringT<wchar_t> QvoStringT<wchar_t>::Mid(size_t start, size_t count) const {
    // substr throws when start is past the end, so that case returns early; an oversized count it
    // cuts by itself.
    if (start >= length()) return {};
    return QvoStringT(view().substr(start, count));
}

QvoStringT<wchar_t> QvoStringT<wchar_t>::Trimmed() const {
    std::wstring_view v = view();
    size_t b = 0, e = v.size();
    while (b < e && std::iswspace(static_cast<wint_t>(v[b]))) ++b;
    while (e > b && std::iswspace(static_cast<wint_t>(v[e - 1]))) --e;
    if (b == 0 && e == v.size()) return *this;
    return QvoStringT(v.substr(b, e - b));
}

QvoStringT<wchar_t> QvoStringT<wchar_t>::ToLower() const {
    std::wstring s(view());
    for (auto& c : s) c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return QvoStringT(s);
}

QvoStringT<wchar_t> QvoStringT<wchar_t>::ToUpper() const {
    std::wstring s(view());
    for (auto& c : s) c = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(c)));
    return QvoStringT(s);
}

// Counts matches from the left without overlap: "aa" to "b" in "aaa" gives "ba" and 1. Without a
// match the buffer stays as it was, even if shared.
size_t QvoStringT<wchar_t>::Replace(std::wstring_view from, std::wstring_view to) {
    if (from.empty() || empty()) return 0;
    std::wstring s(view());
    size_t count = 0, pos = 0;
    while ((pos = s.find(from, pos)) != std::wstring::npos) {
        s.replace(pos, from.size(), to);
        // Goes on after the inserted text, so replacing "a" with "aa" comes to an end.
        pos += to.size();
        ++count;
    }
    if (count) *this = QvoStringT(s);
    return count;
}

std::vector<QvoStringT<wchar_t>> QvoStringT<wchar_t>::Tokenize(std::wstring_view separators) const {
    std::vector<QvoStringT> parts;
    size_t pos = 0;
    while (true) {
        QvoStringT t = Tokenize(separators, pos);
        // The last token leaves position at the length, not npos, so it is still added; npos comes
        // with the call after it.
        if (pos == npos) break;
        parts.push_back(t);
    }
    return parts;
}

// Returns the next token and moves position past the separator behind it. Runs of separators give
// no empty tokens: "a,,b" yields "a" with position 2, "b" with position 4, then npos.
QvoStringT<wchar_t> QvoStringT<wchar_t>::Tokenize(std::wstring_view separators, size_t& position) const {
    std::wstring_view v = view();
    if (position == npos || position >= v.size()) {
        position = npos;
        return {};
    }
    size_t b = v.find_first_not_of(separators, position);
    if (b == std::wstring_view::npos) {
        position = npos;
        return {};
    }
    size_t e = v.find_first_of(separators, b);
    if (e == std::wstring_view::npos) e = v.size();
    position = e < v.size() ? e + 1 : v.size();
    return QvoStringT(v.substr(b, e - b));
}

namespace {

// Texts written for the original platform's wide printf use "%s" and "%c"
// for wide strings and characters; the C library reads them as narrow ones.
// Give every such conversion without a length modifier its "l".
std::wstring WideConversions(const wchar_t* format) {
    std::wstring out;
    for (const wchar_t* p = format; *p; ++p) {
        out += *p;
        if (*p != L'%') continue;
        if (p[1] == L'%') {
            out += *++p;
            continue;
        }
        const wchar_t* q = p + 1;
        while (*q && std::wcschr(L"-+ #0123456789.*", *q)) ++q;
        // "%5s" becomes "%5ls"; in "%ls" or "%hs" the scan stops at the modifier, so they stay as
        // written.
        if (*q == L's' || *q == L'c') {
            out.append(p + 1, q);
            out += L'l';
            out += *q;
            p = q;
        }
    }
    return out;
}

}  // namespace

// Tries ever larger buffers, as vswprintf answers text that does not fit with a negative result,
// not the needed size.
QvoStringT<wchar_t> QvoStringT<wchar_t>::Format(const wchar_t* formatText, ...) {
    const std::wstring converted = WideConversions(formatText ? formatText : L"");
    const wchar_t* format = converted.c_str();
    std::vector<wchar_t> buf(256);
    while (true) {
        va_list args;
        // Each try needs a fresh va_list, since vswprintf uses it up. va_start must name
        // formatText, the last declared parameter, not the converted copy.
        va_start(args, formatText);
        int n = std::vswprintf(buf.data(), buf.size(), format, args);
        va_end(args);
        if (n >= 0 && static_cast<size_t>(n) < buf.size()) return QvoStringT(buf.data(), static_cast<size_t>(n));
        // A negative result can also be a conversion error that no size cures, so growth has to
        // stop; the result is then empty. The test comes before the doubling, so the last try has
        // 2^25 characters.
        if (buf.size() > (1u << 24)) return {};
        buf.resize(buf.size() * 2);
    }
}
