/*
 * Repeats the target's pages once per checked record, then puts each record's values into its own
 * run of pages. The record, field and page counts are checked before the first copy is made.
 * Replacing waits until the copies exist, because they are taken from the first pages while those
 * still hold their field names.
 */
#include "datasources/DataMerge/PromoteFields.h"

#include "DocEngine/DrawModel.h"
#include "DocEngine/PageSteps.h"
#include "TextEngine/TextFields.h"

namespace {

void ReplaceFieldsBelow(CDrawModel& model, const WNodeHandle& node, const FieldValuePairs& pairs) {
    for (const WNodeHandle& child : model.GetChildren(node)) {
        // Each text gets the pairs once: a value that looks like a field
        // name stays as it is.
        if (TUSRIsFieldNode(child))
            model.ModifyData(child, [&](NodeData& d) { ReplaceFieldsByPairs(d.geometry.text.edit(), pairs); });
        ReplaceFieldsBelow(model, child, pairs);
    }
}

}  // namespace

PromoteResult PromoteFields(const DocumentPrintMerge& merge, CDrawModel& target) {
    if (!merge.data) return PromoteResult::NothingToMerge;
    PrintMergeData copy(*merge.data);
    // Unchecked records are dropped from a copy, so the document's own merge data stays whole.
    copy.KeepOnlyRecords(merge.checkedRecords);
    const int records = int(copy.records.size()), fields = int(copy.fields.size());
    if (records < 1 || fields < 1) return PromoteResult::NothingToMerge;
    const int pages = target.GetPageCount();
    if (pages < 1) return PromoteResult::Failed;
    // The product is taken in 64 bits, since two large int counts could overflow before the
    // comparison.
    if (int64_t(records) * pages > CDrawModel::kMaxPages) return PromoteResult::TooManyPages;
    // The first record uses the original pages, so copying starts at 1 and one record needs no
    // copies.
    for (int k = 1; k < records; ++k)
        for (int page = 1; page <= pages; ++page)
            if (!CopyPageAfter(target, page, target.GetPageCount(), true)) return PromoteResult::Failed;
    for (int k = 0; k < records; ++k) {
        FieldValuePairs pairs;
        for (int f = 0; f < fields; ++f) {
            QvoString value;
            copy.GetFieldValue(k, f, value);
            // An empty value still takes the field's place, as one blank.
            pairs.emplace_back(copy.fields[size_t(f)].name, value.IsEmpty() ? QvoString(L" ") : value);
        }
        // Pages count from 1: with 2 pages per record, k = 1 covers pages 3 and 4.
        for (int page = k * pages + 1; page <= k * pages + pages; ++page)
            ReplaceFieldsBelow(target, target.GetPage(page), pairs);
    }
    return PromoteResult::Promoted;
}
