#include "TextEngine/TextQueries.h"

#include <set>

#include "DocEngine/DrawModel.h"
#include "DocEngine/WebTextLayer.h"

namespace {
const NodeData* TextData(const WNodeHandle& node, CDrawModel** model = nullptr) {
    CDrawModel* owner = CDrawModel::ModelOf(node);
    const NodeData* data = owner ? owner->GetData(node) : nullptr;
    if (!data || data->treeType != TREE_OBJECT || data->objectType != OBJ_PARAGRAPH_TEXT) return nullptr;
    if (model) *model = owner;
    return data;
}
}  // namespace

bool TUSRIsHTMLText(const WNodeHandle& node, int) {
    const NodeData* data = TextData(node);
    if (!data) return false;
    const auto mark = data->properties->find(kWebTextProperty);
    return mark != data->properties->end() && mark->second == L"1";
}

bool TUSRIsValidHTMLTextNode(const WNodeHandle& node) {
    if (!TUSRIsHTMLText(node, 0)) return false;
    CDrawModel* model = CDrawModel::ModelOf(node);
    return IsWebTextLayer(model->GetLayerOf(node));
}

bool TUSRMakeHTMLText(const WNodeHandle& node) {
    CDrawModel* model = nullptr;
    return TextData(node, &model) && model->SetProperty(node, kWebTextProperty, L"1");
}

namespace {
// The paragraph text that a frame link names, when its link back names the
// frame (a one-sided link from a damaged file counts as none).
WNodeHandle LinkedFrame(const WNodeHandle& frame, bool next) {
    CDrawModel* model = nullptr;
    const NodeData* data = TextData(frame, &model);
    if (!data || !data->geometry.text.IsSet() || !data->objectId) return WNodeHandle();
    const TextContent& text = data->geometry.text.get();
    const std::uint32_t id = next ? text.nextFrame : text.previousFrame;
    const WNodeHandle linked = id ? model->FindObject(id) : WNodeHandle();
    const NodeData* other = linked != frame ? TextData(linked) : nullptr;
    if (!other || !other->geometry.text.IsSet()) return WNodeHandle();
    const TextContent& back = other->geometry.text.get();
    return (next ? back.previousFrame : back.nextFrame) == data->objectId ? linked : WNodeHandle();
}
}  // namespace

WNodeHandle TUSRGetFirstTextFrame(const WNodeHandle& node) {
    const NodeData* data = TextData(node);
    if (!data) return WNodeHandle();
    // Back along the previous links. Links that come round have no first
    // frame of their own: the one with the smallest identifier is taken, so
    // every frame of the ring answers the same.
    std::set<std::uintptr_t> seen{node.GetId()};
    WNodeHandle first = node, smallest = node;
    std::uint32_t smallestId = data->objectId;
    for (WNodeHandle before = LinkedFrame(first, false); before; before = LinkedFrame(first, false)) {
        if (!seen.insert(before.GetId()).second) return smallest;
        first = before;
        if (const std::uint32_t id = TextData(before)->objectId; id < smallestId) smallest = before, smallestId = id;
    }
    return first;
}

WNodeHandle TUSRGetNextTextFrame(const WNodeHandle& frame) {
    const WNodeHandle next = LinkedFrame(frame, true);
    return next && next != TUSRGetFirstTextFrame(frame) ? next : WNodeHandle();
}

WNodeHandle TUSRGetPrevTextFrame(const WNodeHandle& frame) {
    return frame == TUSRGetFirstTextFrame(frame) ? WNodeHandle() : LinkedFrame(frame, false);
}
