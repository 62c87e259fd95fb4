// The find engine: has the matcher collect the objects of the chosen pages
// that meet the search criteria, then steps through them, selects them all
// or replaces properties in them, changing pages and entering cradlets as
// needed.
#pragma once

#include <list>
#include <memory_resource>
#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "find/FindDocker/FindPageFactory.h"

class CDrawlibDoc;
class CFindInfo;

class CFRWFindPage : public IFRWFindPage {
public:
    CFRWFindPage(bool replaceForm, bool selectionOnly);
    ~CFRWFindPage() override;

    void OnTransaction(int code) override;
    void BuildResults() override;
    void SetSearchPagesOfActiveDocument(int mode, const QvoString& pageText) override;
    void SetSearchPages(CDrawlibDoc* document, int mode, const QvoString& pageText) override;
    void FindNext(bool stay) override;
    void FindPrevious() override;
    void FindAll(CDrawlibDoc* document) override;
    void Replace(CDrawlibDoc* document) override;
    void ReplaceAll(CDrawlibDoc* document) override;
    bool GetRestart() const override { return restart; }
    void SetRestart(bool on) override { restart = on; }
    bool GetColourFlag() const override { return colourFlag; }
    void SetColourFlag(bool on) override { colourFlag = on; }
    bool GetColourModelFlag() const override { return colourModelFlag; }
    void SetColourModelFlag(bool on) override { colourModelFlag = on; }
    bool IsReplaceForm() const override { return replaceForm; }
    bool GetColourReplacement() const override { return colourReplacement; }
    void SetColourReplacement(bool on) override { colourReplacement = on; }
    bool GetPropertyReplacement() const override { return propertyReplacement; }
    void SetPropertyReplacement(bool on) override { propertyReplacement = on; }
    std::uint32_t GetResultCount() const override { return static_cast<std::uint32_t>(results.size()); }
    bool HasResult(const WNodeHandle& node) const override;

    // Selects the node, first entering each cradlet that holds it.
    void SelectMatch(const WNodeHandle& node, bool leaveEditLevels);

    // The process-wide current match (null: none).
    static WNodeHandle& CurrentMatch();

    // Fields the matcher and the pages read and write.
    bool documentChanged = false;
    bool namesOrStylesTest = false, objectKindTest = false, fillTest = false, outlineTest = false, effectsTest = false;
    bool colourFlag = true, colourModelFlag = true;
    bool restart = true;
    bool stepping = false;
    bool replaceForm = false;
    bool colourReplacement = false;
    bool propertyReplacement = false;
    bool selectInsideCradlets = true;
    CDrawlibDoc* document = nullptr;
    CDrawlibDoc* snapshotDocument = nullptr;
    bool selectionOnly = false;
    bool snapshotTaken = false;
    std::vector<WNodeHandle> snapshot;
    // The found objects in walk order. Their list nodes come from a buffer of
    // the page's own that is let go as a whole when a search starts again
    // (ClearResults), rather than node by node.
    std::pmr::monotonic_buffer_resource resultNodes;
    std::pmr::list<WNodeHandle> results{&resultNodes};
    void ClearResults() {
        results.clear();
        resultNodes.release();
    }
    std::vector<int> pages;

private:
    // The document the engine searched, when it is still alive.
    CDrawlibDoc* LiveDocument() const;
    void Remember(CDrawlibDoc* searched);
    // Reads the document's changes logged since the engine last looked.
    void NoteChanges();
    // The engine's own steps (entering cradlets, replacing) leave its
    // results up to date.
    void SkipOwnChanges();
    void Rebuild(bool clearChanged);
    void Status(CDrawlibDoc* searched);
    bool AskOutOfDate();
    void ShowNoMatchWarning() const;
    bool IsValid(const WNodeHandle& node) const;
    bool Accepts(const WNodeHandle& node);
    void Show(const WNodeHandle& node, bool stay, bool enterCradlets);
    // Find next (forward) and find previous: the step to the neighbouring
    // result, dropping stale ones, wrapping once unless `stay`.
    void Step(bool forward, bool stay);
    // Replaces in the current match; true when something changed.
    bool ReplaceIn(const WNodeHandle& node);

    WNodeHandle m_documentRoot;  // tells a live document from a deleted one
    size_t m_journalSeen = 0;
};
