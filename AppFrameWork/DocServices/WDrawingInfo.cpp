/*
 * Closes all documents of the application and counts the contents of one drawing. Counting resets
 * the totals, walks the whole tree once for the drawing-wide numbers, then walks the active page
 * separately for its own total. The getters return these stored totals, so they are only as fresh
 * as the last count.
 */
#include "AppFrameWork/DocServices/WDrawingInfo.h"

#include <vector>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/CDrawlibApp.h"

bool WDrawingInfo::CloseAll(CDrawlibApp& app) {
    // A copy of the list, so documents that leave the application during the loop do not disturb
    // the iteration.
    std::vector<CDrawlibDoc*> documents = app.GetDocumentList();
    for (CDrawlibDoc* document : documents) {
        // An earlier close may have taken this document along, so the pointer is looked up before
        // anything dereferences it.
        if (!app.HasDocument(document)) continue;
        if (auto* qzDocument = dynamic_cast<WQZDoc*>(document)) {
            if (!qzDocument->Close(1)) return false;
        } else {
            document->OnCloseDocument();
        }
    }
    return true;
}

void WDrawingInfo::CountDrawingStatistics() {
    // The flag and totals are reset before the model check, so a document without a drawing
    // reports zeros instead of the previous numbers.
    m_stale = false;
    ++m_passes;
    m_objects = m_hidden = m_objectsThisPage = 0;
    m_locked = m_textObjects = m_blends = m_extrudes = m_contours = m_shadows = m_pages = 0;
    const CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr;
    if (!model) return;
    // One walk of the whole tree; the current page's objects are its
    // direct objects and those of its layers (a group counts as one).
    const WNodeHandle root = model->GetRoot();
    for (WNodeHandle node = model->GetFirstChild(root); node; node = model->GetNextInTree(node, root)) {
        const NodeData* data = model->GetData(node);
        if (!data) continue;
        // Counted before structural nodes are skipped: a hidden structural node raises the hidden
        // count but not the object count.
        if (data->flags & NODE_HIDDEN) ++m_hidden;
        if (IsStructuralTreeType(data->treeType)) continue;
        ++m_objects;
        // A node that has both the flag and the full lock kind still counts once.
        if ((data->flags & NODE_LOCKED) || data->lockKind == LOCK_ALL) ++m_locked;
        if (IsTextObjectType(data->objectType)) ++m_textObjects;
        if (data->treeType != TREE_LINK_GROUP) continue;
        switch (data->geometry.link->kind) {
            case LinkRecord::Blend: ++m_blends; break;
            case LinkRecord::Extrude: ++m_extrudes; break;
            case LinkRecord::Contour: ++m_contours; break;
            case LinkRecord::DropShadow: ++m_shadows; break;
            default: break;
        }
    }
    m_pages = model->GetPageCount();
    const WNodeHandle page = model->GetActivePage();
    // A layer adds its direct children but not itself: two objects on the page plus a layer
    // holding three give 5.
    for (WNodeHandle child = model->GetFirstChild(page); child; child = model->GetNext(child)) {
        if (child.GetTreeType() != TREE_LAYER) {
            ++m_objectsThisPage;
            continue;
        }
        for (WNodeHandle object = model->GetFirstChild(child); object; object = model->GetNext(object)) ++m_objectsThisPage;
    }
}

int WDrawingInfo::GetNumLinkGroupsOfKind(int linkKind) const {
    switch (linkKind) {
        case LinkRecord::Blend: return m_blends;
        case LinkRecord::Extrude: return m_extrudes;
        case LinkRecord::Contour: return m_contours;
        case LinkRecord::DropShadow: return m_shadows;
        default: return 0;
    }
}
