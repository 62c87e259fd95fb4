#include "StateMachine/TextEditing/TextObjectOperations.h"

#include <algorithm>
#include <cmath>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TextLayout.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Math/Rounding.h"
#include "Math/Units.h"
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

namespace {

// Adds `delta` to one spacing of every character, never below `least`.
void AddSpacing(TextContent& text, double CharAttributes::*spacing, double delta, double least) {
    const auto add = [&](CharAttributes& a) { a.*spacing = std::max(least, a.*spacing + delta); };
    add(text.base);
    for (TextRun& run : text.runs) add(run.attributes);
}

// The width of the text's longest paragraph laid out on one line.
std::optional<double> UnwrappedWidth(const NodeData& data) {
    NodeData line = data;
    line.objectType = OBJ_ARTISTIC_TEXT;
    const std::optional<TextExtents> extents = GetTextExtents(line);
    if (!extents) return std::nullopt;
    return extents->logical.right - extents->logical.left;
}

// Changes a spacing so that the lines grow by `factor`: the width grows in
// step with the spacing, so two layouts give the change it takes.
bool ScaleLineWidths(NodeData& data, double CharAttributes::*spacing, double factor, double least) {
    const std::optional<double> before = UnwrappedWidth(data);
    if (!before || *before <= 0) return false;
    NodeData probe = data;
    AddSpacing(probe.geometry.text.edit(), spacing, 100, least);
    const std::optional<double> wider = UnwrappedWidth(probe);
    // Nothing the spacing acts on (word spacing without spaces).
    if (!wider || *wider - *before <= 0) return false;
    AddSpacing(data.geometry.text.edit(), spacing, 100 * (factor - 1) * *before / (*wider - *before), least);
    return true;
}

// Every paragraph of the text, its attributes written out.
std::vector<ParagraphAttributes>& AllParagraphs(TextContent& text) {
    const size_t count = size_t(std::count(text.text.view().begin(), text.text.view().end(), L'\n')) + 1;
    std::vector<ParagraphAttributes> all;
    for (size_t i = 0; i < count; ++i) all.push_back(text.ParagraphAt(i));
    text.paragraphs = std::move(all);
    return text.paragraphs;
}

// The spacing a stretch mode changes: letters (4), words (1), lines (5),
// paragraphs (2); with Ctrl (0, 3) the characters' size.
bool StretchSpacing(NodeData& data, int mode, double factor) {
    TextContent& text = data.geometry.text.edit();
    switch (mode) {
    case 4: return ScaleLineWidths(data, &CharAttributes::charSpacing, factor, -100);
    case 1: return ScaleLineWidths(data, &CharAttributes::wordSpacing, factor, 0);
    case 5:
        for (ParagraphAttributes& p : AllParagraphs(text)) p.lineSpacing = std::max(1.0, p.lineSpacing * factor);
        return true;
    case 2: {
        const std::optional<TextExtents> extents = GetTextExtents(data);
        if (!extents || text.text.view().find(L'\n') == std::wstring_view::npos) return false;
        std::vector<ParagraphAttributes>& paragraphs = AllParagraphs(text);
        // The height grows by the gaps between the paragraphs.
        const double height = extents->logical.top - extents->logical.bottom;
        const double more = DocUnits::ToPoints((factor - 1) * height / double(paragraphs.size() - 1));
        for (size_t i = 0; i + 1 < paragraphs.size(); ++i)
            paragraphs[i].spaceAfter = std::max(0.0, paragraphs[i].spaceAfter + more);
        return true;
    }
    default: {
        const double size = std::abs(factor);
        text.base.size *= size;
        for (TextRun& run : text.runs) run.attributes.size *= size;
        return true;
    }
    }
}

}  // namespace

int StretchTextObject(CDrawlibDoc& document, const WNodeHandle& node, int handle, double factor, bool otherAxis) {
    const NodeData* data = TextData(node);
    CDrawModel* model = document.GetDrawModel();
    if (!data || !model || !model->Contains(node) || factor == 1 || !(std::abs(factor) > 0)) return 0;
    // Only the four spacing kinds stretch (or the other axis of a handle).
    if (!otherAxis && (handle < 1 || handle > 4)) return 0;
    const TextDistortReference r = GetTextDistortReference(node, handle, factor, otherAxis);
    NodeData changed = *data;
    if (changed.objectType == OBJ_PARAGRAPH_TEXT && (r.sx != 1 || r.sy != 1)) {
        // The frame grows from its top-left corner, where its text starts
        // (the placement's translation is the frame's origin only when the
        // box starts there).
        Geometry& g = changed.geometry;
        const double left = std::min(g.x, g.x + g.w), top = std::max(g.y, g.y + g.h);
        const double w = std::abs(g.w) * std::abs(r.sx), h = std::abs(g.h) * std::abs(r.sy);
        g.x = left, g.w = w, g.y = top - h, g.h = h;
    }
    if (!StretchSpacing(changed, r.mode, factor) || changed.geometry == data->geometry) return 0;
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
