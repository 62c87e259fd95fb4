/*
 * Asks fontconfig for the faces of a family and folds their weights and slants into one bit mask,
 * which the other functions split into single bits or search for the nearest style. Weight picks a
 * pair of bits and slant the bit within it, so even bits are upright and odd bits italic.
 */
#include "TextEngine/FontStyles.h"

#include <fontconfig/fontconfig.h>


#include "DocEngine/Typefaces.h"

namespace {

// The pair of bits (upright, italic) of a fontconfig weight.
int WeightPair(int weight) {
    // The tests run from light to heavy and each relies on the ones before it. The margin of 10
    // above book takes in the regular weight.
    if (weight <= FC_WEIGHT_EXTRALIGHT) return weight <= FC_WEIGHT_THIN ? 2 : 8;
    if (weight <= FC_WEIGHT_LIGHT) return 3;
    if (weight <= FC_WEIGHT_BOOK + 10) return 0;
    if (weight <= FC_WEIGHT_MEDIUM) return 4;
    if (weight <= FC_WEIGHT_DEMIBOLD) return 5;
    if (weight <= FC_WEIGHT_BOLD) return 1;
    if (weight <= FC_WEIGHT_EXTRABOLD) return 6;
    return 7;
}

// Regular, italic, bold, bold italic first, as the engine numbers them.
std::uint32_t StyleBit(int weight, bool italic) {
    const int pair = WeightPair(weight);
    if (pair == 0) return italic ? 1u << 1 : 1u << 0;
    if (pair == 1) return italic ? 1u << 3 : 1u << 2;
    // Demibold italic is pair 5, so bit 11; the highest pair, 8, ends at bit 17, the last of the
    // 18.
    return 1u << (2 * pair + (italic ? 1 : 0));
}

}  // namespace

std::optional<std::uint32_t> HXTGetTypefaceStyles(int typeface) {
    const QvoString family = TypefaceName(typeface);
    if (family.IsEmpty()) return std::nullopt;
    const std::string name = family.ToUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.c_str()));
    FcObjectSet* objects = FcObjectSetBuild(FC_WEIGHT, FC_SLANT, nullptr);
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    std::uint32_t styles = 0;
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        // A failed get leaves these values alone, so a face that reports no plain weight or slant
        // counts as regular upright.
        int weight = FC_WEIGHT_REGULAR, slant = FC_SLANT_ROMAN;
        FcPatternGetInteger(fonts->fonts[i], FC_WEIGHT, 0, &weight);
        FcPatternGetInteger(fonts->fonts[i], FC_SLANT, 0, &slant);
        // Oblique faces count as italic too.
        styles |= StyleBit(weight, slant != FC_SLANT_ROMAN);
    }
    if (fonts) FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    if (styles == 0) return std::nullopt;
    return styles & kAllFontStyles;
}

std::vector<std::uint32_t> HXTGetCurrentFontStylesNameArray(std::uint32_t styles) {
    std::vector<std::uint32_t> bits;
    for (int bit = 0; bit < kFontStyleCount; ++bit)
        if (styles & (1u << bit)) bits.push_back(1u << bit);
    return bits;
}

std::vector<std::uint32_t> HXTGetAllStylesNameArray() { return HXTGetCurrentFontStylesNameArray(kAllFontStyles); }

std::uint32_t HXTGetClosestAvailableStyle(int typeface, std::uint32_t style) {
    const std::uint32_t available = HXTGetTypefaceStyles(typeface).value_or(0);
    if (!available) return 0;
    // Masking with the complement of value minus one keeps the lowest set bit: 12 & ~11 is 4.
    if (const std::uint32_t common = available & style) return common & ~(common - 1);
    // Then a style of the same slant: the italic styles are the odd bits.
    constexpr std::uint32_t italic = 0xAAAAAu & kAllFontStyles;
    // One italic bit in the request makes the whole request italic. If regular and bold (5) are
    // available and italic (2) is asked, nothing matches in slant, so the pick falls back to 5 and
    // gives 1.
    const std::uint32_t sameSlant = available & ((style & italic) ? italic : ~italic);
    const std::uint32_t pick = sameSlant ? sameSlant : available;
    return pick & ~(pick - 1);
}
