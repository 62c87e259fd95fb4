// The document engine's base of a document. A document can exist empty: the
// object tree and the native file format come with the full engine.
//
// Documents are created on the heap; closing one (OnCloseDocument) takes it
// out of the application's list, destroys its views and deletes it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "DocEngine/CDrawlibView.h"
#include "DocEngine/CommittedChange.h"
#include "DocEngine/DocumentInfo.h"
#include "DocEngine/DrawModelListener.h"
#include "DocEngine/EngineRequests.h"
#include "DocEngine/IDrawDocComponent.h"
#include "DocEngine/TreeMgr.h"
#include "Math/Units.h"
#include "Win32/Guid.h"

class CDrawModel;
class CTransactionMgr;
class IntAncPropMgr;
class ITransactionMgrUser;

class CDrawlibDoc : public IDrawDocComponent,
                    public IDrawModelListener,
                    public ICommittedChangeObserver,
                    public IMavikCmn_BaseImpl {
public:
    // A tenth of an inch.
    static constexpr int kDefaultNudgeOffset = static_cast<int>(DocUnits::FromInches(0.1));

    CDrawlibDoc();
    ~CDrawlibDoc() override;
    CDrawlibDoc(const CDrawlibDoc&) = delete;
    CDrawlibDoc& operator=(const CDrawlibDoc&) = delete;

    // IDrawDocComponent
    CDrawlibDoc* GetDrawlibDoc() override { return this; }
    QvoString GetPathName() const override { return m_pathName; }
    QvoString GetTitle() const override { return m_title; }
    // A pattern document: one kept in a pattern file (".pat").
    bool IsPatternDocument() const;
    bool IsModified() const override { return m_modified; }
    bool DidFileLoad() const override { return m_fileLoaded; }
    WNodeHandle GetRootNode() const override;
    bool HasAnyObject() const override;
    int GetSelectionCount() const override;

    // The drawing: null until the document is initialised as a new drawing
    // or read from its file. Its transaction manager lives as long as it.
    CDrawModel* GetDrawModel() const noexcept { return m_model.get(); }
    CTransactionMgr* GetTransactionMgr() const noexcept { return m_transactions.get(); }
    // Takes this drawing in place of the current one, with an empty history.
    void ResetDrawing(std::unique_ptr<CDrawModel> model);
    // The selection of the drawing.
    CTreeMgr& TreeMgr() noexcept { return m_treeMgr; }

    // True while this is the application's active document.
    virtual bool IsActive() const;

    // The engine's notifications of its document. The base passes the page
    // notifications to nothing and keeps the document-state stack; the
    // program's document broadcasts them.
    virtual void NodeAdded(const WNodeHandle&) {}
    virtual void NodeDeleted(const WNodeHandle&, bool) {}
    virtual void PagesChanged() {}
    virtual void LayerChanged(const GUID&, bool) {}
    virtual void StartTransaction(int /*type*/, int /*kind*/, std::uint64_t /*owner*/) {}
    virtual void EndTransaction() {}
    virtual void FailedTransaction() {}
    // A step of the drawing's history was committed, undone or redone: a
    // document that observes its own transaction manager hears it here.
    void OnCommittedChange(const CommittedChange&) override {}
    // Whether the document observes its transaction manager (the areas of a
    // step cost a look at each node it touches): the base does not.
    virtual bool ObservesCommittedChanges() const { return false; }
    // The application's user of the document's transaction manager (each
    // new drawing's manager gets it); null: none.
    virtual ITransactionMgrUser* GetTransactionMgrUser() const { return nullptr; }
    virtual void PageCountChanged(int /*before*/, int /*after*/, int /*count*/) {}
    virtual void PagesInsertedOrRemoved(int /*at*/, int /*count*/) {}
    virtual void SelectionChanged() {}
    virtual void PushDocumentState(int state) { m_stateStack.push_back(state); }
    // The state popped; 0 when the stack was empty.
    virtual int PopDocumentState();

    // Path and title. The path name also titles the document with its file
    // name; `addToRecent` asks the engine to list it among the recent files.
    virtual void SetPathName(const QvoString& path, bool addToRecent = true);
    virtual void SetTitle(const QvoString& title);
    virtual void SetModifiedFlag(bool modified = true);

    // A temporary document is one the engine made for its own use (clipboard,
    // import); it is not offered to the user.
    void MarkAsTemporary(bool temporary) noexcept { m_temporary = temporary; }
    bool IsTemporary() const noexcept { return m_temporary; }

    // While a long job draws the document elsewhere (an export), its views
    // keep what they show; the calls nest.
    void StartInhibitPainting() noexcept { ++m_paintInhibitions; }
    void EndInhibitPainting() noexcept {
        if (m_paintInhibitions > 0) --m_paintInhibitions;
    }
    bool IsPaintingInhibited() const noexcept { return m_paintInhibitions > 0; }

    void SetRevertFileName(const QvoString& path) { m_revertFileName = path; }
    QvoString GetRevertFileName() const { return m_revertFileName; }

    bool GetMarkNewDocumentDirty() const noexcept { return m_markNewDocumentDirty; }
    void SetMarkNewDocumentDirty(bool dirty) noexcept { m_markNewDocumentDirty = dirty; }

    void SetKeywords(const QvoString& keywords) { m_keywords = keywords; }
    void SetNotes(const QvoString& notes) { m_notes = notes; }
    QvoString GetKeywords() const { return m_keywords; }
    QvoString GetNotes() const { return m_notes; }
    void SetAuthor(const QvoString& author) { m_author = author; }
    void SetSubject(const QvoString& subject) { m_subject = subject; }
    QvoString GetAuthor() const { return m_author; }
    QvoString GetSubject() const { return m_subject; }
    // Keywords, notes, author and subject together, as the native file keeps them.
    NativeDocumentInfo GetDocumentInfo() const { return {m_keywords, m_notes, m_author, m_subject}; }
    void SetDocumentInfo(const NativeDocumentInfo& info);

    // `title` when no other open document bears it, else `title` followed by
    // the first free number from 2 on.
    QvoString GetUniqueDocTitle(const QvoString& title) const;

    // Prepares an empty drawing; the document then counts as loaded.
    virtual bool OnNewDocument();
    // Reads the native file into the document (WIOReadTuzmarFile).
    virtual bool OnOpenDocument(const QvoString& path);
    // Takes the document out of the application, destroys its views and
    // deletes the document.
    virtual void OnCloseDocument();

    // ---- the document's file: lock, stored time, versions (DocFileLock.cpp) ----
    // Holds an advisory lock on the file while the document keeps it open,
    // so other processes see it in use. False when it cannot be opened.
    virtual bool LockFile(const QvoString& path);
    // Releases the lock; false when none was held.
    virtual bool UnlockFile();
    bool IsFileLocked() const noexcept { return m_lockFd >= 0; }
    QvoString GetLockedPath() const { return m_lockedPath; }
    // Rebuilds the file's index after an unlock when the file needs it; the
    // native container needs none.
    virtual void ReindexIfNecessary() {}
    // The last write time of the document's own file when it was read or
    // written, in microseconds; 0 when none.
    std::int64_t GetStoredFileTime() const noexcept { return m_storedFileTime; }
    void SetStoredFileTime(std::int64_t microseconds) noexcept { m_storedFileTime = microseconds; }
    // The file version the next save writes (a file-version identifier) and
    // the version (times 100) of the file the document came from or was
    // last saved as.
    std::uint32_t GetSaveVersion() const noexcept { return m_saveVersion; }
    void SetSaveVersion(std::uint32_t version) noexcept { m_saveVersion = version; }
    int GetFormatVersion() const noexcept { return m_formatVersion; }
    void SetFormatVersion(int versionTimes100) noexcept { m_formatVersion = versionTimes100; }
    // Saving writes only the selected objects while set.
    bool GetSaveSelectionOnly() const noexcept { return m_saveSelectionOnly; }
    void SetSaveSelectionOnly(bool on) noexcept { m_saveSelectionOnly = on; }

    // The suspended state (document initialisation uses it): nested begin
    // and end pairs.
    void BeginSuspended() noexcept { ++m_suspended; }
    void EndSuspended() noexcept {
        if (m_suspended > 0) --m_suspended;
    }
    bool IsSuspended() const noexcept { return m_suspended > 0; }

    // The style-sheet file the document's styles last came from or went to.
    QvoString GetCurStyleSheetName() const { return m_curStyleSheetName; }
    void SetCurStyleSheetName(const QvoString& path) { m_curStyleSheetName = path; }
    // True when the document's style sheet holds any style (DrawStyles.h).
    bool GetStyleSheetContents() const;

    // The nudge distance (document units) the arrow keys move the selection
    // by; super nudges move by it times the multiple, micro nudges by it
    // divided by the divisor (integer division; 0 turns either off). The
    // setters give the defaults; the drawing's own values, which its
    // nudge-settings step writes (NudgeSettings.h), take their place.
    int GetNudgeOffset() const;
    void SetNudgeOffset(int units) noexcept { m_nudgeOffset = units; }
    int GetSuperNudgeMultiple() const;
    void SetSuperNudgeMultiple(int multiple) noexcept { m_superNudgeMultiple = multiple; }
    int GetMicroNudgeDivisor() const;
    void SetMicroNudgeDivisor(int divisor) noexcept { m_microNudgeDivisor = divisor; }

    // Whether the document shows its guidelines (a document preference, not
    // undone); ShowGuideLayer sets it and redraws the views.
    bool GetGuidelinesVisible() const noexcept { return m_guidelinesVisible; }
    void ShowGuideLayer(bool show);
    // The guideline colour (0xRRGGBB) of a document without a guides layer.
    std::uint32_t GetOwnGuidelineColor() const noexcept { return m_guidelineColor; }
    void SetOwnGuidelineColor(std::uint32_t rgb) noexcept { m_guidelineColor = rgb; }

    // Views, owned by the document.
    CDrawlibView* AddView(std::unique_ptr<CDrawlibView> view);
    void RemoveView(CDrawlibView* view);
    const std::vector<std::unique_ptr<CDrawlibView>>& GetViews() const noexcept { return m_views; }
    CDrawlibView* GetFirstView() const noexcept { return m_views.empty() ? nullptr : m_views.front().get(); }
    // The application's active view when it shows this document, else the
    // first view; null without views.
    CDrawlibView* GetActiveView() const;

    // While the document is printed (nested begin and end pairs).
    void BeginPrinting() noexcept { ++m_printing; }
    void EndPrinting() noexcept {
        if (m_printing > 0) --m_printing;
    }
    bool IsPrinting() const noexcept { return m_printing > 0; }

    // The internet anchor manager, made through the application on first
    // request; null when it cannot be made.
    IntAncPropMgr* GetIntAncPropMgr();

protected:
    void SetFileLoaded(bool loaded) noexcept { m_fileLoaded = loaded; }

    // IDrawModelListener: the model's changes become the notifications above.
    void ModelNodeAdded(const WNodeHandle& node) override { NodeAdded(node); }
    void ModelNodeDeleted(const WNodeHandle& node, bool undoing) override { NodeDeleted(node, undoing); }
    void ModelPagesChanged() override { PagesChanged(); }
    void ModelLayerChanged(const GUID& layer, bool removed) override { LayerChanged(layer, removed); }
    void ModelPageCountChanged(int before, int after, int count) override { PageCountChanged(before, after, count); }
    void ModelSelectionChanged() override { SelectionChanged(); }

private:
    QvoString m_pathName;
    QvoString m_title;
    QvoString m_revertFileName;
    QvoString m_keywords;
    QvoString m_author;
    QvoString m_subject;
    QvoString m_notes;
    bool m_modified = false;
    bool m_temporary = true;
    int m_paintInhibitions = 0;
    bool m_fileLoaded = false;
    bool m_markNewDocumentDirty = false;
    QvoString m_curStyleSheetName;
    int m_suspended = 0;
    int m_lockFd = -1;
    QvoString m_lockedPath;
    std::int64_t m_storedFileTime = 0;
    std::uint32_t m_saveVersion = 0;
    int m_formatVersion = 0;
    bool m_saveSelectionOnly = false;
    int m_nudgeOffset = kDefaultNudgeOffset;
    int m_superNudgeMultiple = 2;
    int m_microNudgeDivisor = 2;
    bool m_guidelinesVisible = true;
    std::uint32_t m_guidelineColor = 0x0000FF;
    std::vector<std::unique_ptr<CDrawlibView>> m_views;
    std::vector<int> m_stateStack;
    int m_printing = 0;
    std::unique_ptr<IntAncPropMgr> m_anchors;
    // The history names the model's nodes: it is declared after the model so
    // that it goes first.
    std::unique_ptr<CDrawModel> m_model;
    std::unique_ptr<CTransactionMgr> m_transactions;
    CTreeMgr m_treeMgr;
};
