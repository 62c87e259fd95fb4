/*
 * Attaches a selected artistic text to the outline of the other selected object by storing that
 * object's id and a zero offset in the text's content. SelectedTextAndPath decides which of the
 * two objects is which, and FitSelectedTextToPath then makes the change as one step. The path
 * object itself is only read.
 */
#include "text/FitTextToPath.h"

#include <cwctype>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/ChangeStep.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectPath.h"
#include "DocEngine/TransactionKinds.h"

namespace {

// Text of nothing but blanks is refused: one character that iswgraph accepts is enough, and a
// space is not one.
bool IsFittableText(const NodeData& data) {
    if (data.objectType != OBJ_ARTISTIC_TEXT || !data.geometry.text.IsSet() || data.geometry.cloneOf) return false;
    for (const wchar_t c : data.geometry.text->text.view())
        if (std::iswgraph(std::wint_t(c))) return true;
    return false;
}

// Curves, shapes and other vector objects; not text, bitmaps or guidelines.
bool HasOutline(const NodeData& data) {
    // An object whose id is 0 is refused because the id is what the text stores to name its path.
    if (IsTextObjectType(data.objectType) || data.objectType == OBJ_BITMAP_IMAGE ||
        data.objectType == OBJ_GUIDELINE || !data.objectId)
        return false;
    return !ObjectLocalPath(data).subpaths.empty();
}

}  // namespace

TextAndPath SelectedTextAndPath(CDrawlibDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    if (!model || model->GetSelectionCount() != 2) return {};
    const std::vector<WNodeHandle> selection = model->GetSelection();
    // Tries both orders, since either object may have been selected first; no object can pass both
    // tests, so at most one order matches.
    for (int first = 0; first < 2; ++first) {
        const NodeData* text = model->GetData(selection[first]);
        const NodeData* path = model->GetData(selection[1 - first]);
        if (text && path && IsFittableText(*text) && HasOutline(*path)) return {selection[first], selection[1 - first]};
    }
    return {};
}

bool FitSelectedTextToPath(CDrawlibDoc& document) {
    const TextAndPath pair = SelectedTextAndPath(document);
    // Both handles are set together or not at all, so testing one is enough.
    if (pair.text.IsNull()) return false;
    CDrawModel* model = document.GetDrawModel();
    const std::uint32_t pathId = model->GetData(pair.path)->objectId;
    const TextContent& now = model->GetData(pair.text)->geometry.text.get();
    // Text on the same path but with another offset goes on, and is moved back to the start.
    if (now.pathObject == pathId && now.pathOffset == 0) return false;
    return LogChangeInOneStep(document, TransactionKind::kTextFitToPath, [&](CDrawModel& m) {
        return m.ModifyData(pair.text, [&](NodeData& d) {
            TextContent& content = d.geometry.text.edit();
            content.pathObject = pathId;
            content.pathOffset = 0;
        });
    });
}
