#include "ToolBase/StatusRecords.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "ToolBase/IDrawViewComponent.h"

WDSMSelect WDSMSelect::OfView(IDrawViewComponent* view) {
    CDrawlibDoc* document = view ? view->GetDrawlibDocument() : nullptr;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    return WDSMSelect(view, model ? model->GetSelection() : std::vector<WNodeHandle>());
}

WDSMDrawObjectInfo::WDSMDrawObjectInfo(const CDrawModel& model, const WDSMSelect& selection)
    : m_model(model), m_nodes(selection.GetNodes()) {}

void WDSMDrawObjectInfo::InitializeObjectData(bool withFillOutline) {
    m_count = 0;
    m_first = m_layer = WNodeHandle();
    for (const WNodeHandle& node : m_nodes) {
        const NodeData* data = m_model.GetData(node);
        if (!data) continue;
        if (m_count++ > 0) continue;
        m_first = node;
        m_layer = m_model.GetLayerOf(node);
        m_treeType = data->treeType;
        m_objectType = data->objectType;
        m_members = static_cast<int>(m_model.GetChildren(node).size());
        if (withFillOutline) m_fill = data->fill, m_outline = data->outline;
    }
}
