/*
 * Drives the page sorter's manager against a real document and checks that moving, inserting,
 * deleting and renaming pages can be undone. Mouse input goes straight to the manager's handlers
 * at points computed from the fixture's grid, while typed text goes as messages to the name
 * editor's window. The manager keeps a record for each page beside the document's own list, so a
 * test that undoes or redoes on the document calls SyncWithDocument before it compares the two.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/PageSorter/WPageImageMgr.h"
#include "AppFrameWork/PageSorter/WSortViewPageNameEditBox.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageOrder.h"
#include "PageSorterFakes.h"
#include "DocEngine/TransactionMgr.h"

namespace {

// A drawing of four pages "A" to "D" in a sorter of 150-pixel thumbnails.
class PageSorterUndo : public ::testing::Test {
protected:
    CDrawlibDoc document;
    std::unique_ptr<IPageSorterDocument> pages;
    PageSorterFakes::Host host;
    CWnd viewWindow;
    std::unique_ptr<WPageImageMgr> manager;

    // The new document has one page and three are inserted, giving four, which are then named from
    // L'A' + 0 to L'A' + 3. The history is cleared after that, so that the undo entries a test
    // counts are its own.
    void SetUp() override {
        document.OnNewDocument();
        ASSERT_TRUE(InsertPages(&document, 1, false, 3));
        for (int page = 1; page <= 4; ++page) ASSERT_TRUE(RenamePage(&document, page, QvoString::Format(L"%lc", wchar_t(L'A' + page - 1))));
        Manager()->ClearHistory();
        ASSERT_TRUE(viewWindow.CreateEx(0, nullptr, L"View", WS_VISIBLE, 0, 0, 1000, 800, nullptr, 0));
        host.window = viewWindow.GetSafeHwnd();
        pages = MakeDocumentPages(&document);
        manager = std::make_unique<WPageImageMgr>(&host, pages.get(), 150);
    }
    // The manager was given plain pointers to the host and the pages, so it goes first, while the
    // window, the pages and the document still exist.
    void TearDown() override {
        manager.reset();
        viewWindow.DestroyWindow();
    }

    CTransactionMgr* Manager() { return document.GetTransactionMgr(); }
    QvoString Names() {
        QvoString names;
        for (int page = 1; page <= PAGE_GetNumPagesOf(); ++page) names += PAGE_GetName(&document, page);
        return names;
    }
    int PAGE_GetNumPagesOf() { return document.GetDrawModel()->GetPageCount(); }
    // The records stand for the document's pages in order.
    void ExpectInLine() {
        // Stops at a different count, because the loop dereferences GetRecord for each page of the
        // document.
        ASSERT_EQ(manager->GetRecordCount(), PAGE_GetNumPagesOf());
        for (int page = 1; page <= PAGE_GetNumPagesOf(); ++page)
            EXPECT_EQ(pages->GetPageNode(page), manager->GetRecord(page)->node) << page;
    }
    // Five columns 180 pixels apart and rows 206 apart, for an unscrolled view. Page 4 starts at
    // 50 + 3 * 180 = 590, 50; a page 6 would start the second row at 50, 256.
    static POINT Corner(int page) { return POINT{50 + (page - 1) % 5 * 180, 50 + (page - 1) / 5 * 206}; }
    static POINT Image(int page) { return POINT{Corner(page).x + 75, Corner(page).y + 75}; }
    POINT Label(int page) {
        // The label's rectangle is relative to the page's cell, so the cell's corner is added to
        // its centre.
        const RECT label = manager->LabelRect(*manager->GetRecord(page));
        return POINT{Corner(page).x + (label.left + label.right) / 2, Corner(page).y + (label.top + label.bottom) / 2};
    }
    void Click(POINT p, uint32_t keys = 0) {
        manager->OnLButtonDown(keys, p);
        manager->OnLButtonUp(keys, p);
    }
    void Type(HWND box, const wchar_t* text) {
        // SendMessage returns after the box has handled the character, so its text can be checked
        // right after the call.
        for (const wchar_t* c = text; *c; ++c) ::SendMessageW(box, WM_CHAR, WPARAM(*c), 0);
    }
};

TEST_F(PageSorterUndo, DraggingPagesReordersThemAsOneUndoableStep) {
    Click(Image(1));
    Click(Image(2), WPageImageMgr::kCtrl);
    // The press without Ctrl lands on a page that is already selected, so both pages stay selected
    // and are dragged together.
    manager->OnLButtonDown(0, Image(2));
    manager->OnMouseMove(0, POINT{Image(2).x + 20, Image(2).y});
    ASSERT_TRUE(manager->IsDragging());
    // Page 4's cell spans 590 to 740 and the release is at 730. A and B are taken out and put
    // behind D, which gives CDAB.
    manager->OnLButtonUp(0, POINT{Corner(4).x + 140, Image(4).y});  // right half of page 4: after it
    EXPECT_EQ(Names(), L"CDAB");
    ExpectInLine();
    EXPECT_EQ(manager->GetSelectedCount(), 2);
    ASSERT_EQ(Manager()->GetUndoNames().size(), 1u);
    ASSERT_TRUE(TRAUndo(&document));
    // The undo changes the document without going through the manager, so its records still have
    // the old order until this call.
    manager->SyncWithDocument();
    EXPECT_EQ(Names(), L"ABCD");
    ExpectInLine();
    ASSERT_TRUE(TRARedo(&document));
    manager->SyncWithDocument();
    EXPECT_EQ(Names(), L"CDAB");
    ExpectInLine();
}

TEST_F(PageSorterUndo, APageTurnedToLandscapeGetsAWideThumbnailAndItsUndoATallOne) {
    const SIZE tall = manager->GetRecord(2)->GetImageSize();
    ASSERT_LT(tall.cx, tall.cy);
    const PageProperties letter = document.GetDrawModel()->GetPageSize(pages->GetPageNode(2));
    // Width and height are passed on unchanged; the flag alone turns the page.
    ASSERT_TRUE(LogPageSizeTransaction(&document, pages->GetPageNode(2), {letter.width, letter.height, true}));
    manager->SyncWithDocument();
    const SIZE wide = manager->GetRecord(2)->GetImageSize();
    // The longer side keeps its length in either orientation, so the wide image is as wide as the
    // tall one was high.
    EXPECT_EQ(wide.cx, tall.cy);
    EXPECT_LT(wide.cy, wide.cx);
    EXPECT_EQ(manager->GetRecord(1)->GetImageSize().cx, tall.cx) << "the other pages keep theirs";
    ASSERT_TRUE(TRAUndo(&document));
    manager->SyncWithDocument();
    EXPECT_EQ(manager->GetRecord(2)->GetImageSize().cx, tall.cx);
}

TEST_F(PageSorterUndo, InsertingAtTheContextPageIsUndoable) {
    EXPECT_FALSE(manager->InsertPageAtContext(false));  // no context page yet
    manager->OnRButtonDown(0, Image(2));
    manager->OnRButtonUp(0, Image(2));
    // With false the new page goes behind the context page, so B remains page 2. The context stays
    // there, and the later call with true puts a page in front of B, which becomes page 3.
    ASSERT_TRUE(manager->InsertPageAtContext(false));
    EXPECT_EQ(PAGE_GetNumPagesOf(), 5);
    EXPECT_EQ(PAGE_GetName(&document, 2), L"B");
    ExpectInLine();
    ASSERT_TRUE(manager->InsertPageAtContext(true));
    EXPECT_EQ(PAGE_GetName(&document, 3), L"B");
    ExpectInLine();
    // Each insertion is a step of its own, hence two undos.
    ASSERT_TRUE(TRAUndo(&document));
    ASSERT_TRUE(TRAUndo(&document));
    manager->SyncWithDocument();
    EXPECT_EQ(Names(), L"ABCD");
    ExpectInLine();
}

TEST_F(PageSorterUndo, DeletingSelectedPagesIsOneUndoableStep) {
    Click(Image(2));
    Click(Image(3), WPageImageMgr::kCtrl);
    ASSERT_TRUE(manager->DeleteSelectedPages());
    EXPECT_EQ(Names(), L"AD");
    ExpectInLine();
    ASSERT_EQ(Manager()->GetUndoNames().size(), 1u);
    ASSERT_TRUE(TRAUndo(&document));
    manager->SyncWithDocument();
    EXPECT_EQ(Names(), L"ABCD");
    ExpectInLine();
}

TEST_F(PageSorterUndo, EscapeCancelsTheNameEditAndEnterRenames) {
    Click(Image(1));
    Click(Label(1));  // a second click on the selected page's name
    WSortViewPageNameEditBox* box = manager->GetNameEditor();
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(manager->GetRecord(1)->labelShown);
    EXPECT_EQ(box->GetText(), L"A");
    Type(box->GetSafeHwnd(), L"Cover");  // replaces the selected name
    EXPECT_EQ(box->GetText(), L"Cover");
    ::SendMessageW(box->GetSafeHwnd(), WM_KEYDOWN, 27, 0);
    EXPECT_EQ(manager->GetNameEditor(), nullptr);
    ::SetFocus(viewWindow.GetSafeHwnd());  // whatever focus loss follows the close
    // Moving the focus after Escape must not commit the typed text: the name is still A and no
    // undo entry has appeared.
    EXPECT_EQ(PAGE_GetName(&document, 1), L"A");
    EXPECT_TRUE(manager->GetRecord(1)->labelShown);
    EXPECT_TRUE(Manager()->GetUndoNames().empty());

    manager->EditSelectedPageName();
    box = manager->GetNameEditor();
    ASSERT_NE(box, nullptr);
    Type(box->GetSafeHwnd(), L"Cover");
    ::SendMessageW(box->GetSafeHwnd(), WM_KEYDOWN, 13, 0);
    EXPECT_EQ(manager->GetNameEditor(), nullptr);
    EXPECT_EQ(PAGE_GetName(&document, 1), L"Cover");
    ASSERT_TRUE(TRAUndo(&document));
    EXPECT_EQ(PAGE_GetName(&document, 1), L"A");
}

TEST_F(PageSorterUndo, TheNameEditorRefusesTextBeyondItsLimit) {
    Click(Image(1));
    manager->EditSelectedPageName();
    WSortViewPageNameEditBox* box = manager->GetNameEditor();
    ASSERT_NE(box, nullptr);
    // Forty characters are sent, and the box keeps no more than kTextLimit of them.
    Type(box->GetSafeHwnd(), L"0123456789012345678901234567890123456789");
    EXPECT_EQ(box->GetText().length(), size_t(WSortViewPageNameEditBox::kTextLimit));
    // A long name wraps within the cell and grows downwards, centred.
    const RECT fit = box->GetBoxRect();
    const RECT maximum = box->GetMaximumRect();
    EXPECT_GE(fit.left, maximum.left - 4);
    EXPECT_LE(fit.right, maximum.right + 4);
    // The box may stand 4 pixels outside the maximum rectangle on the left, right and top. The top
    // stays fixed there however many lines the name takes.
    EXPECT_EQ(fit.top, maximum.top - 4);
}

TEST_F(PageSorterUndo, UndoInTheSorterStopsBelowThePageChangesMadeBeforeIt) {
    TRANSACTION* other = TRACreateTransaction(&document, 1, L"Other");
    TRALogTransaction(other);
    ASSERT_TRUE(RenamePage(&document, 2, L"Second"));
    ASSERT_TRUE(InsertPages(&document, 1, true, 1));
    EXPECT_EQ(pages->GetUndoKinds(), (std::vector<int>{160, 152}));  // the empty step left no entry
    // Counting ends at the first kind that is not a page change: 160 and 152 count, 1 ends it, and
    // the 160 behind it is not reached.
    EXPECT_EQ(CountLeadingPageChanges({160, 152, 1, 160}), 2);
    EXPECT_EQ(CountLeadingPageChanges({1, 160}), 0);
    // The floor lies two steps below the present position, one for each page change just made. Two
    // undos reach it, and CanUndo then turns false.
    manager->SetUndoFloor(pages->GetUndoPosition() - CountLeadingPageChanges(pages->GetUndoKinds()));
    EXPECT_TRUE(manager->CanUndo());
    TRAUndo(&document);
    TRAUndo(&document);
    EXPECT_FALSE(manager->CanUndo());
    // The redo list holds the same two kinds in the opposite order.
    EXPECT_EQ(pages->GetRedoKinds(), (std::vector<int>{152, 160}));
}

}  // namespace
