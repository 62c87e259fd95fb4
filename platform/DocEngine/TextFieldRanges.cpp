/*
 * Keeps the field ranges of a text matched to its characters through insertions and erasures,
 * checks them, and makes a copy with real page numbers for display. Both edit functions first drop
 * the broken fields, judged by their old positions, and then shift the rest.
 */
#include "DocEngine/TextFieldRanges.h"

#include <algorithm>
#include <string>

#include "DocEngine/DrawModel.h"

void MoveFieldsForInsert(TextContent& content, size_t at, size_t count) {
    if (count == 0) return;
    // Both comparisons are strict: for a field over [3, 6), inserting at 4 removes it, inserting
    // at 3 moves it and inserting at 6 leaves it alone.
    std::erase_if(content.fields, [&](const TextField& f) { return f.start < at && at < size_t(f.start) + f.length; });
    for (TextField& field : content.fields)
        if (field.start >= at) field.start += std::uint32_t(count);
}

void MoveFieldsForErase(TextContent& content, size_t from, size_t to) {
    if (from >= to) return;
    std::erase_if(content.fields, [&](const TextField& f) { return f.start < to && from < size_t(f.start) + f.length; });
    for (TextField& field : content.fields)
        if (field.start >= to) field.start -= std::uint32_t(to - from);
}

bool FieldsAreValid(const TextContent& content) {
    size_t end = 0;
    for (const TextField& field : content.fields) {
        // Fields may touch, since a start equal to the previous end passes.
        if (field.length == 0 || field.start < end) return false;
        end = size_t(field.start) + field.length;
        if (end > content.text.length()) return false;
        if (field.kind != kMergeFieldKind && field.kind != kPageNumberFieldKind) return false;
        if (field.kind == kPageNumberFieldKind && field.length != 1) return false;
    }
    return true;
}

bool HasPageNumberFields(const TextContent& content) {
    return std::any_of(content.fields.begin(), content.fields.end(),
                       [](const TextField& f) { return f.kind == kPageNumberFieldKind; });
}

TextContent WithPageNumbers(const TextContent& content, int page) {
    TextContent shown = content;
    const std::wstring digits = std::to_wstring(page);
    std::wstring text = content.text.wstr();
    // From the last field back, so that earlier positions stay where they are.
    for (auto field = shown.fields.rbegin(); field != shown.fields.rend(); ++field) {
        if (field->kind != kPageNumberFieldKind) continue;
        text.replace(field->start, field->length, digits);
        const long grow = long(digits.size()) - long(field->length);
        // Finds the run that holds the field. Earlier runs still have their old lengths, so the
        // field's start remains a valid position among them; a field past the last run changes no
        // run.
        size_t runStart = 0;
        for (TextRun& run : shown.runs) {
            if (field->start < runStart + run.length) {
                run.length = std::uint32_t(long(run.length) + grow);
                break;
            }
            runStart += run.length;
        }
        // Fields after this one, merge fields included, move by the same amount: page 12 in a
        // one-character field moves them by 1.
        for (auto later = shown.fields.rbegin(); later != field; ++later) later->start = std::uint32_t(long(later->start) + grow);
        field->length = std::uint32_t(digits.size());
    }
    shown.text = QvoString(text);
    return shown;
}

bool TUSRIsFieldNode(const WNodeHandle& node) {
    const NodeData* data = CDrawModel::LiveData(node);
    return data && IsTextObjectType(data->objectType) && data->geometry.text.IsSet() &&
           !data->geometry.text->fields.empty();
}
