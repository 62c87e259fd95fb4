// The font picker target of the find and replace text pages: holds the
// picked font and tells its owning page, by role, when the font list shows
// a new one.
#pragma once

#include <memory>

#include "FontList/FontListSources.h"

class WReplaceTextDS;

class WFindReplaceFontSelector : public FontList::IFontSelectionTarget {
public:
    enum Role : int { FindRole = 0, ReplaceRole = 1 };

    // The first entry, when it holds a font, becomes the selector's font.
    void SetSelectedFonts(const FontList::FontVector& fonts) override;
    // The selector's font (none: an empty list). Every call after the first
    // that finds a font tells the owner that the font may have changed.
    FontList::FontVector GetSelectedFonts() override;

    std::shared_ptr<IHXTFONT> font;
    WReplaceTextDS* owner = nullptr;
    int role = FindRole;
    bool initialised = false;
};
