#include "TextEngine/ReplaceFonts.h"

// TODO: fonts embedded in documents, and the question which to use for the
// missing ones, come with the font engine.
FontReplacementResult ReplaceFonts(CDrawlibDoc*, const std::vector<EmbeddedFontHandle>&, int) { return {}; }
