#include "TextEngine/TextQueries.h"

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

WNodeHandle TUSRGetFirstTextFrame(const WNodeHandle& node) { return TextData(node) ? node : WNodeHandle(); }

WNodeHandle TUSRGetNextTextFrame(const WNodeHandle&) { return WNodeHandle(); }
