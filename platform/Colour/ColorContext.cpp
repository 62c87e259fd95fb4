/*
 * Writes a ColorContext as one line of text and reads it back. Package escapes separators inside
 * the profile names, and Unpackage undoes this while splitting, filling the caller's context only
 * after every check has passed.
 */
#include "Colour/ColorContext.h"

#include <string>
#include <vector>

namespace {

std::wstring Escape(const QvoString& text) {
    std::wstring out;
    for (wchar_t c : text.view()) {
        // The name a|b becomes a\|b, so its bar does not split the field.
        if (c == L'|' || c == L'\\') out += L'\\';
        out += c;
    }
    return out;
}

}  // namespace

QvoString ColorContext::Package() const {
    std::wstring out = Escape(rgbProfile) + L"|" + Escape(cmykProfile) + L"|" + Escape(grayProfile) + L"|" +
                       std::to_wstring(renderingIntent);
    return QvoString(out.c_str());
}

bool ColorContext::Unpackage(const QvoString& text, ColorContext& context) {
    std::vector<std::wstring> fields(1);
    bool escaped = false;
    for (wchar_t c : text.view()) {
        if (escaped) {
            fields.back() += c;
            escaped = false;
        } else if (c == L'\\') {
            escaped = true;
        } else if (c == L'|') {
            fields.emplace_back();
        } else {
            fields.back() += c;
        }
    }
    // Rejects a dangling escape and a wrong field count; at most two digits keep std::stoi within
    // range.
    if (escaped || fields.size() != 4 || fields[3].empty() || fields[3].size() > 2) return false;
    for (wchar_t c : fields[3])
        if (c < L'0' || c > L'9') return false;
    ColorContext read;
    read.rgbProfile = QvoString(fields[0].c_str());
    read.cmykProfile = QvoString(fields[1].c_str());
    read.grayProfile = QvoString(fields[2].c_str());
    read.renderingIntent = std::stoi(fields[3]);
    context = read;
    return true;
}
