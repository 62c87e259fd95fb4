// Small stand-ins for the page sorter's document and view.
#pragma once

#include <map>
#include <vector>

#include "AppFrameWork/PageSorter/PageSorterDocument.h"
#include "AppFrameWork/PageSorter/PageSorterHost.h"
#include "AppFrameWork/PageSorter/PageSorterLabel.h"
#include "MFC/Wnd.h"

namespace PageSorterFakes {

// 7 pixels a character, 14 a line.
inline SIZE MeasureLine(const QvoString& s) { return SIZE{LONG(7 * s.length()), 14}; }

// Counts the calls the sorter makes to its host, so a test can check that a repaint, a state
// change or a menu was asked for without a real window. The client rectangle and the window can be
// set by the test.
class Host : public IPageSorterHost {
public:
    RECT client{0, 0, 1000, 800};
    int invalidations = 0;
    int stateChanges = 0;
    int pickStates = 0;
    int contextMenus = 0;
    HWND window = nullptr;

    RECT GetClientRect() const override { return client; }
    void Invalidate(const RECT*, bool) override { ++invalidations; }
    HWND GetWindow() const override { return window; }
    // Wrapping is done by the real routine, but with the fixed character size above, so label
    // sizes do not depend on installed fonts. A line of 10 characters is 70 pixels wide before
    // wrapping.
    SIZE MeasureText(const QvoString& text, int width, UINT) const override {
        return MeasureWrapped(text, width, MeasureLine);
    }
    // The window is null unless a test sets one, and then the focus is left alone.
    void SetFocusToView() override {
        if (window) ::SetFocus(window);
    }
    void EnterPickState() override { ++pickStates; }
    void ShowContextMenu(POINT) override { ++contextMenus; }
    void OnSorterStateChanged() override { ++stateChanges; }
    // Keeps the last state asked for, not a count, so a test can see whether scrolling is still
    // on.
    void SetAutoScrollTimer(bool on) override { autoScroll = on; }
    bool autoScroll = false;
};

// Pages as numbered nodes; with facing pages, spreads of two pages (the
// first spread alone when the pages do not start on the left).
class Document : public IPageSorterDocument {
public:
    // The nodes are laid out in the constructor's body, when the members below already have their
    // default values, so a new document starts without facing pages.
    explicit Document(int pages) : m_count(pages) { Layout(); }

    bool facing = false;
    bool startLeft = true;
    std::map<int, QvoString> names;
    std::vector<int> failDeletes;  // pages whose deletion fails
    int active = 1;

    // Both flags affect how pages are paired, so the nodes are rebuilt here. Setting the public
    // fields directly would leave the old spreads in place.
    void SetFacing(bool on, bool left) {
        facing = on;
        startLeft = left;
        Layout();
    }

    int GetPageCount() const override { return m_count; }
    bool HasFacingPages() const override { return facing; }
    bool FacingPagesStartLeft() const override { return startLeft; }
    std::vector<WNodeHandle> GetPageNodes() const override { return m_nodes; }
    WNodeHandle GetPageNode(int page) const override {
        for (size_t i = 0; i < m_nodes.size(); ++i) {
            // A spread carries two page numbers in one value, the first in the low 16 bits and the
            // second in the high 16. For pages 2 and 3 this is 0x00030002, and either number finds
            // the node.
            const uint32_t nums = GetPageNums(m_nodes[i]);
            if (int(nums & 0xFFFF) == page || int(nums >> 16) == page) return m_nodes[i];
        }
        return WNodeHandle();
    }
    uint32_t GetPageNums(const WNodeHandle& node) const override {
        auto it = m_pagesOf.find(node);
        // An unknown node gives 0, which is no page number.
        return it == m_pagesOf.end() ? 0 : it->second;
    }
    bool IsLivePageNode(const WNodeHandle& node) const override { return m_pagesOf.count(node) != 0; }
    QvoString GetPageName(int page) const override {
        auto it = names.find(page);
        return it == names.end() ? QvoString() : it->second;
    }
    int GetActivePage() const override { return active; }
    bool SetActivePage(int page, bool) override {
        active = page;
        return true;
    }
    bool RenamePage(int page, const QvoString& name) override {
        names[page] = name;
        ++changes;
        return true;
    }
    bool DeletePage(int page) override {
        // A page listed as failing is refused before anything changes, so the count, the nodes and
        // the list of deletions stay as they were.
        for (int failing : failDeletes)
            if (failing == page) return false;
        --m_count;
        deleted.push_back(page);
        // Nodes are numbered by page again after each deletion. Deleting page 1 of 3 leaves the
        // nodes 1001 and 1002, so a handle stands for a position and not for a particular page.
        Layout();
        return true;
    }
    bool InsertPages(int, bool, int count) override {
        m_count += count;
        Layout();
        return true;
    }
    bool MovePage(int from, int to, bool before) override {
        // A move is recorded as source, target and 1 for before or 0 for after. The pages
        // themselves keep their order.
        moves.push_back({from, to, before ? 1 : 0});
        return true;
    }
    void BeginChangeGroup(int, const QvoString&) override { ++groups; }
    void EndChangeGroup() override {}
    // There is no undo history here: the position stays 0 and both lists are empty, whatever
    // changes were made.
    int GetUndoPosition() const override { return 0; }
    std::vector<int> GetUndoKinds() const override { return {}; }
    std::vector<int> GetRedoKinds() const override { return {}; }

    std::vector<int> deleted;
    std::vector<std::vector<int>> moves;
    int groups = 0;
    int changes = 0;

private:
    void Layout() {
        m_nodes.clear();
        m_pagesOf.clear();
        int page = 1;
        bool first = true;
        while (page <= m_count) {
            const WNodeHandle node(uintptr_t(1000 + page));
            uint32_t nums = uint32_t(page);
            // A page stands alone without facing pages, or as the first spread when pages do not
            // start on the left. Five facing pages give 1, 2-3, 4-5 in that case, and 1-2, 3-4, 5
            // when they start on the left.
            const bool alone = !facing || (first && !startLeft);
            // The last page has no partner when the numbers run out, and its high half stays 0.
            if (!alone && page + 1 <= m_count) nums |= uint32_t(page + 1) << 16;
            m_nodes.push_back(node);
            m_pagesOf[node] = nums;
            // Steps over both pages of a spread, so the next node is numbered by its own first
            // page. With spreads 1-2 and 3-4 the nodes are 1001 and 1003.
            page += (nums >> 16) ? 2 : 1;
            first = false;
        }
    }
    int m_count;
    std::vector<WNodeHandle> m_nodes;
    std::map<WNodeHandle, uint32_t> m_pagesOf;
};

}  // namespace PageSorterFakes
