// Replacing embedded fonts that the system lacks.
#pragma once

#include <vector>

#include "TextEngine/EmbeddedFonts.h"

class CDrawlibDoc;

struct FontReplacementResult {
    bool accepted = true;   // false: the user refused the replacement
    bool replaced = false;  // some font had to be replaced
};

// Replaces the missing fonts among the handles (mode as the caller's
// dialog wants it). Without handles nothing needs replacing.
FontReplacementResult ReplaceFonts(CDrawlibDoc* document, const std::vector<EmbeddedFontHandle>& fonts, int mode);
