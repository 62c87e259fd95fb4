// The commands the object manager runs on its rows: visibility, locks,
// printing and colours of layers and objects, master layers, new layers,
// renaming, deleting, empty-layer clean-up and page orientation. Each
// command that changes the document is one undo step, closed on every way
// out of it.
#include <algorithm>

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/Effects/BaseEffectsProperties.h"
#include "Binding/IDataSource.h"
#include "CustomUi/ModalColorSelector.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EditContents.h"
#include "DocEngine/FeatureUse.h"
#include "DocEngine/LayerAppearanceLoggers.h"
#include "DocEngine/LayerLoggers.h"
#include "DocEngine/ObjectStateLoggers.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TypedLoggers.h"
#include "ToolBase/EditCommands.h"
#include "objectmanager/QZObjectManager.h"

using namespace ObjectManager;

namespace {

// The layer-state kinds the document's layer operation takes.
constexpr int kLayerVisible = TransactionKind::kLayerState;
constexpr int kLayerPrintable = UndoTextCode::kLayerPrintable;
constexpr int kLayerEditable = UndoTextCode::kLayerEditable;

// One undo step around a command: committed at the end, given back when
// the command leaves early or throws.
class Step {
public:
    Step(WQZDoc* document, const QvoString& name) : m_grouper(document ? document->GetTransactionMgr() : nullptr, name) {
        m_grouper.Start();
    }
    // Commits on every way out, early returns and exceptions included, so changes logged before
    // that point are kept as one undo step. The running check lets a command call Commit itself
    // first without a second commit here.
    ~Step() { Commit(); }
    void Commit() {
        if (m_grouper.IsRunning()) m_grouper.Commit();
    }

private:
    CTransactionGrouper m_grouper;
};

// Climbs from the node to the root. The node counts as lying under itself, and a null node lies
// under nothing.
bool IsUnder(const CDrawModel& model, WNodeHandle node, const WNodeHandle& top) {
    for (; node; node = model.GetParent(node))
        if (node == top) return true;
    return false;
}

}  // namespace

// Levels count from 0, so a negative level means that no container is open for editing.
bool QZObjectManager::IsEditingContents() const {
    CDrawModel* model = Model();
    return model && GetEditContentsLevel(*model) >= 0;
}

// Turns row numbers into nodes, sorted into pages, layers and objects in the order the rows were
// given. Rows without a record, or whose node has left the model, are dropped, so the commands can
// work on the result without checking again.
QZObjectManager::RowSplit QZObjectManager::SplitRows(const std::vector<std::size_t>& rows, bool contentsFilter) const {
    RowSplit split;
    CDrawModel* model = Model();
    if (!model) return split;
    // While contents are edited only what lies inside the edited container counts.
    const std::vector<WNodeHandle> editing = contentsFilter ? EditContentsStack(*model) : std::vector<WNodeHandle>();
    for (std::size_t row : rows) {
        const RowRecord* record = GetRowData(row);
        if (!record || !model->Contains(record->node)) continue;
        if (record->IsPage()) {
            split.pages.push_back(record->node);
            continue;
        }
        // The last entry is the innermost container being edited. Pages were taken before this
        // test, so the contents filter does not apply to them. When nothing is edited the list is
        // empty and the row passes.
        if (!editing.empty() && !IsUnder(*model, record->node, editing.back())) continue;
        (record->IsLayer() ? split.layers : split.objects).push_back(record->node);
    }
    return split;
}

void QZObjectManager::SetRowsVisible(const std::vector<std::size_t>& rows, bool visible) {
    const RowSplit split = SplitRows(rows, true);
    {
        // The inner block closes the undo step before the selection is applied again below, which
        // keeps the reselection out of it.
        Step step(m_document, visible ? L"Show" : L"Hide");
        for (const WNodeHandle& layer : split.layers) m_document->LogLayerState(kLayerVisible, layer, visible);
        if (!split.layers.empty()) m_selectionDirty = true;
        if (!split.objects.empty()) (visible ? LogShowObject : LogHideObject)(m_document, split.objects);
    }
    // A page alone is chosen again, so the document shows the tree's choice.
    if (split.layers.empty() && !m_selectedRows.empty()) {
        // The marks are taken off before the selection is applied and set again after it, so they
        // match the rows that m_selectedRows then holds.
        MarkRows(false);
        ApplySelection(m_selectedRows);
        MarkRows(true);
    }
}

void QZObjectManager::SetRowsLocked(const std::vector<std::size_t>& rows, bool locked) {
    const RowSplit split = SplitRows(rows, true);
    Step step(m_document, locked ? L"Lock" : L"Unlock");
    // The state kept for a layer is "editable", the opposite of locked, so the value is turned
    // round.
    for (const WNodeHandle& layer : split.layers) m_document->LogLayerState(kLayerEditable, layer, !locked);
    if (!split.layers.empty()) m_selectionDirty = true;
    // An empty list would mean the document's selection to the loggers.
    if (split.objects.empty()) return;
    if (locked)
        LogLockObjectsTransaction(m_document, split.objects);
    else
        LogObjectUnlockTransaction(m_document, split.objects);
}

// Takes only rows that show an effects state and leaves the change to the document's effects data
// source. If the context, the source or the expected type is missing, nothing happens.
void QZObjectManager::SetRowsEffectsEnabled(const std::vector<std::size_t>& rows, bool enabled) {
    std::vector<WNodeHandle> nodes;
    for (std::size_t row : rows)
        if (const RowRecord* record = GetRowData(row); record && record->node && (record->effects & STATE_SHOWN))
            nodes.push_back(record->node);
    IDataContext* context = m_document && !nodes.empty() ? m_document->GetOwnDataContext() : nullptr;
    IDataSource* source = context ? context->FindDataSource(kEffectsPropertiesDSName) : nullptr;
    auto* effects = source ? dynamic_cast<BaseEffectsProperties*>(source->GetDataSourceBase()) : nullptr;
    if (effects) effects->EnableEffects(nodes, enabled);
}

// Printing is a layer state, so page and object rows are ignored, and a choice without layers
// starts no undo step.
void QZObjectManager::SetRowsPrintable(const std::vector<std::size_t>& rows, bool printable) {
    const RowSplit split = SplitRows(rows, true);
    if (split.layers.empty()) return;
    Step step(m_document, L"Layer Printable");
    for (const WNodeHandle& layer : split.layers) m_document->LogLayerState(kLayerPrintable, layer, printable);
    m_selectionDirty = true;
}

void QZObjectManager::SetLayerColor(const std::vector<std::size_t>& rows, std::uint32_t rgb) {
    // No contents filter here: layers can be recoloured even while a container's contents are
    // being edited.
    const RowSplit split = SplitRows(rows, false);
    if (split.layers.empty()) return;
    Step step(m_document, L"Layer Color");
    for (const WNodeHandle& layer : split.layers) LogLayerDisplayColor(m_document, layer, rgb);
    m_selectionDirty = true;
}

// Returns false when no layer is among the rows, when no selector can be made or when the dialog
// is not accepted. The document is not changed in any of these cases.
bool QZObjectManager::ChooseLayerColor(const std::vector<std::size_t>& rows) {
    const RowSplit split = SplitRows(rows, false);
    CDrawModel* model = Model();
    if (split.layers.empty() || !model) return false;
    std::unique_ptr<colorUI::IModalColorSelector> selector =
        colorUI::IModalColorSelector::Create(colorUI::kColorSelectorDialogId);
    if (!selector) return false;
    // The last layer in the rows supplies the starting colour for all of them; if it has no data
    // the dialog starts at 0, which is black.
    const NodeData* last = model->GetData(split.layers.back());
    const CLR_COLORSPEC start = MakeRgbColorSpec(last ? last->layer->color : 0u);
    selector->SetColor(start);
    selector->SetReferenceColor(start);
    selector->SetMode(3);
    if (selector->DoModal() != 0) return false;
    // Passes the rows, not the layers found before the dialog, so they are split afresh against
    // the model as it is once the dialog has closed.
    SetLayerColor(rows, ColorToRgb(selector->GetColor()));
    return true;
}

// All or nothing: two layers and a page make three rows but two layers, so the sizes differ and
// nothing changes. Layers are not brought to a common state; each flips its own, so one that is on
// and one that is off trade places.
void QZObjectManager::ToggleColorOverride(const std::vector<std::size_t>& rows) {
    const RowSplit split = SplitRows(rows, false);
    if (split.layers.empty() || split.layers.size() != rows.size()) return;
    // All layers are checked before the step starts, so one unsuitable layer cannot leave the
    // others half changed.
    for (const WNodeHandle& layer : split.layers)
        if (layer.IsLayerGrid() || layer.IsLayerGuides() || (layer.IsLayerSpecial() && !layer.IsMasterLayer())) return;
    m_selectionDirty = true;
    Step step(m_document, L"Layer Color Override");
    for (const WNodeHandle& layer : split.layers)
        LogLayerColorOverride(m_document, layer, !layer.GetLayerHasColorOverride());
}

// Special layers among the rows are passed over and the others still change. True means that the
// command ran, not that a layer was changed.
bool QZObjectManager::SetMasterVisibility(int pages) {
    CDrawModel* model = Model();
    if (!model || IsEditingContents()) return false;
    const RowSplit split = SplitRows(m_selectedRows, false);
    Step step(m_document, L"Master Layer");
    for (const WNodeHandle& layer : split.layers)
        if (!layer.IsLayerSpecial()) LogMasterLayerVisibilityTransaction(m_document, layer, pages);
    MarkRebuildPending(true);  // a layer made master is a new node
    return true;
}

// Makes the layer on the master page or the active page and finds it again as that page's last
// child, so CreateLayer must add it at the end. A new master layer does not become the active one,
// so drawing goes on where it was.
bool QZObjectManager::InsertLayer(bool master, int pages) {
    CDrawModel* model = Model();
    if (!model) return false;
    const WNodeHandle page = master ? model->GetMasterPage() : model->GetActivePage();
    Step step(m_document, master ? L"New Master Layer" : L"New Layer");
    bool created = m_document->CreateLayer(page, nullptr, true, true, true, nullptr);
    const WNodeHandle layer = created ? model->GetLastChild(page) : WNodeHandle();
    if (created && master && pages != MASTER_ALL_PAGES) created = LogMasterLayerVisibilityTransaction(m_document, layer, pages);
    if (created && !master) m_document->SetActiveLayer(layer, false);
    // Closed here and not left to the destructor, so the layer is in the undo history before the
    // flag is set and the use is counted.
    step.Commit();
    m_layerJustCreated = created;
    TrackFeature(L"CreateLayer");
    return created;
}

// Returns false for a name equal to the present one, so no empty undo step arises. An empty name
// is refused here for layers; for pages and objects the renaming call decides.
bool QZObjectManager::RenameCurrentRow(const QvoString& name) {
    const auto row = GetCurrentRow();
    RowRecord* record = row ? MutableRecord(*row) : nullptr;
    CDrawModel* model = Model();
    if (!record || !model || !model->Contains(record->node) || record->name == name) return false;
    bool renamed = false;
    if (record->IsLayer())
        renamed = !name.IsEmpty() && LogLayerRenameTransaction(m_document, record->node, name);
    else if (record->IsPage())
        renamed = RenamePage(m_document, model->GetPageIndex(record->node), name);
    else
        renamed = LogObjectRename(m_document, record->node, name);
    // A refused name leaves the row as the document has it.
    if (renamed) record->name = name;
    return renamed;
}

// Works from the largest containers down: pages, then layers, then objects. A deleted page takes
// its layers and objects with it, so each later list is cut down to what the model still holds
// before it is used.
void QZObjectManager::DeleteSelection() {
    CDrawModel* model = Model();
    if (!model) return;
    RowSplit split = SplitRows(m_selectedRows, false);
    if (split.pages.empty() && split.layers.empty() && split.objects.empty()) return;
    {
        Step step(m_document, L"Delete");
        // Later pages first, so the numbers of the others stay as they were.
        std::vector<int> numbers;
        for (const WNodeHandle& page : split.pages) numbers.push_back(model->GetPageIndex(page));
        // With pages 2 and 5 chosen, 5 goes first and 2 is still page 2. The other way round, page
        // 5 would have become page 4 and the wrong page would go.
        std::sort(numbers.rbegin(), numbers.rend());
        for (int number : numbers) LogPageDeleteTransaction(m_document, number, 1);
        std::erase_if(split.layers, [&](const WNodeHandle& layer) { return !model->Contains(layer); });
        if (!split.layers.empty()) LogLayerDeleteTransaction(m_document, split.layers);
        std::erase_if(split.objects, [&](const WNodeHandle& object) { return !model->Contains(object); });
        // The delete command works on the document's selection, so the objects are selected first.
        // With an empty list it would be run on an emptied selection for nothing.
        if (!split.objects.empty()) {
            model->ReplaceSelection(split.objects);
            SMDelStandardResponse(m_document, 1);
        }
    }
    // The selected rows are numbers into the list that is about to be rebuilt, so they are
    // unmarked and dropped while they still fit it.
    MarkRows(false);
    m_selectedRows.clear();
    MarkRebuildPending(true);
}

// The test for DeleteSelection, which does not repeat these rules itself. While contents are
// edited, only objects inside the innermost open container may go.
bool QZObjectManager::CanDeleteSelection() const {
    CDrawModel* model = Model();
    if (!model || m_selectedRows.empty()) return false;
    const RowSplit split = SplitRows(m_selectedRows, false);
    if (IsEditingContents()) {
        const std::vector<WNodeHandle> editing = EditContentsStack(*model);
        return split.pages.empty() && split.layers.empty() && !split.objects.empty() &&
               std::all_of(split.objects.begin(), split.objects.end(),
                           [&](const WNodeHandle& object) { return IsUnder(*model, object, editing.back()); });
    }
    for (const WNodeHandle& page : split.pages)
        if (page.GetIsMaster()) return false;
    // At least one page must remain: of three pages, two may be deleted together but not all
    // three.
    if (!split.pages.empty() && static_cast<int>(split.pages.size()) >= model->GetPageCount()) return false;
    if (!CanDeleteLayers(split.layers)) return false;
    return std::none_of(split.objects.begin(), split.objects.end(), [](const WNodeHandle& object) { return object.GetLocked(); });
}

// An ordinary layer is a live one that is not special, does not hold symbols and is not a master
// layer. These are the layers that count when a page has to keep one; a handle that is no longer
// live does not count.
bool QZObjectManager::IsOrdinaryLayer(const WNodeHandle& layer) const {
    const NodeData* data = CDrawModel::LiveData(layer);
    return data && data->treeType == TREE_LAYER && !layer.IsLayerSpecial() && !data->layer->symbols && !data->master;
}

bool QZObjectManager::CanDeleteLayers(const std::vector<WNodeHandle>& layers) const {
    CDrawModel* model = Model();
    // No layers means nothing to object to, so a selection of pages or objects alone is not held
    // up here.
    if (layers.empty()) return true;
    if (!model || layers.back().GetLocked()) return false;
    for (const WNodeHandle& layer : layers)
        if (layer.IsLayerSpecial()) return false;
    const WNodeHandle page = model->GetPageOf(layers.back());
    // The master page may lose all its layers; the rule that follows is for ordinary pages.
    if (page.GetIsMaster()) return true;
    // A page keeps at least one ordinary layer.
    for (WNodeHandle layer = model->GetFirstChild(page); layer; layer = model->GetNext(layer))
        if (IsOrdinaryLayer(layer) && std::find(layers.begin(), layers.end(), layer) == layers.end()) return true;
    return false;
}

bool QZObjectManager::CanDeleteCurrentLayer() const {
    CDrawModel* model = Model();
    const WNodeHandle layer = GetCurrentLayer();
    // The current layer must also be the document's active one; while contents are edited the
    // answer is no.
    if (!model || !layer || IsEditingContents() || layer != model->GetActiveLayer()) return false;
    const WNodeHandle page = model->GetPageOf(layer);
    if (page.GetIsMaster()) return !layer.IsLayerSpecial();
    int ordinary = 0;
    for (WNodeHandle other = model->GetFirstChild(page); other; other = model->GetNext(other)) ordinary += IsOrdinaryLayer(other);
    // The count includes the layer to be deleted, so 2 leaves one behind and 1 refuses.
    return ordinary > 1;
}

// Gives the ordinary layers of all numbered pages that are empty, or those that are not. The
// result runs page by page with a page's layers side by side, and DeleteEmptyLayers depends on
// that order.
std::vector<WNodeHandle> QZObjectManager::EmptyLayers(bool empty) const {
    std::vector<WNodeHandle> found;
    CDrawModel* model = Model();
    if (!model) return found;
    for (int number = 1; number <= model->GetPageCount(); ++number) {
        const WNodeHandle page = model->GetPage(number);
        for (WNodeHandle layer = model->GetFirstChild(page); layer; layer = model->GetNext(layer)) {
            if (!IsOrdinaryLayer(layer)) continue;
            // A locked layer does not count as empty even when it holds nothing, so it is not
            // deleted, and it lets its page give up the other empty ones.
            const bool isEmpty = model->GetFirstChild(layer).IsNull() && !layer.GetLocked();
            if (isEmpty == empty) found.push_back(layer);
        }
    }
    return found;
}

bool QZObjectManager::HasEmptyLayers() const { return !IsEditingContents() && !EmptyLayers(true).empty(); }

void QZObjectManager::DeleteEmptyLayers() {
    CDrawModel* model = Model();
    std::vector<WNodeHandle> empty = EmptyLayers(true);
    if (!model || empty.empty()) return;
    const std::vector<WNodeHandle> full = EmptyLayers(false);
    auto hasFullLayer = [&](const WNodeHandle& page) {
        return std::any_of(full.begin(), full.end(), [&](const WNodeHandle& l) { return model->GetPageOf(l) == page; });
    };
    // A page without a layer that holds something keeps its last empty one.
    std::vector<WNodeHandle> doomed;
    for (std::size_t i = 0; i < empty.size(); ++i) {
        const WNodeHandle page = model->GetPageOf(empty[i]);
        // A page's last empty layer is found by looking at the next entry. Say page 1 has empty
        // layers A and B and no full one, and page 2 has empty C and a full layer: A goes, B is
        // kept as the last of its page, and C goes because its page has a full one.
        const bool lastOfPage = i + 1 == empty.size() || model->GetPageOf(empty[i + 1]) != page;
        if (lastOfPage && !hasFullLayer(page)) continue;
        doomed.push_back(empty[i]);
    }
    // There may be empty layers and still none to delete, as when each page concerned has a
    // single, empty layer.
    if (doomed.empty()) return;
    LogLayerDeleteTransaction(m_document, doomed);
    MarkRebuildPending(true);
}

// Tells whether some master layer shows on odd or even pages only. The answer follows the view
// name passed in, not the view last built, and is false for "Layers".
bool QZObjectManager::HasPartialMasterLayer(const QvoString& viewName) const {
    CDrawModel* model = Model();
    if (!model || ViewOfName(viewName) == View::Layers) return false;
    const WNodeHandle master = model->GetMasterPage();
    for (WNodeHandle layer = model->GetFirstChild(master); layer; layer = model->GetNext(layer))
        if (layer.IsMasterLayer() && layer.GetMasterLayerVisibilityType() != MASTER_ALL_PAGES) return true;
    return false;
}

bool QZObjectManager::CurrentLayerHasContents() const {
    CDrawModel* model = Model();
    const WNodeHandle layer = GetCurrentLayer();
    return model && layer && !IsEditingContents() && !model->GetLastChild(layer).IsNull();
}

// Page numbers start at 1, so 0 stands for having no model.
int QZObjectManager::GetActivePageNumber() const {
    CDrawModel* model = Model();
    return model ? model->GetPageIndex(model->GetActivePage()) : 0;
}

void QZObjectManager::GoToPage(int number) {
    CDrawModel* model = Model();
    if (!model || number == GetActivePageNumber()) return;
    const WNodeHandle page = model->GetActivePage();
    const std::vector<WNodeHandle> selection = model->GetSelection();
    // The selection is dropped if any of it lies on the page being left. A selection wholly on
    // another page, such as the master page, is kept.
    if (std::any_of(selection.begin(), selection.end(), [&](const WNodeHandle& n) { return model->GetPageOf(n) == page; }))
        model->DeselectAll();
    WQZDoc::GoToPage(m_document, number);
}

void QZObjectManager::ToggleEditAcrossLayers() {
    if (!m_document) return;
    // The mode is switched before it is logged, since LogLayerMulti takes no value and can only go
    // by the document's state.
    m_document->SetMultiLayer(!m_document->IsMultiLayerOn());
    m_document->LogLayerMulti();
}

void QZObjectManager::SetPageOrientation(const QvoString& command) {
    CDrawModel* model = Model();
    const RowSplit split = SplitRows(m_selectedRows, false);
    if (!model || split.pages.empty()) return;
    Step step(m_document, L"Page Orientation");
    for (const WNodeHandle& page : split.pages) {
        PageProperties size = model->GetPageSize(page);
        // An empty command turns each page from its own present state, so a mixed choice stays
        // mixed. Otherwise the landscape command means landscape and any other text means
        // portrait.
        const bool landscape = command.IsEmpty() ? !size.landscape : command == LandscapeCommand();
        TrackFeature(QvoString(L"PageOrientaiton(") + (landscape ? L"Landscape" : L"Portrait") + L")_[PropBar(SinglePage)]");
        // A page that already lies the right way gets no transaction, though its use has been
        // counted just before.
        if (size.landscape == landscape) continue;
        size.landscape = landscape;
        LogPageSizeTransaction(m_document, page, size);
    }
}

// Reports the active page, while SetPageOrientation changes the selected ones. Without a model the
// answer is portrait.
QvoString QZObjectManager::GetPageOrientationCommand() const {
    CDrawModel* model = Model();
    const bool landscape = model && model->GetPageSize(model->GetActivePage()).landscape;
    return landscape ? LandscapeCommand() : PortraitCommand();
}
