/*
 * Turns a file or a block of bytes into objects on the document's active layer. Both entry points
 * check their input, settle on a filter and decode the content before the document is touched,
 * then pass a small creation function to PlaceOnActiveLayer. That step owns the transaction: it
 * opens it, runs the creation, and either cancels and refuses or selects the new nodes and logs
 * it. A bitmap becomes a single node, while a native drawing is read into a separate model whose
 * top-level objects are copied across. Failures leave through Refuse, with a status and a reason.
 */
#include "Filter/FilterImport.h"

#include <cmath>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/NativeContainer.h"
#include "DocEngine/NativeXml.h"
#include "DocEngine/ObjectCopy.h"
#include "Filter/BitmapCodec.h"
#include "Filter/FilterIds.h"
#include "Tools/ObjectGeometry.h"
#include "DocEngine/TransactionMgr.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "DocEngine/TransactionKinds.h"

namespace {


FilterImportResult Refuse(int status, const std::string& why, int filterId = 0) {
    FilterImportResult result;
    result.status = status;
    result.filterId = filterId;
    result.error = QvoString::FromUtf8(why);
    return result;
}

// Sizes and places the node from the pixel counts. A 200 by 100 pixel image at 0.5 units per pixel
// is 100 by 50 units; with y = 300 its box starts at y = 250, so its top edge lies on 300.
NodeData BitmapNode(const DecodedBitmap& bitmap, const FilterImportOptions& options) {
    NodeData data;
    data.treeType = TREE_OBJECT;
    data.objectType = OBJ_BITMAP_IMAGE;
    Geometry& g = data.geometry;
    g.w = bitmap.width * options.unitsPerPixel;
    g.h = bitmap.height * options.unitsPerPixel;
    // The top-left corner at the placement point; document y grows upwards.
    g.x = options.x.value_or(0.0);
    g.y = options.y.value_or(0.0) - g.h;
    BitmapContent& content = g.bitmap.edit();
    content.pixelWidth = bitmap.width;
    content.pixelHeight = bitmap.height;
    content.pixels = bitmap.pixels;
    return data;
}

// Copies `node` of `from` with its subtree under `parent` of `to`, its own
// matrix followed by `shift`.
// The top-level objects of every page of a drawing (not the master page).
std::vector<WNodeHandle> PageObjects(const CDrawModel& model) {
    // Pages are numbered from 1. A group is listed as one entry and its members are not listed
    // beside it, so the caller must copy whole subtrees.
    std::vector<WNodeHandle> objects;
    for (int page = 1; page <= model.GetPageCount(); ++page)
        for (const WNodeHandle& layer : model.GetChildren(model.GetPage(page)))
            for (const WNodeHandle& object : model.GetChildren(layer)) {
                const NodeData* data = model.GetData(object);
                if (data && (data->treeType == TREE_OBJECT || data->treeType == TREE_GROUP)) objects.push_back(object);
            }
    return objects;
}

// Places the objects made by `make` on the active layer as one step.
template <typename Make>
FilterImportResult PlaceOnActiveLayer(CDrawlibDoc* document, const FilterImportOptions& options, int filterId,
                                      const Make& make) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model || !model->GetData(model->GetActiveLayer()))
        return Refuse(WIO_BAD_ARGUMENT, "the document has no active layer", filterId);
    // Opened before the creation function runs, so that the cancel below covers nodes made by an
    // attempt that fails halfway.
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kImport, options.transactionName);
    if (!transaction) return Refuse(WIO_BAD_ARGUMENT, "the document cannot change now", filterId);
    FilterImportResult result;
    result.filterId = filterId;
    // Success needs both a true return and at least one node; an empty list counts as a failed
    // import and leaves no step behind.
    if (!make(*model, model->GetActiveLayer(), result.nodes) || result.nodes.empty()) {
        TRACancelTransaction(transaction);
        return Refuse(WIO_READ_ERROR, "nothing could be imported", filterId);
    }
    // The old selection is dropped only once the new objects exist, so a failed creation does not
    // reach this point.
    model->DeselectAll();
    for (const WNodeHandle& node : result.nodes) model->Select(node);
    TRALogTransaction(transaction);
    return result;
}

FilterImportResult ImportBitmap(CDrawlibDoc* document, const DecodedBitmap& bitmap, const FilterImportOptions& options,
                                int filterId) {
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes;
    // infinity needs the second test.
    if (!(options.unitsPerPixel > 0) || !std::isfinite(options.unitsPerPixel))
        return Refuse(WIO_BAD_ARGUMENT, "the pixel size is not positive", filterId);
    const NodeData data = BitmapNode(bitmap, options);
    return PlaceOnActiveLayer(document, options, filterId,
                              [&](CDrawModel& model, const WNodeHandle& layer, std::vector<WNodeHandle>& nodes) {
                                  const WNodeHandle made = model.CreateNode(layer, data);
                                  if (made) nodes.push_back(made);
                                  return !made.IsNull();
                              });
}

FilterImportResult ImportNative(CDrawlibDoc* document, const QvoString& path, const FilterImportOptions& options,
                                int filterId) {
    std::string xml, error;
    if (!NativeContainer::ReadDocumentXml(path.ToUtf8(), xml, error)) return Refuse(WIO_READ_ERROR, error, filterId);
    NativeXmlReadResult read = DrawModelFromXml(xml);
    if (!read.model) return Refuse(WIO_READ_ERROR, read.error, filterId);
    const CDrawModel& source = *read.model;
    const std::vector<WNodeHandle> objects = PageObjects(source);
    if (objects.empty()) return Refuse(WIO_FORMAT_UNSUPPORTED, "the drawing holds no objects", filterId);
    // A placement moves the drawing's top-left corner there.
    MATRIX shift;
    // An axis without a given coordinate falls back to the drawing's own edge and so does not
    // move. With bounds starting at left 10 and top 80, x = 25 and no y, the shift is (15, 0).
    if (options.x || options.y) {
        if (const std::optional<DocumentRect> all = ObjectsBounds(source, objects))
            shift = MATRIX::Translation(options.x.value_or(all->left) - all->left,
                                        options.y.value_or(all->top) - all->top);
    }
    return PlaceOnActiveLayer(document, options, filterId,
                              [&](CDrawModel& model, const WNodeHandle& layer, std::vector<WNodeHandle>& nodes) {
                                  // The source model belongs to the read result, a local of this
                                  // function, so the copy has to finish before ImportNative
                                  // returns; it does, as PlaceOnActiveLayer calls this at once.
                                  nodes = CopyObjects(source, objects, model, layer, shift);
                                  return !nodes.empty();
                              });
}

}  // namespace

FilterImportResult FLTImportFile(CDrawlibDoc* document, const QvoString& path, const FilterImportOptions& options) {
    QvoUtils::JournalStep("FLTImportFile");
    if (!document || path.IsEmpty()) return Refuse(WIO_BAD_ARGUMENT, "no document or no file");
    if (!SystemIO::File::Exists(path)) return Refuse(WIO_FILE_NOT_FOUND, "the file cannot be found");
    // An explicit filter wins, then the content, then the extension. FILTER_UNKNOWN is 0, which is
    // what lets each stage fall through to the next.
    int filterId = options.filterId ? options.filterId : FLTAutosenseFile(path);
    if (!filterId) filterId = FLTGetFilterIdFromExtension(path, false);
    const FilterInfo* info = FLTGetFilterInfo(filterId);
    if (!info || !info->canImport) return Refuse(WIO_FORMAT_UNSUPPORTED, "no import filter for this file", filterId);
    // Whatever passes here goes to the bitmap decoder, so a new importable row in the filter table
    // that is neither native nor a bitmap needs its own branch.
    if (FLTIsNativeFilter(filterId)) return ImportNative(document, path, options, filterId);
    DecodedBitmap bitmap;
    std::string error;
    if (!DecodeBitmapFile(path, bitmap, error)) return Refuse(WIO_READ_ERROR, error, filterId);
    return ImportBitmap(document, bitmap, options, filterId);
}

FilterImportResult FLTImportBitmapBytes(CDrawlibDoc* document, const unsigned char* bytes, size_t size,
                                        const FilterImportOptions& options) {
    QvoUtils::JournalStep("FLTImportBitmapBytes");
    if (!document || !bytes || size == 0) return Refuse(WIO_BAD_ARGUMENT, "no document or no data");
    // The sensed filter is only reported in the result; DecodeBitmap gets the bytes whatever was
    // sensed, and its failure is what refuses them.
    const int filterId = FLTAutosenseBytes(bytes, size);
    DecodedBitmap bitmap;
    std::string error;
    if (!DecodeBitmap(bytes, size, bitmap, error)) return Refuse(WIO_READ_ERROR, error, filterId);
    return ImportBitmap(document, bitmap, options, filterId);
}
