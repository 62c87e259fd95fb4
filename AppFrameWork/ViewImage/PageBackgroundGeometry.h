// Where a page's paper, border and shadow fall, in device pixels (top-down,
// right and bottom edges left out). A page rectangle's corners are its first
// and last pixels: the page covers left..right and top..bottom inclusive.
#pragma once

#include "Win32/GdiTypes.h"

#include <optional>
#include <vector>

namespace ViewImage {

constexpr int kShadowDepth = 5;
// The shadow starts this far along the page from its top or left corner.
constexpr int kShadowInset = 6;

struct PageBackgroundLayout {
    RECT currentPage;
    // The left page of a facing pair, when the current page has one.
    std::optional<RECT> leftFacingPage;
    bool showBorder = true;
    bool showShadow = true;  // the engine's WPGShouldShowPageShadow for the view
    // Full-screen preview without the page, or an in-place active embedded
    // document: only the desktop is drawn.
    bool pagesHidden = false;
};

// The page grown by one pixel to the right and at the bottom.
RECT PaperRect(const RECT& page);
// The strip along the right (when asked) and the strip along the bottom.
std::vector<RECT> ShadowStrips(const RECT& page, bool withRightShadow);

// The pages to draw in order, each with whether it casts a right shadow: the
// left facing page first (its partner is to its right), then the current page.
struct PageToDraw {
    RECT page;
    bool withRightShadow;
};
std::vector<PageToDraw> PagesInOrder(const PageBackgroundLayout& layout);

}  // namespace ViewImage
