/*
 * Changes one attribute on the selected objects as one undo step. The target frame, path offset
 * and pixel alignment go through SelectionStep, which opens a transaction, edits the objects and
 * then logs or abandons it. The link, alternate text and anchor name are packed into a UrlInfo and
 * UrlAltName and handed to the general URL logger, whose result becomes a bool.
 */
#include "DocEngine/ObjectAttributeLoggers.h"

#include <functional>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TypedLoggers.h"

namespace {

// One step of `kind` changing each selected object that `change` alters
// (it answers whether it did).
bool SelectionStep(CDrawlibDoc* document, int kind, const std::function<bool(NodeData&)>& change) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || model->GetSelectionCount() == 0) return false;
    TRANSACTION* transaction = TRACreateTransaction(document, kind);
    if (!transaction) return false;
    bool changed = false;
    for (const WNodeHandle& node : model->GetSelection()) {
        // `change` works on a copy, so an object it turns down is left untouched in the model; the
        // copy goes back through ModifyData only when `change` answers true.
        NodeData data = *model->GetData(node);
        // ModifyData stands before `|| changed` on purpose: the other way round, the first success
        // would short-circuit the call and leave the remaining objects unmodified.
        if (change(data)) changed = model->ModifyData(node, [&](NodeData& d) { d = data; }) || changed;
    }
    if (!changed) {
        // Inside a group the empty step only closes: cancelling it would
        // throw away what the group has done so far.
        if (transaction->manager->GetOpenDepth() > 1) TRALogTransaction(transaction);
        else TRACancelTransaction(transaction);
        return false;
    }
    return TRALogTransaction(transaction);
}

bool SetExtra(CDrawlibDoc* document, int kind, QvoString ObjectExtras::*field, const QvoString& value) {
    return SelectionStep(document, kind, [&](NodeData& data) {
        // Comparing through get() first means edit() is called only for a real change. Structural
        // nodes are passed over.
        if (IsStructuralTreeType(data.treeType) || data.extras.get().*field == value) return false;
        data.extras.edit().*field = value;
        return true;
    });
}

}  // namespace

bool LogUrlUpdateTransaction(CDrawlibDoc* document, const QvoString& url) {
    return LogUrlUpdateTransaction(document, 0, UrlInfo{{}, url, {}}, UrlAltName{}) != 0;
}

bool LogUrlUpdateTransaction(CDrawlibDoc* document, const QvoString& url, int boundary) {
    UrlInfo info{{kUrlBoundaryGiven, 0, 0, boundary}, url, {}};
    return LogUrlUpdateTransaction(document, 0, std::move(info), UrlAltName{}) != 0;
}

bool LogUrlAltTextUpdate(CDrawlibDoc* document, const QvoString& text) {
    return LogUrlUpdateTransaction(document, kUrlAltTextSelector, UrlInfo{}, UrlAltName{1u, text}) != 0;
}

bool LogTargetFrameUpdate(CDrawlibDoc* document, const QvoString& frame) {
    return SetExtra(document, TransactionKind::kTargetFrameUpdate, &ObjectExtras::urlTarget, frame);
}

bool LogAnchorNameUpdate(CDrawlibDoc* document, const QvoString& name) {
    // An empty name is passed with 0 and any other with 1, whereas the alternate text above is
    // passed with 1 even when empty.
    return LogUrlUpdateTransaction(document, 1, UrlInfo{}, UrlAltName{name.IsEmpty() ? 0u : 1u, name}) != 0;
}

bool LogTextFitToPath(CDrawlibDoc* document, double offset) {
    return SelectionStep(document, TransactionKind::kTextFitToPath, [&](NodeData& data) {
        // The object type is tested before the text is looked at, and a pathObject of 0 means that
        // the text follows no path. The offsets are compared exactly.
        if (!IsTextObjectType(data.objectType) || data.geometry.text->pathObject == 0 ||
            data.geometry.text->pathOffset == offset)
            return false;
        data.geometry.text.edit().pathOffset = offset;
        return true;
    });
}

bool LogSetRenderPixelAligned(CDrawlibDoc* document, bool aligned) {
    return SelectionStep(document, TransactionKind::kSetRenderPixelAligned, [&](NodeData& data) {
        // The flag is reduced to a bool before the comparison, so an object already in the wanted
        // state is skipped and a selection wholly in that state logs no change.
        if (IsStructuralTreeType(data.treeType) || IsTextObjectType(data.objectType) ||
            ((data.flags & NODE_PIXEL_ALIGNED) != 0) == aligned)
            return false;
        data.flags = aligned ? data.flags | NODE_PIXEL_ALIGNED : data.flags & ~NODE_PIXEL_ALIGNED;
        return true;
    });
}
