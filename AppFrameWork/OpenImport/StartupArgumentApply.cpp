#include "AppFrameWork/OpenImport/StartupArgumentApply.h"

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/OpenImport/OpenFailure.h"
#include "DocEngine/DocFileIO.h"
#include "Tools/ObjectGeometry.h"
#include "DocEngine/TransactionMgr.h"
#include "Utilities/File.h"
#include "DocEngine/TransactionKinds.h"

namespace {

// What an import left selected goes to the point as one object: several
// objects are grouped first, so they keep their places relative to each
// other; only the box is centred on the point, the size kept. One step.
// Answers the placed object (null when nothing was selected).
WNodeHandle PlaceSelectionOnPoint(WQZDoc& document, double x, double y) {
    CDrawModel* model = document.GetDrawModel();
    const std::vector<WNodeHandle> selection = model ? model->GetSelection() : std::vector<WNodeHandle>();
    if (selection.empty()) return WNodeHandle();
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kPlace);
    if (!transaction) return selection.front();
    WNodeHandle placed = selection.front();
    if (selection.size() > 1) {
        NodeData group;
        group.treeType = TREE_GROUP;
        group.objectType = OBJ_GROUP;
        placed = model->CreateNode(model->GetLayerOf(selection.front()), group);
        if (placed.IsNull() || model->MoveMany(selection, placed) != int(selection.size())) {
            TRACancelTransaction(transaction);
            return selection.front();
        }
        model->ReplaceSelection({placed});
    }
    const std::optional<DocumentRect> box = ObjectBounds(*model, placed);
    const double dx = box ? x - (box->left + box->right) / 2 : 0, dy = box ? y - (box->top + box->bottom) / 2 : 0;
    if ((dx != 0 || dy != 0) && !model->Transform(placed, MATRIX::Translation(dx, dy))) {
        TRACancelTransaction(transaction);
        return selection.front();
    }
    TRALogTransaction(transaction);
    return placed;
}

// A component source is stored on the placed object; otherwise its watermark definition.
void ApplyTexts(WQZDoc& document, const WNodeHandle& node, const DroppedFileRecord& file) {
    CDrawModel* model = document.GetDrawModel();
    if (!model || node.IsNull()) return;
    const bool component = !file.component.IsEmpty();
    if (!component && file.watermark.IsEmpty()) return;
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kObjectProperties);
    if (!transaction) return;
    bool set = component ? model->SetProperty(node, kComponentSourceProperty, file.component)
                         : model->SetProperty(node, kWatermarkProperty, file.watermark);
    if (set) TRALogTransaction(transaction);
    else TRACancelTransaction(transaction);
}

}  // namespace

int ApplyStartupArgumentToDocument(WQZView* view, const DroppedFileRecord& file, double x, double y, bool, bool) {
    if (const QvoString reason = OpenFailure::ReasonBeforeReading(file.path); !reason.IsEmpty()) {
        OpenFailure::Report(file.path, reason);
        return 0;
    }
    WQZDoc* document = view ? view->GetQZDocument() : nullptr;
    if (!document || !document->GetDrawModel()) return 0;
    const bool ownKind = FLTFileIsADrawFile(file.path);
    // TODO: a drop of one file onto a selected fillable object (fill,
    // bitmap fill, fill container) needs the engine's object detection and
    // fills; until then every file is imported and placed.
    // TODO: 3D model files and the OLE-object fallback need OLE support.

    document->DeselectAll();
    int importError = 0;
    QvoString reason;
    const bool imported = WQZOpenImport::ImportFile(document, file.path, 0, 0, &importError, &reason) != 0;
    if (imported) {
        const WNodeHandle placed = PlaceSelectionOnPoint(*document, x, y);
        if (!placed.IsNull()) ApplyTexts(*document, placed, file);
        return 1;
    }
    // A refused file changes nothing and says why, a damaged drawing as much as any other.
    OpenFailure::Report(file.path, importError == WIO_FORMAT_UNSUPPORTED && !ownKind ? OpenFailure::NotNativeReason()
                                                                                    : OpenFailure::DamagedReason(reason));
    return 0;
}
