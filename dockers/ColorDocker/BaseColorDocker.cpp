#include "dockers/ColorDocker/BaseColorDocker.h"

#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"

void BaseColorDocker::UpdateFromSelection() {
    m_refreshing = true;
    m_hasSelection = false;
    m_fillColor.reset();
    m_outlineColor.reset();
    const CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    const CDrawlibDoc* document = app ? app->GetActiveDocument() : nullptr;
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return;
    const std::vector<WNodeHandle> selection = model->GetSelection();
    m_hasSelection = !selection.empty();
    if (selection.size() != 1) return;
    const NodeData* data = model->GetData(selection.front());
    if (!data) return;
    if (data->fill.kind == FILL_UNIFORM) m_fillColor = data->fill.color;
    if (data->outline.width > 0) m_outlineColor = data->outline.color;
}
