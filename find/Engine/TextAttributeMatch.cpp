/*
 * Translates the text criteria of a search record into sought attributes and tests characters
 * against them. Only attributes whose check is on are filled in, and an unfilled one places no
 * condition. One character, meaning one run or the base, must satisfy all the filled ones
 * together.
 */
#include "find/Engine/TextAttributeMatch.h"

#include <cmath>

#include "DocEngine/Typefaces.h"
#include "Math/Units.h"

using FindCriteria::TextCriteria;

std::uint32_t StyleBitOf(const CharAttributes& a) {
    if (a.bold && a.italic) return StyleBoldItalic;
    if (a.bold) return StyleBold;
    return a.italic ? StyleItalic : StyleRegular;
}

TXT_Attributes FRWCToTXT_Attributes(const TextCriteria& criteria) {
    TXT_Attributes sought;
    const std::uint32_t* v = criteria.attributes;
    if (v[TextCriteria::TypefaceCheck]) sought.typeface = TypefaceName(static_cast<std::int32_t>(v[TextCriteria::LatinTypeface]));
    if (v[TextCriteria::WeightCheck]) sought.styleBits = v[TextCriteria::StyleBits] & 0x3FFFFu;
    if (v[TextCriteria::SizeCheck]) sought.size = static_cast<std::int32_t>(v[TextCriteria::LatinSize]);
    return sought;
}

bool HasAttributes(const CharAttributes& a, const TXT_Attributes& sought, double sizeDelta) {
    if (sought.typeface && a.font != *sought.typeface) return false;
    // This tests whether the styles were asked for, not their value: a weight check with no style
    // bit set matches no character.
    if (sought.styleBits && !(StyleBitOf(a) & *sought.styleBits)) return false;
    // The character's size is in points, 72 to the inch, and is brought to document units before
    // comparing; it must lie less than half a unit from the sought size.
    if (sought.size && std::fabs(DocUnits::FromInches(a.size / 72.0) - (*sought.size + sizeDelta)) >= 0.5) return false;
    return true;
}

bool TextHasAttributes(const TextContent& text, const TXT_Attributes& sought) {
    auto any = [&](double delta) {
        // Runs cover the text from its start; the base covers what follows them.
        size_t covered = 0;
        for (const TextRun& run : text.runs) {
            if (run.length && HasAttributes(run.attributes, sought, delta)) return true;
            covered += run.length;
        }
        // An empty text counts as one character long, so its base attributes can still match.
        return covered < std::max<size_t>(text.text.GetLength(), 1) && HasAttributes(text.base, sought, delta);
    };
    return any(0) || (sought.size && (any(-1) || any(1)));
}
