// What the frame's page tabs and buttons do to the drawing: the tabs follow
// the pages (hidden pages get no tab), a dragged tab moves its page, the
// insert buttons add a page before or after the current one and the status
// button refreshes the page count.
#pragma once

#include <vector>

#include "Framework/Frames/Behaviors.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;
class CViewFrameMgr;
namespace Framework {
class WSheetTabWnd;
}

// The pages that get tabs, in tab order: page numbers (1-based) of the pages
// that are not temporarily hidden.
std::vector<int> ShownPageNumbers(CDrawlibDoc* document);
// The tab that stands for the page; -1 for a hidden page or none.
int TabOfPage(const std::vector<int>& shownPages, int page);
// The caption of a tab: "<tab number>: <name>" for a named page, else the
// default caption followed directly by the tab number.
QvoString PageTabCaption(int tabNumber, const QvoString& pageName, const QvoString& defaultCaption);

class CDrawTabBehavior : public Framework::WUpdateTabBehavior {
public:
    explicit CDrawTabBehavior(CViewFrameMgr& frame);

    // Brings the tabs in step with the document's pages and goes to the
    // page of the selected tab when the user picked another one.
    void Update() override;
    // 1 copies, 8 moves the page of tab `from` to the place of tab `to`.
    int DoPageTabMoveOrCopy(int from, int to, int op) override;
    void SetNoTransactionPageSwitch(bool on) noexcept { m_noTransactionSwitch = on; }
    bool GetNoTransactionPageSwitch() const noexcept { return m_noTransactionSwitch; }
    int GetRememberedActivePage() const noexcept { return m_activePage; }

private:
    CDrawlibDoc* Document() const;
    Framework::WSheetTabWnd* Sheet() const;

    CViewFrameMgr* m_frame;
    int m_activePage = 0;
    bool m_noTransactionSwitch = false;
    QvoString m_defaultCaption;
};

class WDrawInsertPageBeforeBehavior : public Framework::WInsertBeforeBehavior {
public:
    explicit WDrawInsertPageBeforeBehavior(CViewFrameMgr& frame) : m_frame(&frame) {}
    // Fewer than 999 pages.
    bool IsAvailable() override;
    // 0xFFFFFFFF: before the current page. 1 when a page was made.
    int Insert(unsigned page) override;
    int Do() override { return Insert(0xFFFFFFFFu); }

protected:
    int InsertAt(unsigned page, bool before);
    CViewFrameMgr* m_frame;
};

class WDrawInsertPageAfterBehavior : public WDrawInsertPageBeforeBehavior {
public:
    using WDrawInsertPageBeforeBehavior::WDrawInsertPageBeforeBehavior;
    int Insert(unsigned page) override { return InsertAt(page, false); }
};

class WDrawStatusButtonBehavior : public Framework::WBehavior {
public:
    explicit WDrawStatusButtonBehavior(CViewFrameMgr& frame) : m_frame(&frame) {}
    int Do() override;

private:
    CViewFrameMgr* m_frame;
};
