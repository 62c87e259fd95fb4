/*
 * Keeps the frame's page tabs and the drawing's pages in step, in both directions.
 * ShownPageNumbers lists the pages that are not hidden, and an index into that list is the tab
 * number, so a tab must be turned into a page through the list. CDrawTabBehavior::Update renews
 * the captions, then compares the document's active page with the remembered m_activePage to tell
 * a change in the document from a tab the user picked. A page move ends in Update, a page
 * insertion in the frame's UpdateTabs.
 */
#include "AppFrameWork/ViewFrame/FrameBehaviors.h"

#include "AppFrameWork/QZView/WQZView.h"
#include "AppFrameWork/ViewFrame/CViewFrameMgr.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageOrder.h"
#include "ResourceLib/Resources.h"

namespace {
constexpr const wchar_t* kDefaultTabCaption = L"62122941-d5ae-4d03-a455-0f57a068b0e9";
constexpr int kCopyTab = 1, kMoveTab = 8;
}  // namespace

std::vector<int> ShownPageNumbers(CDrawlibDoc* document) {
    std::vector<int> pages;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return pages;
    // Page numbers start at 1 and tabs at 0: with page 2 of 4 hidden the result is {1, 3, 4}, so
    // tab 1 stands for page 3.
    for (int page = 1; page <= model->GetPageCount(); ++page) {
        const NodeData* data = model->GetData(model->GetPage(page));
        if (data && !(data->flags & NODE_HIDDEN)) pages.push_back(page);
    }
    return pages;
}

int TabOfPage(const std::vector<int>& shownPages, int page) {
    for (size_t tab = 0; tab < shownPages.size(); ++tab)
        if (shownPages[tab] == page) return int(tab);
    return -1;
}

QvoString PageTabCaption(int tabNumber, const QvoString& pageName, const QvoString& defaultCaption) {
    const QvoString number = QvoString(std::to_wstring(tabNumber));
    if (!pageName.empty()) return number + L": " + pageName;
    return defaultCaption + number;
}

CDrawTabBehavior::CDrawTabBehavior(CViewFrameMgr& frame)
    : m_frame(&frame), m_defaultCaption(Framework::Resources::GetString(kDefaultTabCaption)) {
    // Without a text from the resources, unnamed pages read "Page1", "Page2" and so on.
    if (m_defaultCaption.empty()) m_defaultCaption = L"Page";
}

CDrawlibDoc* CDrawTabBehavior::Document() const {
    if (WQZView* view = m_frame->GetQZView()) return view->GetDrawlibDocument();
    return nullptr;
}

Framework::WSheetTabWnd* CDrawTabBehavior::Sheet() const {
    Framework::WTabView* tabs = m_frame->GetTabView();
    return tabs ? tabs->GetSheetTabWnd() : nullptr;
}

void CDrawTabBehavior::Update() {
    CDrawlibDoc* document = Document();
    Framework::WSheetTabWnd* sheet = Sheet();
    if (!document || !sheet) return;
    const std::vector<int> shown = ShownPageNumbers(document);
    // Existing tabs are renamed in place and missing ones added at the end; the loop after this
    // one deletes any surplus from the end.
    for (size_t tab = 0; tab < shown.size(); ++tab) {
        const QvoString caption =
            PageTabCaption(int(tab) + 1, PAGE_GetName(document, shown[tab]), m_defaultCaption);
        if (int(tab) < sheet->GetItemCount())
            sheet->SetItemText(int(tab), caption);
        else
            sheet->InsertItem(int(tab), caption);
    }
    while (sheet->GetItemCount() > int(shown.size())) sheet->DeleteItem(sheet->GetItemCount() - 1);

    // m_activePage still holds the page of the last Update. If the document now reports another,
    // the selection follows it; if not, a selected tab with a different page is the user's pick.
    int active = GetActivePageNumber(document);
    if (sheet->GetCurSel() < 0) sheet->SetCurSel(0);
    // The tab of the active page is found through the same skip of hidden
    // pages that turns tabs into pages; "active page - 1" would pick the
    // wrong tab once a page before it is hidden.
    if (m_activePage != active) {
        const int tab = TabOfPage(shown, active);
        if (tab >= 0) sheet->SetCurSel(tab);
    }
    const int selected = sheet->GetCurSel();
    const int page = selected >= 0 && selected < int(shown.size()) ? shown[size_t(selected)] : 0;
    if (page != 0 && page != m_activePage) {
        SetActivePageNumber(document, page);
        // Read back so that m_activePage records what the document reports; a mismatch would look
        // like a page change in the document at the next Update.
        active = GetActivePageNumber(document);
        if (WQZView* view = m_frame->GetQZView()) view->InvalidateView();
    } else {
        m_noTransactionSwitch = false;
    }
    m_activePage = active;
}

int CDrawTabBehavior::DoPageTabMoveOrCopy(int from, int to, int op) {
    if (from == to) return 0;
    CDrawlibDoc* document = Document();
    // A null document gives an empty list, so the range test below returns 0 before the document
    // is used.
    const std::vector<int> shown = ShownPageNumbers(document);
    if (from < 0 || to < 0 || from >= int(shown.size()) || to >= int(shown.size())) return 0;
    if (op != kCopyTab && op != kMoveTab) return 1;
    // With pages {1, 3, 4} shown, dragging tab 2 to tab 0 passes page 4, page 1 and true.
    const bool backwards = from > to;
    MovePageTo(document, shown[size_t(from)], shown[size_t(to)], backwards);
    Update();
    return 1;
}

bool WDrawInsertPageBeforeBehavior::IsAvailable() {
    WQZView* view = m_frame->GetQZView();
    CDrawlibDoc* document = view ? view->GetDrawlibDocument() : nullptr;
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    // TODO: also unavailable while a print preview is open, once the
    // print preview data source tells it.
    return model && model->GetPageCount() < CDrawModel::kMaxPages;
}

int WDrawInsertPageBeforeBehavior::Insert(unsigned page) { return InsertAt(page, true); }

int WDrawInsertPageBeforeBehavior::InsertAt(unsigned page, bool before) {
    if (!IsAvailable()) return 0;
    // IsAvailable has just found the view, its document and a model, so these pointers are not
    // tested again.
    CDrawlibDoc* document = m_frame->GetQZView()->GetDrawlibDocument();
    const int at = page == 0xFFFFFFFFu ? GetActivePageNumber(document) : int(page);
    if (!InsertPages(document, at, before, 1)) return 0;
    m_frame->UpdateTabs();
    return 1;
}

int WDrawStatusButtonBehavior::Do() {
    // TODO: with two pages or more, the page data source's
    // UpdatePageCount once the page data source offers it.
    return 1;
}
