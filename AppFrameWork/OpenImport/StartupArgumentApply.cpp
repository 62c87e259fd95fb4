#include "AppFrameWork/OpenImport/StartupArgumentApply.h"

#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/DocServices/UserMessages.h"
#include "Config/Settings.h"
#include "DocEngine/DocFileIO.h"
#include "ResourceLib/Resources.h"
#include "Tools/ObjectGeometry.h"
#include "Transaction/TransactionMgr.h"
#include "Utilities/File.h"
#include "Transaction/TransactionKinds.h"

namespace {

constexpr const wchar_t* kFolderText = L"03f869dc-c4d1-425f-9216-4b98df9e57e5";
constexpr const wchar_t* kMissingFileText = L"aa46abe1-4011-43fc-a08f-ac5bfbd38312";

QvoString TextOf(const wchar_t* id, const wchar_t* fallback) {
    QvoString text = Framework::Resources::GetString(id);
    return text.IsEmpty() ? QvoString(fallback) : text;
}

// The object keeps its size: only its box is centred on the point.
bool CentreOnPoint(WQZDoc& document, const WNodeHandle& node, double x, double y) {
    CDrawModel* model = document.GetDrawModel();
    if (!model) return false;
    std::optional<DocumentRect> box = ObjectBounds(*model, node);
    if (!box) return false;
    const double dx = x - (box->left + box->right) / 2, dy = y - (box->top + box->bottom) / 2;
    if (dx == 0 && dy == 0) return true;
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kPlace);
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
    TRANSACTION* transaction = TRACreateTransaction(&document, TransactionKind::kObjectProperties);
    if (!transaction) return;
    bool set = component ? model->SetProperty(node, kComponentSourceProperty, file.component)
                         : model->SetProperty(node, kWatermarkProperty, file.watermark);
    if (set) TRALogTransaction(transaction);
    else TRACancelTransaction(transaction);
}

}  // namespace

int ApplyStartupArgumentToDocument(WQZView* view, const DroppedFileRecord& file, double x, double y, bool, bool) {
    QvoString error;
    if (SystemIO::Folder::Exists(file.path))
        error = QvoString::Format(TextOf(kFolderText, L"%ls cannot open a folder.").c_str(),
                                  ApplicationInfo::Settings::GetInstance().GetProductName().c_str());
    else if (!SystemIO::File::Exists(file.path))
        error = QvoString::Format(TextOf(kMissingFileText, L"The file \"%ls\" does not exist.").c_str(),
                                  file.path.c_str());
    if (!error.IsEmpty()) {
        ShowUserError(error);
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
    const bool imported = WQZOpenImport::ImportFile(document, file.path, 0, 0, &importError) != 0;
    CDrawModel* model = document->GetDrawModel();
    WNodeHandle placed = model ? model->GetFirstSelected() : WNodeHandle();
    if (imported) {
        if (!placed.IsNull()) {
            CentreOnPoint(*document, placed, x, y);
            ApplyTexts(*document, placed, file);
        }
        return 1;
    }
    if (ownKind) {
        // The own kind failed to import: whatever it left selected is put on the point.
        if (!placed.IsNull()) {
            CentreOnPoint(*document, placed, x, y);
            ApplyTexts(*document, placed, file);
        }
        return 1;
    }
    return 0;
}
