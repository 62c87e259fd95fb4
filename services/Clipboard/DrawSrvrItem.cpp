/*
 * Offers a drawing to other programs as clipboard data, drag data or an embedding's storage.
 * MakeClipboardClone, when used, runs before CreateClipDataSource: it writes the selection to
 * bytes and reads them back as a separate drawing. CreateClipDataSource then stores the ready
 * blocks and registers the other formats as delayed; a request for one of those comes back through
 * OnRenderData, which picks the renderer. RenderModel, RenderPage and SelectionFlag settle whether
 * the clone or the live document is drawn, which page, and whether the selection alone.
 */
#include "services/Clipboard/DrawSrvrItem.h"

#include "CommonUtil/TaskProgress.h"

#include <cmath>
#include <cstdlib>
#include <cwctype>
#include <unistd.h>

#include "AppFrameWork/Paste/PasteFormats.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawRenderer.h"
#include "Ole/EmbeddedStreams.h"
#include "Ole/OleSupport.h"
#include "services/Clipboard/ClipboardDrawing.h"
#include "services/Clipboard/ClipboardRenderers.h"
#include "services/Clipboard/WClipboardManager.h"

using namespace QvoClip;

namespace {

constexpr std::int32_t kDefaultHalf = 381000;  // the three-inch square about the origin
constexpr std::uint32_t kStatusLink = 32;

// Low byte first whatever the host's byte order: 52 becomes 34 00 00 00 in hexadecimal.
void PutU32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
void PutText(Bytes& b, const QvoString& text) {
    const Bytes units = MakeUtf16Text(text);
    b.insert(b.end(), units.begin(), units.end());
}

bool IsTextObject(const NodeData& data) {
    return data.objectType == OBJ_ARTISTIC_TEXT || data.objectType == OBJ_PARAGRAPH_TEXT;
}

// True for a matrix that neither skews nor rotates (within the tolerance).
bool IsAxisAligned(const MATRIX& m) {
    const double tolerance = 0.001;
    // The stray component is measured against the main one, so scale does not matter: beside a
    // main component of 2 it may reach 0.002.
    return std::fabs(m.VectorY(1, 0)) <= tolerance * std::fabs(m.VectorX(1, 0)) &&
           std::fabs(m.VectorX(0, 1)) <= tolerance * std::fabs(m.VectorY(0, 1));
}

}  // namespace

OleItemRect ChooseItemExtents(const std::optional<OleItemRect>& drawing, const std::optional<OleItemRect>& page) {
    // An area without width or without height counts as missing, so a drawing area of zero height
    // falls back to the page.
    const auto nonEmpty = [](const std::optional<OleItemRect>& r) {
        return r && r->left != r->right && r->top != r->bottom;
    };
    if (nonEmpty(drawing)) return *drawing;
    if (nonEmpty(page)) return *page;
    return OleItemRect{-kDefaultHalf, kDefaultHalf, kDefaultHalf, -kDefaultHalf};
}

bool IsClipboardSourceItem(const CDrawSrvrItem* item) {
    WClipboardManager* manager = GetApplicationClipboardManager();
    // The conditional makes a temporary shared pointer, and binding it to the reference keeps it
    // alive to the end of the function.
    const std::shared_ptr<ClipboardServerItem>& held = manager ? manager->GetItem() : nullptr;
    return item && held && held->server && held->server->GetItem().get() == item;
}

CDrawSrvrItem::CDrawSrvrItem(CDrawlibDoc* document) : m_document(document) {}

namespace {

// The progress from a start to its end on every way out.
class ProgressSpan {
public:
    ProgressSpan(QvoUtl::ITaskProgress* progress, int start) : m_progress(progress) {
        if (m_progress) m_progress->SetProgress(start);
    }
    ~ProgressSpan() {
        if (m_progress) m_progress->SetProgress(100);
    }
    // A copy would report the end a second time when it was destroyed.
    ProgressSpan(const ProgressSpan&) = delete;
    ProgressSpan& operator=(const ProgressSpan&) = delete;

private:
    QvoUtl::ITaskProgress* m_progress;
};

}  // namespace

int CDrawSrvrItem::MakeClipboardClone() {
    const ProgressSpan span(m_progress, 40);
    // Old results go first: if this call fails, RenderModel falls back to the document and not to
    // the clone of an earlier selection.
    m_clone.reset();
    m_cachedBudi64.reset();
    const CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr;
    if (!model || model->GetSelectionCount() == 0) return 0;
    std::vector<unsigned char> bytes;
    if (!WriteClipboardDrawing(*model, model->GetSelection(), bytes)) return 0;
    m_clone = WIOReadDrawingFromBuffer(bytes);
    if (!m_clone) return 0;
    // Kept only once they have been read back, so the block and the clone hold the same drawing,
    // and OnRenderData can serve the native formats without writing again.
    m_cachedBudi64 = Bytes(bytes.begin(), bytes.end());
    return 1;
}

const CDrawModel* CDrawSrvrItem::RenderModel() const {
    // The clone wins for as long as it exists, so edits to the document do not reach data already
    // offered.
    if (m_clone) return m_clone.get();
    return m_document ? m_document->GetDrawModel() : nullptr;
}

WNodeHandle CDrawSrvrItem::RenderPage() const {
    const CDrawModel* model = RenderModel();
    if (!model) return WNodeHandle();
    // The item name counts only for the document. A name without a page number, or with a number
    // the model has no page for, ends at the active page as the clone does.
    if (model != m_clone.get()) {
        const long page = PageOfItemName(m_name);
        if (page > 0 && model->GetPage(int(page))) return model->GetPage(int(page));
    }
    return model->GetActivePage();
}

// The clone holds only what was copied: it is drawn whole.
bool CDrawSrvrItem::SelectionFlag() const { return !m_clone && IsClipboardSourceItem(this); }

long CDrawSrvrItem::PageOfItemName(const QvoString& name) {
    const std::wstring text = name.c_str();
    const std::size_t colon = text.find(L':');
    if (colon == std::wstring::npos || text.substr(0, colon) != L"Page") return 0;
    const std::wstring number = text.substr(colon + 1);
    // Digits alone are accepted: "Page:12" gives 12, while "Page:", "Page:-1" and "Page:2a" give
    // 0. "Page:0" gives 0 too, which RenderPage takes as no page.
    if (number.empty() || !std::all_of(number.begin(), number.end(), [](wchar_t c) { return std::iswdigit(c); }))
        return 0;
    return std::wcstol(number.c_str(), nullptr, 10);
}

const OleItemRect& CDrawSrvrItem::ComputeExtents(bool selectionRule) {
    const CDrawModel* model = RenderModel();
    std::optional<OleItemRect> drawing, page;
    if (model) {
        const WNodeHandle at = RenderPage();
        drawing = ComputeDisplayArea(*model, at, selectionRule && model != m_clone.get());
        const PageArea area = GetPageArea(*model, at);
        page = OleItemRect{std::int32_t(area.left), std::int32_t(area.top), std::int32_t(area.right),
                           std::int32_t(area.bottom)};
    }
    // Overwrites the rectangle that earlier callers may still hold by reference. RenderDib and
    // SaveToStorage therefore compute it anew before they use it.
    m_extents = ChooseItemExtents(drawing, page);
    return m_extents;
}

OleItemSize CDrawSrvrItem::OnGetExtent() {
    ComputeExtents(false);
    // Widened to 64 bits before subtracting, as two 32-bit edges can lie further apart than 32
    // bits can hold. The default square gives 762000 / 100 = 7620, which is 76.2 mm.
    return {std::int32_t(std::llabs(std::int64_t(m_extents.right) - m_extents.left) / 100),
            std::int32_t(std::llabs(std::int64_t(m_extents.top) - m_extents.bottom) / 100)};
}

int CDrawSrvrItem::RenderCount(UINT format) const {
    const auto it = m_renders.find(format);
    return it == m_renders.end() ? 0 : it->second;
}

std::optional<Bytes> CDrawSrvrItem::RenderText(UINT format) const {
    const CDrawModel* model = RenderModel();
    if (!model) return std::nullopt;
    QvoString text;
    for (DrawingWalk walk(*model, RenderPage()); walk.Current(); walk.Next()) {
        const NodeData* data = model->GetData(walk.Current());
        // The type test must come first: the text geometry is read only for text objects.
        if (!data || !IsTextObject(*data) || data->geometry.text->text.IsEmpty()) continue;
        if (!SelectionFlag() || model->IsSelected(walk.Current())) {
            // The break goes between texts, not after the last: "A" and "B" become A, CR, LF, B.
            if (!text.IsEmpty()) text += L"\r\n";
            text += data->geometry.text->text;
        }
    }
    // None, not an empty block, so the data source counts a drawing without text as a failed
    // rendering.
    if (text.IsEmpty()) return std::nullopt;
    if (format == formats::UnicodeText()) return MakeUtf16Text(text);
    const std::string utf8 = text.ToUtf8();
    Bytes bytes(utf8.begin(), utf8.end());
    bytes.push_back(0);
    return bytes;
}

std::optional<Bytes> CDrawSrvrItem::RenderDib() {
    // Needed before both ways below: a bitmap object's resolution comes from this width and
    // height, and the raster covers this area.
    ComputeExtents(true);
    // The first copied object: the clone's first (it keeps the selection's
    // order and outlives the document), else the document's first selected.
    const CDrawModel* model = RenderModel();
    WNodeHandle firstNode;
    if (m_clone && !ClipboardDrawingObjects(*m_clone).empty()) firstNode = ClipboardDrawingObjects(*m_clone).front();
    else if (model && !m_clone && model->GetSelectionCount() > 0) firstNode = model->GetFirstSelected();
    // A lone straight bitmap gives its own pixels.
    if (model && firstNode) {
        const NodeData* first = model->GetData(firstNode);
        // A skewed bitmap cannot be given as its stored pixels, so it goes to the rasteriser
        // below.
        if (first && first->objectType == OBJ_BITMAP_IMAGE && IsAxisAligned(first->matrix)) {
            return RenderBitmapObjectDib(first->geometry.bitmap.get(), std::int64_t(m_extents.right) - m_extents.left,
                                         std::int64_t(m_extents.top) - m_extents.bottom);
        }
    }
    const CDrawModel* render = RenderModel();
    if (!render) return Bytes();
    std::optional<Bytes> dib = RenderDrawingDib(*render, RenderPage(), SelectionFlag(), m_extents);
    // Being a value, the empty block leaves the source's failure flag alone; none would make it
    // refuse its later delayed formats.
    return dib ? *dib : Bytes();  // a failed rasterisation gives an empty block
}

std::optional<Bytes> CDrawSrvrItem::OnRenderData(UINT format, int index) {
    if (index != -1) return std::nullopt;
    // Counted before rendering, so RenderCount includes attempts that yield nothing, but not
    // requests turned away for their index.
    ++m_renders[format];
    const CDrawModel* model = RenderModel();
    if (!model) return std::nullopt;
    // The three formats share one block. MakeClipboardClone has filled it already when there is a
    // clone; otherwise the first request writes the whole model, and later ones get those same
    // bytes until the next MakeClipboardClone clears them.
    if (format == formats::BUDI64() || format == formats::BUDI32() || format == formats::BUDI16()) {
        // The display-list formats carry the drawing as native-file bytes.
        if (!m_cachedBudi64) {
            std::vector<unsigned char> bytes;
            if (WIOWriteDrawingToBuffer(*model, bytes) != WIO_OK) return std::nullopt;
            m_cachedBudi64 = Bytes(bytes.begin(), bytes.end());
        }
        return m_cachedBudi64;
    }
    if (format == formats::Text() || format == formats::UnicodeText()) return RenderText(format);
    if (format == formats::EnhancedMetafile()) return RenderEnhancedMetafile(SelectionFlag(), *model, RenderPage());
    if (format == formats::DIB()) return RenderDib();
    if (format == formats::MetafilePicture()) return RenderMetafilePicture(SelectionFlag(), *model, RenderPage());
    // The embedding is built as a storage in memory, then flattened into one block; if either step
    // fails there is no data.
    if (format == formats::EmbedSource()) {
        CompoundStorage::Storage storage;
        std::string bytes, error;
        if (!SaveToStorage(storage) || !CompoundStorage::WriteToBuffer(storage, bytes, error)) return std::nullopt;
        return Bytes(bytes.begin(), bytes.end());
    }
    return std::nullopt;
}

std::optional<Bytes> CDrawSrvrItem::GetMetafileData() {
    // Goes straight to the document, past the clone and the item name, so a container gets the
    // page active at the time of the call.
    const CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr;
    if (!model) return std::nullopt;
    return RenderMetafilePicture(IsClipboardSourceItem(this), *model, model->GetActivePage());
}

bool CDrawSrvrItem::SaveToStorage(CompoundStorage::Storage& storage) {
    const CDrawModel* model = RenderModel();
    if (!model) return false;
    std::vector<unsigned char> bytes;
    // Without a clone, the clipboard's source item writes its selection alone; any other item
    // writes the whole document.
    if (m_clone || !SelectionFlag()) {
        if (WIOWriteDrawingToBuffer(*model, bytes) != WIO_OK) return false;
    } else if (!WriteClipboardDrawing(*model, model->GetSelection(), bytes)) {
        return false;
    }
    // The storage is first touched here, after the drawing has been written out, so a failure
    // above leaves it as it was.
    storage.streams[EmbeddedStreams::kDataStream] = std::string(bytes.begin(), bytes.end());
    const OleItemRect& e = ComputeExtents(true);
    EmbeddedStreams::WriteExtents(storage, EmbeddedStreams::Extents{e.left, e.top, e.right, e.bottom});
    return true;
}

std::shared_ptr<WClipDataSource> CDrawSrvrItem::CreateClipDataSource(bool includeLink,
                                                                     const std::optional<OleItemSize>& offset,
                                                                     const std::optional<OleItemSize>& size,
                                                                     bool drag) {
    const ProgressSpan span(m_progress, 15);
    // shared_from_this needs an item already owned by a shared_ptr and throws std::bad_weak_ptr
    // otherwise. The source keeps the item alive through this pointer.
    auto source = std::make_shared<WClipDataSource>(shared_from_this(), !drag);
    if (!drag) ComputeExtents(false);
    // What the clone holds natively comes first: readers of this program take it.
    if (m_cachedBudi64) source->CacheData(formats::Tessaline(), *m_cachedBudi64);
    source->CacheData(formats::AppDescriptor(), MakeAppDescriptorOfThisProcess());
    source->DelayRenderData(formats::BUDI64());
    source->DelayRenderData(formats::BUDI32());
    const CDrawModel* model = RenderModel();
    bool allText = model && model->GetSelectionCount() > 0;
    if (model && m_clone) {
        // The clone's objects replace the test on the document's selection: one object that is not
        // text withdraws both text formats, and so does an empty clone.
        allText = !ClipboardDrawingObjects(*m_clone).empty();
        for (const WNodeHandle& node : ClipboardDrawingObjects(*m_clone)) {
            const NodeData* data = m_clone->GetData(node);
            allText = allText && data && IsTextObject(*data);
        }
    }
    if (allText) {
        source->DelayRenderData(formats::Text());
        source->DelayRenderData(formats::UnicodeText());
    }
    source->DelayRenderData(formats::EmbedSource());
    const QvoString typeName = L"QZCore Drawing";
    source->CacheData(formats::ObjectDescriptor(),
                      MakeObjectDescriptor(GetDocOleClsid(), size, offset, includeLink && size ? kStatusLink : 0,
                                           typeName, QvoString()));
    source->DelayRenderData(formats::EnhancedMetafile());
    source->DelayRenderData(formats::DIB());
    // A link has to name a file, so a document without a path offers none.
    if (includeLink && m_document && !m_document->GetPathName().IsEmpty() && m_document->GetDrawModel()) {
        const CDrawModel& own = *m_document->GetDrawModel();
        const int page = own.GetPageIndex(own.GetActivePage());
        // Kept in the item as well: without a clone, RenderPage reads it, and later requests stay
        // on this page even if another becomes active.
        m_name = QvoString::Format(L"Page:%ld", long(page));
        // The link names the file and the item within it.
        source->CacheData(formats::LinkSource(), MakeUtf16Text(m_document->GetPathName() + L"!" + m_name));
        source->CacheData(formats::LinkSourceDescriptor(),
                          MakeObjectDescriptor(GetDocOleClsid(), size, offset, kStatusLink, typeName,
                                               m_document->GetPathName()));
    }
    return source;
}

WClipDataSource::WClipDataSource(std::shared_ptr<CDrawSrvrItem> item, bool clipboard)
    : m_item(std::move(item)), m_data(std::make_shared<DataObject>(clipboard)), m_failed(std::make_shared<bool>(false)) {}

void WClipDataSource::DelayRenderData(UINT format) {
    // The data keep their item: a consumer may ask after the drag or the
    // copy that made them has ended (the item renders from its clone).
    std::shared_ptr<CDrawSrvrItem> item = m_item;
    std::shared_ptr<bool> failed = m_failed;
    // The callback holds shared pointers, not this source, so it still works when the source is
    // gone. The failure flag is common to the source's callbacks: if the metafile cannot be made,
    // a later bitmap request gets none without a try.
    m_data->SetDelayedData(format, [item, failed](UINT requested) -> std::optional<Bytes> {
        if (*failed || !item) return std::nullopt;
        std::optional<Bytes> bytes = item->OnRenderData(requested);
        if (!bytes) *failed = true;
        return bytes;
    });
}

QvoClip::Bytes MakeObjectDescriptor(const GUID& clsid, const std::optional<OleItemSize>& size,
                                    const std::optional<OleItemSize>& offset, std::uint32_t status,
                                    const QvoString& typeName, const QvoString& source) {
    const Bytes typeUnits = MakeUtf16Text(typeName), sourceUnits = MakeUtf16Text(source);
    // 4 bytes for the size, 16 for the class, 4 for the aspect, 16 for the size and offset pairs,
    // 4 for the status and 8 for the two text positions make 52.
    const std::uint32_t header = 52;
    Bytes b;
    PutU32(b, header + std::uint32_t(typeUnits.size() + sourceUnits.size()));
    const auto* id = reinterpret_cast<const std::uint8_t*>(&clsid);
    b.insert(b.end(), id, id + 16);
    PutU32(b, 1);  // the content aspect
    PutU32(b, std::uint32_t(size ? size->cx : 0));
    PutU32(b, std::uint32_t(size ? size->cy : 0));
    // A missing offset is written as 0, 0. A negative one keeps its 32-bit pattern: -1 becomes FF
    // FF FF FF.
    PutU32(b, std::uint32_t(offset ? offset->cx : 0));
    PutU32(b, std::uint32_t(offset ? offset->cy : 0));
    PutU32(b, status);
    PutU32(b, header);
    // Positions count from the start of the block: after a type name of 30 bytes the source text
    // begins at 52 + 30 = 82. Position 0 stands for no source.
    PutU32(b, source.IsEmpty() ? 0 : header + std::uint32_t(typeUnits.size()));
    PutText(b, typeName);
    if (!source.IsEmpty()) PutText(b, source);
    return b;
}
