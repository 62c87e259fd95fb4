/*
 * Pastes clipboard or dropped data into a document, from the command's choice of route down to the
 * handler for one format. The command tries the program's own drawing first, then another
 * program's embedded object, then the best format the data offers. Native drawings go through a
 * reader that copies objects into the active layer inside a transaction; text, bitmaps, metafiles
 * and file-based formats have their own paths. A flag raised during a paste into a view, and a set
 * of temporary files the process owns, are shared by these functions.
 */
#include "AppFrameWork/Paste/WQZPaste.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <set>

#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/OpenImport/StartupArgumentApply.h"
#include "AppFrameWork/OpenImport/WQZOpenImport.h"
#include "AppFrameWork/Paste/OlePaste.h"
#include "AppFrameWork/Paste/PasteFormats.h"
#include "AppFrameWork/Paste/PasteSpecial.h"
#include "AppFrameWork/QZApp/EventSuppressionScope.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/Metafile/MetafilePlacement.h"
#include "Framework/Events/EventBroadcaster.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/ObjectCopy.h"
#include "services/Clipboard/ClipboardDrawing.h"
#include "services/Clipboard/ClipboardRenderers.h"
#include "DocEngine/PageFunctions.h"
#include "Filter/BitmapCodec.h"
#include "Filter/FilterImport.h"
#include "ResourceLib/Resources.h"
#include "Tools/ObjectGeometry.h"
#include "DocEngine/TransactionMgr.h"
#include "Utilities/Path.h"
#include "DocEngine/TransactionKinds.h"

using namespace QvoClip;

namespace {


// Raised and lowered by PasteInViewScope. It doesn't count, so the end of an inner scope would
// clear it for an outer one: keep only one alive at a time.
bool g_pasteInView = false;

// Paths enter through RegisterOwnedPasteFile and leave when PasteWebData has removed the file.
// Being a local static, the set exists before its first use, whatever the start-up order.
std::set<QvoString>& OwnedFiles() {
    static std::set<QvoString> files;
    return files;
}

QvoString Text(const wchar_t* guid, const wchar_t* fallback) {
    QvoString text = Framework::Resources::GetString(guid);
    return text.IsEmpty() ? QvoString(fallback) : text;
}

// Pushes the document's state for a scope.
class DocumentStateScope {
public:
    explicit DocumentStateScope(CDrawlibDoc* document) : m_document(document) { m_document->PushDocumentState(1); }
    ~DocumentStateScope() { m_document->PopDocumentState(); }
    // A copy would pop the same state a second time.
    DocumentStateScope(const DocumentStateScope&) = delete;
    DocumentStateScope& operator=(const DocumentStateScope&) = delete;

private:
    CDrawlibDoc* m_document;
};

// The box of the objects (y up): left, right, lowest and highest edges.
struct Bounds {
    double left = 0, right = 0, bottom = 0, top = 0;
    bool empty = true;
};

Bounds BoundsOf(CDrawModel& model, const std::vector<WNodeHandle>& nodes) {
    Bounds bounds;
    for (const WNodeHandle& node : nodes) {
        const std::optional<DocumentRect> box = ObjectBounds(model, node);
        if (!box) continue;
        // A box may name its vertical edges in either order, so they are sorted first.
        const double low = std::min(box->top, box->bottom), high = std::max(box->top, box->bottom);
        // The first box replaces the zeros. Merging it instead would draw in the origin: an object
        // from 100 to 200 would give a left edge of 0.
        if (bounds.empty) {
            bounds = Bounds{box->left, box->right, low, high, false};
            continue;
        }
        bounds.left = std::min(bounds.left, box->left), bounds.right = std::max(bounds.right, box->right);
        bounds.bottom = std::min(bounds.bottom, low), bounds.top = std::max(bounds.top, high);
    }
    return bounds;
}

// Selects the pasted objects, the first first.
void SelectPasted(CDrawModel& model, const std::vector<WNodeHandle>& nodes) {
    model.DeselectAll();
    for (const WNodeHandle& node : nodes) model.Select(node);
}

void MoveBy(CDrawModel& model, const std::vector<WNodeHandle>& nodes, double dx, double dy) {
    if (dx == 0 && dy == 0) return;
    for (const WNodeHandle& node : nodes) model.Transform(node, MATRIX::Translation(dx, dy));
}

WQZView* FirstViewOf(CDrawlibDoc* document) {
    // A null document and one of another class both give null here, so callers must test the view.
    auto* qzDocument = dynamic_cast<WQZDoc*>(document);
    return qzDocument ? qzDocument->GetFirstQZView() : nullptr;
}

}  // namespace

// ---- flags and owned files ----

PasteInViewScope::PasteInViewScope() { g_pasteInView = true; }
PasteInViewScope::~PasteInViewScope() { g_pasteInView = false; }
bool IsPasteInView() { return g_pasteInView; }

void RegisterOwnedPasteFile(const QvoString& path) { OwnedFiles().insert(path); }
bool IsOwnedPasteFile(const QvoString& path) { return OwnedFiles().count(path) != 0; }

// ---- the paste command ----

bool PasteClipboardIntoDocument(CDrawlibDoc* document, const DocumentPoint* viewCentre) {
    if (!document || !document->GetDrawModel()) return false;
    // TODO: the component clipboard manager's own data goes first
    // (ComponentClipboardMgr::PasteData).
    const WNodeHandle layer = GetActiveLayer(document);
    // Tested before the routes: PasteOleObject refuses such a layer too, but without a message.
    if (layer.IsNull() || !layer.IsLayerSelectable()) {
        ShowUserWarning(L"The active layer is locked or hidden: nothing can be pasted onto it.");
        return false;
    }
    // Lives until this function returns, so PasteClipboardFormat below sees the flag and has the
    // objects moved to the point.
    std::optional<PasteInViewScope> inView;
    if (viewCentre) inView.emplace();
    const long x = viewCentre ? long(viewCentre->x) : 0, y = viewCentre ? long(viewCentre->y) : 0;
    const DataPtr none;
    // A failed native paste doesn't end the command: the routes below still get their turn.
    if (CanPasteFromDataObject(none) && PasteClipboardFormat(document, none, x, y)) return true;
    // Another program's object: kept as it is, drawn from its presentation.
    if (IsClipboardFormatAvailable(formats::EmbedSource()) &&
        PasteOleObject(document, none, false,
                       viewCentre ? std::optional<DocumentPoint>(*viewCentre) : std::nullopt))
        return true;
    const UINT format = BuildPasteFormatList(none);
    if (format == 0) return false;
    return PasteClipboardDataByFormat(document, format, none,
                                      viewCentre ? std::optional<DocumentPoint>(*viewCentre) : std::nullopt);
}

// ---- the native paste ----

namespace {
// The drawing of an embedding's storage on the clipboard; none when the
// storage is damaged or holds no drawing of this program.
std::unique_ptr<CDrawModel> EmbeddedDrawing(const Bytes& block) {
    std::string error;
    const std::optional<CompoundStorage::Storage> storage =
        CompoundStorage::ReadFromBuffer(std::string(block.begin(), block.end()), error);
    // A failed step passes on as an empty result, so a damaged storage and one without a known
    // stream both end in null.
    const std::optional<std::vector<unsigned char>> bytes = storage ? ReadStorageDrawing(*storage) : std::nullopt;
    return bytes ? WIOReadDrawingFromBuffer(*bytes) : nullptr;
}
}  // namespace

ObjectReader GetClipboardStorageReader(const DataPtr& holder) {
    const DataObject* object = PasteHolderOf(holder).GetDataObject();
    const Bytes* block = object ? object->GetData(formats::Tessaline()) : nullptr;
    // The embedding is asked for only when the native block is absent; it doesn't stand in for a
    // native block that can't be read.
    const Bytes* embedded = object && !block ? object->GetData(formats::EmbedSource()) : nullptr;
    // A block the engine's reader refuses gives no reader: the paste is an error.
    std::shared_ptr<CDrawModel> drawing(block      ? WIOReadDrawingFromBuffer(*block)
                                        : embedded ? EmbeddedDrawing(*embedded)
                                                   : nullptr);
    if (!drawing) return ObjectReader();
    // The closure shares ownership of the drawing, so the reader can be kept and run after this
    // function has returned.
    return [drawing](CDrawlibDoc* target, const WNodeHandle& parent, std::vector<WNodeHandle>& made) {
        if (!target || !target->GetDrawModel()) return 0;
        made = CopyObjects(*drawing, ClipboardDrawingObjects(*drawing), *target->GetDrawModel(), parent);
        // 2 is the answer PasteWithObjectReader takes as success; with nothing copied the answer
        // is 0, which makes it cancel.
        return made.empty() ? 0 : 2;
    };
}

bool RunPasteFunction(CDrawlibDoc* document, const PasteFunction& paste, long x, long y, int moveToPoint, int isDrop) {
    if (!paste) return false;
    bool pasted = false;
    {
        // Events stay held only for the inner block; the scope ends before the result is returned,
        // and also when the paste throws.
        EventSuppressionScope held(true, EventSuppressionScope::DeepFreeze::On);
        pasted = paste(document, x, y, moveToPoint, isDrop);
        // TODO: the document's after-paste refresh (text fitted to paths,
        // the selection box).
    }
    return pasted;
}

bool PasteClipboardFormat(CDrawlibDoc* document, const DataPtr& holder, long x, long y) {
    const DataPtr data = PasteHolderOf(holder);
    const DataObject* object = data.GetDataObject();
    const int isDrop = object && !object->IsClipboard() ? 1 : 0;
    // TODO: data from this process (IsDataFromThisProcess) pastes from
    // the clipboard manager's clone document once copying exists.
    ObjectReader reader = data.HasMimeDataView() ? GetClipboardStorageReader(data) : ObjectReader();
    if (!reader) {
        ShowUserError(Text(L"d36ec4f7-e163-41e5-985a-ec25201b63a2", L"The clipboard data could not be read."));
        return false;
    }
    // The caller's holder is tested, not `data`, which may have been filled from the clipboard. A
    // plain clipboard paste outside a view thus gets 0 and the objects keep their copied
    // positions.
    const int moveToPoint = IsPasteInView() ? 1 : (holder.GetDataObject() ? 1 : 0);
    // Capturing by reference is enough, as the function is called before this statement ends. The
    // drop flag is ignored by this paste.
    return RunPasteFunction(
        document,
        [&](CDrawlibDoc* target, long px, long py, int move, int) { return PasteWithObjectReader(target, reader, px, py, move); },
        x, y, moveToPoint, isDrop);
}

bool PasteWithObjectReader(CDrawlibDoc* document, const ObjectReader& reader, long x, long y, int moveToPoint) {
    if (!document || !document->GetDrawModel() || !reader) return false;
    CDrawModel& model = *document->GetDrawModel();
    // Opened before the reader runs, so objects from a half-finished copy can be taken back by
    // cancelling.
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kPaste, L"Paste");
    if (!transaction) return false;
    std::vector<WNodeHandle> made;
    int answer = 0;
    {
        // The inner block pops the document state before the transaction is cancelled or logged.
        DocumentStateScope state(document);
        try {
            answer = reader(document, model.GetActiveLayer(), made);
        } catch (const std::exception&) {
            // A standard exception becomes the failure answer, so the transaction is still closed
            // below.
            answer = 0;
        }
    }
    if (answer != 2 || made.empty()) {
        TRACancelTransaction(transaction);
        return false;
    }
    if (moveToPoint) {
        const Bounds bounds = BoundsOf(model, made);
        // The top-left corner goes to the point: left 100 and top 500 pasted at (300, 200) move by
        // 200 and -300.
        if (!bounds.empty) MoveBy(model, made, double(x) - bounds.left, double(y) - bounds.top);
    }
    SelectPasted(model, made);
    return TRALogTransaction(transaction);
}

// ---- paste by format ----

bool PasteTextFormat(CDrawlibDoc* document, const Bytes& block, UINT format, DocumentPoint target) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return false;
    QvoString text;
    if (format == formats::UnicodeText()) {
        text = ReadUtf16Text(block);
    } else if (format == formats::Text()) {
        // Without a NUL the search stops at the block's end, so the whole block is taken. The
        // bytes are read as UTF-8.
        const size_t end = std::find(block.begin(), block.end(), 0) - block.begin();
        text = QvoString::FromUtf8(std::string(block.begin(), block.begin() + std::ptrdiff_t(end)));
    } else {
        // TODO: the text importer's RTF reading (RTFImportFromGlobalMem).
        return false;
    }
    if (text.IsEmpty()) return false;
    TRANSACTION* transaction = TRACreateTransaction(document, TransactionKind::kPaste, L"Paste");
    if (!transaction) return false;
    NodeData data;
    data.treeType = TREE_OBJECT;
    data.objectType = OBJ_PARAGRAPH_TEXT;
    TextContent& content = data.geometry.text.edit();
    content.text = text;
    content.base.font = L"Sans";
    content.base.size = 12;
    const WNodeHandle node = model->CreateNode(model->GetActiveLayer(), data);
    if (node.IsNull()) {
        TRACancelTransaction(transaction);
        return false;
    }
    // Centred on the target.
    const Bounds bounds = BoundsOf(*model, {node});
    // The box is known only once the node exists, hence the move afterwards. A box from 0 to 200
    // across and 0 to 40 up, with target (500, 500), moves by 400 and 480.
    if (!bounds.empty)
        MoveBy(*model, {node}, target.x - (bounds.left + bounds.right) / 2, target.y - (bounds.bottom + bounds.top) / 2);
    SelectPasted(*model, {node});
    return TRALogTransaction(transaction);
}

namespace {

bool PasteBitmap(CDrawlibDoc* document, const Bytes& block, const std::optional<DocumentPoint>& point) {
    DecodedBitmap decoded;
    std::string error;
    if (!DecodeBitmap(block.data(), block.size(), decoded, error)) return false;
    FilterImportOptions options;
    options.transactionName = L"Paste";
    // Centred on the point; the top-left corner at the origin without one.
    const double width = decoded.width * options.unitsPerPixel, height = decoded.height * options.unitsPerPixel;
    const double cx = point ? point->x : width / 2, cy = point ? point->y : -height / 2;
    // The import is given the left and top edges. An image of 200 by 100 units at (1000, 1000)
    // gets 900 and 1050; without a point both come out as 0.
    options.x = cx - width / 2;
    options.y = cy + height / 2;
    return FLTImportBitmapBytes(document, block.data(), block.size(), options).ok();
}

bool ImportPastedFiles(CDrawlibDoc* document, const std::vector<QvoString>& paths, DocumentPoint at) {
    WQZView* view = FirstViewOf(document);
    return view && WQZOpenImport::ImportFilesAt(view, paths, long(at.x), long(at.y));
}

bool PasteWebData(CDrawlibDoc* document, const Bytes& block) {
    // The block is a list of paths; read no further than its bytes.
    const std::vector<QvoString> paths = ReadFileList(block);
    WQZView* view = FirstViewOf(document);
    bool applied = false;
    for (const QvoString& path : paths) {
        DroppedFileRecord file;
        file.path = path;
        file.fillKind = 6;
        if (view && ApplyStartupArgumentToDocument(view, file, 0, 0, false, paths.size() == 1)) applied = true;
    }
    if (!applied)
        ShowUserWarning(Text(L"62dbc6df-82c4-4563-a591-731afa7d26c6", L"The file could not be imported."));
    // Only files this process wrote for the clipboard are removed; the list
    // may come from any program.
    for (const QvoString& path : paths)
        if (IsOwnedPasteFile(path)) {
            // Reached after a failed import as well, so an owned file in the list doesn't wait for
            // a later paste.
            std::remove(path.ToUtf8().c_str());
            // Forgetting the path keeps a later file of the same name, or a repeat in this list,
            // from being deleted.
            OwnedFiles().erase(path);
        }
    return applied;
}

bool PasteThroughFilter(CDrawlibDoc* document, UINT format, const Bytes& block, const std::optional<DocumentPoint>& point) {
    // Asked first so that no temporary file is made for a format no filter takes.
    if (GetImportFilterForClipboardFormat(format) == 0) return false;
    // A new file of our own in the private temporary folder.
    std::string name = SystemIO::Path::Combine(SystemIO::Path::GetTempFolder(), L"qzpaste-XXXXXX").ToUtf8();
    // mkstemp creates the file and writes the real name over the X's, so it needs a writable
    // buffer and `name` is the path from here on.
    const int fd = ::mkstemp(name.data());
    if (fd < 0) return false;
    // On success the stream owns the descriptor and fclose closes it; only when fdopen fails must
    // it be closed directly.
    FILE* file = ::fdopen(fd, "wb");
    if (!file) {
        ::close(fd);
        std::remove(name.c_str());
        return false;
    }
    const QvoString path = QvoString::FromUtf8(name);
    const bool written = std::fwrite(block.data(), 1, block.size(), file) == block.size();
    // Closed whatever the write did. Buffered bytes may be written out only now, so a failed close
    // counts as a failed write.
    const bool closed = std::fclose(file) == 0;
    bool pasted = false;
    if (written && closed) {
        FilterImportOptions options;
        options.filterId = GetImportFilterForClipboardFormat(format);
        options.transactionName = L"Paste";
        if (point) options.x = point->x, options.y = point->y;
        pasted = FLTImportFile(document, path, options).ok();
    }
    // The import has returned, so the file can go, whether or not it succeeded.
    std::remove(path.ToUtf8().c_str());
    return pasted;
}

}  // namespace

bool PasteClipboardDataByFormat(CDrawlibDoc* document, UINT format, const DataPtr& holder,
                                const std::optional<DocumentPoint>& point) {
    if (format == 0 || !document) return false;
    // Held to the end of the function, because `block` points into this object.
    const std::shared_ptr<const DataObject> data = PasteDataOf(holder);
    if (!data) return false;
    const Bytes* block = data->GetData(format);
    if (!block) {
        ShowUserWarning(Text(L"007e1b04-f11d-4bea-9603-b0bb71740646", L"The clipboard data is not available."));
        return false;
    }
    // Handlers that need a place get the origin; others get `point` itself and can tell that none
    // was given.
    const DocumentPoint target = point ? *point : DocumentPoint{0, 0};
    if (format == formats::Text() || format == formats::UnicodeText() || format == formats::RTF())
        return PasteTextFormat(document, *block, format, target);
    if (format == formats::PNG()) return PasteBitmap(document, *block, point);
    if (format == formats::InternetData()) return PasteWebData(document, *block);
    if (format == formats::DroppedFiles()) return ImportPastedFiles(document, ReadFileList(*block), target);
    if (format == formats::ZGP()) return false;
    if (format == formats::EmbedSource() || format == formats::LinkSource()) {
        // This program's drawing in the storage is pasted as objects; any other as an OLE object.
        if (ObjectReader reader = GetClipboardStorageReader(DataPtr(data)))
            return PasteWithObjectReader(document, reader, long(target.x), long(target.y), point ? 1 : 0);
        // PasteOleObject needs the embedded storage even for a link, so link data alone gives
        // false.
        return PasteOleObject(document, DataPtr(data), format == formats::LinkSource(), point);
    }
    if (format == formats::EnhancedMetafile()) {
        const bool placed = !PlaceMetafileImport(document, *block, nullptr, true, point).IsNull();
        if (!placed) ShowUserWarning(Text(L"25668cbd-428b-4a80-9e7f-e22f4ace461c", L"The metafile could not be read."));
        return placed;
    }
    if (format == formats::MetafilePicture()) {
        // The picture's size, when it gives one, is where its window goes.
        const std::optional<MetafilePicture> picture = ReadMetafilePicture(*block);
        std::optional<MetafileRect> rect;
        // An extent of 2540 becomes 254000. It is widened to 64 bits first, since 30,000,000 times
        // 100 no longer fits in 32. A zero or negative extent leaves the rectangle out.
        if (picture && picture->xExt > 0 && picture->yExt > 0)
            rect = MetafileRect{0, 0, std::int64_t(picture->xExt) * 100, std::int64_t(picture->yExt) * 100};
        const bool placed =
            picture && !PlaceMetafileImport(document, picture->metafile, rect ? &*rect : nullptr, false, point).IsNull();
        if (!placed) ShowUserWarning(Text(L"25668cbd-428b-4a80-9e7f-e22f4ace461c", L"The metafile could not be read."));
        return placed;
    }
    if (format == formats::DIB() || format == formats::Bitmap() || format == formats::TIFF() ||
        format == formats::BUDI16() || format == formats::BUDI32() || format == formats::BUDI64() ||
        format == formats::MavikGlyph() || format == formats::MavikBRIMSEL() || format == formats::VintrelJVQ()) {
        // TODO: the readers of these formats (ImportClipboardBitmap, the
        // metafile and display-list readers, the sibling applications' paths).
        return false;
    }
    // What remains is any format without a branch of its own; it works only if an import filter is
    // known for it.
    return PasteThroughFilter(document, format, *block, point);
}
