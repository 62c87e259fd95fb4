#include "FontList/TypefaceStyles.h"

#include <fontconfig/fontconfig.h>

#include "DocEngine/Typefaces.h"

namespace {

constexpr std::uint32_t kRegular = 1u << 0, kItalic = 1u << 1, kBold = 1u << 2, kBoldItalic = 1u << 3;

std::uint32_t StyleOf(FcPattern* font) {
    int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(font, FC_SLANT, 0, &slant);
    const bool bold = weight >= FC_WEIGHT_DEMIBOLD, italic = slant != FC_SLANT_ROMAN;
    return bold ? (italic ? kBoldItalic : kBold) : (italic ? kItalic : kRegular);
}

}  // namespace

std::optional<std::uint32_t> HXTGetTypefaceStyles(int typeface) {
    const QvoString family = TypefaceName(typeface);
    if (family.empty()) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_WEIGHT, FC_SLANT, nullptr);
    if (pattern) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.ToUtf8().c_str()));
    FcFontSet* fonts = pattern && objects ? FcFontList(nullptr, pattern, objects) : nullptr;
    std::uint32_t styles = 0;
    for (int i = 0; fonts && i < fonts->nfont; ++i) styles |= StyleOf(fonts->fonts[i]);
    if (fonts) FcFontSetDestroy(fonts);
    if (objects) FcObjectSetDestroy(objects);
    if (pattern) FcPatternDestroy(pattern);
    if (!styles) return std::nullopt;
    return styles;
}

std::uint32_t HXTGetClosestAvailableStyle(int typeface, std::uint32_t style) {
    const std::uint32_t available = HXTGetTypefaceStyles(typeface).value_or(0);
    if (!available) return 0;
    if (const std::uint32_t common = available & style) return common & ~(common - 1);
    // The same slant: italic styles are bits 1 and 3.
    const std::uint32_t italic = kItalic | kBoldItalic;
    const std::uint32_t sameSlant = available & ((style & italic) ? italic : ~italic);
    const std::uint32_t pick = sameSlant ? sameSlant : available;
    return pick & ~(pick - 1);
}

std::shared_ptr<IHXTFONT> IHXTFONT::Create(int typeface, std::uint32_t style) {
    return std::shared_ptr<IHXTFONT>(new IHXTFONT(typeface, style & kTypefaceStyleMask));
}
