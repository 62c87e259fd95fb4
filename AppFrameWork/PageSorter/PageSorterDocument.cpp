/*
 * Adapts an engine document to the interface the sorter works with, and tells which transaction
 * kinds are page changes. Reads look up the draw model or transaction manager at each call, so
 * nothing about the pages is cached here; without a document they give a page count of zero, null
 * nodes and empty undo lists. Changes are passed to the engine's own functions. The one state kept
 * between calls is the open change group, which BeginChangeGroup starts and EndChangeGroup logs.
 */
#include "AppFrameWork/PageSorter/PageSorterDocument.h"

#include <algorithm>
#include <cmath>

#include "DocEngine/PageGeometry.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DisplayClasses.h"
#include "Raster/RIPImage.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/TransactionMgr.h"

// A kind absent from this list ends the run that CountLeadingPageChanges counts, so a new page
// transaction has to be added here to be counted.
bool IsPageChangeKind(int kind) {
    switch (kind) {
    case 152: case 160: case 161: case 162: case 249: case 288: case 289: case 327: case 361: return true;
    default: return false;
    }
}

// Stops at the first other kind, because undo works from the front and cannot skip a step. For
// example {160, 152, 7, 161} gives 2: 7 is not a page change, and the 161 behind it cannot be
// reached first.
int CountLeadingPageChanges(const std::vector<int>& kinds) {
    int count = 0;
    for (int kind : kinds) {
        if (!IsPageChangeKind(kind)) break;
        ++count;
    }
    return count;
}

namespace {

// The kinds of the undo and redo lists, replayed from the manager's journal
// and cut to the lists' real lengths (steps beyond the undo limit drop off
// the bottom, so the top stays right).
// TODO: CTransactionMgr should hand out the kinds of its undo and redo
// steps (and a rename step's node, so that only page renames count).
void ReplayKinds(const CTransactionMgr& manager, std::vector<int>& undo, std::vector<int>& redo) {
    std::vector<int> undoStack, redoStack;  // top last
    for (const TransactionJournalEntry& entry : manager.GetJournal()) {
        switch (entry.event) {
        case TransactionJournalEntry::Logged:
            undoStack.push_back(entry.type);
            // A newly logged step makes everything undone before it impossible to redo.
            redoStack.clear();
            break;
        case TransactionJournalEntry::Undone:
            // Popping an empty vector is undefined, so an entry without a matching step only adds
            // to the other stack.
            if (!undoStack.empty()) undoStack.pop_back();
            redoStack.push_back(entry.type);
            break;
        case TransactionJournalEntry::Redone:
            if (!redoStack.empty()) redoStack.pop_back();
            undoStack.push_back(entry.type);
            break;
        default: break;
        }
    }
    // The journal may hold more steps than the manager still keeps: 120 replayed steps with 100
    // undo names leave the newest 100.
    const size_t undoCount = std::min(undoStack.size(), manager.GetUndoNames().size());
    const size_t redoCount = std::min(redoStack.size(), manager.GetRedoNames().size());
    // Reading backwards puts the next step first, as CountLeadingPageChanges needs. The stack
    // {160, 152, 161} with two undo names becomes {161, 152}.
    undo.assign(undoStack.rbegin(), undoStack.rbegin() + undoCount);
    redo.assign(redoStack.rbegin(), redoStack.rbegin() + redoCount);
}

class DocumentPages : public IPageSorterDocument {
public:
    explicit DocumentPages(CDrawlibDoc* document) : m_document(document) {}

    int GetPageCount() const override { return Model() ? Model()->GetPageCount() : 0; }
    std::vector<WNodeHandle> GetPageNodes() const override {
        std::vector<WNodeHandle> nodes;
        for (int i = 1; i <= GetPageCount(); ++i) nodes.push_back(Model()->GetPage(i));
        return nodes;
    }
    WNodeHandle GetPageNode(int page) const override {
        return Model() && page >= 1 ? Model()->GetPage(page) : WNodeHandle();
    }
    uint32_t GetPageNums(const WNodeHandle& node) const override {
        // An index below 1 becomes 0, which IsLivePageNode reads as not being a page. The index
        // fills the low 16 bits and leaves the high half 0, meaning no second page on the node.
        const int index = Model() ? Model()->GetPageIndex(node) : -1;
        return index >= 1 ? uint32_t(index) : 0;
    }
    bool IsLivePageNode(const WNodeHandle& node) const override { return GetPageNums(node) != 0; }
    bool IsMasterPage(const WNodeHandle& node) const override {
        return Model() && !node.IsNull() && Model()->GetMasterPage() == node;
    }
    QvoString GetPageName(int page) const override { return PAGE_GetName(m_document, page); }
    double GetPageAspect(int pageNumber) const override {
        const ZoomRect page = Model() ? PageRect(*Model(), GetPageNode(pageNumber)) : ZoomRect{};
        // The absolute value keeps the ratio positive whichever way y runs, and a page of zero
        // height counts as square rather than dividing by zero.
        return page.Height() != 0 ? std::abs(page.Width() / page.Height()) : 1.0;
    }
    RIPImage* RenderPage(int pageNumber, int width, int height) const override {
        CDrawModel* model = Model();
        const WNodeHandle page = GetPageNode(pageNumber);
        if (!model || page.IsNull() || width <= 0 || height <= 0) return nullptr;
        const ZoomRect area = PageRect(*model, page);
        RIPImage* raster = RIPCreateImageEx(1, width, height, kScreenDpi, kScreenDpi, 2, RGB(255, 255, 255));
        if (!raster) return nullptr;
        // The raster's top row shows the page's highest y.
        WOffScreenViewImage image(raster, WOffScreenViewImage::ImageAttributes{
                                              {area.left, area.top, area.right, area.bottom}, width, height, 1});
        // Declared after the image it draws into, so it is destroyed before it.
        CNormalDisplay display(model, nullptr, nullptr, &image);
        display.SetPage(page);
        display.SetIncludeNonPrintables(false);  // no guidelines on a thumbnail
        display.StartDisplay(nullptr);
        // An invalid display skips the drawing only; the raster is still returned, so a non-null
        // result does not prove that the page was drawn.
        if (display.IsValid()) display.DoDisplay(nullptr);
        display.EndDisplay(nullptr);
        image.DetachRaster();
        return raster;
    }
    int GetActivePage() const override { return GetActivePageNumber(m_document); }
    bool SetActivePage(int page, bool) override { return SetActivePageNumber(m_document, page); }
    // The leading :: is needed: the plain name would find this member, which takes no document.
    bool RenamePage(int page, const QvoString& name) override { return ::RenamePage(m_document, page, name); }
    bool DeletePage(int page) override { return LogPageDeleteTransaction(m_document, page, 1); }
    bool InsertPages(int page, bool before, int count) override {
        return ::InsertPages(m_document, page, before, count);
    }
    bool MovePage(int from, int to, bool before) override { return MovePageTo(m_document, from, to, before); }
    void BeginChangeGroup(int kind, const QvoString& name) override {
        // Groups do not nest. A second call while one is open keeps the first kind and name, and
        // the first EndChangeGroup closes it.
        if (!m_group) m_group = TRACreateTransaction(m_document, kind, name);
    }
    void EndChangeGroup() override {
        if (m_group) TRALogTransaction(m_group);
        // Cleared so that a second EndChangeGroup logs nothing and the next BeginChangeGroup can
        // open a new group.
        m_group = nullptr;
    }
    int GetUndoPosition() const override { return Manager() ? int(Manager()->GetUndoNames().size()) : 0; }
    std::vector<int> GetUndoKinds() const override {
        std::vector<int> undo, redo;
        // Replays the whole journal at each call, as GetRedoKinds does, so a caller needing the
        // list repeatedly should keep the result.
        if (Manager()) ReplayKinds(*Manager(), undo, redo);
        return undo;
    }
    std::vector<int> GetRedoKinds() const override {
        std::vector<int> undo, redo;
        if (Manager()) ReplayKinds(*Manager(), undo, redo);
        return redo;
    }
    CDrawlibDoc* GetDrawlibDocument() const override { return m_document; }

private:
    CDrawModel* Model() const { return m_document ? m_document->GetDrawModel() : nullptr; }
    CTransactionMgr* Manager() const { return m_document ? m_document->GetTransactionMgr() : nullptr; }

    // Not owned; the document has to outlive this adapter.
    CDrawlibDoc* m_document;
    TRANSACTION* m_group = nullptr;
};

}  // namespace

std::unique_ptr<IPageSorterDocument> MakeDocumentPages(CDrawlibDoc* document) {
    return std::make_unique<DocumentPages>(document);
}
