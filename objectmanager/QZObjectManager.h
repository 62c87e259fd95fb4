// The per-document model behind the object manager docker: the document's
// pages, layers and objects flattened into rows for the "Layers", "Pages"
// and "All" views, filtered by name; the tree's selection kept in step with
// the document's; each document change classified into the refresh it
// needs. The docker (or what stands in for it) calls every operation: the
// model listens to nothing itself.
#pragma once

#include <unordered_set>
#include <vector>

#include "DocEngine/DrawTypes.h"
#include "objectmanager/ThumbnailImages.h"
#include "objectmanager/WOMModel.h"

class WQZDoc;
class CDrawModel;

class QZObjectManager : public ObjectManager::WOMModel {
public:
    enum class View { Layers, Pages, All };
    // Refresh levels a document change asks for.
    enum RefreshLevel : std::uint32_t { REFRESH_NONE = 0, REFRESH_LIGHT = 1, REFRESH_IN_PLACE = 2, REFRESH_REBUILD = 3 };

    explicit QZObjectManager(WQZDoc* document) : m_document(document) {}

    // "Layers", "Pages" or "All"; any other name is taken as "Pages".
    static View ViewOfName(const QvoString& name);
    // What the row serialisers subtract from a row's level to indent it:
    // 1 after a rebuild of "Layers", else 2.
    static std::uint32_t GetIndentationBaseLevel();

    // ---- building ----
    void Rebuild(const QvoString& viewName);
    void SetFilterText(const QvoString& text) { m_filterText = text; }
    void SetCurrentLayerOnly(bool only) noexcept { m_currentLayerOnly = only; }
    bool IsCurrentLayerOnly() const noexcept { return m_currentLayerOnly; }
    void MarkRebuildPending(bool pending) noexcept { m_rebuildPending = pending; }
    // Sets each row's expansion and keeps it in its node for the next build.
    void SetRowsExpanded(const std::vector<std::size_t>& rows, bool expanded);
    // For each row, its direct children that have children, without duplicates.
    std::vector<std::size_t> GetExpandableChildren(const std::vector<std::size_t>& rows) const;

    // ---- document questions ----
    QvoString GetDocumentTitle() const;
    int GetPageCount() const;
    bool IsEditAcrossLayers() const;
    std::optional<std::size_t> GetCurrentRow() const;
    // The current row's node when it is a layer, else null.
    WNodeHandle GetCurrentLayer() const;
    bool IsCurrentLayerMaster() const;
    bool IsCurrentMasterLayerOnAllPages() const { return CurrentMasterPages() == 1; }
    bool IsCurrentMasterLayerOnEvenPages() const { return CurrentMasterPages() == 2; }
    bool IsCurrentMasterLayerOnOddPages() const { return CurrentMasterPages() == 4; }
    bool IsCurrentLayerVisible() const;
    bool IsCurrentLayerLocked() const;
    bool IsCurrentLayerPrintable() const;
    bool CurrentLayerHasColorOverride() const;
    bool IsCurrentLayerOrdinary() const;
    bool IsCurrentLayerPlain() const;
    // The page number of the page at `index` (the master page at -7, as
    // the engine numbers it); the index itself when there is no such page.
    int GetPageNumber(int index) const;
    // Whether the page of that number is the page of an edited container.
    bool IsEditContentsPage(int number) const;
    // Whether the document lays its pages out as facing pages (its page
    // labels then name spreads).
    bool GetDocumentModeFlag() const;
    bool GetKeepDesktopObjectsOnLayer() const;
    void SetKeepDesktopObjectsOnLayer(bool keep);
    // The object manager's own switch among the application preferences:
    // whether the docker follows the active layer only.
    bool GetObjectManagerPreference() const;
    void SetObjectManagerPreference(bool on);

    // ---- selection and change tracking ----
    // A click or key press on a row: `toggle` adds or removes it, `extend`
    // takes the range from the first selected row; the steps pass a click
    // on a pseudo row on to its neighbour.
    void ClickRow(std::size_t row, bool toggle, bool extend, bool stepBack, bool stepForward);
    void OnDocumentSelectionChange();
    void OnDocumentChange(const std::vector<WNodeHandle>& nodes, int transactionType);
    // Whether the rows must be rebuilt; resets the pending level. A model
    // never built answers yes; a built one only after a change that needs it.
    bool ConsumePendingRefresh(const WQZDoc* document);
    std::uint32_t GetPendingRefreshLevel() const noexcept { return m_pendingLevel; }
    QvoString GetContextMenuGuid(const ObjectManager::RowRecord& record) const;
    std::uint8_t GetEditCapabilities() const;
    int GetRowStyle(std::size_t row) const;
    bool IsCurrentRowPageOrLayer() const;
    bool GetAutoActivateLayer() const;
    void SetAutoActivateLayer(bool on);

    // ---- layer and page commands (QZObjectManagerCommands.cpp) ----
    // Each command that changes the document is one undo step; rows that do
    // not fit a command are passed over.
    void SetRowsVisible(const std::vector<std::size_t>& rows, bool visible);
    void SetRowsLocked(const std::vector<std::size_t>& rows, bool locked);
    // The rows that show an effects switch have their effects switched by
    // the document's effects data source; nothing happens without one.
    void SetRowsEffectsEnabled(const std::vector<std::size_t>& rows, bool enabled);
    // Layers only.
    void SetRowsPrintable(const std::vector<std::size_t>& rows, bool printable);
    // The display colour (0xRRGGBB) the colour selector answered, for the
    // layers among the rows.
    void SetLayerColor(const std::vector<std::size_t>& rows, std::uint32_t rgb);
    // Asks the colour selector for the layers' colour, starting on the last
    // layer's; the answer is one undo step for every layer among the rows.
    // False when there is no layer, the selector is cancelled or cannot open.
    bool ChooseLayerColor(const std::vector<std::size_t>& rows);
    // Every row must be an ordinary or master layer (no grid or guides
    // layer), else nothing changes; each layer's override is reversed.
    void ToggleColorOverride(const std::vector<std::size_t>& rows);
    void ToggleColorOverrideOfSelection() { ToggleColorOverride(m_selectedRows); }
    // The selected layers become master layers on all, odd or even pages.
    bool SetMasterOnAllPages() { return SetMasterVisibility(MASTER_ALL_PAGES); }
    bool SetMasterOnOddPages() { return SetMasterVisibility(MASTER_ODD_PAGES); }
    bool SetMasterOnEvenPages() { return SetMasterVisibility(MASTER_EVEN_PAGES); }
    // A new layer on the active page, or a master layer on all, odd or even
    // pages; false when none was made.
    bool NewLayer() { return InsertLayer(false, MASTER_ALL_PAGES); }
    bool NewMasterLayer() { return InsertLayer(true, MASTER_ALL_PAGES); }
    bool NewOddPagesMasterLayer() { return InsertLayer(true, MASTER_ODD_PAGES); }
    bool NewEvenPagesMasterLayer() { return InsertLayer(true, MASTER_EVEN_PAGES); }
    bool IsActivePageEven() const { return GetActivePageNumber() % 2 == 0; }
    // The current row's page, layer or object takes the name; false when
    // the document refused it (an object name longer than the engine keeps).
    bool RenameCurrentRow(const QvoString& name);
    // Deletes the selected pages, then layers, then objects.
    void DeleteSelection();
    bool CanDeleteSelection() const;
    bool CanDeleteWhenNotEditing() const { return !IsEditingContents() && CanDeleteSelection(); }
    bool CanDeleteCurrentLayer() const;
    bool HasEmptyLayers() const;
    // Deletes the empty ordinary layers, keeping a page's last layer.
    void DeleteEmptyLayers();
    // Whether the active page shows a master layer meant for some pages only.
    bool HasPartialMasterLayer(const QvoString& viewName) const;
    bool CurrentLayerHasContents() const;
    // Page 1 on; 0 without a document.
    int GetActivePageNumber() const;
    void GoToPage(int number);
    bool IsEditingContents() const;
    void ToggleEditAcrossLayers();
    // Landscape or portrait for the selected pages: the landscape command,
    // the portrait one, or (empty) each page turned.
    void SetPageOrientation(const QvoString& command);
    QvoString GetPageOrientationCommand() const;
    static const wchar_t* LandscapeCommand() { return L"e4dbd507-a306-42cd-a183-42cf652dcfc6"; }
    static const wchar_t* PortraitCommand() { return L"c5aee741-6c6b-4562-aeeb-d8b98dc2c346"; }

    // ---- layer clipboard (QZObjectManagerClipboard.cpp) ----
    // The current layer's objects go to the clipboard with a block of the
    // layer's own properties; the document's selection stays as it was.
    bool CopyCurrentLayer();
    bool CutCurrentLayer();
    // A new layer, made from the clipboard's layer block, above the current
    // layer (or on top of the current page) receives the clipboard's
    // objects, all as one undo step. False, changing nothing, without a
    // page or layer row, or when the clipboard's block is broken (`error`
    // says why).
    bool PasteLayer(QvoString* error = nullptr);
    bool CanPasteIntoTree() const;
    bool CanMoveSelectionToLayer() const;
    // In pick mode (move or copy) the selection goes to the layer of the
    // clicked row; the pick mode ends. False when nothing moved.
    bool MoveOrCopyToLayer(std::size_t row);

    // ---- thumbnails (QZObjectManagerThumbnails.cpp) ----
    // The image a row shows: its icon or a picture of its object (made once,
    // then cached by node and name); null for pages and rows that are gone.
    ObjectManager::ThumbnailPtr GetRowImage(std::size_t row);
    // The image of the row whose index the text gives (the list's cache miss).
    ObjectManager::ThumbnailPtr GetThumbnail(const QvoString& rowText) const;
    ObjectManager::ObjectManagerImageList& GetImageList() noexcept { return m_images; }

    // ---- labels ----
    // Fills the row's state words, name, lens text and tooltip from its node.
    void RefreshRow(std::size_t row);
    // The visible rows from the n-th on (at most `count`), refreshed.
    std::vector<const ObjectManager::RowRecord*> GetRowsInView(std::size_t first, std::size_t count);
    QvoString GetActivePageName() const;
    QvoString GetActiveLayerName() const;
    // Page 1 on.
    QvoString GetPageName(int page) const;
    // The label of the first selected row's node.
    QvoString GetSelectionName() const;
    bool GetShowObjectProperties() const;
    void SetShowObjectProperties(bool on);

private:
    CDrawModel* Model() const;
    int CurrentMasterPages() const;

    // building (QZObjectManagerBuild.cpp)
    bool AddRow(const WNodeHandle& node, std::uint32_t level, View view, bool childrenAllowed);
    // AddRow for a node known to have no row yet.
    bool AddNewRow(const WNodeHandle& node, std::uint32_t level, View view, bool childrenAllowed);
    void AddPages(View view);
    void AddChildren(const WNodeHandle& parent, std::uint32_t level, View view);
    void AddChild(const WNodeHandle& child, const WNodeHandle& listedUnder, std::uint32_t level, View view);
    bool ShowMasterLayerHere(const WNodeHandle& layer, const WNodeHandle& listedUnder) const;
    bool Filter(const WNodeHandle& node, std::uint32_t level, View view, const QvoString* label);
    void LeaveNode(const WNodeHandle& node);
    ObjectManager::RowRecord NewRecord(const WNodeHandle& node, bool childrenAllowed);
    bool InitialExpansion(const WNodeHandle& node, bool childrenAllowed) const;
    // Effect groups, their controls and texts tied to paths are placed by
    // their node-handle policy, which adds rows through this.
    class PolicyRows;
    // The objects that link groups name as controls or dependents, gathered
    // once per build so that a plain object is told apart without a search.
    void GatherLinkedObjects();
    bool IsLinkedObject(const NodeData& data) const;

    // commands (QZObjectManagerCommands.cpp)
    struct RowSplit {
        std::vector<WNodeHandle> pages, layers, objects;
    };
    RowSplit SplitRows(const std::vector<std::size_t>& rows, bool contentsFilter) const;
    bool SetMasterVisibility(int pages);
    bool InsertLayer(bool master, int pages);
    bool CanDeleteLayers(const std::vector<WNodeHandle>& layers) const;
    std::vector<WNodeHandle> EmptyLayers(bool empty) const;
    bool IsOrdinaryLayer(const WNodeHandle& layer) const;

    // Drops the cached images of the nodes, of what they hold and of the
    // groups that hold them.
    void InvalidateThumbnails(const std::vector<WNodeHandle>& nodes);

    // selection (QZObjectManagerSelection.cpp)
    void MarkRows(bool selected);
    std::vector<std::size_t> Range(std::size_t row);
    void ApplySelection(std::vector<std::size_t> rows);
    std::vector<std::size_t> Selectable(std::vector<std::size_t> rows);
    bool Compatible(std::size_t row, std::size_t anchor, std::size_t listSize) const;
    void AddLinked(std::vector<std::size_t>& rows) const;
    void ActivateLayer(const WNodeHandle& layer);
    void Reveal(const WNodeHandle& node);
    bool LockOn(std::size_t row) const;
    void RaiseLevel(std::uint32_t level) noexcept;

    WQZDoc* m_document;
    std::vector<std::pair<WNodeHandle, std::uint32_t>> m_pendingAncestors;
    std::unordered_set<std::uint32_t> m_linkedObjects;
    View m_buildingView = View::Pages;
    bool m_currentLayerOnly = false;
    bool m_layerJustCreated = false;
    bool m_thumbnailsStale = false;
    bool m_rebuildPending = false;
    bool m_built = false;
    std::uint32_t m_pendingLevel = REFRESH_NONE;
    ObjectManager::ObjectManagerImageList m_images{[this](const QvoString& row) { return GetThumbnail(row); }};
};
