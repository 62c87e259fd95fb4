/*
 * Keeps a list of tabs with one selected index and paints them, and lays out a strip window whose
 * width is shared by a drag handle, the current sheet and a scroll bar. The show, hide, replace
 * and scaling calls all end in RecalcLayout, which does nothing until the window and its sheet
 * exist, so they may also come before creation. m_sheet points either at the strip's own sheet or
 * at one a caller lends it. Clicks and tab drags are passed to the behaviours and answer 0 when
 * none is set.
 */
#include "Framework/Frames/TabView.h"

#include <algorithm>

#include "MFC/Dc.h"
#include "WindowSkin/WindowPainter.h"

namespace Framework {

namespace {
// The drag handle's width at the left of the tab view.
constexpr int kDragWidth = 6;
}  // namespace

int WSheetTabWnd::InsertItem(int position, const QvoString& text) {
    if (position < 0) return -1;
    position = std::min(position, GetItemCount());
    m_items.insert(m_items.begin() + position, Item{text, QvoString()});
    // The selection follows its tab, not its number: with tab 2 selected, an insert at 1 or 2
    // makes it 3, while an insert at 3 leaves it at 2. Without a selection the value -1 is below
    // any accepted position and stays.
    if (m_selected >= position) ++m_selected;
    Invalidate(FALSE);
    return position;
}

bool WSheetTabWnd::SetItemText(int position, const QvoString& text) {
    if (position < 0 || position >= GetItemCount()) return false;
    m_items[size_t(position)].text = text;
    Invalidate(FALSE);
    return true;
}

QvoString WSheetTabWnd::GetItemText(int position) const {
    return position >= 0 && position < GetItemCount() ? m_items[size_t(position)].text : QvoString();
}

bool WSheetTabWnd::SetItemTooltip(int position, const QvoString& tooltip) {
    if (position < 0 || position >= GetItemCount()) return false;
    m_items[size_t(position)].tooltip = tooltip;
    return true;
}

QvoString WSheetTabWnd::GetItemTooltip(int position) const {
    return position >= 0 && position < GetItemCount() ? m_items[size_t(position)].tooltip : QvoString();
}

bool WSheetTabWnd::DeleteItem(int position) {
    if (position < 0 || position >= GetItemCount()) return false;
    m_items.erase(m_items.begin() + position);
    // Deleting the selected tab leaves no selection instead of choosing a neighbour. With tab 3
    // selected, deleting tab 1 makes it 2.
    if (m_selected == position) m_selected = -1;
    else if (m_selected > position) --m_selected;
    Invalidate(FALSE);
    return true;
}

void WSheetTabWnd::DeleteAllItems() {
    m_items.clear();
    m_selected = -1;
    Invalidate(FALSE);
}

int WSheetTabWnd::SetCurSel(int position) {
    if (position < 0 || position >= GetItemCount()) return -1;
    // This is -1 when nothing was selected before, so an answer of -1 alone does not tell a
    // refused position from a first selection.
    int previous = m_selected;
    m_selected = position;
    Invalidate(FALSE);
    return previous;
}

void WSheetTabWnd::OnPaint() {
    CPaintDC dc(this);
    RECT client;
    GetClientRect(&client);
    FillRect(dc, &client, static_cast<HBRUSH>(GetStockObject(LTGRAY_BRUSH)));
    int x = 2;
    for (int i = 0; i < GetItemCount(); ++i) {
        SIZE extent;
        const QvoString& text = m_items[size_t(i)].text;
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.GetLength()), &extent);
        // Six pixels of padding on each side of the caption: a first caption 30 pixels wide gives
        // a tab from 2 to 44, and the next tab starts at 45.
        RECT tab{x, 1, x + extent.cx + 12, client.bottom};
        FillRect(dc, &tab, static_cast<HBRUSH>(GetStockObject(i == m_selected ? WHITE_BRUSH : GRAY_BRUSH)));
        SetBkMode(dc, TRANSPARENT);
        TextOutW(dc, x + 6, 2, text.c_str(), static_cast<int>(text.GetLength()));
        x = tab.right + 1;
    }
}

WTabView::WTabView() = default;
WTabView::~WTabView() = default;

BOOL WTabView::Create(LPCWSTR className, LPCWSTR windowName, DWORD style, const RECT& rect, CWnd* parent,
                      UINT id, void*) {
    if (!CreateEx(0, className, windowName ? windowName : L"", style | WS_CHILD, rect, parent, id)) return FALSE;
    m_ownSheet = std::make_unique<WSheetTabWnd>();
    if (!m_ownSheet->Create(nullptr, L"", WS_VISIBLE, CRect(), this, WSheetTabWnd::kControlId)) return FALSE;
    // Set only once the sheet's window exists. A size message that arrives during CreateEx finds
    // m_sheet null, and RecalcLayout returns at once.
    m_sheet = m_ownSheet.get();
    m_scrollBar = CreateWindowExW(0, WC_SCROLLBARW, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, m_hWnd,
                                  reinterpret_cast<void*>(uintptr_t(kScrollBarId)), nullptr, nullptr);
    if (!m_scrollBar) return FALSE;
    // Both children were created with empty rectangles; this gives them their first real size.
    RecalcLayout();
    return TRUE;
}

BOOL WTabView::CreateTabView(CWnd* parent, UINT id) {
    return Create(nullptr, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), parent, id);
}

int WTabView::GetTabControlHeight() const {
    return WindowPainter::MetricsOf(m_hWnd).PhysicalY(kLogicalHeight);
}

void WTabView::OnHScroll(UINT, UINT, CScrollBar*) {
    // The strip's bar is the frame's horizontal bar: its messages are the frame's.
    const MSG* msg = GetCurrentMessage();
    // The raw parameters of the current message are sent on, so the parent gets the scroll code
    // and position unchanged.
    if (HWND parent = ::GetParent(m_hWnd)) ::SendMessageW(parent, WM_HSCROLL, msg->wParam, msg->lParam);
}

WSheetTabWnd* WTabView::ReplaceSheetTabWnd(WSheetTabWnd* sheet) {
    WSheetTabWnd* previous = m_sheet;
    WSheetTabWnd* next = sheet ? sheet : m_ownSheet.get();
    if (next == previous) return previous;
    // Hidden here because RecalcLayout places only m_sheet: after the switch nothing would move
    // the old sheet out of the new one's way.
    if (previous && previous->m_hWnd) previous->ShowWindow(SW_HIDE);
    m_sheet = next;
    // With the tabs hidden, the new sheet is not shown now; a later ShowTabs does that.
    if (m_sheet && m_sheet->m_hWnd && m_tabsShown) m_sheet->ShowWindow(SW_SHOWNA);
    RecalcLayout();
    return previous;
}

void WTabView::ShowTabs() {
    m_tabsShown = true;
    if (m_sheet && m_sheet->m_hWnd) m_sheet->ShowWindow(SW_SHOWNA);
    RecalcLayout();
}

void WTabView::HideTabs() {
    m_tabsShown = false;
    if (m_sheet && m_sheet->m_hWnd) m_sheet->ShowWindow(SW_HIDE);
    RecalcLayout();
}

void WTabView::ShowDrag() {
    m_dragShown = true;
    RecalcLayout();
}

void WTabView::HideDrag() {
    m_dragShown = false;
    RecalcLayout();
}

void WTabView::InvalidateScaling() {
    ++m_scalingGeneration;
    RecalcLayout();
}

void WTabView::SetInsertThingBehavior(std::shared_ptr<WInsertBeforeBehavior> before,
                                      std::shared_ptr<WInsertBeforeBehavior> after) {
    m_insertBefore = std::move(before);
    m_insertAfter = std::move(after);
}

void WTabView::SetStatusButtonBehavior(std::shared_ptr<WBehavior> status) { m_status = std::move(status); }

int WTabView::ClickInsertBefore() {
    return m_insertBefore && m_insertBefore->IsAvailable() ? m_insertBefore->Insert(0xFFFFFFFFu) : 0;
}

int WTabView::ClickInsertAfter() {
    return m_insertAfter && m_insertAfter->IsAvailable() ? m_insertAfter->Insert(0xFFFFFFFFu) : 0;
}

int WTabView::ClickStatusButton() { return m_status ? m_status->Do() : 0; }

int WTabView::DragTab(int from, int to, int op) {
    return m_tabBehavior ? m_tabBehavior->DoPageTabMoveOrCopy(from, to, op) : 0;
}

void WTabView::RecalcLayout() {
    // Sizes can change before Create has finished or after the windows are gone; there is nothing
    // to place then.
    if (!m_hWnd || !m_sheet || !m_sheet->m_hWnd) return;
    RECT client;
    GetClientRect(&client);
    const int left = m_dragShown ? kDragWidth : 0;
    // Kept at zero or more, as a strip narrower than the drag handle would otherwise give negative
    // widths.
    const int rest = std::max<int>(0, client.right - left);
    // Shown tabs take two fifths of what the drag handle leaves, the bar the rest.
    const int sheetWidth = m_tabsShown ? rest * 2 / 5 : 0;
    m_sheet->MoveWindow(left, 0, sheetWidth, client.bottom);
    // A client width of 506 with the handle shown leaves 500: the sheet gets 200 from x = 6 and
    // the bar 300 from x = 206. With the tabs hidden the bar gets all 500 from x = 6.
    if (m_scrollBar) ::MoveWindow(m_scrollBar, left + sheetWidth, 0, rest - sheetWidth, client.bottom, TRUE);
    Invalidate(FALSE);
}

void WTabView::OnSize(UINT type, int cx, int cy) {
    CWnd::OnSize(type, cx, cy);
    RecalcLayout();
}

}  // namespace Framework
