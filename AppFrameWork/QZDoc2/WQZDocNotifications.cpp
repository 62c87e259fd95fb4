// The document's answers to the engine's notifications and its selection
// operations.
#include <algorithm>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "objectmanager/QZObjectManager.h"
#include "objectmanager/ObjectManagerDocker.h"
#include "AppFrameWork/ViewFrame/CViewFrameMgr.h"

#include "AppFrameWork/PageSorter/ViewPageSorter.h"
#include "AppFrameWork/PageSorter/WPageImageMgr.h"
#include "AppFrameWork/QZDoc2/DocumentMembers.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/IDrawMacroRecorder.h"
#include "AppFunctionalCore/StatusBar/StatusTexts.h"
#include "Framework/Events/EventBroadcaster.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/TreeFunctions.h"
#include "macros/TransactionTranslators.h"

namespace {

QvoUtl::EventBroadcaster& Broadcaster() { return IAppEventBroadcaster::GetInstance(); }

// Objects of these kinds are never taken by select-all.
constexpr int kTypesSelectAllSkips[] = {22, 35};
// Objects made by this component are never taken by select-all either.
constexpr GUID kComponentSelectAllSkips = {0x6B08FED5, 0x68F2, 0x4013, {0x8E, 0x90, 0xC2, 0x1A, 0xC8, 0x33, 0xD1, 0x31}};
// Nodes of this symmetry kind are never selected.
constexpr int kUnselectableSymmetryKind = 2;

// Selection operations nest (select all runs deselect all and select node);
// the broadcaster's switch does not, so only the outermost pair reaches it
// and one operation announces one change.
int g_selectionChangeHeld = 0;

// Only the step from 0 to 1 reaches the switch; deeper calls just count. Each call needs its
// EnableSelectionChange on every way out, or the event stays off.
void DisableSelectionChange() {
    if (g_selectionChangeHeld++ > 0) return;
    if (WQZApp* app = WQZApp::Get()) app->DisableSelectionChangeEvent();
    else Broadcaster().DisableEvent(L"SelectionChange");
}

void EnableSelectionChange() {
    // A surplus call at 0 is ignored, so the count cannot go negative. In a select-all the count
    // goes 1, then 2 and back to 1 for each nested operation, and only the last call takes it to 0
    // and enables the event.
    if (g_selectionChangeHeld == 0 || --g_selectionChangeHeld > 0) return;
    if (WQZApp* app = WQZApp::Get()) app->EnableSelectionChangeEvent(true);
    else Broadcaster().EnableEvent(L"SelectionChange", true);
}

// The property is stored as text and read as a decimal number. A node without a model, data or the
// property gives 0, as does text that does not start with a number.
int SymmetryKindOf(const WNodeHandle& node) {
    CDrawModel* model = CDrawModel::ModelOf(node);
    const NodeData* data = model ? model->GetData(node) : nullptr;
    if (!data) return 0;
    auto found = data->properties->find(L"SymmetryKind");
    return found == data->properties->end() ? 0 : std::wcstol(found->second.c_str(), nullptr, 10);
}

}  // namespace

// The cast to the interface comes before the conversion to a number, because a base class may lie
// at another address than the whole object. Whoever turns the number back into a pointer must use
// the same interface type.
std::uint64_t WQZDoc::EventDocument() const {
    return reinterpret_cast<std::uint64_t>(static_cast<const IDrawDocComponent*>(this));
}

// Listeners hear only from the active document, and not while VBA optimization is on. Callers do
// their own bookkeeping before they ask, so that it happens for inactive documents too.
bool WQZDoc::MayBroadcast() const {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return IsActive() && !(app && app->GetVBAOptimization());
}

void WQZDoc::NodeAdded(const WNodeHandle& node) {
    // Marked before the early return, since the drawing information is out of date whether or not
    // anyone is told.
    MarkDrawingInfoStale();
    if (node.IsNull() || !MayBroadcast()) return;
    Broadcaster().NotifyListeners<std::uint64_t, std::uint64_t>(L"NodeAdded", EventDocument(), node.GetId());
}

void WQZDoc::NodeDeleted(const WNodeHandle& node, bool flag) {
    MarkDrawingInfoStale();
    if (node.IsNull() || !MayBroadcast()) return;
    Broadcaster().NotifyListeners<std::uint64_t, std::uint64_t, bool>(L"NodeDeleted", EventDocument(), node.GetId(), flag);
}

void WQZDoc::PagesChanged() {
    // Each view follows its pages' sizes, active document or not.
    for (const auto& view : GetViews())
        if (auto* qzView = dynamic_cast<WQZView*>(view.get())) qzView->OnPagesChanged();
    if (!MayBroadcast()) return;
    // TODO: with the drawing state machine in place, redraw the active
    // view (flags 16385) while its state is {5F85CCE8-...} or {5F85CCE9-...}.
    Broadcaster().NotifyListeners<std::uint64_t>(L"PagesChanged", EventDocument());
}

void WQZDoc::LayerChanged(const GUID& layer, bool flag) {
    if (!MayBroadcast()) return;
    Broadcaster().NotifyListeners<std::uint64_t, GUID, bool>(L"LayerChanged", EventDocument(), layer, flag);
}

void WQZDoc::StartTransaction(int type, int kind, std::uint64_t owner) {
    // Type 0 is not announced, nor is a nonzero kind without an owner. Kind 0 passes with owner 0.
    // Listeners get the owner as it was handed in, not EventDocument().
    if (type == 0 || (kind != 0 && owner == 0) || !MayBroadcast()) return;
    Broadcaster().NotifyListeners<std::uint64_t, int, int>(L"StartTransaction", owner, kind, type);
}

void WQZDoc::EndTransaction() {
    // The step may have changed selected objects in place.
    MarkDrawingInfoStale();
    InvalidateSelectionInfo();
    // The status text depends on the active document alone, so it is refreshed even while VBA
    // optimization holds back the broadcast.
    if (IsActive()) SetSelectionStatusText(this);
    if (!MayBroadcast()) return;
    Broadcaster().NotifyListeners<std::uint64_t>(L"EndTransaction", EventDocument());
}

void WQZDoc::FailedTransaction() {
    if (!MayBroadcast()) return;
    Broadcaster().NotifyListeners<std::uint64_t>(L"FailedTransaction", EventDocument());
}

// Marks for redrawing what a change touched, in each view and its page sorter. With everywhere
// set, the single areas are not looked at and the whole view is invalidated.
void WQZDoc::InvalidateAreas(const std::vector<TouchedNode>& nodes, bool everywhere) {
    CDrawModel* model = GetDrawModel();
    std::vector<WNodeHandle> pages;
    for (const TouchedNode& touched : nodes) {
        const WNodeHandle page = model ? model->GetPageOf(touched.node) : WNodeHandle();
        // Each page is kept once: five touched nodes on two pages make two sorter calls per view,
        // not five.
        if (page && std::find(pages.begin(), pages.end(), page) == pages.end()) pages.push_back(page);
    }
    for (const auto& view : GetViews()) {
        auto* qzView = dynamic_cast<WQZView*>(view.get());
        if (!qzView) continue;
        WPageImageMgr* sorter = ViewPageSorter::GetManager(qzView);
        if (everywhere) {
            qzView->InvalidateRect(nullptr, true);
            // A null page stands for no particular page here, in place of the page by page calls
            // below.
            if (sorter) sorter->OnPageContentChanged(nullptr, false);
            continue;
        }
        for (const TouchedNode& touched : nodes) {
            // A moved object needs both areas, the old one to clear it and the new one to draw it.
            // Equal areas are invalidated once, and a node with only one of them has just that one
            // invalidated.
            if (touched.before) qzView->InvalidateDocumentArea(*touched.before);
            if (touched.after && touched.after != touched.before) qzView->InvalidateDocumentArea(*touched.after);
        }
        if (sorter)
            for (const WNodeHandle& page : pages) sorter->OnPageContentChanged(&page, false);
    }
}

// Passes one change on in a fixed order: views, object manager, the document's own information,
// macro recorders, and last the transaction user. The information is thus refreshed before the
// recorders and the user are called.
void WQZDoc::OnCommittedChange(const CommittedChange& change) {
    InvalidateAreas(change.nodes, change.structural);
    // What the object manager docker would pass on to its model.
    if (m_objectManager) {
        std::vector<WNodeHandle> nodes;
        nodes.reserve(change.nodes.size());
        for (const TouchedNode& touched : change.nodes) nodes.push_back(touched.node);
        m_objectManager->OnDocumentChange(nodes, change.type);
        ObjectManager::RefreshObjectManagerDocker();
    }
    for (const auto& view : GetViews())
        if (auto* qzView = dynamic_cast<WQZView*>(view.get()); qzView && qzView->GetFrameManager())
            qzView->GetFrameManager()->SyncEditContentsTabs();
    // An undone or redone step changed objects in place, selected ones perhaps
    // (a committed one was counted when its transaction ended).
    if (change.kind != CommittedChange::Committed) {
        SyncDrawingProfile();
        MarkDrawingInfoStale();
        InvalidateSelectionInfo();
        if (IsActive()) SetSelectionStatusText(this);
    }
    if (CDrawlibApp* app = CDrawlibApp::GetDrawlibApp())
        if (IDrawMacroRecorder* recorder = app->GetMacroRecorder()) recorder->ChangeCommitted(this, change);
    MacroRecorder::RecordCommittedChange(this, change);
    // Unlike the recorders above, the transaction user is told only when the document may
    // broadcast.
    if (m_transactionUser && MayBroadcast()) m_transactionUser->OnCommittedChange(change);
}

// Each view of the document hears of the new page count first (its tabs).
void WQZDoc::PageCountChanged(int, int, int count) {
    for (const auto& view : GetViews())
        if (auto* qzView = dynamic_cast<WQZView*>(view.get())) qzView->OnPageCountChanged();
    // A count of 0 stops only the broadcast; the views have already been told. MayBroadcast is not
    // asked, so an inactive document announces this too.
    if (count != 0) Broadcaster().NotifyListeners(L"PageCountChange");
}

void WQZDoc::PagesInsertedOrRemoved(int, int count) {
    for (const auto& view : GetViews())
        if (auto* qzView = dynamic_cast<WQZView*>(view.get())) qzView->OnPageCountChanged();
    if (count != 0) Broadcaster().NotifyListeners(L"PageCountChange");
}

void WQZDoc::SelectionChanged() {
    // The page size state is refreshed for inactive documents as well, hence its place ahead of
    // both checks.
    RefreshPageSizeState();
    if (IsActive()) SetSelectionStatusText(this);
    if (!MayBroadcast()) return;
    Broadcaster().NotifyListeners(L"SelectionChange");
}

void WQZDoc::PushDocumentState(int state) {
    // The state changes before the notification, so that a listener reading the property at once
    // finds the new value.
    CDrawlibDoc::PushDocumentState(state);
    NotifyPropertyChanged(L"IsDocumentReady");
}

int WQZDoc::PopDocumentState() {
    int state = CDrawlibDoc::PopDocumentState();
    NotifyPropertyChanged(L"IsDocumentReady");
    return state;
}

// ---- selection ----

bool WQZDoc::SelectNode(const WNodeHandle& node, int mode, int) {
    // Mode 0 deselects the node, 1 and 3 add it, and 2 makes it the only selected one; another
    // mode changes nothing. The result tells whether the model changed its selection, so a refused
    // node gives false.
    CDrawModel* model = GetDrawModel();
    if (!model || !model->Contains(node)) return false;
    const NodeData& data = *model->GetData(node);
    // Deselecting skips these checks, so an object locked or hidden after it was selected can
    // still be dropped.
    if (mode != 0) {
        // The lock check: an object of a locked layer, or itself locked, is not taken.
        WNodeHandle layer = model->GetLayerOf(node);
        const NodeData* layerData = model->GetData(layer);
        if ((data.flags & NODE_LOCKED) || (layerData && (layerData->flags & NODE_LOCKED))) return false;
        // TODO: ask the current tool state whether it refuses invisible
        // nodes; until the state machine answers, mode 1 always refuses them.
        if (mode == 1 && (data.flags & NODE_HIDDEN)) return false;
        // The node is already the whole selection, so there is nothing to change. This also keeps
        // mode 2 from clearing the selection only to build the same one again.
        if (model->GetSelectionCount() == 1 && model->GetFirstSelected() == node) return false;
        if (SymmetryKindOf(node) == kUnselectableSymmetryKind) return false;
    }
    // Mode 2 makes two changes to the model, and the hold joins them into one announcement.
    DisableSelectionChange();
    bool changed = false;
    switch (mode) {
    case 0: changed = model->Deselect(node); break;
    case 1:
    case 3: changed = model->Select(node); break;
    case 2:
        model->DeselectAll();
        changed = model->Select(node);
        break;
    default: break;
    }
    // TODO: with views in place, draw or erase the selection handles on
    // the active view, run the object-type-22 follow-up and
    // WSmartDupMan_OnUnselect(GetSmartDupMan(), 1) after the enable.
    EnableSelectionChange();
    return changed;
}

void WQZDoc::DeselectAll(int) {
    CDrawModel* model = GetDrawModel();
    // With nothing selected the event switch is not touched, so no change is announced.
    if (!model || model->GetSelectionCount() == 0) return;
    DisableSelectionChange();
    model->DeselectAll();
    EnableSelectionChange();
}

// Offers the objects of the permitted layers, from the top layer down, to the given test and
// selects those that pass. Callers must have checked that there is a model, and must hold the
// selection event, or each object would be announced separately. SelectNode runs in mode 1, so
// locked and hidden objects are still refused.
template <typename Select>
void WQZDoc::SelectOverLayers(int level, const Select& wanted) {
    CDrawModel* model = GetDrawModel();
    WNodeHandle active = GetActiveLayer(this);
    for (WNodeHandle layer = GetTopLayer(this); layer; layer = layer.GetLayerBelow()) {
        // Without multi-layer editing only the active layer is searched, and it too must be
        // selectable.
        if (!layer.IsLayerSelectable() || (!m_multiLayer && layer != active)) continue;
        for (WNodeHandle object = FirstDisplayChild(layer); object; object = TRMNextNode(object))
            if (wanted(*model->GetData(object), object)) SelectNode(object, 1, level);
    }
}

void WQZDoc::SelectAll(int level) {
    SelectAllAccepted([](const WNodeHandle&) { return true; }, level);
}

void WQZDoc::SelectAllAccepted(const std::function<bool(const WNodeHandle&)>& accepted, int level) {
    if (!GetDrawModel()) return;
    // The hold starts before DeselectAll, so that clearing the old selection is not announced as a
    // change of its own.
    DisableSelectionChange();
    DeselectAll(level);
    SelectOverLayers(level, [&accepted](const NodeData& data, const WNodeHandle& object) {
        return std::find(std::begin(kTypesSelectAllSkips), std::end(kTypesSelectAllSkips), data.objectType) ==
                   std::end(kTypesSelectAllSkips) &&
               object.GetCoreComponentID() != kComponentSelectAllSkips && accepted(object);
    });
    EnableSelectionChange();
}

void WQZDoc::DeselectNotAccepted(const std::function<bool(const WNodeHandle&)>& accepted) {
    CDrawModel* model = GetDrawModel();
    if (!model) return;
    DisableSelectionChange();
    for (const WNodeHandle& node : model->GetSelection())
        if (!accepted(node)) SelectNode(node, 0, 3);
    EnableSelectionChange();
}

// Adds to the present selection; unlike SelectAllAccepted it does not clear it first. Groups are
// passed over whatever their object type.
void WQZDoc::SelectAllOfType(int objectType, int level) {
    if (!GetDrawModel()) return;
    DisableSelectionChange();
    SelectOverLayers(level, [objectType](const NodeData& data, const WNodeHandle&) {
        return data.treeType != TREE_GROUP && data.objectType == objectType;
    });
    EnableSelectionChange();
}

void WQZDoc::SelectAllOfTypes(const int* types, int count, int level) {
    // A missing or empty list leaves the selection as it is.
    if (!GetDrawModel() || !types || count <= 0) return;
    DisableSelectionChange();
    SelectOverLayers(level, [types, count](const NodeData& data, const WNodeHandle& object) {
        // A group is judged by its contents: one object of another type inside keeps the whole
        // group out.
        if (data.treeType == TREE_GROUP) return TRMDoesGroupContainOnlyObjectsOfTypes(object, types, count);
        return std::find(types, types + count, static_cast<int>(data.objectType)) != types + count;
    });
    EnableSelectionChange();
}
