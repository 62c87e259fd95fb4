/*
 * Turns a search mode and a typed page text into the list of pages to walk. SearchPageList picks
 * the source of the pages and hands typed text to ParsePageNumbers, which reads it part by part
 * with one shared position that the small readers move forward. A missing document or an unknown
 * mode gives an empty list.
 */
#include "find/Engine/PageList.h"

#include <algorithm>
#include <cwctype>

#include "DocEngine/PageFunctions.h"
#include "DocEngine/PageOrder.h"

namespace {

// The number at `at`, moving past it; -1 when there is none. Numbers too
// long for a page number count as beyond every page.
long ReadNumber(const std::wstring_view text, size_t& at) {
    if (at >= text.size() || !std::iswdigit(text[at])) return -1;
    long value = 0;
    for (; at < text.size() && std::iswdigit(text[at]); ++at) value = std::min(value * 10 + (text[at] - L'0'), 1000000000L);
    return value;
}

void SkipBlanks(const std::wstring_view text, size_t& at) {
    while (at < text.size() && std::iswspace(text[at])) ++at;
}

}  // namespace

std::vector<int> ParsePageNumbers(const QvoString& pageText, int pageCount) {
    const std::wstring_view text = pageText.view();
    std::vector<int> pages;
    // The first mention fixes a page's place: in a four-page document "3, 1-4" gives 3, 1, 2, 4.
    auto add = [&](long page) {
        if (page >= 1 && page <= pageCount && std::find(pages.begin(), pages.end(), page) == pages.end())
            pages.push_back(static_cast<int>(page));
    };
    size_t at = 0;
    while (at < text.size()) {
        SkipBlanks(text, at);
        const long first = ReadNumber(text, at);
        SkipBlanks(text, at);
        long last = first;
        if (first >= 0 && at < text.size() && text[at] == L'-') {
            ++at;
            SkipBlanks(text, at);
            last = ReadNumber(text, at);
        }
        // The range is cut at the page count, so "2-99999" in a ten-page document stops at 10. An
        // open range such as "3-" has last at -1 and adds nothing, and neither does a backward one
        // such as "5-3".
        if (first >= 0 && last >= 0)
            for (long page = first; page <= std::min<long>(last, pageCount); ++page) add(page);
        // On to the next part.
        while (at < text.size() && text[at] != L',' && text[at] != L';') ++at;
        // Stepping past the separator moves the position on in every round, which is what ends the
        // loop even when a part held no number.
        if (at < text.size()) ++at;
    }
    return pages;
}

std::vector<int> SearchPageList(CDrawlibDoc* document, int mode, const QvoString& pageText) {
    if (!document) return {};
    const int count = PAGE_GetNumPages(document);
    switch (mode) {
        case 1: return count > 0 ? std::vector<int>{GetActivePageNumber(document)} : std::vector<int>{};
        case 2: {
            std::vector<int> pages(count);
            for (int i = 0; i < count; ++i) pages[i] = i + 1;
            return pages;
        }
        case 3: return ParsePageNumbers(pageText, count);
        default: return {};
    }
}
