#include "text/ConvertText.h"

#include <algorithm>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/LinkCalls.h"
#include "DocEngine/TextLayout.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Math/Units.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "TextEngine/TextQueries.h"

namespace {

// Room a frame gets beyond its lines so that they neither wrap nor drop out.
const double kFrameSlack = DocUnits::FromPoints(1);

ParagraphAttributes::Alignment FirstAlignment(const TextContent& content) {
    return content.ParagraphAt(0).alignment;
}

// The lines of `artistic` set in a frame around them: the frame grows away
// from the side the lines keep to, so that none moves.
bool ToParagraph(NodeData& data) {
    const std::optional<TextExtents> extents = GetTextExtents(data);
    if (!extents) return false;
    const TextExtents::Box& box = extents->logical;
    double left = box.left, right = box.right;
    switch (FirstAlignment(data.geometry.text.get())) {
        case ParagraphAttributes::AlignCenter: left -= kFrameSlack, right += kFrameSlack; break;
        case ParagraphAttributes::AlignRight: left -= kFrameSlack; break;
        default: right += kFrameSlack; break;
    }
    Geometry& g = data.geometry;
    g.x = left;
    g.w = right - left;
    g.h = box.top - box.bottom + kFrameSlack;
    g.y = box.top - g.h;
    data.objectType = OBJ_PARAGRAPH_TEXT;
    TextContent& content = g.text.edit();
    content.columns = 1;
    content.gutter = 0;
    return true;
}

// The paragraphs set from a point: by the first paragraph's alignment the
// frame's left edge, centre or right edge; the first line's top where the
// frame's first line had it.
bool ToArtistic(NodeData& data) {
    const std::optional<TextExtents> framed = GetTextExtents(data);
    if (!framed) return false;
    Geometry& g = data.geometry;
    const double left = std::min(g.x, g.x + g.w), width = std::abs(g.w);
    switch (FirstAlignment(g.text.get())) {
        case ParagraphAttributes::AlignCenter: g.x = left + width / 2; break;
        case ParagraphAttributes::AlignRight: g.x = left + width; break;
        default: g.x = left; break;
    }
    g.y = 0;
    g.w = g.h = 0;
    data.objectType = OBJ_ARTISTIC_TEXT;
    TextContent& content = g.text.edit();
    content.columns = 1;
    content.gutter = 0;
    const std::optional<TextExtents> set = GetTextExtents(data);
    if (!set) return false;
    g.y = framed->logical.top - set->logical.top;
    return true;
}

}  // namespace

WNodeHandle ConvertibleText(CDrawlibDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    if (!model || model->GetSelectionCount() != 1 || IsCurrentEditTextFrame(&document)) return {};
    const WNodeHandle node = model->GetSelection().front();
    const NodeData* data = model->GetData(node);
    if (!data || !IsTextObjectType(data->objectType) || !data->geometry.text.IsSet()) return {};
    const TextContent& content = data->geometry.text.get();
    if (content.text.empty() || content.nextFrame || content.previousFrame || content.pathObject) return {};
    if (LNKIsLinkControl(&document, node) || TUSRIsHTMLText(node, 0) || !GetTextExtents(*data)) return {};
    return node;
}

bool ConvertSelectedText(CDrawlibDoc& document) {
    const WNodeHandle node = ConvertibleText(document);
    if (node.IsNull()) return false;
    CDrawModel* model = document.GetDrawModel();
    NodeData data = *model->GetData(node);
    if (!(data.objectType == OBJ_ARTISTIC_TEXT ? ToParagraph(data) : ToArtistic(data))) return false;
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kTextConvert, L"Convert Text");
    if (!transaction) return false;
    if (!model->SetData(node, data)) {
        TRACancelTransaction(transaction);
        return false;
    }
    return TRALogTransaction(transaction);
}
