/*
 * Binds the docker window's messages and painting to a tree control whose rows come from the
 * object manager's model. Static registration gives the docker framework two callbacks, and both
 * attach the one shared tree to the current window and panel before passing work on.
 * ObjectManagerTreeSource answers the control by visible position, which RowOf() turns into a
 * model row. Selection and expansion go through ObjectManagerDS, while toggles and renames are
 * logged on the document as transactions. m_drag holds a drag from a successful OnDragStart()
 * until OnDrop() ends it.
 */
#include "objectmanager/ObjectManagerTree.h"

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/LayerLoggers.h"
#include "DocEngine/NodeRename.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Dockers.h"
#include "Framework/IAppFramework.h"
#include "Win32/Messages.h"
#include "Win32/Paint.h"
#include "objectmanager/OMDragDrop.h"
#include "objectmanager/OMTreeSerializers.h"
#include "objectmanager/ObjectManagerDS.h"
#include "objectmanager/QZObjectManager.h"

namespace ObjectManager {

namespace {

// An object's own flag toggled as one step of the kind that names the change.
bool ToggleObjectFlag(WQZDoc& document, const WNodeHandle& node, unsigned flag) {
    CDrawModel* model = document.GetDrawModel();
    const NodeData* data = model ? model->GetData(node) : nullptr;
    if (!data) return false;
    const bool set = (data->flags & flag) != 0;
    // Locking and unlocking share one kind, while showing and hiding have their own. `set` is the
    // state before the change, so a set NODE_HIDDEN means the object is about to be shown.
    const int kind = flag == NODE_LOCKED ? TransactionKind::kObjectLock
                     : set ? TransactionKind::kShowObjects
                           : TransactionKind::kHideObjects;
    TRANSACTION* step = TRACreateTransaction(&document, kind);
    if (!step) return false;
    // The shared lock kind needs its undo text changed when the step unlocks.
    if (flag == NODE_LOCKED && set) TRASetUndoTextCode(step, UndoTextCode::kUnlock);
    // The change is made between creating the step and logging it, so that it belongs to that
    // step. The exclusive or flips this flag and leaves the others alone.
    model->ModifyData(node, [flag](NodeData& d) { d.flags ^= flag; });
    return TRALogTransaction(step);
}

// The docker's one tree, made when the docker is first shown.
struct DockerTree {
    // Declared before the control, which is constructed with a reference to it; members are built
    // in order of declaration.
    ObjectManagerTreeSource source;
    Framework::TreeControl control{source};
};

DockerTree& TheDockerTree() {
    static DockerTree* tree = new DockerTree();  // used until the process ends
    return *tree;
}

void OnDockerMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    DockerTree& tree = TheDockerTree();
    HWND window = Framework::GetDockerWindow(kObjectManagerDocker);
    if (!window) return;
    // Attached again for each message, so the control works with the window and panel as they are
    // now.
    tree.control.Attach(window, Framework::GetDockerPanel(window));
    tree.control.HandleMessage(message, wParam, lParam);
}

void PaintDocker(HDC dc, const RECT& panel) {
    DockerTree& tree = TheDockerTree();
    tree.control.Attach(Framework::GetDockerWindow(kObjectManagerDocker), panel);
    tree.control.Paint(dc);
}

// The comma expression runs during static initialisation, registering the docker first and its
// painter second; the constant exists for that effect and is simply true.
const bool kDockerRegistered = (Framework::RegisterDocker(kObjectManagerDocker, L"Objects", OnDockerMessage),
                                Framework::SetDockerPainter(kObjectManagerDocker, PaintDocker), true);

}  // namespace

void RefreshObjectManagerDocker() {
    // Marks the whole client area for repainting and returns; the drawing comes with a later paint
    // message. Without a window there is nothing to do.
    if (HWND window = Framework::GetDockerWindow(kObjectManagerDocker)) ::InvalidateRect(window, nullptr, TRUE);
}

ObjectManagerTreeSource::ObjectManagerTreeSource(ObjectManagerDS* source) : m_fixedSource(source) {}

// Defined here, where WOMDragDrop is a complete type; the header only declares it, and the
// unique_ptr needs the full type to delete it.
ObjectManagerTreeSource::~ObjectManagerTreeSource() = default;

ObjectManagerDS* ObjectManagerTreeSource::Source() const {
    if (m_fixedSource) return m_fixedSource;
    IAppFramework* framework = IAppFramework::GetInstance();
    // Looked up on each call and not kept, so a data source that appears later is still found.
    // Null when the framework is absent or the name belongs to another type.
    return framework ? dynamic_cast<ObjectManagerDS*>(framework->FindDataSource(L"ObjectManagerDS")) : nullptr;
}

std::size_t ObjectManagerTreeSource::RowOf(std::size_t visibleRow) const {
    ObjectManagerDS* source = Source();
    // GetCurrentModel() may rebuild the rows, so a returned index holds only until the next
    // rebuild and should not be stored.
    QZObjectManager* model = source ? source->GetCurrentModel() : nullptr;
    return model ? model->VisibleRowToIndex(visibleRow) : kNoRow;
}

std::size_t ObjectManagerTreeSource::GetVisibleRowCount() {
    ObjectManagerDS* source = Source();
    QZObjectManager* model = source ? source->GetCurrentModel() : nullptr;
    return model ? model->GetVisibleRowCount() : 0;
}

WXmlNode ObjectManagerTreeSource::GetRowItem(std::size_t visibleRow) {
    ObjectManagerDS* source = Source();
    QZObjectManager* model = source ? source->GetCurrentModel() : nullptr;
    // Without a model the control still gets a well-formed item, serialised from an empty model.
    if (!model) return CreateObjectSerializer(nullptr)->Serialize(WOMModel(), 0);
    const std::size_t row = model->VisibleRowToIndex(visibleRow);
    if (row != kNoRow) model->RefreshRow(row);
    return SerializeRow(*model, row);
}

void ObjectManagerTreeSource::OnItemClicked(std::size_t visibleRow, const QvoString& itemId, WPARAM keys) {
    ObjectManagerDS* source = Source();
    const std::size_t row = RowOf(visibleRow);
    if (!source || row == kNoRow) return;
    // The data source takes the visible position and converts it itself, whereas ToggleState()
    // takes the model row.
    source->SetRow(int(visibleRow));
    // The item clicked decides before the keys do, so Ctrl on the lock icon still toggles the
    // lock. With both keys held, Ctrl wins over Shift.
    if (itemId == L"expanded") source->OnToggleRowExpanded();
    else if (itemId == L"show" || itemId == L"lock" || itemId == L"layerPrinted") ToggleState(row, itemId);
    else if (keys & MK_CONTROL) source->OnToggleClickRow();
    else if (keys & MK_SHIFT) source->OnExtendClickRow();
    else source->OnClickRow();
}

void ObjectManagerTreeSource::ToggleState(std::size_t row, const QvoString& itemId) {
    // The caller has already checked that there is a source.
    ObjectManagerDS* source = Source();
    QZObjectManager* model = source->GetCurrentModel();
    WQZDoc* document = source->GetShownDocument();
    const RowRecord* record = model ? model->GetRowData(row) : nullptr;
    if (!record || !record->node || !document) return;
    const std::uint32_t state = itemId == L"show" ? record->visibility : itemId == L"lock" ? record->lock : record->printing;
    // A state the row shows but does not let the user change is left as it is.
    if (!(state & STATE_CHANGEABLE)) return;
    const bool on = (state & STATE_ON) != 0;
    if (record->IsLayer()) {
        // Visibility and printability take the reverse of the present state, but editability is
        // the opposite of locked and so takes `on` itself: a locked layer has on = true and
        // becomes editable.
        if (itemId == L"show") LogLayerStateTransaction(document, record->node, LayerStateProperty::Visibility, !on);
        // A layer is locked when it cannot be edited.
        else if (itemId == L"lock") LogLayerStateTransaction(document, record->node, LayerStateProperty::Editability, on);
        else LogLayerStateTransaction(document, record->node, LayerStateProperty::Printability, !on);
    } else if (itemId != L"layerPrinted") {
        // Objects have no print state of their own here, so a click on that item changes nothing.
        ToggleObjectFlag(*document, record->node, itemId == L"show" ? NODE_HIDDEN : NODE_LOCKED);
    }
    source->RowsChanged();
}

bool ObjectManagerTreeSource::OnCaptionEdited(std::size_t visibleRow, const QvoString& text) {
    ObjectManagerDS* source = Source();
    const std::size_t row = RowOf(visibleRow);
    QZObjectManager* model = source ? source->GetCurrentModel() : nullptr;
    const RowRecord* record = model && row != kNoRow ? model->GetRowData(row) : nullptr;
    // Pseudo rows, rows without a node and blank names are refused before a transaction is logged.
    if (!record || !record->node || record->IsPseudo() || text.Trimmed().IsEmpty()) return false;
    const bool renamed = LogNodeRenameTransaction(source->GetShownDocument(), record->node, text.Trimmed());
    // Announced even when the rename failed, so the tree reads the caption again from the row.
    source->RowsChanged();
    return renamed;
}

bool ObjectManagerTreeSource::OnDragStart(std::size_t visibleRow) {
    ObjectManagerDS* source = Source();
    QZObjectManager* model = source ? source->GetCurrentModel() : nullptr;
    WQZDoc* document = source ? source->GetShownDocument() : nullptr;
    const std::size_t row = RowOf(visibleRow);
    if (!model || !document || row == kNoRow) return false;
    // A drag from a row outside the selection carries that row alone.
    if (!model->GetRowData(row)->selected) {
        source->SetRow(int(visibleRow));
        source->OnClickRow();
    }
    m_drag = std::make_unique<WOMDragDrop>(*model, *document);
    m_drag->StartDrag();
    // A selection that allows no operation ends the drag here. From now on a non-null m_drag is
    // what tells the other drag methods that a drag is under way.
    if (m_drag->GetOperationSet().empty()) m_drag.reset();
    return m_drag != nullptr;
}

bool ObjectManagerTreeSource::OnDragOver(std::size_t visibleRow, Framework::TreeDropMode mode) {
    const std::size_t row = RowOf(visibleRow);
    if (!m_drag || row == kNoRow) return false;
    // The mode goes in before the feedback is worked out for the row, and the answer is read after
    // both.
    m_drag->SetDropMode(mode);
    m_drag->UpdateDropFeedback(row);
    return m_drag->IsDropAllowed();
}

std::uint32_t ObjectManagerTreeSource::GetDropLevel(std::size_t visibleRow) {
    const std::size_t row = RowOf(visibleRow);
    return m_drag && row != kNoRow ? m_drag->GetDropLevel(row) : 0;
}

bool ObjectManagerTreeSource::OnDrop(std::size_t visibleRow, Framework::TreeDropMode mode) {
    const std::size_t row = RowOf(visibleRow);
    if (!m_drag || row == kNoRow) return false;
    m_drag->SetDropMode(mode);
    const bool dropped = m_drag->Drop(row);
    // The drag ends whether or not the drop succeeded, and the rows are announced either way.
    m_drag.reset();
    if (ObjectManagerDS* source = Source()) source->RowsChanged();
    return dropped;
}

}  // namespace ObjectManager
