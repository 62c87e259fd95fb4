// The document engine's base of a document. A document can exist empty: the
// object tree and the native file format come with the full engine.
//
// Documents are created on the heap; closing one (OnCloseDocument) takes it
// out of the application's list, destroys its views and deletes it.
#pragma once

#include <memory>
#include <vector>

#include "DocEngine/CDrawlibView.h"
#include "DocEngine/IDrawDocComponent.h"

class CDrawlibDoc : public IDrawDocComponent {
public:
    CDrawlibDoc();
    ~CDrawlibDoc() override;
    CDrawlibDoc(const CDrawlibDoc&) = delete;
    CDrawlibDoc& operator=(const CDrawlibDoc&) = delete;

    // IDrawDocComponent
    CDrawlibDoc* GetDrawlibDoc() override { return this; }
    QvoString GetPathName() const override { return m_pathName; }
    QvoString GetTitle() const override { return m_title; }
    bool IsModified() const override { return m_modified; }
    bool DidFileLoad() const override { return m_fileLoaded; }
    WNodeHandle GetRootNode() const override { return WNodeHandle(); }
    bool HasAnyObject() const override { return false; }
    int GetSelectionCount() const override { return 0; }

    // Path and title. The path name also titles the document with its file
    // name; `addToRecent` asks the engine to list it among the recent files.
    virtual void SetPathName(const QvoString& path, bool addToRecent = true);
    virtual void SetTitle(const QvoString& title);
    virtual void SetModifiedFlag(bool modified = true);

    // A temporary document is one the engine made for its own use (clipboard,
    // import); it is not offered to the user.
    void MarkAsTemporary(bool temporary) noexcept { m_temporary = temporary; }
    bool IsTemporary() const noexcept { return m_temporary; }

    void SetRevertFileName(const QvoString& path) { m_revertFileName = path; }
    QvoString GetRevertFileName() const { return m_revertFileName; }

    bool GetMarkNewDocumentDirty() const noexcept { return m_markNewDocumentDirty; }
    void SetMarkNewDocumentDirty(bool dirty) noexcept { m_markNewDocumentDirty = dirty; }

    void SetKeywords(const QvoString& keywords) { m_keywords = keywords; }
    void SetNotes(const QvoString& notes) { m_notes = notes; }
    QvoString GetKeywords() const { return m_keywords; }
    QvoString GetNotes() const { return m_notes; }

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

    // Views, owned by the document.
    CDrawlibView* AddView(std::unique_ptr<CDrawlibView> view);
    void RemoveView(CDrawlibView* view);
    const std::vector<std::unique_ptr<CDrawlibView>>& GetViews() const noexcept { return m_views; }
    CDrawlibView* GetFirstView() const noexcept { return m_views.empty() ? nullptr : m_views.front().get(); }

protected:
    void SetFileLoaded(bool loaded) noexcept { m_fileLoaded = loaded; }

private:
    QvoString m_pathName;
    QvoString m_title;
    QvoString m_revertFileName;
    QvoString m_keywords;
    QvoString m_notes;
    bool m_modified = false;
    bool m_temporary = true;
    bool m_fileLoaded = false;
    bool m_markNewDocumentDirty = false;
    std::vector<std::unique_ptr<CDrawlibView>> m_views;
};
