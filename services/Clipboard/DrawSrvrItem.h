// The server item through which a drawing leaves the application: as
// clipboard data and as a drag's data. Nothing is rendered while the item
// is built: formats are offered, and each is made on its first request from
// the render document (the clipboard clone when there is one, else the
// item's document), then kept.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Clipboard/QvoClip.h"
#include "DocEngine/DrawModel.h"
#include <map>

#include "Ole/CompoundStorage.h"
#include "Win32/Guid.h"
#include "services/Clipboard/OleItemExtents.h"

namespace QvoUtl {
class ITaskProgress;
}

class CDrawlibDoc;
class WClipDataSource;

// Hundredths of a millimetre: a drag's grab offset and the item's size.
struct OleItemSize {
    std::int32_t cx = 0, cy = 0;
};

class CDrawSrvrItem : public std::enable_shared_from_this<CDrawSrvrItem> {
public:
    explicit CDrawSrvrItem(CDrawlibDoc* document);

    CDrawlibDoc* GetDocument() const noexcept { return m_document; }
    // The clone of the document's selection (a drawing of its own); 1 when
    // made, 0 when there is nothing to copy.
    int MakeClipboardClone();
    const CDrawModel* GetClone() const noexcept { return m_clone.get(); }

    // The clipboard's data source over this item (the drag variant offers
    // the same formats); the clipboard manager is not touched here.
    std::shared_ptr<WClipDataSource> CreateClipDataSource(bool includeLink, const std::optional<OleItemSize>& offset,
                                                          const std::optional<OleItemSize>& size, bool drag = false);

    // The bytes of one format, or none; a request whose index is not -1
    // fails. `selection`: whether the item is the clipboard's source.
    std::optional<QvoClip::Bytes> OnRenderData(UINT format, int index = -1);
    // How often a format was rendered (the data source keeps what was made).
    int RenderCount(UINT format) const;

    // The metafile picture for a container: the item's own document, the
    // selection when the item is the clipboard's source.
    std::optional<QvoClip::Bytes> GetMetafileData();

    // The drawing, its class and its extents into an embedding's storage.
    bool SaveToStorage(CompoundStorage::Storage& storage);

    // The extents by the extent rule (the clone's whole drawing, else the
    // document's selection when `selectionRule`), kept in the item.
    const OleItemRect& ComputeExtents(bool selectionRule);
    // The content size in hundredths of a millimetre, truncated.
    OleItemSize OnGetExtent();

    // "Page:%ld" names the page the item renders; any other name the whole document.
    void SetItemName(const QvoString& name) { m_name = name; }
    const QvoString& GetItemName() const noexcept { return m_name; }
    // The page number the name selects, 0 for none.
    static long PageOfItemName(const QvoString& name);

    // Told how far the clone and the data source are made (40 and 15 percent
    // when they start, 100 when they end, failed or not); none at first.
    void SetProgress(QvoUtl::ITaskProgress* progress) noexcept { m_progress = progress; }

private:
    const CDrawModel* RenderModel() const;
    WNodeHandle RenderPage() const;
    bool SelectionFlag() const;
    std::optional<QvoClip::Bytes> RenderDib();
    std::optional<QvoClip::Bytes> RenderText(UINT format) const;

    CDrawlibDoc* m_document;
    std::unique_ptr<CDrawModel> m_clone;
    std::optional<QvoClip::Bytes> m_cachedBudi64;
    OleItemRect m_extents;
    QvoString m_name;
    std::map<UINT, int> m_renders;
    QvoUtl::ITaskProgress* m_progress = nullptr;
};

// The extent rule's choice: the drawing's area, else the page's, else the
// three-inch square about the origin.
OleItemRect ChooseItemExtents(const std::optional<OleItemRect>& drawing, const std::optional<OleItemRect>& page);

// True when the application's clipboard manager holds a data source of this item.
bool IsClipboardSourceItem(const CDrawSrvrItem* item);

// The data an item offers, rendered on request. After one rendering failed
// every later request fails too (the consumer is told that memory ran out).
class WClipDataSource {
public:
    explicit WClipDataSource(std::shared_ptr<CDrawSrvrItem> item, bool clipboard);

    const std::shared_ptr<CDrawSrvrItem>& GetItem() const noexcept { return m_item; }
    const std::shared_ptr<QvoClip::DataObject>& GetDataObject() const noexcept { return m_data; }
    bool RenderFailed() const noexcept { return *m_failed; }

    void CacheData(UINT format, QvoClip::Bytes bytes) { m_data->SetData(format, std::move(bytes)); }
    void DelayRenderData(UINT format);

private:
    std::shared_ptr<CDrawSrvrItem> m_item;
    std::shared_ptr<QvoClip::DataObject> m_data;
    std::shared_ptr<bool> m_failed;
};

// The object descriptor's bytes: size 52 + texts, the class, the content
// aspect, the size and offset (hundredths of a millimetre), the status, and
// the type name and source text as UTF-16.
QvoClip::Bytes MakeObjectDescriptor(const GUID& clsid, const std::optional<OleItemSize>& size,
                                    const std::optional<OleItemSize>& offset, std::uint32_t status,
                                    const QvoString& typeName, const QvoString& source);
