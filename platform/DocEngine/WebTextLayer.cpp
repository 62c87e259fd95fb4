#include "DocEngine/WebTextLayer.h"

#include "DocEngine/DrawModel.h"

namespace {
constexpr const wchar_t* kWebTextLayerProperty = L"WebTextLayer";
}

bool IsWebTextLayer(const WNodeHandle& layer) {
    CDrawModel* model = CDrawModel::ModelOf(layer);
    const NodeData* data = model ? model->GetData(layer) : nullptr;
    if (!data || data->treeType != TREE_LAYER) return false;
    const auto mark = data->properties->find(kWebTextLayerProperty);
    return mark != data->properties->end() && mark->second == L"1";
}

WNodeHandle GetWebTextLayer(CDrawModel* model, const WNodeHandle& page, bool create) {
    const NodeData* data = model ? model->GetData(page) : nullptr;
    if (!data || data->treeType != TREE_PAGE) return WNodeHandle();
    for (const WNodeHandle& layer : model->GetChildren(page))
        if (IsWebTextLayer(layer)) return layer;
    if (!create) return WNodeHandle();
    const WNodeHandle layer = model->CreateLayer(page, L"Web Text");
    if (layer.IsNull() || !model->SetProperty(layer, kWebTextLayerProperty, L"1")) return WNodeHandle();
    return layer;
}
