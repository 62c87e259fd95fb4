// The tree's selection and the document's kept in step, and each document
// change turned into the refresh the rows need.
#include <algorithm>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EditContents.h"
#include "DocEngine/LinkCalls.h"
#include "DocEngine/ObjectTraits.h"
#include "objectmanager/QZObjectManager.h"

using namespace ObjectManager;

namespace {

// Linear search, used where a list must not take the same row twice. It keeps the order of the
// list, which matters because the first and last rows have roles of their own.
bool Contains(const std::vector<std::size_t>& rows, std::size_t row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

// Document changes that change rows in place (their states or names).
constexpr int kInPlaceTypes[] = {16, 17, 19, 49, 50, 51, 249, 259, 267, 311, 329, 330, 331,
                                 334, 335, 337, 340, 371, 372, 373, 376, 393};
// Document changes that change only what objects look like.
constexpr int kLightTypes[] = {32, 41, 48, 56, 59, 65, 96, 178, 241, 247, 248, 278, 297, 314, 322, 328,
                               336, 362, 363, 364, 365, 366, 370, 374, 375, 377, 378, 379, 380, 381, 382,
                               383, 384, 385, 386, 387, 388, 389, 392, 398};
// In neither of the lists above, so an import falls through to a rebuild; it also sets
// m_thumbnailsStale for the next selection change to act on.
constexpr int kImportType = 263;

template <size_t N>
bool IsOneOf(const int (&types)[N], int type) {
    return std::find(std::begin(types), std::end(types), type) != std::end(types);
}

}  // namespace

// Writes the flag into the records of the rows that m_selectedRows holds at that moment. A caller
// must therefore clear the marks before it changes the list and set them afterwards, or a row that
// leaves the list keeps its mark.
void QZObjectManager::MarkRows(bool selected) {
    for (std::size_t row : m_selectedRows)
        if (RowRecord* record = MutableRecord(row)) record->selected = selected;
}

// A row without a record counts as unlocked.
bool QZObjectManager::LockOn(std::size_t row) const {
    const RowRecord* record = GetRowData(row);
    return record && record->node.GetLocked();
}

// A click passes through stepping, the lock check and the pick modes before it touches the
// selection. Whatever list results is only a proposal: ApplySelection may thin it out or refuse
// it.
void QZObjectManager::ClickRow(std::size_t row, bool toggle, bool extend, bool stepBack, bool stepForward) {
    const RowRecord* record = GetRowData(row);
    if (!record) return;
    if (stepBack || stepForward) {
        const bool firstControl = !m_selectedRows.empty() && m_selectedRows.front() == row && record->treeNodeType == TREE_LINK_GROUP;
        if (record->IsPseudo() || firstControl) {
            // Stepping back from pseudo row 7 clicks row 6, stepping forward clicks 8. A link
            // group that heads the selection goes one row down in either direction. The repeated
            // click carries no flags, so it steps no further and selects plainly.
            const std::size_t next = stepBack && record->IsPseudo() ? row - 1 : row + 1;
            ClickRow(next, false, false, false, false);
            return;
        }
    }
    // Locked and unlocked rows are never mixed in one selection.
    if (auto current = GetCurrentRow(); current && (toggle || extend) && LockOn(row) != LockOn(*current)) return;
    // In these modes the click names a destination, so the selection and its marks stay as they
    // are.
    if (m_pickMode == kPickMove || m_pickMode == kPickCopy) {
        MoveOrCopyToLayer(row);
        return;
    }
    // The old marks go while m_selectedRows still names the old rows. The call at the end then
    // marks what ApplySelection left there, be it the new list or the old one.
    MarkRows(false);
    std::vector<std::size_t> rows;
    if (toggle) {
        rows = m_selectedRows;
        // With rows 3 and 5 selected, toggling 5 leaves 3, and toggling 8 gives 3, 5, 8. The added
        // row goes last because Selectable measures the others against the last row.
        if (auto at = std::find(rows.begin(), rows.end(), row); at != rows.end())
            rows.erase(at);
        else
            rows.push_back(row);
    } else if (extend && !m_selectedRows.empty()) {
        rows = Range(row);
    } else {
        rows = {row};
    }
    ApplySelection(std::move(rows));
    MarkRows(true);
}

// Walks from the first selected row to the clicked one, both included, and skips rows whose lock
// differs from the first row's. From 6 to 3 with row 4 locked and the others not, the result is 6,
// 5, 3. The selection must not be empty.
std::vector<std::size_t> QZObjectManager::Range(std::size_t row) {
    const std::size_t anchor = m_selectedRows.front();
    const bool anchorLocked = LockOn(anchor);
    std::vector<std::size_t> rows;
    const long step = row >= anchor ? 1 : -1;
    for (std::size_t at = anchor;; at += step) {
        if (LockOn(at) == anchorLocked) rows.push_back(at);
        // Tested before the step, so a walk upwards can end at row 0 without wrapping round.
        if (at == row) break;
    }
    return rows;
}

// Filters the proposed rows, stores them and carries them over to the document as a page turn, an
// active layer or an object selection.
void QZObjectManager::ApplySelection(std::vector<std::size_t> rows) {
    CDrawModel* model = Model();
    if (!model) return;
    std::vector<std::size_t> candidates = Selectable(std::move(rows));
    // When no row passes the filter, the previous selection stays and is sent to the document
    // again. While editing across layers an empty result is accepted and deselects everything.
    if (candidates.empty() && !IsEditAcrossLayers()) {
        candidates = m_selectedRows;
    } else {
        // Must be set before the model is called: it makes OnDocumentSelectionChange trim these
        // rows instead of rebuilding the list from the document, which would lose page and layer
        // rows.
        m_selectionFromTree = true;
        m_selectedRows = candidates;
        m_selectionDirty = false;
    }
    std::vector<WNodeHandle> objects;
    for (std::size_t row : candidates) {
        const RowRecord* record = GetRowData(row);
        if (record && !record->IsPage() && !record->IsLayer()) objects.push_back(record->node);
    }
    if (candidates.empty()) {
        model->DeselectAll();
        return;
    }
    // Compatible doesn't let pages, layers and objects mix, so the last row can speak for the
    // whole list.
    const RowRecord& last = *GetRowData(candidates.back());
    if (last.IsPage()) {
        model->DeselectAll();
        if (!last.node.GetIsMaster()) WQZDoc::GoToPage(m_document, model->GetPageIndex(last.node));
    } else if (last.IsLayer()) {
        model->DeselectAll();
        const WNodeHandle page = model->GetPageOf(last.node);
        if (!page.GetIsMaster()) WQZDoc::GoToPage(m_document, model->GetPageIndex(page));
        ActivateLayer(last.node);
    } else {
        Reveal(last.node);
        model->ReplaceSelection(objects);
    }
}

// The last row is the anchor that the others must match. If it is a pseudo row, its parent is
// appended and takes over: 4, 5 with 5 a pseudo row under 4 becomes 4, 5, 4, and row 4 is kept
// once. Without a parent nothing is selectable.
std::vector<std::size_t> QZObjectManager::Selectable(std::vector<std::size_t> rows) {
    if (rows.empty()) return rows;
    std::size_t anchor = rows.back();
    if (const RowRecord* record = GetRowData(anchor); record && record->IsPseudo()) {
        anchor = GetParentRow(anchor);
        if (anchor == kNoRow) return {};
        rows.push_back(anchor);
    }
    std::vector<std::size_t> kept;
    for (std::size_t row : rows)
        if (Compatible(row, anchor, rows.size()) && !Contains(kept, row)) kept.push_back(row);
    AddLinked(kept);
    return kept;
}

// Pages go with pages, layers with layers of the same page, and objects with objects of the same
// page, subject to the parent rules below.
bool QZObjectManager::Compatible(std::size_t row, std::size_t anchor, std::size_t listSize) const {
    const RowRecord* record = GetRowData(row);
    const RowRecord* anchorRecord = GetRowData(anchor);
    CDrawModel* model = Model();
    if (!record || !anchorRecord || !record->selectable || !record->node || !model || !model->Contains(record->node)) return false;
    if (anchorRecord->IsPage()) return record->IsPage();
    if (anchorRecord->IsLayer())
        return record->IsLayer() && model->GetPageOf(record->node) == model->GetPageOf(anchorRecord->node);
    if (record->IsPage() || record->IsLayer()) return false;
    if (model->GetPageOf(record->node) != model->GetPageOf(anchorRecord->node)) return false;
    const WNodeHandle parent = model->GetParent(record->node);
    const WNodeHandle anchorParent = model->GetParent(anchorRecord->node);
    if (!parent || !anchorParent) return false;
    // Objects placed directly on two layers of a page may be selected together. An object inside a
    // group goes only with others of that same group.
    if (parent != anchorParent && !(parent.GetTreeNodeType() == TREE_LAYER && anchorParent.GetTreeNodeType() == TREE_LAYER))
        return false;
    // An object inside an effect's control is taken only on its own.
    for (WNodeHandle up = parent; up && !up.IsStructuralObject(); up = model->GetParent(up))
        if (LNKIsLinkControl(m_document, up)) return listSize <= 1;
    return true;
}

// If the last kept row is a link group, its control children that have rows join the selection.
// They are added after the filter because Compatible would refuse them: their parent is the group,
// not the group's own parent.
void QZObjectManager::AddLinked(std::vector<std::size_t>& rows) const {
    if (rows.empty()) return;
    const RowRecord* last = GetRowData(rows.back());
    if (!last || !LNKIsLinkGroup(m_document, last->node)) return;
    CDrawModel* model = Model();
    for (WNodeHandle child = model->GetFirstChild(last->node); child; child = model->GetNext(child))
        if (LNKIsLinkControl(m_document, child))
            if (auto row = FindRowByKey(child); row && !Contains(rows, *row)) rows.push_back(*row);
}

// Does nothing for special layers or while GetEditContentsLevel reports 0 or more, so the active
// layer doesn't change in the middle of a contents edit.
void QZObjectManager::ActivateLayer(const WNodeHandle& layer) {
    CDrawModel* model = Model();
    if (!model || layer.IsLayerSpecial() || GetEditContentsLevel(*model) >= 0) return;
    if (layer != model->GetActiveLayer()) m_document->SetActiveLayer(layer, false);
}

// Turns to the node's page first, unless it is a master page, then activates its layer if the
// option is on. A click on a layer row doesn't come through here; ApplySelection activates that
// layer whatever the option says.
void QZObjectManager::Reveal(const WNodeHandle& node) {
    CDrawModel* model = Model();
    if (!model) return;
    const WNodeHandle layer = node.GetTreeNodeType() == TREE_LAYER ? node : model->GetLayerOf(node);
    const WNodeHandle page = model->GetPageOf(layer);
    if (page && !page.GetIsMaster()) WQZDoc::GoToPage(m_document, model->GetPageIndex(page));
    if (!node.IsStructuralObject() && GetAutoActivateLayer()) ActivateLayer(layer);
}

// Handles both directions. A change that began in the tree only trims the tree's rows; one that
// began in the document rebuilds them. m_selectionFromTree tells the two apart and is used up by
// one call.
void QZObjectManager::OnDocumentSelectionChange() {
    CDrawModel* model = Model();
    if (!model) return;
    // After an import, the cached picture of the first selected object is dropped. The flag stays
    // set until a selected object with a row turns up.
    if (m_thumbnailsStale) {
        const WNodeHandle first = model->GetFirstSelected();
        if (first && FindRowByKey(first)) {
            m_images.RemoveNode(first);
            m_thumbnailsStale = false;
        }
    }
    if (m_selectionFromTree) {
        MarkRows(false);
        // Page and layer rows stay because the document's selection doesn't cover them; objects
        // that the document didn't select are removed.
        std::erase_if(m_selectedRows, [&](std::size_t row) {
            const RowRecord* record = GetRowData(row);
            return !record || (!record->IsPage() && !record->IsLayer() && !model->IsSelected(record->node));
        });
        MarkRows(true);
        m_selectionFromTree = m_selectionDirty = false;
        if (IsCurrentRowPageOrLayer()) m_selectionDirty = true;
    } else {
        MarkRows(false);
        const std::vector<WNodeHandle> selected = model->GetSelection();
        m_selectedRows.clear();
        m_selectedRows.reserve(selected.size());
        // Taken in reverse, so a selection A, B, C is stored as C, B, A and A is the last row, the
        // one revealed below. Objects without a row are left out.
        for (auto node = selected.rbegin(); node != selected.rend(); ++node)
            if (auto row = FindRowByKey(*node)) m_selectedRows.push_back(*row);
        m_selectionFromTree = m_selectionDirty = false;
        MarkRows(true);
        // A newly created layer suppresses this once. Otherwise the selected object's layer
        // becomes active, but only on the active page, so selecting in the drawing doesn't turn
        // pages.
        if (GetAutoActivateLayer() && !m_layerJustCreated && !m_selectedRows.empty()) {
            const WNodeHandle node = GetRowData(m_selectedRows.back())->node;
            const WNodeHandle layer = model->GetLayerOf(node);
            if (model->GetPageOf(node) == model->GetActivePage() && !layer.IsLayerGuides()) Reveal(node);
        }
    }
    m_layerJustCreated = false;
}

// The level can only rise until ConsumePendingRefresh resets it, so a light change that follows a
// rebuild request doesn't weaken it.
void QZObjectManager::RaiseLevel(std::uint32_t level) noexcept { m_pendingLevel = std::max(m_pendingLevel, level); }

void QZObjectManager::OnDocumentChange(const std::vector<WNodeHandle>& nodes, int type) {
    if (!m_built) return;
    if (type == kImportType) m_thumbnailsStale = true;
    if (m_rebuildPending) {
        RaiseLevel(REFRESH_REBUILD);
        return;
    }
    // No nodes means the change can't be pinned to rows, so the images are dropped wholesale.
    if (nodes.empty()) {
        m_images.DeleteAllItems();
        MarkRebuildPending(true);
        RaiseLevel(REFRESH_REBUILD);
        return;
    }
    // Type 16 refreshes rows in place and 32 is light. Types outside 10 to 404, and those within
    // it that neither list names, end in the rebuild below, the heaviest answer.
    if (type >= 10 && type <= 404) {
        if (IsOneOf(kInPlaceTypes, type)) {
            RaiseLevel(REFRESH_IN_PLACE);
            InvalidateThumbnails(nodes);
            return;
        }
        // Light changes leave the cached pictures alone, except when the first node is a lens.
        if (IsOneOf(kLightTypes, type)) {
            // A lens changes what shows through it: its row and picture are redone.
            if (GetLensFlag(nodes.front())) {
                RaiseLevel(REFRESH_IN_PLACE);
                InvalidateThumbnails(nodes);
                return;
            }
            RaiseLevel(REFRESH_LIGHT);
            return;
        }
    }
    MarkRebuildPending(true);
    InvalidateThumbnails(nodes);
    RaiseLevel(REFRESH_REBUILD);
}

// Returns true when the caller must rebuild the rows. Lower levels are reset as well but give
// false. Without a document the pending state is kept; before the first build the answer is true.
bool QZObjectManager::ConsumePendingRefresh(const WQZDoc* document) {
    if (!document) return false;
    if (!m_built) return true;
    m_rebuildPending = false;
    const std::uint32_t level = m_pendingLevel;
    m_pendingLevel = REFRESH_NONE;
    return level == REFRESH_REBUILD;
}

QvoString QZObjectManager::GetContextMenuGuid(const RowRecord& record) const {
    if (record.treeNodeType == -1) return QvoString();
    if (record.IsPage()) return L"246e4717-aa0f-405c-ba8c-9620e1c27c4f";
    if (record.IsLayer()) return L"58c84da2-118e-4029-8c58-df7b45d78888";
    return QvoString();  // a drawing view's object menu: chosen by the docker with the active state
}

// Needs exactly one selected row and no contents edit in progress. Master pages, special layers
// and guides layers give 0.
std::uint8_t QZObjectManager::GetEditCapabilities() const {
    CDrawModel* model = Model();
    if (!model || m_selectedRows.size() != 1 || GetEditContentsLevel(*model) >= 0) return 0;
    const RowRecord* record = GetRowData(m_selectedRows.front());
    if (!record) return 0;
    if (record->IsPage()) return record->node.GetIsMaster() ? 0 : 32;
    if (record->IsLayer()) return record->node.IsLayerSpecial() || record->node.IsLayerGuides() ? 0 : 32;
    return record->node ? 249 : 0;
}

// The layer test comes first, so a layer gives 2 whatever its lens field holds.
int QZObjectManager::GetRowStyle(std::size_t row) const {
    const RowRecord* record = GetRowData(row);
    if (!record) return 0;
    if (record->IsLayer()) return 2;
    return record->lens != 0 ? 1 : 0;
}

bool QZObjectManager::IsCurrentRowPageOrLayer() const {
    auto row = GetCurrentRow();
    const RowRecord* record = row ? GetRowData(*row) : nullptr;
    return record && !IsEditAcrossLayers() && (record->IsPage() || record->IsLayer());
}
