// The engine's page-setup record: what the page-setup pages of the Options
// dialog show and change. Lengths are internal units (254000 to the inch).
#pragma once

#include <cstdint>

class IDrawDocComponent;

struct WPageInfo {
    int32_t paperType = 0;
    int32_t portrait = 1;           // 1 when the orientation is portrait
    int32_t applyToCurrentPage = 0;
    int32_t validForMultipleSizes = 0;
    int32_t pageWidth = 0, pageHeight = 0;    // one page of the layout
    int32_t paperWidth = 0, paperHeight = 0;
    int32_t facingPages = 0;
    int32_t facingStartOn = 0;      // 1: facing pages start on the left
    int32_t layoutType = 0;
    IDrawDocComponent* document = nullptr;
    int32_t addPageFrame = 0;
    // TODO: resolution, background, device mode and the further values the
    // full page setup carries.

    // Empties the record for the document.
    void Initialize(IDrawDocComponent* owner) { *this = WPageInfo{}, document = owner; }
    // Equal settings; the owning document is not compared.
    friend bool operator==(const WPageInfo& a, const WPageInfo& b) {
        return a.paperType == b.paperType && a.portrait == b.portrait && a.applyToCurrentPage == b.applyToCurrentPage &&
               a.validForMultipleSizes == b.validForMultipleSizes && a.pageWidth == b.pageWidth &&
               a.pageHeight == b.pageHeight && a.paperWidth == b.paperWidth && a.paperHeight == b.paperHeight &&
               a.facingPages == b.facingPages && a.facingStartOn == b.facingStartOn && a.layoutType == b.layoutType &&
               a.addPageFrame == b.addPageFrame;
    }
};
