// The program's document (least form): naming rules, the modified flag with
// its event, new-drawing initialisation, opening a file, closing, the first
// view and the automation document event.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "AppFrameWork/Backup/DocumentBackupState.h"
#include "AppFrameWork/OpenImport/ColorConversionOptions.h"
#include "AppFrameWork/DocServices/WDrawingInfo.h"
#include "AppFrameWork/QZDoc2/DocumentMembers.h"
#include "AppFunctionalCore/SelectionInfo/WSelectionInfo.h"
#include "AppFrameWork/QZDoc2/DrawingProfile.h"
#include "AppFrameWork/QZDoc2/OpenRecord.h"
#include "AppFrameWork/DocSave/SaveRecord.h"
#include "Utilities/Any.h"
#include "Binding/DataSourceImpl.h"
#include "Colour/ColorContext.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocPrefs.h"
#include "DocEngine/PageInfo.h"
#include "Ole/CompoundStorage.h"
#include "Ole/EmbeddedStreams.h"
#include "Win32/Guid.h"
#include "Preferences/GenericPrefs.h"
#include "AppFrameWork/DocInfo/DocumentMetadata.h"
#include "Strings/QvoString.h"
#include "services/Presets/SpNodeManager.h"

class WQZView;
class IPrnDocument;
class IPrnDocumentUi;
struct ProofColorSettings;
class ImportPlacement;

// One start-up request applied to a document (component source or watermark).
struct StartupDocumentRequest {
    QvoString source;     // the file that supplies the content
    QvoString watermark;  // watermark text or asset name
    QvoString component;  // component source name
    int kind = 0;
};

class QZDocStylesSource;
class QZObjectManager;

// The document is also the data source "WQZDoc" of its own data context
// (a child of the application's), which owns it once it is added there.
class WQZDoc : public CDrawlibDoc, public DataSource<WQZDoc>, private ISelectionInfoDocument {
public:
    static const wchar_t* GetRegisteredName() { return L"WQZDoc"; }

    WQZDoc();
    ~WQZDoc() override;

    // The document's own data context (null when it has none).
    void SetOwnDataContext(IDataContext* parent, IDataContext* own) noexcept {
        m_parentContext = parent;
        m_ownContext = own;
    }
    IDataContext* GetOwnDataContext() const noexcept { return m_ownContext; }
    // Takes the document out of the application and destroys it, with its
    // data context when it has one.
    void OnCloseDocument() override;

    // While set, path names given to the document are not taken (the file
    // was read into a new, untitled document).
    void SetOpenedAsNew(bool on) noexcept { m_openedAsNew = on; }
    bool IsOpenedAsNew() const noexcept { return m_openedAsNew; }

    // Not taken while opened-as-new; a path in the temporary folder gives a
    // unique title instead; a path that is not a native drawing, an exchange
    // file or of the native extension is refused.
    void SetPathName(const QvoString& path, bool addToRecent = true) override;
    // Fires "DocModifiedFlagChange" with the new value when it changes.
    void SetModifiedFlag(bool modified = true) override;

    // A new, empty drawing with its unique title; false (and the error box)
    // when it could not be initialised.
    bool InitNewDocument() { return OnNewDocument(); }
    bool OnNewDocument() override;
    // The initialisation shared by new and opened documents. Reports an
    // internal error and shows the error box on failure.
    bool InitNewDocument(bool loading);
    // Reads the native file through an open record.
    bool OnOpenDocument(const QvoString& path) override;
    // Reads the record's file and finishes the load; false (content
    // untouched) when the reader refused the file.
    bool OpenWithRecord(OpenRecord& record);
    // The open task's read: true when the reader took the file.
    bool ReadNativeFile(OpenRecord& record);
    // The work that follows a read.
    void FinishLoading(OpenRecord& record, bool rebuild);
    // The style repair that follows an open, by the "RepairStylesOnOpen" value.
    void RepairStylesAfterOpen(int repairMode);
    void RepairBrokenStyles(int mode);

    // Decides which colour contexts apply to objects arriving from a source
    // (or, in mode 4, to the document's own settings), asks the user where
    // the colour-settings dialog wants it, and applies the choice as one
    // undoable step. False only when the user cancelled.
    bool ReconcileColorProfiles(int mode, const QvoString& sourceName, const ColorContext* sourceContext,
                                const std::vector<WNodeHandle>* nodes);

    // ---- per-document services ----
    int GetSerialNumber() const noexcept { return m_serialNumber; }
    DrawingProfile* GetDrawingProfile() const noexcept { return m_drawingProfile.get(); }
    // The effect tools' preset samples; the document holds one reference.
    IDrawPresetUtils* GetPresetUtils() const noexcept { return m_presetObjects.get(); }
    // Copies the record into the profile, stores its name, angles and scales
    // in the drawing as one undoable step and broadcasts "DrawingProfileChange".
    void SetDrawingProfile(const DrawingProfileRecord& record);
    // Makes the profile the one the drawing stores (the default profile when
    // it stores none), after an undo, a redo or a load; broadcasts
    // "DrawingProfileChange" when that changed it.
    void SyncDrawingProfile();
    WSelectionInfo* GetSelectionInfo() const noexcept { return m_selectionInfo.get(); }
    // The selection changed (or selected objects were edited in place): the
    // selection's analysis is asked again on its next question.
    void RefreshPageSizeState();
    // The drawing changed: its statistics are counted on the next request.
    void MarkDrawingInfoStale() noexcept {
        if (m_drawingInfo) m_drawingInfo->MarkStale();
    }
    // The statistics, counted first when stale.
    WDrawingInfo* GetDrawingInfo() const;
    // The model behind the object manager docker (one per document).
    QZObjectManager* GetObjectManager() const noexcept { return m_objectManager.get(); }
    WTransactionManagerUser* GetTransactionManagerUser() const noexcept { return m_transactionUser.get(); }
    ITransactionMgrUser* GetTransactionMgrUser() const override { return m_transactionUser.get(); }
    const DefaultGraphicAttributes* GetDefaultGraphicAttributes() const noexcept { return m_defaultAttributes.get(); }
    std::int64_t GetCreationTime() const noexcept { return m_creationTime; }
    std::int64_t GetModificationTime() const noexcept { return m_modificationTime; }
    // Opens the file into the document through the open task. Quiet opens
    // run without user interaction.
    bool OpenFile(const QvoString& path, bool addToRecent, bool quiet);
    // Mode 0 closes without asking, mode 1 asks to save changes first; false
    // when the document stays open. The document is deleted when closed.
    bool Close(int mode);
    // False when the before-close automation event cancels the close.
    bool CanCloseDocument();
    bool IsClosing() const noexcept { return m_closing; }
    bool AskToSaveChanges();
    // True refuses the application's close.
    bool RefusesClose(int reason) const;
    // Creates a view of the given kind (the first, or one more) and makes it active.
    bool OpenFirstView(const QvoString& viewGuid);
    // One more window on the document, of the kind of its view that is
    // active (or the default kind), made the active view.
    bool NewWindow();
    WQZView* GetFirstQZView() const;
    // Redraws where the nodes lay before and after a change, in every view
    // of the document and in the page sorter's thumbnails of their pages;
    // `everywhere` (a page or layer changed): the whole views and thumbnails.
    void InvalidateAreas(const std::vector<TouchedNode>& nodes, bool everywhere);
    // Fires the document's automation event of this number.
    void FireAutomationDocumentEvent(long eventId);
    // Rebuilds the content from the document's file with all events disabled.
    static bool ReloadFromOpenImport(WQZDoc* document, int flags);

    const std::vector<StartupDocumentRequest>& GetStartupRequests() const noexcept { return m_startupRequests; }
    void AddStartupRequest(StartupDocumentRequest request) { m_startupRequests.push_back(std::move(request)); }

    // The document's colour-conversion options (for an open in progress).
    const ColorConversionOptions* GetColorConversionOptions() const noexcept {
        return m_hasColorOptions ? &m_colorOptions : nullptr;
    }
    void SetColorConversionOptions(const ColorConversionOptions* options) {
        m_hasColorOptions = options != nullptr;
        m_colorOptions = options ? *options : ColorConversionOptions();
    }
    void ResetColorConversionOptions() { SetColorConversionOptions(nullptr); }

    // ---- the engine's notifications, broadcast as application events ----
    void NodeAdded(const WNodeHandle& node) override;
    void NodeDeleted(const WNodeHandle& node, bool flag) override;
    void PagesChanged() override;
    void LayerChanged(const GUID& layer, bool flag) override;
    void StartTransaction(int type, int kind, std::uint64_t owner) override;
    void EndTransaction() override;
    void FailedTransaction() override;
    // The one notice of a committed, undone or redone step: the views
    // redraw, the macro recorder and the transaction-manager user hear it.
    void OnCommittedChange(const CommittedChange& change) override;
    bool ObservesCommittedChanges() const override { return true; }
    void PageCountChanged(int before, int after, int count) override;
    void PagesInsertedOrRemoved(int at, int count) override;
    void SelectionChanged() override;
    void PushDocumentState(int state) override;
    int PopDocumentState() override;

    // ---- selection operations: each announces one "SelectionChange" ----
    // Mode 0 toggles a selected node off, 1 and 3 add it, 2 makes it the
    // selection. False when nothing changed.
    bool SelectNode(const WNodeHandle& node, int mode, int level);
    void DeselectAll(int level = 3);
    void SelectAll(int level = 3);
    // Select-all taking only the objects the test accepts; and dropping the
    // selected ones it refuses.
    void SelectAllAccepted(const std::function<bool(const WNodeHandle&)>& accepted, int level = 3);
    void DeselectNotAccepted(const std::function<bool(const WNodeHandle&)>& accepted);
    void SelectAllOfType(int objectType, int level = 3);
    void SelectAllOfTypes(const int* types, int count, int level = 3);
    // While off, select-all takes only the active layer's objects.
    void SetMultiLayer(bool on) noexcept { m_multiLayer = on; }
    bool IsMultiLayerOn() const noexcept { return m_multiLayer; }

private:
    // ISelectionInfoDocument
    int CountLinkGroupsOfKind(int linkKind) override;
    // The document as the events' 64-bit value: its engine interface.
    std::uint64_t EventDocument() const;
    // True when the engine's notifications may be broadcast now.
    bool MayBroadcast() const;
    template <typename Select>
    void SelectOverLayers(int level, const Select& wanted);

    // Declared in creation order; the destructor takes them down in its own.
    int m_serialNumber = 0;
    std::unique_ptr<DrawingProfile> m_drawingProfile;
    std::unique_ptr<WTransactionManagerUser> m_transactionUser;
    SelectionInfoPtr m_selectionInfo;
    std::unique_ptr<WDrawingInfo> m_drawingInfo;
    std::unique_ptr<QZObjectManager> m_objectManager;
    std::unique_ptr<DefaultGraphicAttributes> m_defaultAttributes;
    std::unique_ptr<std::array<QvoString, 14>> m_stringTable;
    std::int64_t m_creationTime = 0;
    std::int64_t m_modificationTime = 0;
    // Counters and switches read by the save and view code.
    int m_counterA = 1, m_counterB = 50, m_counterC = 65535, m_counterD = 3;

    bool m_multiLayer = false;
    bool m_closing = false;
    IDataContext* m_parentContext = nullptr;
    IDataContext* m_ownContext = nullptr;
    bool m_openedAsNew = false;
    bool m_hasColorOptions = false;
    ColorConversionOptions m_colorOptions;
    std::vector<StartupDocumentRequest> m_startupRequests;

    // ---- document tasks and automatic backup ----
public:
    DocumentBackupState& GetBackupState() noexcept { return m_backupState; }
    const DocumentBackupState& GetBackupState() const noexcept { return m_backupState; }
    // The open task sets the loaded state back when it fails.
    void SetFileLoadedState(bool loaded) noexcept { SetFileLoaded(loaded); }
    // The open task's completion: finishes the load when it succeeded.
    void CompleteOpen(OpenRecord& record, bool success);
    // When files were first imported into the document (file time; 0: never).
    std::int64_t GetFirstImportTime() const noexcept { return m_firstImportTime; }
    void SetFirstImportTime(std::int64_t time) noexcept { m_firstImportTime = time; }

private:
    DocumentBackupState m_backupState;
    std::int64_t m_firstImportTime = 0;

    // ---- new-document settings and document information ----
public:
    // The engine preferences of this document (page, units, resolution...).
    CDocPrefs& GetDocPrefs() noexcept { return m_docPrefs; }
    const CDocPrefs& GetDocPrefs() const noexcept { return m_docPrefs; }
    const DocumentMetadata& GetMetadata() const noexcept { return m_metadata; }
    // The document's own document preferences (DocGenericPrefs.h), made on first use.
    QvoPref::GenericPrefs& GetGenericPrefs();
    // Stores the document information's edited values (title, subject,
    // rating, keywords, notes, author, copyright) and marks the document modified.
    void ApplyMetadata(const std::vector<QvoString>& values);

private:
    CDocPrefs m_docPrefs{*this};
    std::unique_ptr<QvoPref::GenericPrefs> m_genericPrefs;
    DocumentMetadata m_metadata;

    // ---- saving, save-as and export (AppFrameWork/DocSave) ----
public:
    // The framework's save: the document's own path and format. True when written.
    bool OnSaveDocument();
    // The whole save flow: 1 when the document was written or exported, else
    // 0. `filters` are the filters the save dialog offers (empty: all).
    int DoSaveAs(bool saveAs, std::vector<int> filters = {});
    // The save task's write step: writes the native file and, unless a copy
    // or only the selection was saved, keeps the written file as its own.
    virtual bool WriteNativeFile(StringPairWithList& record);
    // Saves to the path without dialog, recorder or notifications.
    bool SaveToPath(const QvoString& path);
    // After a successful write: path, recent files, modified flag, time, version.
    virtual void OnSaveCompleted(const StringPairWithList& record, int versionTimes100);
    // The close-time question; false keeps the document open.
    bool SaveModified();

    // ---- commands and services of an embedding client (AppFrameWork/QZDoc2/WQZDocOle.cpp) ----
    // 4 and 5 (save as, save a copy as): the save-as flow; 6: print; 8: page
    // setup; other commands do nothing.
    void OnExecOleCmd(uint32_t command);
    // Runs the application's document service on this document; false when
    // the service declined (then nothing ran).
    bool RunDocumentService();
    // The service's progress report: 0 without a progress display.
    static int ReportDocumentProgress(int value, int64_t ignored, WQZDoc* document);
    bool GetLastSaveSucceeded() const noexcept { return m_lastSaveSucceeded; }
    bool GetSavedThroughDialog() const noexcept { return m_savedThroughDialog; }
    void SetSavedThroughDialog(bool on) noexcept { m_savedThroughDialog = on; }
    bool HasFile() const noexcept { return m_hasFile; }
    std::int64_t GetLastSavedTime() const noexcept { return m_lastSavedTime; }
    void SetClosingFlag(bool closing) noexcept { m_closing = closing; }
    void StampLastSavedTime(std::int64_t time) noexcept { m_lastSavedTime = time; }
    // The end of a write step: the last-save-succeeded flag, and after a
    // successful write the lock, the path and the version of the file.
    void OnFileWritten(const StringPairWithList& record, bool written);

    // ---- the engine's GUID-keyed requests and attributes (AppFrameWork/DocRequests) ----
    bool Request(const GUID& key, const QvoUtils::Any& argument, QvoUtils::Any& result) override;
    bool CanRequest(const GUID& key) const override;
    bool HasAttribute(const GUID& key) const override;
    bool GetAttribute(const GUID& key, QvoUtils::Any& value) const override;
    bool SetAttribute(const GUID& key, const QvoUtils::Any& value) override;
    bool RemoveAttribute(const GUID& key) override;

    // ---- further document services (AppFrameWork/DocObject) ----
    // Marks the selection analysis stale.
    void InvalidateSelectionInfo();
    // Stores the current time as the modification time, once until the
    // stamp is cleared.
    void StampModificationTime();
    void ClearModificationStamp() noexcept { m_modificationStamped = false; }
    // A node's object-data value under the name, or "name:index" when the
    // index is 0 or more. False when the node is not in the drawing (or,
    // getting, when it holds no such value).
    bool GetObjectDataValue(const WNodeHandle& node, const QvoString& name, long index, QvoString& value) const;
    bool SetObjectDataValue(const WNodeHandle& node, const QvoString& name, long index, const QvoString& value);
    // Looks on every page (master page first; the active page skipped when
    // asked) for the layer with the identifier. When none is found and `ask`
    // is set, asks once (`asked` remembers it): the answer is true unless Cancel.
    bool FindGuidOnPages(const GUID& id, bool ask, bool skipCurrent, bool& asked);

    // The automation document events (an answer of 1 to a query cancels).
    long FireDocumentQuery(long eventId);
    long FireDocumentEvent(long eventId, const std::vector<QvoUtils::Any>& arguments);

private:
    bool m_lastSaveSucceeded = false;
    bool m_savedThroughDialog = false;
    bool m_hasFile = false;
    std::int64_t m_lastSavedTime = 0;
    bool m_modificationStamped = false;

    // ---- pick-state display (AppFunctionalCore/PickDisplay/WQZDocPickDisplay.cpp) ----
public:
    // The record the display of the selection reads (made on first use).
    struct SelectionBoxRecordHolder;
    SelectionBoxRecordHolder& GetSelectionBoxRecordHolder();
    // 1 scale, 2 rotate and skew, 3 the third mode, 4 none.
    int GetDistortMode() const noexcept { return m_distortMode; }
    void SetDistortMode(int mode) noexcept { m_distortMode = mode; }

private:
    std::shared_ptr<SelectionBoxRecordHolder> m_selectionBoxRecord;
    int m_distortMode = 1;

    // ---- edit commands (AppFrameWork/DocCommands/WQZDocCommands.cpp) ----
public:
    // Undo and redo go to the active view's state machine when it shows
    // this document (a state may own them), else to the history; the macro
    // recorder writes the statement after.
    void OnUndo();
    void OnRedo();
    // Copies the selection to the clipboard; false when nothing was copied.
    bool OnCopy();
    // Copies the selection and deletes what the copy took; a failed copy
    // deletes nothing.
    bool OnCut();
    // Pastes the clipboard; in the view when the paste-in-view flag is set.
    bool OnPaste();
    // True while a paste of the clipboard runs (objects arriving are pasted).
    static bool IsPasting();

    // ---- layer operations of the engine interface (AppFrameWork/QZDoc2/WQZDocLayers.cpp) ----
public:
    // A layer-state change by its kind: 119 visibility, 120 printability,
    // 121 editability, 150 master-layer visibility. Hiding a layer or locking
    // it puts the active view back in the pick state, so no tool keeps
    // working on what just went out of reach. Other kinds answer true and log
    // nothing.
    bool LogLayerState(int kind, const WNodeHandle& layer, int value);
    // A new layer on top of the page; no name: a unique default one; no
    // colour: the layer default. False when nothing was logged.
    bool CreateLayer(const WNodeHandle& page, const QvoString* name, bool visible, bool printable, bool editable,
                     const std::uint32_t* color);
    // The active page's web-text layer, made when it has none. False when
    // nothing could be made.
    bool CreateHtmlLayer();
    bool RenameLayer(const WNodeHandle& layer, const QvoString& name);
    // Makes the layer active; `deselect` first drops the selection when the
    // layer changes. An active layer that is hidden or locked puts the view
    // back in the pick state. False when the node is no layer.
    bool SetActiveLayer(const WNodeHandle& layer, bool deselect);
    // Deletes the layers with every object on them, locked ones too, as one
    // step; `steps` (when given) gets the number of undo steps it logged.
    bool DeleteLayers(const std::vector<WNodeHandle>& layers, int* steps);

    // ---- shaping and text checks of the engine interface (AppFrameWork/QZDoc2/WQZDocEngineChecks.cpp) ----
public:
    // A shaping command (DocumentShaping::Command) can run on the selection:
    // the shaping rule for the shaping operations, the combine rule for
    // combine; 0 for any other number. Available answers the same.
    int IsShapingCommandEnabled(std::uint32_t command);
    int IsShapingCommandAvailable(std::uint32_t command);
    // Some selected object can be transformed (both kinds ask the same).
    int SelectionAllowsTransformKind2();
    int SelectionAllowsTransformKind16();
    // Two or more texts of one kind, each a single frame of its own on no
    // path, none a link control, link dependent or clone.
    int IsSelectionPlainTextSet();
    // A step marking a change made across layers.
    bool LogLayerMulti();
    bool HasTwoObjectsOnActiveLayer();
    int CountObjectsOnVisibleLayers();
    // ---- page navigation (AppFrameWork/QZDoc2/WQZDocPageNavigation.cpp) ----
public:
    // Relative page codes: -1 first, -2 last, -3 previous, -4 next.
    // Makes the page a number (1 on) or relative code names the active page;
    // false when there is no such page or it is the active one already.
    static bool GoToPage(WQZDoc* document, int page);
    // The same after leaving on-canvas text editing; "ActivePageChange" on success.
    bool GotoPageNumber(int page);
    // The document's own steps to the next and the previous page.
    virtual bool GoToPageCode4();
    virtual bool GoToPageCode3();
    // After the active page changed: the views and their page tabs follow,
    // "PagesChanged", and the active view's state machine is told (16385).
    void OnPagesChanged();
    // Tells the frames of the document's views whether page navigation
    // applies (the document has pages and is not in-place active).
    void UpdateViewFramesPageState();

    // ---- inserting pages (WQZDocPageInsert.cpp) and the active page (WQZDocPageNavigation.cpp) ----
public:
    // What an insertion of pages takes. `fourth` is carried to the page
    // step as it comes (1 from the insert commands, 0 from a node).
    struct InsertRecord {
        int count = 1;
        int before = 0;
        int page = 0;  // the reference page
        int fourth = 1;
        int width = 0, height = 0;  // internal units
        int paperType = 0;
    };
    // The insertion before (-3) or after (-4) the current spread: one page,
    // two with facing pages while two more fit; false (and a beep) when the
    // document holds the most pages.
    static bool PrepareInsertRecord(WQZDoc* document, int code, InsertRecord& record);
    // The Insert Page dialog over that record; nothing when it is refused
    // or the document's context has no page data source.
    static void ShowInsertPageDialog(WQZDoc* document, int code);
    // Pages of the document's page size before or after `page` (-1: the
    // current spread's, as in PrepareInsertRecord) as one step.
    static bool InsertPages(WQZDoc* document, int page, bool before, int fourth, int count, int flag);
    // The insertion of PrepareInsertRecord, after a shape-drawing tool has
    // left its unfinished step.
    bool InsertPagesRelative(bool before, int flag);
    // `count` pages before or after the page of the node.
    bool InsertPagesAtNode(const WNodeHandle& node, bool before, int count);
    // Makes the page (or the page that clips the node) active: a tool that
    // goes on working across pages leaves its unfinished steps and starts
    // again; `log` makes it one undo step; `noEvent` fires no automation
    // event. "ActivePageChange" follows. The active page again changes nothing.
    bool SetActivePage(const WNodeHandle& node, int page, bool log, bool keepState, bool noEvent, int sizeFlag);
    // Turning the page, or giving it an orientation (1 landscape, 0
    // portrait) without touching its size; false without an active page.
    static bool TogglePageOrientation(WQZDoc* document);
    static bool SetPageOrientation(WQZDoc* document, int orientation);

    // ---- page setup (AppFrameWork/QZDoc2/WQZDocPageInfo.cpp) ----
public:
    // Fills the record from the document's page setup.
    static void GetPageInfo(WQZDoc* document, WPageInfo& info);
    // Applies what differs between `changed` and `current` (read before with
    // GetPageInfo) to the document; equal records change nothing.
    static void SetPageInfo(WQZDoc* document, const WPageInfo& changed, const WPageInfo& current, int extra1,
                            int extra2);

    // ---- save, print, import and export commands (AppFrameWork/FileCommands) ----
public:
    // Prepare the document and the active view, then save in place (or
    // update the embedding) or through the save dialog offering `filters`.
    void Save();
    void SaveAs(std::vector<int> filters);
    // The document's print document (what its prints know of it and their
    // settings) and its print user interface, made on first use.
    IPrnDocument& GetPrnDocument();
    IPrnDocumentUi& GetPrnDocumentUi();
    // Prints through the print dialog, or `silent` with the settings as
    // they are, as a document task. Non-zero when a print task was started.
    int Print(bool silent, const ProofColorSettings* proof, unsigned flags);
    // Runs an import placement: the callback fills the placement (false:
    // refused). Non-zero when the import did not start.
    int Import(unsigned mode, const std::function<bool(ImportPlacement&)>& callback);

private:
    std::shared_ptr<IPrnDocument> m_printDocument;
    std::shared_ptr<IPrnDocumentUi> m_printDocumentUi;
    DocumentPresetUtils m_presetObjects{this};

    // ---- styles (datasources/Styles) ----
public:
    // What the style tools see of the document, made on first use.
    QZDocStylesSource& GetStylesSource();

private:
    std::shared_ptr<QZDocStylesSource> m_stylesSource;  // goes before the engine's document parts

    // ---- the drawing in a compound-file storage (QZDoc2/WQZDocEmbedding.cpp) ----
public:
    // The class the document's storages are written as; the exchange form
    // when it is the exchange format's class (never while that is unset).
    const GUID& GetDocInstanceOleClsid() const noexcept { return m_instanceClsid; }
    void SetDocInstanceOleClsid(const GUID& clsid) noexcept { m_instanceClsid = clsid; }
    static const GUID& GetYwlOleClsid();
    static void SetYwlOleClsid(const GUID& clsid);
    bool IsExchangeOleClass() const;
    // A new drawing for the storage, which becomes the root storage (one
    // that already holds the exchange stream is loaded instead).
    void OnNewEmbedding(std::shared_ptr<CompoundStorage::Storage> storage);
    // Loads the drawing of the storage named `name`; E_FAIL when nothing in
    // it could be read.
    HRESULT OnOpenEmbedding(std::shared_ptr<CompoundStorage::Storage> storage, const std::string& name);
    // Writes the drawing and its extents into the storage.
    HRESULT OnSaveEmbedding(std::shared_ptr<CompoundStorage::Storage> storage);
    const std::shared_ptr<CompoundStorage::Storage>& GetRootStorage() const noexcept { return m_rootStorage; }
    bool IsEmbedded() const noexcept { return m_embedded; }
    // While set, a save writes into the root storage, not the one given.
    void SetSameAsLoad(bool on) noexcept { m_sameAsLoad = on; }
    const EmbeddedStreams::Extents& GetDocumentExtents() const noexcept { return m_extents; }

private:
    // The drawing's area as the extents, the drawing moved so its centre
    // is the origin when it lies further than 10 units from it.
    void ComputeAndCentreExtents();

    GUID m_instanceClsid{};
    std::shared_ptr<CompoundStorage::Storage> m_rootStorage;
    bool m_embedded = false;
    bool m_sameAsLoad = false;
    EmbeddedStreams::Extents m_extents;
};
