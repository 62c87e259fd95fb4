// The model's questions about the document and its rows' labels.
#include "objectmanager/QZObjectManager.h"

#include <algorithm>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/DocPreferences/DocumentPreferences.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EditContents.h"
#include "DocEngine/GroupEffectQueries.h"
#include "Preferences/PrefObject.h"
#include "objectmanager/RowLabels.h"

using namespace ObjectManager;

namespace {

// These are file-level objects, so every document's model shares the same three values, each false
// by default. CurrentLayerOnly is separate from the model's own m_currentLayerOnly member, and
// setting one does not set the other here.
CAppPrefObject<bool> AutoActivateLayer(L"ObjectManager", L"AutoActivateLayer", false);
CAppPrefObject<bool> ShowObjectProperties(L"ObjectManager", L"ShowObjectProperties", false);
CAppPrefObject<bool> CurrentLayerOnly(L"ObjectManager", L"CurrentLayerOnly", false);

// Gives the whole state word, so an assignment from it replaces all the bits the record held.
std::uint32_t OnOff(bool on) { return on ? kStateOn : kStateOff; }
// The engine's index of the master page among the pages.
constexpr int kMasterPageIndex = -7;

}  // namespace

bool QZObjectManager::GetAutoActivateLayer() const { return AutoActivateLayer; }
void QZObjectManager::SetAutoActivateLayer(bool on) { AutoActivateLayer = on; }
bool QZObjectManager::GetShowObjectProperties() const { return ShowObjectProperties; }
bool QZObjectManager::GetObjectManagerPreference() const { return CurrentLayerOnly; }
void QZObjectManager::SetObjectManagerPreference(bool on) { CurrentLayerOnly = on; }
bool QZObjectManager::GetDocumentModeFlag() const { return m_document && m_document->GetDocPrefs().GetFacingPages(); }
bool QZObjectManager::GetKeepDesktopObjectsOnLayer() const { return QZPrefs::KeepDesktopObjectsOnLayer != 0; }
// The preference is kept as a number, written as 1 or 0 and read as "not zero".
void QZObjectManager::SetKeepDesktopObjectsOnLayer(bool keep) { QZPrefs::KeepDesktopObjectsOnLayer = keep ? 1 : 0; }
void QZObjectManager::SetShowObjectProperties(bool on) { ShowObjectProperties = on; }

QvoString QZObjectManager::GetDocumentTitle() const { return m_document ? m_document->GetTitle() : QvoString(); }

int QZObjectManager::GetPageCount() const {
    CDrawModel* model = Model();
    return model ? model->GetPageCount() : 0;
}

bool QZObjectManager::IsEditAcrossLayers() const { return m_document && m_document->IsMultiLayerOn(); }

std::optional<std::size_t> QZObjectManager::GetCurrentRow() const {
    if (m_selectedRows.empty()) return std::nullopt;
    // The last entry is the current row while GetSelectionName() uses the first, so the order of
    // m_selectedRows matters and must survive any change to it.
    return m_selectedRows.back();
}

WNodeHandle QZObjectManager::GetCurrentLayer() const {
    auto row = GetCurrentRow();
    const RowRecord* record = row ? GetRowData(*row) : nullptr;
    // A selected page or object gives a null handle, not the layer that holds it.
    return record && record->IsLayer() ? record->node : WNodeHandle();
}

bool QZObjectManager::IsCurrentLayerMaster() const { return GetCurrentLayer().IsMasterLayer(); }
// The header's questions compare this value with 1 for all pages, 2 for even and 4 for odd.
int QZObjectManager::CurrentMasterPages() const { return GetCurrentLayer().GetMasterLayerVisibilityType(); }
bool QZObjectManager::IsCurrentLayerVisible() const { return GetCurrentLayer().GetVisible(); }
bool QZObjectManager::IsCurrentLayerLocked() const { return GetCurrentLayer().GetLocked(); }

bool QZObjectManager::IsCurrentLayerPrintable() const {
    const NodeData* data = CDrawModel::LiveData(GetCurrentLayer());
    return data && (data->flags & NODE_PRINTABLE);
}

bool QZObjectManager::CurrentLayerHasColorOverride() const { return GetCurrentLayer().GetLayerHasColorOverride(); }

bool QZObjectManager::IsCurrentLayerOrdinary() const {
    const WNodeHandle layer = GetCurrentLayer();
    // Master layers are not tested for, so being a master does not by itself disqualify a layer.
    // IsCurrentLayerPlain() asks about special layers instead.
    return layer && !layer.IsLayerGrid() && !layer.IsLayerGuides();
}

int QZObjectManager::GetPageNumber(int index) const {
    CDrawModel* model = Model();
    const WNodeHandle page = !model ? WNodeHandle() : index == kMasterPageIndex ? model->GetMasterPage() : model->GetPage(index);
    const int number = model && page ? model->GetPageIndex(page) : -1;
    // A missing page leaves -1, and any negative number falls back to the index: if there is no
    // page at 12, the answer is 12.
    return number >= 0 ? number : index;
}

bool QZObjectManager::IsEditContentsPage(int number) const {
    CDrawModel* model = Model();
    if (!model) return false;
    const std::vector<WNodeHandle> editing = EditContentsStack(*model);
    // Only the last container on the editing stack counts; with nothing being edited the answer is
    // false for every page.
    return !editing.empty() && model->GetPageOf(editing.back()) == model->GetPage(number);
}

bool QZObjectManager::IsCurrentLayerPlain() const {
    const WNodeHandle layer = GetCurrentLayer();
    return layer && !layer.IsLayerSpecial();
}

// ---- labels ----

void QZObjectManager::RefreshRow(std::size_t row) {
    RowRecord* record = MutableRecord(row);
    CDrawModel* model = Model();
    const NodeData* data = record && model ? model->GetData(record->node) : nullptr;
    // An unknown row, a missing model or a node without data all end here, leaving the record as
    // it was.
    if (!data) return;
    // The node stores "hidden" and the row shows "visible", hence the negation.
    record->visibility = OnOff(!(data->flags & NODE_HIDDEN));
    record->lock = OnOff(record->node.GetLocked());
    // Only layer nodes are read through data->layer, so other rows keep the printing and colour
    // words they had.
    if (data->treeType == TREE_LAYER) {
        record->printing = OnOff(data->flags & NODE_PRINTABLE);
        // The colour's low 24 bits move up by 8 and the override state takes the freed low byte:
        // 0x336699 becomes 0x33669900 before the state is added. Anything above those 24 bits is
        // masked off.
        record->layerColor = (data->layer->color & 0xffffffu) << 8 | OnOff(data->layer->colorOverride);
    }
    // A lens row shows the lens switch, and the frozen icon when the lens
    // became a group of what it showed.
    KBN_LENS lens;
    // The copy must succeed before lens.kind is read, as the lens is filled only by that call. A
    // kind of 0 counts as no lens.
    const bool hasLens = LNS_CopyLensFromSpNode(*data, lens) && lens.kind > 0;
    record->lens = hasLens ? kStateOn : 0;
    record->frozenLens = hasLens && LNS_IsFrozenLensGroup(record->node) ? kStateOn : 0;
    // Written in both cases, so a row whose lens was removed loses its old text and icons.
    record->lensText = hasLens ? LensText(lens) : QvoString();
    const bool details = GetShowObjectProperties();
    // With the details switch on, the name is the detailed label and a tooltip is made; with it
    // off, the tooltip is emptied.
    record->name = FullLabel(*m_document, record->node, details);
    record->tooltip = details ? TooltipText(*m_document, record->node, NodeLabel(*m_document, record->node)) : QvoString();
}

std::vector<const RowRecord*> QZObjectManager::GetRowsInView(std::size_t first, std::size_t count) {
    std::vector<const RowRecord*> rows;
    const std::size_t visible = GetVisibleRowCount();
    // Counting the collected rows avoids adding `first` and `count`, which could overflow. With 12
    // visible rows, first = 10 and count = 5 give rows 10 and 11; a start past the end gives none.
    for (std::size_t n = first; n < visible && rows.size() < count; ++n) {
        const std::size_t row = VisibleRowToIndex(n);
        // Labels are worked out here, for the rows asked for, so a changed name shows without a
        // rebuild. The pointers returned lead to the model's records, not to copies.
        RefreshRow(row);
        rows.push_back(GetRowData(row));
    }
    return rows;
}

QvoString QZObjectManager::GetActivePageName() const {
    CDrawModel* model = Model();
    return model ? NodeLabel(*m_document, model->GetActivePage()) : QvoString();
}

QvoString QZObjectManager::GetActiveLayerName() const {
    CDrawModel* model = Model();
    return model ? NodeLabel(*m_document, model->GetActiveLayer()) : QvoString();
}

QvoString QZObjectManager::GetPageName(int page) const {
    CDrawModel* model = Model();
    // The test keeps zero and negative numbers, such as the master page's -7, from reaching
    // GetPage().
    return model && page >= 1 ? NodeLabel(*m_document, model->GetPage(page)) : QvoString();
}

QvoString QZObjectManager::GetSelectionName() const {
    const RowRecord* record = m_selectedRows.empty() ? nullptr : GetRowData(m_selectedRows.front());
    // The label leaves out the details whatever the ShowObjectProperties preference says.
    return record ? FullLabel(*m_document, record->node, false) : QvoString();
}
