/*
 * Passes selection questions and changes for one document on to its draw model, which holds the
 * selection. The model is fetched anew at each call, and without one the answers are a null
 * handle, 0 or false. The document pointer is not checked, so it must be valid for as long as the
 * manager is used.
 */
#include "DocEngine/TreeMgr.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"

WNodeHandle CTreeMgr::GetFirstSelected(int) const {
    CDrawModel* model = m_document->GetDrawModel();
    return model ? model->GetFirstSelected() : WNodeHandle();
}

int CTreeMgr::GetSelectedCount(int) const {
    CDrawModel* model = m_document->GetDrawModel();
    return model ? model->GetSelectionCount() : 0;
}

bool CTreeMgr::SelectNode(const WNodeHandle& node, int) {
    CDrawModel* model = m_document->GetDrawModel();
    return model && model->Select(node);
}

bool CTreeMgr::DeselectNode(const WNodeHandle& node) {
    CDrawModel* model = m_document->GetDrawModel();
    return model && model->Deselect(node);
}

bool CTreeMgr::IsSelected(const WNodeHandle& node) const {
    CDrawModel* model = m_document->GetDrawModel();
    return model && model->IsSelected(node);
}
