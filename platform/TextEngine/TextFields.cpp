/*
 * Puts fields into a text and swaps merge fields for values, using the edits of TextEdit so that
 * runs and other fields follow. A field is an entry in content.fields that points at ordinary
 * characters by start and length. The characters and the entry are therefore changed in separate
 * steps, whose order matters.
 */
#include "TextEngine/TextFields.h"

#include <algorithm>
#include <string>

bool InsertTextField(TextContent& content, TextSelection& selection, std::uint32_t kind, const QvoString& name) {
    if (kind == kMergeFieldKind && name.IsEmpty()) return false;
    if (kind != kMergeFieldKind && kind != kPageNumberFieldKind) return false;
    const std::wstring shown = kind == kPageNumberFieldKind ? std::wstring(1, kPageNumberPlaceholder) : name.wstr();
    ReplaceSelection(content, selection, shown);
    // ReplaceSelection clamps the selection and leaves the caret after the new characters, so
    // counting back gives the true start.
    const size_t at = selection.caret - shown.size();
    TextField field{std::uint32_t(at), std::uint32_t(shown.size()), kind, kind == kMergeFieldKind ? name : QvoString()};
    // Keeps the entries ordered by start: with fields at 2 and 9, one at 5 goes between them.
    auto place = content.fields.begin();
    while (place != content.fields.end() && place->start < at) ++place;
    content.fields.insert(place, field);
    return true;
}

int ReplaceFieldsByPairs(TextContent& content, const FieldValuePairs& pairs) {
    int replaced = 0;
    // From the last field back: a replacement moves only the fields after it.
    for (size_t i = content.fields.size(); i-- > 0;) {
        // A copy, since the entry is erased below while its position is still needed. When a name
        // occurs twice in the pairs, the first one counts.
        const TextField field = content.fields[i];
        if (field.kind != kMergeFieldKind) continue;
        const auto pair = std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == field.name; });
        if (pair == pairs.end()) continue;
        content.fields.erase(content.fields.begin() + long(i));
        // The value takes the attributes of the field's first character.
        InsertText(content, size_t(field.start) + field.length, pair->second.view());
        const size_t inserted = pair->second.length();
        if (inserted > 0) {
            const CharAttributes first = content.AttributesAt(field.start);
            ChangeAttributes(content, size_t(field.start) + field.length, size_t(field.start) + field.length + inserted,
                             [&](CharAttributes& a) { a = first; });
        }
        // The old characters go last because the first of them supplies the attributes. A field
        // over [3, 7) has its value inserted at 7, and this erasure brings the value to 3. An
        // empty value just removes the field.
        EraseText(content, field.start, size_t(field.start) + field.length);
        ++replaced;
    }
    return replaced;
}
