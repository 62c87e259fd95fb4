/*
 * Fills a format with texts in one pass from left to right, giving back either the complete result
 * or the untouched format, never a half-filled one.
 */
#include "snapping/Guidelines/TextFormat.h"

#include <string>

QvoString FormatWithTexts(const QvoString& format, const std::vector<QvoString>& texts) {
    const std::wstring_view f = format.view();
    std::wstring out;
    size_t used = 0;
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i] != L'%') {
            out += f[i];
            continue;
        }
        // Skipping the second sign makes "%%s" a literal "%s" that uses no text.
        if (f.substr(i, 2) == L"%%") {
            out += L'%';
            ++i;
        } else if (f.substr(i, 3) == L"%ls" && used < texts.size()) {
            out += texts[used++].view();
            i += 2;
        } else if (f.substr(i, 2) == L"%s" && used < texts.size()) {
            out += texts[used++].view();
            i += 1;
        } else {
            return format;
        }
    }
    return used == texts.size() ? QvoString(out) : format;
}
