// The data source of the links-and-anchors docker, the internet toolbar
// and the link dialogs. For the document it serves it keeps one list of
// every link the drawing holds (object URLs, page links, anchors) as XML
// entries grouped by page, the selection in that list, an in-place edit of
// one entry, the toolbar's URL and target-frame boxes and a background
// check of the links. It follows the drawing through application events
// and through the transaction hook (OnTransaction); nothing is built while
// the docker is closed.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "AppFunctionalCore/ColorUI/ColorUIContextHolder.h"
#include "AppFunctionalCore/Links/LinkEntries.h"
#include "Binding/DataSourceImpl.h"
#include "datasources/PropertyValueTypes.h"
#include "DocEngine/WNodeHandle.h"
#include "Framework/Events/AppEventListener.h"
#include "Framework/ImageList.h"
#include "Xml/WXmlDoc.h"

class CDrawlibDoc;
class DrawIntAncPropMgr;
class LinkChecker;

// The links-and-anchors docker's item GUID.
inline constexpr const wchar_t* kLinksDockerGuid = L"1a0af10a-c0c8-fead-4f94-fb89f4fc2db2";
// Whether the links docker is shown.
bool IsLinksDockerOpen();

class WLinksAndAnchorsDS : public DataSource<WLinksAndAnchorsDS>, public AppEventListener {
public:
    WLinksAndAnchorsDS();
    ~WLinksAndAnchorsDS() override;

    // Every undoable step of a document: phase 0 done, 1 undone, 2 redone.
    static void OnTransaction(CDrawlibDoc* document, int phase, int kind, const std::vector<WNodeHandle>& nodes);
    void DispatchTransaction(int phase, int kind, const std::vector<WNodeHandle>& nodes);
    // The links data source of the document's data context, or null.
    static WLinksAndAnchorsDS* FindForDocument(CDrawlibDoc* document);

    void InitEventMap() override;
    // Announces as every data source does; the docker draws a changed list again.
    void NotifyPropertyChanged(const QvoString& names) override;
    using DataSourceImpl::NotifyPropertyChanged;

    // ---- the list (LinksSource.cpp) ----
    WXmlNode GetListHeader();
    WXmlNode GetEditors();
    WXmlNode GetList();
    WXmlNode GetListCurSel();
    void SetListCurSel(const WXmlNode& node);
    Framework::ImageList GetImageList() { return m_entryIcons; }
    void ListPick();
    void ListDelete() {}
    // The live containers, for the parts that change them.
    WXmlNode ListContainer() const { return m_list; }
    WXmlNode SelectionContainer() const { return m_selection; }
    CDrawlibDoc* GetServedDocument() const noexcept { return m_document; }
    bool IsCheckRunning() const;
    // Asks a running check to stop before its next record.
    void StopLinkCheck();
    // Escape in a view of the document stops the check while the docker shows.
    static void StopCheckOnEscape(CDrawlibDoc* document);

    // ---- entries (LinksEntries.cpp) ----
    bool AddListEntry(LinkEntryRecord& record, const WNodeHandle& object);
    void SetItemIcon(WXmlNode entry, const QvoString& iconId);

    // ---- collecting (LinksCollect.cpp) ----
    bool AddEntriesOfObject(const WNodeHandle& object, std::vector<LinkEntryRecord>& target);
    bool AddLinksOfChildren(const WNodeHandle& parent);
    void AddAnchorEntries();
    void OnRefreshList();
    void RebuildForActiveDocument();
    void StartLinkCheck();

    // ---- incremental updates (LinksTransactions.cpp) ----
    void UpdateEntriesOfObjects(const std::vector<WNodeHandle>& nodes, bool descend);
    void RemoveEntriesOfObjects(const std::vector<WNodeHandle>& nodes, bool descend);
    void UpdateCurrentPageEntries();
    void UpdateDesktopEntries();
    bool CheckEntryPageChanges(const std::vector<WNodeHandle>& nodes);
    bool RenumberEntryPages();
    void RefreshAnchorEntries();
    bool RemoveItemsOfObject(const WNodeHandle& object, bool anchorsOnly);
    void UpdateObjectItems(const WNodeHandle& object);

    // ---- editing (LinksEditing.cpp) ----
    int GetListEditing() { return m_edited ? 1 : 0; }
    void SetListEditing(int value);
    void ListEditOk();
    void ListEditCancel();
    QvoString GetEditListInitialFocus();
    QvoString GetEditListName() { return m_edited ? m_edited->text : QvoString(); }
    void SetEditListName(const QvoString& text);
    WCmnUI_ListItem GetCurrEditListType();
    void SetCurrEditListType(const WCmnUI_ListItem& item);
    WCmnUI_ListItem GetCurrEditListAnchorLinkItem();
    void SetCurrEditListAnchorLinkItem(const WCmnUI_ListItem& item);
    void OnEditListAnchorLinkCommit();
    // A file link's path chosen in the file dialog.
    void OnEditListBrowse();
    WCmnUI_List GetEditListTypeList();
    WCmnUI_List GetEditListAnchorLink();
    bool GetEditedKind(std::int32_t& kind);
    int GetEditingURL();
    int GetEditingAnchor();
    int GetEditingAnchorLink();
    int GetEditingNormExternFile();
    int GetEditingExternDiskFile();
    int GetEditListNameReadOnly();
    int GetNewLinkEnabled();
    int GetNewAnchorEnabled();
    int GetNewLinkedImageEnabled() { return m_document ? 1 : 0; }
    void OnNewLink();
    void OnNewAnchor();

    // ---- commands (LinksCommands.cpp) ----
    int GetOpenLinkEnabled();
    QvoString GetOpenLinkToolTip();
    // A linked bitmap's entry whose file is there (update) or any linked
    // bitmap's entry (break), its object editable.
    int GetUpdateLinkEnabled();
    int GetBreakLinkEnabled();
    int GetDeleteEnabled();
    int GetRefreshListEnabled();
    void OnOpenLink();
    // The selected linked bitmaps read their files again, one undo step.
    void OnUpdateLink();
    // The selected linked bitmaps keep what they show and leave their files, one undo step.
    void OnBreakLink();
    void OnDelete();
    // The import dialog of the served document: imported bitmaps link to their files.
    void OnNewLinkedImage();
    void OnSelectionChange();
    void ResetPlaceholderList();
    void NotifyCommandStates();
    void NotifyEditingStates();
    void GoToEntryObject(const WXmlNode& entry);
    // The selected entries' objects that link their images; with `present`
    // only those whose files are there.
    std::vector<WNodeHandle> SelectedLinkedBitmaps(bool present) const;
    // A linked bitmap's entry on an object that can be selected and changed.
    bool CanUpdateEntry(const WXmlNode& entry) const;

    // ---- internet toolbar and links menu (LinksToolbar.cpp) ----
    int GetInternetUrlEnabled();
    WXmlNode GetInternetUrlItem();
    void SetInternetUrlItem(const WXmlNode& item);
    WXmlNode GetInternetUrlItems();
    void InternetUrlCommited();
    void InternetUrlCanceled();
    int GetInternetFrameTargetEnabled();
    WXmlNode GetInternetFrameTargetItem();
    void SetInternetFrameTargetItem(const WXmlNode& item);
    WXmlNode GetInternetFrameTargetItems();
    void InternetFrameTargetCommited();
    void InternetFrameTargetCanceled();
    QvoString GetBoundaryType();
    void SetBoundaryType(const QvoString& type);
    int GetBoundaryTypeEnabled();
    int GetInternetColorEnabled();
    int GetValidURLSelection();
    WXmlNode GetInternetLinksList();
    unsigned GetInternetLinkItem() { return 0; }
    void SetInternetLinkItem(unsigned command);
    void BuildInternetLinksMenu();
    WXmlNode GetExternalURLs();

    // ---- the link's front and back colours (LinksToolbar.cpp) ----
    // The selection's link colours; none while no link can be set.
    CLR_COLORSPEC GetCurrentFrontColor();
    CLR_COLORSPEC GetCurrentBackColor();
    WXmlNode GetInternetFrontColorItem();
    WXmlNode GetInternetBackColorItem();
    QvoUtils::Any GetInternetFrontColorSpec() { return QvoUtils::Any(GetCurrentFrontColor()); }
    QvoUtils::Any GetInternetBackColorSpec() { return QvoUtils::Any(GetCurrentBackColor()); }
    // A colour other than the current one is applied to the selection's
    // links; a value that is no colour is ignored.
    void SetInternetFrontColorSpec(const QvoUtils::Any& value) { SetLinkColor(true, value); }
    void SetInternetBackColorSpec(const QvoUtils::Any& value) { SetLinkColor(false, value); }
    Framework::ImageList GetInternetFrontColorImageList() { return m_frontSwatches; }
    Framework::ImageList GetInternetBackColorImageList() { return m_backSwatches; }
    // The colour pickers' data contexts, each made on its first read.
    IDataContext* GetInternetFrontColorSelectionContext() { return ColorSelectionContext(true); }
    IDataContext* GetInternetBackColorSelectionContext() { return ColorSelectionContext(false); }
    // A picker once its context was read, else null.
    colorUI::IColorSelector* GetColorPicker(bool front);

    // ---- the internal-link and external-link dialogs (LinksDialogs.cpp) ----
    void RunInternalLinkDialog();
    void PrepareInternalLinkDialog();
    void FinishInternalLinkDialog(bool accepted);
    WXmlNode GetDocumentPagesCount() { return m_dlgPages.Clone(true); }
    WXmlNode GetILDlgActivePage() { return m_dlgActivePage ? m_dlgActivePage.Clone(true) : WXmlNode(); }
    void SetILDlgActivePage(const WXmlNode& page);
    WXmlNode GetActiveDlgPageBookmarks();
    WXmlNode GetILDlgSelectedBookmark() { return m_dlgBookmark ? m_dlgBookmark.Clone(true) : WXmlNode(); }
    void SetILDlgSelectedBookmark(const WXmlNode& bookmark);
    int GetEnableILApply() { return m_dlgBookmark ? 1 : 0; }
    QvoString GetInitialPageFocus() { return m_dlgActivePage.GetAttribute(L"guid"); }
    void ApplyInternalLink();
    void RunExternalLinkDialog();
    void FinishExternalLinkDialog(bool accepted);
    WXmlNode GetExternalLink() { return m_external; }
    void SetExternalLink(const WXmlNode& item);
    int GetEnableExternalLinkApply() { return m_external ? 1 : 0; }
    void ApplyExternalLink();

    // The links worker's hand-shake and end of run, on the interface thread.
    void OnThreadWorkingOnLink();
    void OnThreadCompleted();

protected:
    // Whether list work is done; the docker's state by default.
    virtual bool IsDockerOpen() const { return IsLinksDockerOpen(); }

private:
    struct EditedEntry {
        QvoString text;
        std::int32_t kind = 0;
        QvoString guid;
    };
    void BuildTable();
    void CopyEntriesToSelection(const std::vector<WXmlNode>& entries);
    DrawIntAncPropMgr* Anchors() const;
    std::vector<WNodeHandle> SelectedObjects() const;
    void WalkSubtree(const WNodeHandle& node, bool descend, bool remove);
    void VisitNode(const WNodeHandle& node, bool remove);
    void QueueForCheck(std::vector<LinkEntryRecord> records);
    bool CommitEdit(const LinkEntryRecord& record, const WNodeHandle& object);
    std::vector<QvoString> PageLinkChoices();
    WXmlNode FillBoxItems(WXmlNode box, const QvoString& listName, const std::vector<QvoString>& texts,
                          std::map<QvoString, QvoString>& known);
    void ApplyUrl(const QvoString& url, bool removeFrame);
    void SetLinkColor(bool front, const QvoUtils::Any& value);
    IDataContext* ColorSelectionContext(bool front);

    CDrawlibDoc* m_document = nullptr;
    WXmlDoc m_doc;
    WXmlDoc m_containers;  // the list's containers, apart from the root the controls read
    WXmlNode m_header, m_editors, m_list, m_selection;
    WXmlNode m_placeholder;
    WXmlNode m_urlItem, m_urlBox, m_frameItem, m_frameBox;
    std::map<QvoString, QvoString> m_urlKnown, m_frameKnown;  // item GUID to text
    WXmlNode m_pendingUrl, m_pendingFrame;
    Framework::ImageList m_entryIcons;
    // The link dialogs' state, alive while one of them runs.
    WXmlDoc m_dlgDoc;
    WXmlNode m_dlgPages, m_dlgActivePage, m_dlgBookmark, m_external;
    std::map<int, WXmlNode> m_dlgBookmarks;  // page to its bookmark list
    bool m_dlgApplied = false;
    bool m_selectionNotEmpty = false;
    std::optional<EditedEntry> m_edited;
    bool m_browsing = false;
    bool m_selectionSyncOff = false;
    bool m_forceRecheck = false;
    // Records made while collecting, checked together afterwards.
    std::vector<LinkEntryRecord> m_toCheck;

    // The record the worker handed over and waits on.
    std::mutex m_handoffLock;
    std::optional<LinkEntryRecord> m_handoff;
    Framework::ImageList m_frontSwatches, m_backSwatches;
    // The colour pickers; the back colour's goes first.
    std::unique_ptr<ColorUIContextHolder> m_frontColorContext, m_backColorContext;

    // Last: the worker thread is stopped and joined before the members above go.
    std::unique_ptr<LinkChecker> m_checker;
};
