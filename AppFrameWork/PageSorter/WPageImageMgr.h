// A view's page-sorter manager: the grid of page thumbnails, its scrolling,
// hit testing and painting, the selection of pages in the order they were
// selected, the pointer interaction (select, rename, open, drag to reorder,
// context menu) and the page commands, each an undoable step.
//
// The view owns it: it is made when the view enters the page sorter and
// destroyed directly when the view leaves it. AddRef and Release only count.
#pragma once

#include <atomic>
#include <list>
#include <memory>
#include <vector>

#include "AppFrameWork/PageSorter/CPageThumbImg.h"
#include "AppFrameWork/PageSorter/IPageImageManager.h"
#include "AppFrameWork/PageSorter/PageSorterLayout.h"

class IPageSorterDocument;
class IPageSorterHost;
class WPageImageDragDropMarker;
class WSortViewPageNameEditBox;

class WPageImageMgr : public IPageImageManager {
public:
    // Hit flags of a record.
    static constexpr uint32_t kHitImage = 1;
    static constexpr uint32_t kHitLabel = 16;
    // Key flags of mouse messages.
    static constexpr uint32_t kShift = 4;
    static constexpr uint32_t kCtrl = 8;

    // Neither is owned; both outlive the manager.
    WPageImageMgr(IPageSorterHost* host, IPageSorterDocument* document, int thumbnailSize);
    ~WPageImageMgr();
    WPageImageMgr(const WPageImageMgr&) = delete;
    WPageImageMgr& operator=(const WPageImageMgr&) = delete;

    // IUnknown
    HRESULT QueryInterface(const IID& iid, void** object) override;
    ULONG AddRef() override { return ++m_refCount; }
    // Never destroys the manager: its owner (the view) does.
    ULONG Release() override { return m_refCount > 0 ? --m_refCount : 0; }

    // IPageImageManager
    void EraseBackground(HDC dc) override;
    void Paint(HDC dc) override;
    int GetDocumentWidth() override;
    int GetDocumentHeight() override;
    void GetClientSize(int* width, int* height) override;
    POINT GetScrollPosition() override { return POINT{m_scrollX, m_scrollY}; }
    WNodeHandle GetPageNodeAtPoint(POINT point) override;
    int GetPageAtPoint(POINT point, int* exact) override;
    bool ArrangePreview(int targetPage, bool before) override;
    void ShowInsertionMarker(int page, bool before) override;
    void EndPageNameEdit() override;
    COLORREF GetBackgroundColor() override;
    void GetSelectedPageNodes(std::vector<WNodeHandle>& nodes) override;
    void GetSelectedPages(std::vector<int>& pages) override;
    void EditSelectedPageName() override;
    void BeginPreview() override;
    void EndPreview() override;
    bool DeleteSelectedPages() override;
    bool CanUndo() override;
    bool CanRedo() override;
    void MovePage(int from, int to, bool before) override;
    void OnPageMoved(const WNodeHandle& moved, const WNodeHandle& target, bool before) override;
    void OnPagesInserted(bool before, int page, int count) override;
    void OnPagesDeleted(int page, int count) override;
    void OnPageChanged(const WNodeHandle* node) override;
    void OnPageContentChanged(const WNodeHandle* node, bool rebuild) override;
    void ShowContextMenu(POINT point) override;
    void OnLButtonDown(uint32_t flags, POINT point) override;
    void OnMouseMove(uint32_t flags, POINT point) override;
    void OnLButtonUp(uint32_t flags, POINT point) override;
    void OnLButtonDblClk(uint32_t flags) override;
    void OnRButtonDown(uint32_t flags, POINT point) override;
    void OnRButtonUp(uint32_t flags, POINT point) override;
    void OnHScroll(int code, int position, HWND scrollBar, bool fine) override;
    void OnVScroll(int code, int position, HWND scrollBar, bool fine) override;
    void SetHorzScrollInfo(const SCROLLINFO& info) override { m_horzInfo = info; }
    void SetVertScrollInfo(const SCROLLINFO& info) override { m_vertInfo = info; }
    SCROLLINFO GetHorzScrollInfo() override { return m_horzInfo; }
    SCROLLINFO GetVertScrollInfo() override { return m_vertInfo; }
    int GetSelectedCount() override { return int(m_selection.size()); }
    void SetUndoFloor(int floor) override { m_undoFloor = floor; }
    void SetRedoCeiling(int ceiling) override { m_redoCeiling = ceiling; }
    int GetUndoFloor() override { return m_undoFloor; }
    int GetRedoCeiling() override { return m_redoCeiling; }
    void SetContextPage(uint32_t page) override { m_contextPage = page; }
    uint32_t GetContextPage() override { return m_contextPage; }
    int GetThumbnailSize() override { return m_thumbnailSize; }
    void SetThumbnailSize(int size) override;

    // Scrolls so that the record's image and label are in view.
    void ScrollToPage(CPageThumbImg* record);
    // Opens the name editor over the record's label.
    void BeginPageNameEdit(CPageThumbImg* record);
    // Inserts one page before or after the context page; false without one.
    bool InsertPageAtContext(bool before);
    // The name editor's text becomes the page's name (an undoable rename).
    void RenameFromEditor(uint32_t page, const QvoString& text);
    // A tick of the drag's auto-scroll: near the top or bottom edge of the
    // client area the sorter scrolls a fine line that way.
    void OnAutoScrollTimer();
    // Brings the thumbnails in line with the document after a change the
    // sorter did not make itself (undo, redo, another view).
    void SyncWithDocument();

    // ---- what tests and the name editor read ----
    const PageSorterLayout::Grid& GetGrid() const noexcept { return m_grid; }
    int GetColumns() const noexcept { return m_grid.columns; }
    int GetRecordCount() const noexcept { return int(m_thumbnails.size()); }
    CPageThumbImg* GetRecord(int page) const;  // 1-based; null beyond
    // The records that show a live page node (none for a master page).
    std::vector<CPageThumbImg*> RecordsOfPage(const WNodeHandle& node);
    bool IsDragging() const noexcept { return m_dragging; }
    uint32_t GetDragState() const noexcept { return m_dragState; }
    WSortViewPageNameEditBox* GetNameEditor() const noexcept { return m_nameEditor.get(); }
    uint32_t GetRenamedPage() const noexcept { return m_renamedPage; }
    WPageImageDragDropMarker* GetMarker() const noexcept { return m_marker.get(); }
    IPageSorterDocument* GetDocument() const noexcept { return m_document; }
    IPageSorterHost* GetHost() const noexcept { return m_host; }
    // The cell-relative label rectangle of a record, and its image rectangle.
    RECT LabelRect(const CPageThumbImg& record) const;
    RECT ImageRect(const CPageThumbImg& record) const;
    QvoString PageName(const CPageThumbImg& record) const;
    uint32_t HitFlags(const CPageThumbImg& record, POINT cellPoint) const;

private:
    using RecordList = std::list<std::unique_ptr<CPageThumbImg>>;
    struct PressHit {
        CPageThumbImg* record = nullptr;
        uint32_t flags = 0;
    };

    void BuildList();
    void EmptyList();
    std::unique_ptr<CPageThumbImg> MakeRecord(int page, const WNodeHandle& node);
    void AppendSpreadRecords(const WNodeHandle& node, bool first, int& counter, int pageCount,
                             std::vector<std::unique_ptr<CPageThumbImg>>& out);
    void ComputeColumns();
    void UpdateCellSize();
    int IndexOf(const CPageThumbImg* record) const;
    RecordList::iterator Find(const CPageThumbImg* record);
    PressHit HitTestPress(POINT point) const;
    void SetSelected(CPageThumbImg* record, bool selected, bool redraw);
    void SelectRange(CPageThumbImg* clicked);
    void DeselectAll();
    void DestroyRecord(RecordList::iterator it);
    void Renumber(RecordList::iterator from);
    void MoveRecord(CPageThumbImg* record, CPageThumbImg* target, bool before);
    bool IsNodeValid(CPageThumbImg& record, bool render);
    void Refresh(CPageThumbImg& record);
    bool DrawRecord(CPageThumbImg& record, HDC dc, const RECT& clip, POINT corner);
    void DrawSelectionFrame(HDC dc, const CPageThumbImg& record, POINT imageCorner) const;
    void InvalidateRecord(const CPageThumbImg& record, bool withFrame, bool withLabel);
    void Scroll(bool horizontal, int code, int position, bool fine);
    void PressCommon(POINT point);
    void StartDrag(uint32_t flags, POINT point);
    void DropDraggedPages(POINT point);
    void EndDrag();
    void RebuildFrom(int page);
    void MoveRecordsTo(const std::vector<CPageThumbImg*>& order);

    IPageSorterHost* m_host;
    IPageSorterDocument* m_document;
    int m_scrollX = 0, m_scrollY = 0;
    PageSorterLayout::Grid m_grid;
    bool m_layoutBuilt = false;
    bool m_firstPaintDone = false;
    RecordList m_thumbnails;
    std::list<CPageThumbImg*> m_preview;
    bool m_showPreview = false;
    std::list<CPageThumbImg*> m_selection;
    uint8_t m_savedViewFlags = 0;
    SCROLLINFO m_horzInfo{}, m_vertInfo{};
    POINT m_pressPoint{};
    CPageThumbImg* m_pressEntry = nullptr;
    uint32_t m_pressHit = 0;
    bool m_pressedSelected = false;
    uint32_t m_dragState = 0;
    bool m_dragging = false;
    POINT m_dragPoint{};
    bool m_autoScrolling = false;
    std::unique_ptr<WSortViewPageNameEditBox> m_nameEditor;
    // Closed editors, freed once their own message handling has returned.
    std::vector<std::unique_ptr<WSortViewPageNameEditBox>> m_closedEditors;
    uint32_t m_renamedPage = 0;
    int m_thumbnailSize;
    int m_undoFloor = -1, m_redoCeiling = -1;
    uint32_t m_contextPage = 0;
    std::unique_ptr<WPageImageDragDropMarker> m_marker;
    std::atomic<ULONG> m_refCount{0};
    // Above 0 while the sorter's own page change runs: the document's
    // notices of it are not taken for outside changes.
    int m_ownChanges = 0;
};
