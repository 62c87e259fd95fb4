/*
 * Turns a style into one line of text and back. FormatDefinition writes the style's own properties
 * first, then each sub-style's parent and properties; ParseDefinition reads entry by entry into a
 * fresh style and hands it over only once the whole text has passed. The style's own name,
 * category and parent are not in the text, so the caller has to keep them elsewhere.
 */
#include "Styles/StyleDefinition.h"

#include <string>

namespace Styles {

namespace {

constexpr wchar_t kSubstyleMarker[] = L"@sub";
constexpr wchar_t kParentKey[] = L"@parent";

// Since "@", "." and "=" are refused, a property key cannot be mistaken for a marker or split a
// name in the wrong place.
bool IsKeyText(std::wstring_view text) {
    if (text.empty() || text.size() > kMaxKeyLength) return false;
    for (wchar_t c : text)
        if (!((c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'_' ||
              c == L'-' || c == L' '))
            return false;
    return true;
}

// Only values pass through here, so "a;b" becomes "a\;b"; keys are written as they stand.
void AppendEscaped(std::wstring& out, const std::wstring& value) {
    for (wchar_t c : value) {
        if (c == L'\\' || c == L';' || c == L'=') out += L'\\';
        out += c;
    }
}

void AppendEntry(std::wstring& out, const std::wstring& key, const std::wstring& value) {
    if (!out.empty()) out += L';';
    out += key;
    out += L'=';
    AppendEscaped(out, value);
}

}  // namespace

QvoString FormatDefinition(const Style& style) {
    std::wstring out;
    for (const auto& [key, value] : style.GetProperties()) AppendEntry(out, key.wstr(), value.wstr());
    for (const auto& [category, sub] : style.GetSubstyles()) {
        // A sub-style with neither properties nor parent would leave no entry and be lost on
        // reading, so it gets a marker entry such as "@sub=fill".
        if (sub.GetProperties().empty() && sub.GetParent().IsEmpty()) AppendEntry(out, kSubstyleMarker, category.wstr());
        if (!sub.GetParent().IsEmpty()) AppendEntry(out, category.wstr() + L"." + kParentKey, sub.GetParent().wstr());
        for (const auto& [key, value] : sub.GetProperties()) AppendEntry(out, category.wstr() + L"." + key.wstr(), value.wstr());
    }
    return QvoString(out);
}

bool ParseDefinition(std::wstring_view text, Style& style, QvoString& error) {
    if (text.size() > kMaxDefinitionLength) {
        error = L"the style's definition is too long";
        return false;
    }
    // Starting from an empty style means properties and sub-styles absent from the text are
    // dropped, and an empty text clears them all.
    Style read(style.GetCategoryName(), style.GetName());
    read.SetParent(style.GetParent());
    size_t entries = 0;
    size_t at = 0;
    while (at < text.size()) {
        if (++entries > kMaxDefinitionEntries) {
            error = L"the style's definition holds too many entries";
            return false;
        }
        const size_t equals = text.find(L'=', at);
        const size_t semicolon = text.find(L';', at);
        // A ";" ahead of the next "=" means the entry ended without a value. "a=" passes, with an
        // empty value.
        if (equals == std::wstring_view::npos || (semicolon != std::wstring_view::npos && semicolon < equals)) {
            error = L"a style entry has no value";
            return false;
        }
        const std::wstring_view name = text.substr(at, equals - at);
        std::wstring value;
        size_t i = equals + 1;
        for (; i < text.size() && text[i] != L';'; ++i) {
            if (text[i] == L'\\') {
                // Stepping onto the escaped character here lets it be added below without being
                // tested, so an escaped ";" does not end the value.
                if (++i == text.size()) {
                    error = L"a style value ends in an escape";
                    return false;
                }
            } else if (text[i] == L'=') {
                error = L"a style value holds an unescaped \"=\"";
                return false;
            }
            value += text[i];
        }
        at = i < text.size() ? i + 1 : i;
        // For "a=1;" the value stops at i = 3 and at becomes 4, the text's size, so the loop would
        // end without noticing the empty last entry.
        if (at == text.size() && i < text.size()) {
            error = L"the style's definition ends in \";\"";
            return false;
        }

        const size_t dot = name.find(L'.');
        if (name == kSubstyleMarker) {
            if (!IsKeyText(value)) {
                error = L"a sub-style's category is not a valid name";
                return false;
            }
            read.GetSubstyle(QvoString(value), true);
        } else if (dot == std::wstring_view::npos) {
            if (!IsKeyText(name)) {
                error = L"a style property's key is not a valid name";
                return false;
            }
            read.SetProperty(QvoString(std::wstring(name)), QvoString(value));
        } else {
            // The split is at the first dot; a second one stays in the key, which IsKeyText then
            // refuses. When an entry is repeated, the later value wins.
            const std::wstring_view category = name.substr(0, dot), key = name.substr(dot + 1);
            if (!IsKeyText(category) || (key != kParentKey && !IsKeyText(key))) {
                error = L"a sub-style's category or key is not a valid name";
                return false;
            }
            Style* sub = read.GetSubstyle(QvoString(std::wstring(category)), true);
            if (key == kParentKey) sub->SetParent(QvoString(value));
            else sub->SetProperty(QvoString(std::wstring(key)), QvoString(value));
        }
    }
    style = std::move(read);
    return true;
}

}  // namespace Styles
