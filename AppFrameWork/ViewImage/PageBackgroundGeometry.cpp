/*
 * Computes the device rectangles of a page's paper and shadow, and the order in which facing pages
 * are drawn.
 */
#include "AppFrameWork/ViewImage/PageBackgroundGeometry.h"

namespace ViewImage {

RECT PaperRect(const RECT& p) { return {p.left, p.top, p.right + 1, p.bottom + 1}; }

// For a page of 0..99 by 0..199 the right strip is {100, 6, 105, 205} and the bottom one {6, 200,
// 105, 205}; they share the corner.
std::vector<RECT> ShadowStrips(const RECT& p, bool withRightShadow) {
    std::vector<RECT> strips;
    const LONG farRight = withRightShadow ? p.right + 1 + kShadowDepth : p.right + 1;
    if (withRightShadow) strips.push_back({p.right + 1, p.top + kShadowInset, farRight, p.bottom + 1 + kShadowDepth});
    strips.push_back({p.left + kShadowInset, p.bottom + 1, farRight, p.bottom + 1 + kShadowDepth});
    return strips;
}

std::vector<PageToDraw> PagesInOrder(const PageBackgroundLayout& layout) {
    std::vector<PageToDraw> pages;
    if (layout.pagesHidden) return pages;
    if (layout.leftFacingPage) pages.push_back({*layout.leftFacingPage, false});
    pages.push_back({layout.currentPage, true});
    return pages;
}

}  // namespace ViewImage
