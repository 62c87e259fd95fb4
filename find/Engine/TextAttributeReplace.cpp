#include "find/Engine/TextAttributeReplace.h"

#include <algorithm>

#include "DocEngine/Typefaces.h"
#include "Math/Units.h"

using FindCriteria::TextCriteria;

namespace {

// The replace record's attributes put into a character's.
void PutAttributes(CharAttributes& a, const std::uint32_t* put) {
    if (put[TextCriteria::TypefaceCheck]) {
        const QvoString family = TypefaceName(static_cast<std::int32_t>(put[TextCriteria::LatinTypeface]));
        if (!family.empty()) a.font = family;
    }
    if (put[TextCriteria::WeightCheck]) {
        // The engine's characters have four styles; other weights leave them.
        switch (put[TextCriteria::StyleBits] & 0x3FFFFu) {
            case StyleRegular: a.bold = a.italic = false; break;
            case StyleItalic: a.bold = false, a.italic = true; break;
            case StyleBold: a.bold = true, a.italic = false; break;
            case StyleBoldItalic: a.bold = a.italic = true; break;
            default: break;
        }
    }
    // A size that is no size is left.
    const auto size = static_cast<std::int32_t>(put[TextCriteria::LatinSize]);
    if (put[TextCriteria::SizeCheck] && size > 0) a.size = DocUnits::ToInches(size) * 72.0;
}

}  // namespace

bool ReplaceTextAttributesIn(TextContent& text, const TXT_Attributes& sought, const TextCriteria& put) {
    const TextContent before = text;
    auto replaceWith = [&](double delta) {
        bool found = false;
        // Runs cover the text from its start; the base covers what follows them.
        size_t covered = 0;
        for (TextRun& run : text.runs) {
            covered += run.length;
            if (!run.length || !HasAttributes(run.attributes, sought, delta)) continue;
            PutAttributes(run.attributes, put.attributes);
            found = true;
        }
        if (covered < std::max<size_t>(text.text.GetLength(), 1) && HasAttributes(text.base, sought, delta)) {
            PutAttributes(text.base, put.attributes);
            found = true;
        }
        return found;
    };
    if (!replaceWith(0) && sought.size && !replaceWith(-1)) replaceWith(1);
    return !(text == before);
}
