/*
 * Breaks label text into lines and measures or draws them one below the other. Measuring and
 * drawing both go through WrapWords, so a label takes the height measured for it as long as width
 * and font are the same. The wrap gets its text measure as a function and needs no device context
 * itself.
 */
#include "AppFrameWork/PageSorter/PageSorterLabel.h"

#include <algorithm>

#include "Win32/Gdi.h"

std::vector<QvoString> WrapWords(const QvoString& text, int width, const std::function<SIZE(const QvoString&)>& measure) {
    std::vector<QvoString> lines;
    QvoString line;
    size_t i = 0;
    const size_t n = text.length();
    while (i < n) {
        while (i < n && text[i] == L' ') ++i;
        size_t end = i;
        while (end < n && text[end] != L' ') ++end;
        // Only blanks were left, so trailing blanks add no line.
        if (end == i) break;
        const QvoString word = text.Mid(i, end - i);
        const QvoString joined = line.IsEmpty() ? word : line + L" " + word;
        // The first word of a line is taken unmeasured, so an overlong word cannot cause an empty
        // line. At 10 pixels a character and width 60, "ab cde fgh" gives "ab cde" (exactly 60
        // still fits) and "fgh".
        if (!line.IsEmpty() && measure(joined).cx > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = joined;
        }
        i = end;
    }
    // Empty text still gives one empty line, so an unnamed page's label keeps a line's height.
    if (!line.IsEmpty() || lines.empty()) lines.push_back(line);
    return lines;
}

SIZE MeasureWrapped(const QvoString& text, int width, const std::function<SIZE(const QvoString&)>& measure) {
    SIZE total{0, 0};
    for (const QvoString& line : WrapWords(text, width, measure)) {
        // A blank stands in for an empty line to get the font's height; its width is left out
        // below.
        const SIZE size = measure(line.IsEmpty() ? QvoString(L" ") : line);
        total.cx = std::max(total.cx, line.IsEmpty() ? 0 : size.cx);
        total.cy += size.cy;
    }
    return total;
}

namespace {
std::function<SIZE(const QvoString&)> Measurer(HDC dc) {
    return [dc](const QvoString& s) {
        SIZE size{0, 0};
        GetTextExtentPoint32W(dc, s.c_str(), int(s.length()), &size);
        return size;
    };
}
}  // namespace

SIZE MeasureLabelText(HDC dc, const QvoString& text, int width) { return MeasureWrapped(text, width, Measurer(dc)); }

SIZE MeasureLabelTextOnScreen(const QvoString& text, int width) {
    HDC dc = CreateCompatibleDC(nullptr);
    const SIZE size = MeasureLabelText(dc, text, width);
    DeleteDC(dc);
    return size;
}

void DrawLabelText(HDC dc, const QvoString& text, const RECT& rect) {
    int y = rect.top;
    const auto measure = Measurer(dc);
    for (const QvoString& line : WrapWords(text, rect.right - rect.left, measure)) {
        const SIZE size = measure(line.IsEmpty() ? QvoString(L" ") : line);
        RECT lineRect{rect.left, y, rect.right, y + size.cy};
        DrawTextW(dc, line.c_str(), int(line.length()), &lineRect, DT_CENTER | DT_SINGLELINE | DT_NOCLIP);
        y += size.cy;
    }
}
