#include "AppFrameWork/OpenImport/StartupArgumentApply.h"

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/OpenImport/OpenFailure.h"
#include "DocEngine/DocFileIO.h"
#include "Tools/ObjectGeometry.h"
#include "Transaction/TransactionMgr.h"
#include "Utilities/File.h"

namespace {

constexpr int kPlaceTransaction = 41;

// The object keeps its size: only its box is centred on the point.
bool CentreOnPoint(WQZDoc& document, const WNodeHandle& node, double x, double y) {
    CDrawModel* model = document.GetDrawModel();
    if (!model) return false;
    std::optional<DocumentRect> box = ObjectBounds(*model, node);
    if (!box) return false;
    const double dx = x - (box->left + box->right) / 2, dy = y - (box->top + box->bottom) / 2;
    if (dx == 0 && dy == 0) return true;
    TRANSACTION* transaction = TRACreateTransaction(&document, kPlaceTransaction, L"Place");
    if (!transaction) return false;
    if (!model->Transform(node, MATRIX::Translation(dx, dy))) {
        TRACancelTransaction(transaction);
        return false;
    }
    return TRALogTransaction(transaction);
}

// A component source is stored on the placed object; otherwise its watermark definition.
void ApplyTexts(WQZDoc& document, const WNodeHandle& node, const DroppedFileRecord& file) {
    CDrawModel* model = document.GetDrawModel();
    if (!model || node.IsNull()) return;
    const bool component = !file.component.IsEmpty();
    if (!component && file.watermark.IsEmpty()) return;
    TRANSACTION* transaction = TRACreateTransaction(&document, kPlaceTransaction, L"Properties");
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
    CDrawModel* model = document->GetDrawModel();
    WNodeHandle placed = model ? model->GetFirstSelected() : WNodeHandle();
    if (imported) {
        if (!placed.IsNull()) {
            CentreOnPoint(*document, placed, x, y);
            ApplyTexts(*document, placed, file);
        }
        return 1;
    }
    // A refused file changes nothing and says why, a damaged drawing as much as any other.
    OpenFailure::Report(file.path, importError == WIO_FORMAT_UNSUPPORTED && !ownKind ? OpenFailure::NotNativeReason()
                                                                                    : OpenFailure::DamagedReason(reason));
    return 0;
}
