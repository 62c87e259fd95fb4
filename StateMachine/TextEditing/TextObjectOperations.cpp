#include "StateMachine/TextEditing/TextObjectOperations.h"

#include <cmath>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Math/Rounding.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "Win32/Environment.h"

namespace {
const NodeData* TextData(const WNodeHandle& node) {
    const NodeData* data = CDrawModel::LiveData(node);
    return data && IsTextObjectType(data->objectType) && data->geometry.text.IsSet() ? data : nullptr;
}
}  // namespace

TextDistortReference TextDistortReferenceFor(const WNodeHandle& node, int handle, double factor, bool otherAxis,
                                             bool shift, bool ctrl) {
    TextDistortReference r;
    const NodeData* data = TextData(node);
    const bool paragraph = data && data->objectType == OBJ_PARAGRAPH_TEXT;
    if (otherAxis || (handle >= 1 && handle <= 4)) {
        const bool both = shift == ctrl;
        const bool sideHandle = handle == 3 || handle == 4;
        const bool groupA = otherAxis != sideHandle;
        if (groupA) {
            r.mode = both ? 4 : shift ? 1 : 0;
            if (paragraph) (otherAxis ? r.sy : r.sx) = factor;
        } else {
            r.mode = both ? 5 : shift ? 2 : 3;
            if (paragraph) (otherAxis ? r.sx : r.sy) = factor;
        }
    } else {
        r.mode = 0;
    }
    if (data) r.rx = Math::RoundHalfAway(data->matrix.tx), r.ry = Math::RoundHalfAway(data->matrix.ty);
    return r;
}

TextDistortReference GetTextDistortReference(const WNodeHandle& node, int handle, double factor, bool otherAxis) {
    return TextDistortReferenceFor(node, handle, factor, otherAxis, ::GetKeyState(VK_SHIFT) < 0,
                                   ::GetKeyState(VK_CONTROL) < 0);
}

int StretchTextObject(CDrawlibDoc& document, const WNodeHandle& node, int handle, double factor, bool otherAxis) {
    const NodeData* data = TextData(node);
    CDrawModel* model = document.GetDrawModel();
    if (!data || !model || !model->Contains(node) || factor == 1 || !(std::abs(factor) > 0)) return 0;
    const TextDistortReference r = GetTextDistortReference(node, handle, factor, otherAxis);
    NodeData changed = *data;
    if (changed.objectType == OBJ_PARAGRAPH_TEXT) {
        if (r.sx == 1 && r.sy == 1) return 0;
        // The frame's own box about the reference (the placement's translation).
        Geometry& g = changed.geometry;
        const double rx = r.rx - changed.matrix.tx, ry = r.ry - changed.matrix.ty;
        const double x0 = rx + (g.x - rx) * r.sx, x1 = rx + (g.x + g.w - rx) * r.sx;
        const double y0 = ry + (g.y - ry) * r.sy, y1 = ry + (g.y + g.h - ry) * r.sy;
        g.x = std::min(x0, x1), g.w = std::abs(x1 - x0), g.y = std::min(y0, y1), g.h = std::abs(y1 - y0);
    } else {
        TextContent& text = changed.geometry.text.edit();
        const double size = std::abs(factor);
        text.base.size *= size;
        for (TextRun& run : text.runs) run.attributes.size *= size;
    }
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kTextEdit, L"Stretch Text");
    if (!transaction) return 0;
    if (!model->SetData(node, changed)) {
        TRACancelTransaction(transaction);
        return 0;
    }
    return TRALogTransaction(transaction) ? 1 : 0;
}

std::optional<CharAttributes> GetTextFontInfo(CDrawlibDoc& document, const WNodeHandle& node) {
    const NodeData* data = TextData(node);
    if (!data) return std::nullopt;
    const TextContent& text = data->geometry.text.get();
    if (IsCurrentEditTextFrame(&document, &node)) {
        // What typing would take: the character before the caret.
        const size_t caret = TextEditSession::Current()->Selection().caret;
        return text.AttributesAt(caret > 0 ? caret - 1 : 0);
    }
    return text.AttributesAt(0);
}

WNodeHandle DocumentHasTextObjects(CDrawlibDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    if (!model) return WNodeHandle();
    const WNodeHandle root = model->GetRoot();
    for (WNodeHandle node = model->GetFirstChild(root); node; node = model->GetNextInTree(node, root))
        if (TextData(node)) return node;
    return WNodeHandle();
}
