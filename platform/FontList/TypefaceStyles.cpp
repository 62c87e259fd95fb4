/*
 * Makes shared fonts, dropping style bits outside kAllFontStyles before storing them.
 */
#include "FontList/TypefaceStyles.h"

std::shared_ptr<IHXTFONT> IHXTFONT::Create(int typeface, std::uint32_t style) {
    return std::shared_ptr<IHXTFONT>(new IHXTFONT(typeface, style & kAllFontStyles));
}
