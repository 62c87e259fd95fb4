// Whole layers through the clipboard: their objects go the document's
// ordinary way, their own properties in the object manager's layer block;
// and the selection moved or copied to a layer picked in the tree.
#include <algorithm>

#include "AppFrameWork/Paste/WQZPaste.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/StatusBar/StatusTexts.h"
#include "Component/MessageMgr.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/LayerAppearanceLoggers.h"
#include "DocEngine/LayerLoggers.h"
#include "DocEngine/LayerMoveLogger.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "DocEngine/TypedLoggers.h"
#include "DocEngine/WebTextLayer.h"
#include "objectmanager/LayerClipboardBlock.h"
#include "objectmanager/QZObjectManager.h"

using namespace ObjectManager;

namespace {

// Takes a copy of the layer's properties by value, so the block stays good after the layer's
// contents change. Hidden and locked are stored as negatives on the node and are turned round
// here, while printable is taken as it is.
LayerClipboardBlock BlockOf(const NodeData& layer, const WNodeHandle& node) {
    LayerClipboardBlock block;
    block.name = layer.name;
    block.visible = !(layer.flags & NODE_HIDDEN);
    block.printable = layer.flags & NODE_PRINTABLE;
    block.editable = !(layer.flags & NODE_LOCKED);
    block.master = node.IsMasterLayer();
    block.colorOverride = layer.layer->colorOverride;
    block.masterPages = layer.layer->masterPages;
    block.color = MakeRgbColorSpec(layer.layer->color);
    return block;
}

}  // namespace

// Returns false without a model or a live current layer, and leaves the clipboard alone in that
// case.
bool QZObjectManager::CopyCurrentLayer() {
    CDrawModel* model = Model();
    const WNodeHandle layer = GetCurrentLayer();
    const NodeData* data = model ? model->GetData(layer) : nullptr;
    if (!data) return false;
    const QvoClip::Bytes block = WriteLayerBlock(BlockOf(*data, layer));
    const std::vector<WNodeHandle> objects = model->GetChildren(layer);
    if (objects.empty()) {
        // An empty layer is copied all the same: the block alone.
        auto clip = std::make_shared<QvoClip::DataObject>(true);
        clip->SetData(QvoClip::formats::MavikObjectManagerData(), block);
        QvoClip::SetClipboardDataObject(std::move(clip));
        return true;
    }
    // OnCopy works on the document's selection, so the layer's objects are selected for the length
    // of the call. The user's selection is put back whether or not the copy succeeded.
    const std::vector<WNodeHandle> selection = model->GetSelection();
    model->ReplaceSelection(objects);
    const bool copied = m_document->OnCopy();
    // Added after OnCopy, since the block joins the objects that are on the clipboard by then. A
    // failed copy gets no block, so old clipboard contents are not marked as a layer.
    if (copied) QvoClip::AddClipboardData(QvoClip::formats::MavikObjectManagerData(), block);
    model->ReplaceSelection(selection);
    return copied;
}

// Cuts the layer's objects and adds its properties to them; the layer itself is not deleted here.
bool QZObjectManager::CutCurrentLayer() {
    CDrawModel* model = Model();
    const WNodeHandle layer = GetCurrentLayer();
    const NodeData* data = model ? model->GetData(layer) : nullptr;
    if (!data) return false;
    // Read before the cut, while the layer is still as the user sees it.
    const LayerClipboardBlock block = BlockOf(*data, layer);
    std::vector<WNodeHandle> selection = model->GetSelection();
    model->ReplaceSelection(model->GetChildren(layer));
    const bool cut = m_document->OnCut();
    if (cut) QvoClip::AddClipboardData(QvoClip::formats::MavikObjectManagerData(), WriteLayerBlock(block));
    // The old selection may include objects that have just been cut. They must go before it is
    // restored, or it would name nodes the model no longer holds.
    std::erase_if(selection, [&](const WNodeHandle& node) { return !model->Contains(node); });
    model->ReplaceSelection(selection);
    return cut;
}

// Checks the row and the clipboard first, so those refusals happen before any undo step is
// started. After that the order is fixed: make the layer, place it, fill it, then set its states.
// The reason for a refusal goes to error, which may be null.
bool QZObjectManager::PasteLayer(QvoString* error) {
    CDrawModel* model = Model();
    const auto row = GetCurrentRow();
    const RowRecord* record = row ? GetRowData(*row) : nullptr;
    QvoString reason;
    auto refuse = [&](const QvoString& why) {
        if (error) *error = why;
        return false;
    };
    if (!model || !record || !model->Contains(record->node) || (!record->IsPage() && !record->IsLayer()))
        return refuse(L"Pasting a layer needs a page or layer row.");
    const auto data = QvoClip::GetClipboardDataObject();
    const QvoClip::Bytes* bytes = data ? data->GetData(QvoClip::formats::MavikObjectManagerData()) : nullptr;
    if (!bytes) return refuse(L"The clipboard holds no layer.");
    const auto block = ReadLayerBlock(*bytes, reason);
    if (!block) return refuse(reason);

    const WNodeHandle target = record->node;
    const WNodeHandle page = record->IsPage() ? target : model->GetPageOf(target);
    // The copied name is set into a pattern from the resources; with the plain pattern "%s" it
    // comes through unchanged.
    const QvoString name =
        QvoString::Format(StatusResource(L"d7518c33-221e-494d-b0a1-096afaf619b6", L"%s").c_str(), block->name.c_str());
    const std::uint32_t rgb = ColorToRgb(block->color);
    CTransactionGrouper step(m_document->GetTransactionMgr(), L"Paste Layer");
    step.Start();
    // The layer takes the copied states once the objects are in it.
    if (!m_document->CreateLayer(page, &name, true, true, true, block->color.model == CLR_MODEL_NONE ? nullptr : &rgb))
        return refuse(L"The layer could not be made.");
    // Relies on CreateLayer adding the new layer as the page's last child, its top. Anything that
    // adds another child in between would make the rest of the paste work on the wrong layer.
    const WNodeHandle layer = model->GetLastChild(page);
    // With a page row chosen the layer stays at the top; with a layer row it is moved next to that
    // layer.
    if (record->IsLayer()) LogLayerMoveTransaction(m_document, layer, target, true);
    if (block->colorOverride) LogLayerColorOverride(m_document, layer, true);
    // The destination decides whether the layer's page choice is used: it is applied on the master
    // page and dropped on an ordinary one.
    if (page.GetIsMaster()) LogMasterLayerVisibilityTransaction(m_document, layer, block->masterPages);
    // Kept for a paste on the master page, where the new layer is active only while its objects
    // come in. On an ordinary page it stays the active layer.
    const WNodeHandle active = model->GetActiveLayer();
    m_document->SetActiveLayer(layer, true);
    PasteClipboardIntoDocument(m_document);  // onto the active layer, the new one
    if (page.GetIsMaster()) m_document->SetActiveLayer(active, false);
    m_document->LogLayerState(UndoTextCode::kLayerEditable, layer, block->editable);
    m_document->LogLayerState(UndoTextCode::kLayerPrintable, layer, block->printable);
    m_document->LogLayerState(TransactionKind::kLayerState, layer, block->visible);
    step.Commit();
    MarkRebuildPending(true);
    return true;
}

// Asks only whether a format is on offer and does not read the data, so a true answer does not
// promise that a paste will succeed. One format from the list is enough.
bool QZObjectManager::CanPasteIntoTree() const {
    if (IsEditingContents()) return false;
    using namespace QvoClip::formats;
    for (UINT format : {Tessaline(), Bitmap(), DIB(), PNG(), EnhancedMetafile(), MetafilePicture(), InternetData(),
                        ObjectDescriptor(), DroppedFiles()})
        if (QvoClip::IsClipboardFormatAvailable(format)) return true;
    return false;
}

// Needs both selected rows and a document selection. A single guideline among the selected objects
// refuses the whole selection.
bool QZObjectManager::CanMoveSelectionToLayer() const {
    CDrawModel* model = Model();
    if (!model || IsEditingContents() || m_selectedRows.empty()) return false;
    const std::vector<WNodeHandle> selection = model->GetSelection();
    return !selection.empty() && std::none_of(selection.begin(), selection.end(), [](const WNodeHandle& node) {
        return node.GetObjectType() == OBJ_GUIDELINE;
    });
}

bool QZObjectManager::MoveOrCopyToLayer(std::size_t row) {
    // The pick mode serves one pick. It is read and then reset before any return, so a pick on an
    // unsuitable row ends it too. Any mode other than kPickCopy moves.
    const bool copy = m_pickMode == kPickCopy;
    m_pickMode = 0;
    CDrawModel* model = Model();
    const RowRecord* record = GetRowData(row);
    if (!model || !record || !record->IsLayer() || !model->Contains(record->node)) return false;
    const WNodeHandle layer = record->node;
    QvoString message;
    bool done = false;
    if (IsWebTextLayer(layer)) {
        message = StatusResource(L"af4b3796-9bff-41b5-978f-855201ac11ea", L"Objects cannot be moved to the web text layer.");
    } else if (!layer.GetLocked() && (model->GetPageOf(layer) == model->GetActivePage() || layer.IsMasterLayer())) {
        done = copy ? LogPageCopyToTransaction(m_document, layer) != 0 : LogLayerMoveTo(m_document, layer);
    }
    if (!done) {
        // The message is empty here unless the web text layer was picked, so a locked layer, a
        // layer of another page and a failed operation share the general text.
        if (message.IsEmpty())
            message = StatusResource(L"8b93d115-6914-4e7f-9753-447bf63c8847", L"The objects could not be placed on that layer.");
        QvoComponent::MessageMgr::ShowConfirmation(message, MB_OK);
    }
    if (done) MarkRebuildPending(true);
    return done;
}
