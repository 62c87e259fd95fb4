/*
 * Keeps a list of selected objects of one document and draws a dotted rectangle around each.
 * UpdateOutline, RemoveOutline and Reset edit the list and mark the outline dirty; Show and Hide
 * only register it with the manager or take it off, leaving the list intact. Display looks the
 * boxes up afresh each time, so moved objects are outlined where they are now.
 */
#include "PickTool/TransientDottedSelectionOutline.h"

#include <algorithm>

#include "DocEngine/CDrawlibDoc.h"
#include "Tools/ObjectGeometry.h"

namespace PickTool {

TransientDottedSelectionOutline::TransientDottedSelectionOutline(std::shared_ptr<Transient::IObjectMgr> manager)
    : WBaseObject(Transient::GetPrimaryColorDottedPen()), m_manager(std::move(manager)) {
    SetZorder(kZOrder);
}

// Unregisters before the object goes, since the manager was given its plain pointer.
TransientDottedSelectionOutline::~TransientDottedSelectionOutline() { Hide(); }

void TransientDottedSelectionOutline::UpdateOutline(int mode, Transient::IView*, CDrawlibDoc* document,
                                                    const WNodeHandle& node) {
    // The hide mode changes nothing here: the list stays as it was and nothing is marked dirty.
    if (mode == SEL_OUTLINE_HIDE || !document || node.IsNull()) return;
    // Objects of another document are not this outline's any more.
    if (document != m_document) m_nodes.clear();
    m_document = document;
    // With A and B listed, single mode with C leaves only C; another visible mode would leave A, B
    // and C.
    if (mode == SEL_OUTLINE_SINGLE) m_nodes.clear();
    // A node already listed is not added again, so one RemoveOutline is enough to drop it.
    if (std::find(m_nodes.begin(), m_nodes.end(), node) == m_nodes.end()) m_nodes.push_back(node);
    SetForceDirty(true);
}

void TransientDottedSelectionOutline::RemoveOutline(const WNodeHandle& node) {
    const auto it = std::find(m_nodes.begin(), m_nodes.end(), node);
    if (it == m_nodes.end()) return;
    m_nodes.erase(it);
    SetForceDirty(true);
}

void TransientDottedSelectionOutline::Reset() {
    // An empty list returns early, sparing a needless dirty mark.
    if (m_nodes.empty()) return;
    m_nodes.clear();
    SetForceDirty(true);
}

void TransientDottedSelectionOutline::Show() {
    // The registration test makes repeated calls harmless, and without a manager nothing happens.
    if (m_manager && !m_manager->IsObjectRegistered(this)) m_manager->RegisterObject(this);
}

void TransientDottedSelectionOutline::Hide() {
    if (m_manager && m_manager->IsObjectRegistered(this)) m_manager->UnregisterObject(this);
}

bool TransientDottedSelectionOutline::Display(Transient::ISurface* surface, int) {
    if (!surface) return false;
    const CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr;
    // No document or model counts as drawn with nothing to show; only a missing surface answers
    // false.
    if (!model) return true;
    surface->SetPen(EffectivePen());
    // The null brush leaves the rectangles unfilled, so the objects beneath stay visible.
    surface->SetBrush(Transient::DefaultSurfaceStyle::kQZNullBrush);
    for (const WNodeHandle& node : m_nodes) {
        // A deleted object has no box and leaves no outline.
        const std::optional<DocumentRect> box = ObjectBounds(*model, node);
        if (box) surface->DrawRectangle({box->left, box->top}, {box->right, box->bottom});
    }
    return true;
}

}  // namespace PickTool
