/*
 * Returns an empty list whatever node it is given.
 */
#include "TextEngine/EmbeddedFonts.h"

std::vector<EmbeddedFontHandle> GetEmbeddedFontHandles(const WNodeHandle&) { return {}; }
