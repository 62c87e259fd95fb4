#include "Framework/TreeControl.h"

#include <algorithm>
#include <cstdlib>

#include "Win32/Gdi.h"
#include "Win32/Messages.h"
#include "Win32/Paint.h"
#include "Win32/Timers.h"
#include "Win32/Windows.h"

namespace Framework {

namespace {

constexpr int kDragDistance = 4;   // pixels a pressed row moves before it is dragged
constexpr int kScrollZone = 8;     // pixels at the top and bottom edge that scroll a drag
constexpr int kIndentUnit = 16;    // the width of a spacer of scale 1
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

int WidthOf(const WXmlNode& item) {
    const QvoString type = item.GetAttribute(L"type");
    if (type == L"spacer") {
        const double scale = std::wcstod(item.GetAttribute(L"scaleLayout", L"1").c_str(), nullptr);
        return std::max(0, int(scale * kIndentUnit + 0.5));
    }
    if (type == L"colorButton") return 10;
    if (item.GetAttribute(L"id") == L"expanded") return 14;
    return 18;
}

bool IsTrue(const WXmlNode& item, const wchar_t* name) { return item.GetAttribute(name) == L"true"; }

// A toggle shows while the pointer is over its row, or always when it
// shows only on hot rows and is set to.
bool IsShown(const WXmlNode& item, bool hotRow) { return !IsTrue(item, L"showOnHot") || hotRow; }

COLORREF ColourOf(const WXmlNode& item) {
    const std::uint32_t argb = std::uint32_t(std::wcstol(item.GetAttribute(L"color", L"0").c_str(), nullptr, 10));
    return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

void Fill(HDC dc, const RECT& box, COLORREF colour) {
    HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(dc, &box, brush);
    ::DeleteObject(brush);
}

void Frame(HDC dc, const RECT& box, COLORREF colour) {
    HPEN pen = ::CreatePen(PS_SOLID, 1, colour);
    HGDIOBJ old = ::SelectObject(dc, pen);
    ::MoveToEx(dc, box.left, box.top, nullptr);
    ::LineTo(dc, box.right - 1, box.top);
    ::LineTo(dc, box.right - 1, box.bottom - 1);
    ::LineTo(dc, box.left, box.bottom - 1);
    ::LineTo(dc, box.left, box.top);
    ::SelectObject(dc, old);
    ::DeleteObject(pen);
}

RECT Inset(const RECT& box, int by) { return RECT{box.left + by, box.top + by, box.right - by, box.bottom - by}; }

}  // namespace

void TreeControl::Attach(HWND window, const RECT& area) {
    m_window = window;
    m_area = area;
}

std::size_t TreeControl::GetRowsInView() const {
    return std::size_t(std::max(0L, long(m_area.bottom - m_area.top)) / kRowHeight);
}

void TreeControl::ScrollTo(std::size_t first) {
    const std::size_t count = m_source.GetVisibleRowCount(), inView = GetRowsInView();
    const std::size_t last = count > inView ? count - inView : 0;
    m_first = std::min(first, last);
    Invalidate();
}

void TreeControl::Invalidate() {
    if (m_window) ::InvalidateRect(m_window, nullptr, TRUE);
}

std::vector<TreeControl::ItemBox> TreeControl::LayOut(const WXmlNode& row, int top) const {
    std::vector<ItemBox> boxes;
    const WXmlNode container = row.GetFirstChild(L"container");
    if (!container) return boxes;
    const std::vector<WXmlNode> items = container.GetChildren(L"itemData");
    int left = int(m_area.left) + 2, right = int(m_area.right) - 2;
    const int bottom = top + kRowHeight;
    // Left items from the left edge in order, right items from the right
    // edge from the last, the filling item takes what is left.
    for (const WXmlNode& item : items)
        if (item.GetAttribute(L"dock") == L"left") {
            const int width = WidthOf(item);
            boxes.push_back({item.GetAttribute(L"id"), RECT{left, top, left + width, bottom}, item});
            left += width;
        }
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (it->GetAttribute(L"dock") == L"right") {
            const int width = WidthOf(*it);
            boxes.push_back({it->GetAttribute(L"id"), RECT{right - width, top, right, bottom}, *it});
            right -= width + 2;
        }
    for (const WXmlNode& item : items)
        if (item.GetAttribute(L"dock") == L"fill")
            boxes.push_back({item.GetAttribute(L"id"), RECT{left + 2, top, std::max(left + 2, right), bottom}, item});
    return boxes;
}

std::optional<TreeControl::Hit> TreeControl::HitTest(int x, int y) {
    if (x < m_area.left || x >= m_area.right || y < m_area.top || y >= m_area.bottom) return std::nullopt;
    const int offset = y - int(m_area.top);
    const std::size_t row = m_first + std::size_t(offset / kRowHeight);
    if (row >= m_source.GetVisibleRowCount()) return std::nullopt;
    Hit hit;
    hit.visibleRow = row;
    const int within = offset % kRowHeight;
    hit.dropMode = within < kRowHeight / 4 ? TREE_DROP_BEFORE
                   : within >= kRowHeight - kRowHeight / 4 ? TREE_DROP_AFTER
                                                            : TREE_DROP_ONTO;
    const int top = int(m_area.top) + int(row - m_first) * kRowHeight;
    for (const ItemBox& box : LayOut(m_source.GetRowItem(row), top))
        if (x >= box.box.left && x < box.box.right) {
            hit.itemId = box.id;
            break;
        }
    return hit;
}

bool TreeControl::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const int x = GET_X_LPARAM(lParam), y = GET_Y_LPARAM(lParam);
    switch (message) {
        case WM_LBUTTONDOWN: OnPress(x, y, wParam); return true;
        case WM_MOUSEMOVE: OnMove(x, y, wParam); return true;
        case WM_LBUTTONUP: OnRelease(x, y); return true;
        case WM_TIMER:
            if (wParam != kAutoScrollTimer) return false;
            OnAutoScroll();
            return true;
        case WM_CHAR:
        case WM_KEYDOWN: return OnKey(message, wParam);
        default: return false;
    }
}

void TreeControl::OnPress(int x, int y, WPARAM keys) {
    if (m_editRow) EndEdit(true);
    const std::optional<Hit> hit = HitTest(x, y);
    m_press.reset();
    if (!hit) return;
    const WXmlNode row = m_source.GetRowItem(hit->visibleRow);
    const bool captionSelected =
        hit->itemId == L"caption" && row.SelectSingleNode(L"container").GetAttribute(L"check") == L"true";
    m_press = POINT{x, y};
    m_pressRow = hit->visibleRow;
    m_pressOnSelectedCaption = captionSelected && !(keys & (MK_SHIFT | MK_CONTROL));
    // A selected row keeps its selection so that all its rows can be dragged.
    if (!captionSelected || (keys & (MK_SHIFT | MK_CONTROL)))
        m_source.OnItemClicked(hit->visibleRow, hit->itemId.IsEmpty() ? QvoString(L"caption") : hit->itemId, keys);
    Invalidate();
}

void TreeControl::OnMove(int x, int y, WPARAM keys) {
    m_lastPointer = POINT{x, y};
    const std::optional<Hit> hit = HitTest(x, y);
    const std::optional<std::size_t> hot = hit ? std::optional<std::size_t>(hit->visibleRow) : std::nullopt;
    if (hot != m_hotRow) {
        m_hotRow = hot;
        Invalidate();
    }
    if (!m_press || !(keys & MK_LBUTTON)) return;
    if (!m_dragging) {
        if (std::abs(x - m_press->x) < kDragDistance && std::abs(y - m_press->y) < kDragDistance) return;
        if (!m_source.OnDragStart(m_pressRow)) {
            m_press.reset();
            return;
        }
        m_dragging = true;
        if (m_window) ::SetTimer(m_window, kAutoScrollTimer, kAutoScrollMs, nullptr);
    }
    UpdateDropTarget(x, y);
}

void TreeControl::UpdateDropTarget(int x, int y) {
    m_dropTarget = HitTest(x, y);
    m_dropAllowed = m_dropTarget && m_source.OnDragOver(m_dropTarget->visibleRow, m_dropTarget->dropMode);
    Invalidate();
}

void TreeControl::OnAutoScroll() {
    if (!m_dragging) return;
    const int y = m_lastPointer.y;
    if (y < m_area.top + kScrollZone && m_first > 0) ScrollTo(m_first - 1);
    else if (y >= m_area.bottom - kScrollZone) ScrollTo(m_first + 1);
    else return;
    UpdateDropTarget(m_lastPointer.x, std::clamp(y, int(m_area.top), int(m_area.bottom) - 1));
}

void TreeControl::OnRelease(int x, int y) {
    if (m_dragging) {
        if (m_window) ::KillTimer(m_window, kAutoScrollTimer);
        UpdateDropTarget(x, y);
        m_dragging = false;
        if (m_dropTarget && m_dropAllowed) m_source.OnDrop(m_dropTarget->visibleRow, m_dropTarget->dropMode);
        m_dropTarget.reset();
    } else if (m_press && m_pressOnSelectedCaption) {
        const std::optional<Hit> hit = HitTest(x, y);
        if (hit && hit->visibleRow == m_pressRow && hit->itemId == L"caption") {
            // The row alone becomes the selection (it may have been one of several).
            m_source.OnItemClicked(m_pressRow, L"caption", 0);
            const WXmlNode caption =
                m_source.GetRowItem(m_pressRow).SelectSingleNode(L"container/itemData[@id='caption']");
            if (caption.GetAttribute(L"enable") != L"false") {
                m_editRow = m_pressRow;
                m_editText = caption.GetAttribute(L"text");
                m_editReplaces = true;
                if (m_window) m_previousFocus = ::SetFocus(m_window);
            }
        }
    }
    m_press.reset();
    Invalidate();
}

bool TreeControl::OnKey(UINT message, WPARAM key) {
    if (!m_editRow) return false;
    if (message == WM_KEYDOWN) {
        if (key == VK_RETURN) EndEdit(true);
        else if (key == VK_ESCAPE) EndEdit(false);
        else return false;
        return true;
    }
    const wchar_t ch = wchar_t(key);
    if (ch == L'\r' || ch == 0x1B) return true;  // the key-down ends the edit
    if (ch == L'\b') {
        if (m_editReplaces) m_editText = QvoString();
        else if (!m_editText.empty()) m_editText = m_editText.Left(m_editText.length() - 1);
    } else if (ch >= L' ') {
        if (m_editReplaces) m_editText = QvoString();
        m_editText += QvoString(std::wstring_view(&ch, 1));
    }
    m_editReplaces = false;
    Invalidate();
    return true;
}

void TreeControl::EndEdit(bool keep) {
    const std::optional<std::size_t> row = m_editRow;
    m_editRow.reset();
    // The keys go back where they went before the edit.
    if (m_window && ::GetFocus() == m_window) ::SetFocus(m_previousFocus);
    m_previousFocus = nullptr;
    if (keep && row) m_source.OnCaptionEdited(*row, m_editText);
    Invalidate();
}

void TreeControl::Paint(HDC dc) {
    Fill(dc, m_area, RGB(255, 255, 255));
    const std::size_t count = m_source.GetVisibleRowCount();
    const std::size_t last = std::min(count, m_first + GetRowsInView());
    for (std::size_t row = m_first; row < last; ++row)
        PaintRow(dc, m_source.GetRowItem(row), row, int(m_area.top) + int(row - m_first) * kRowHeight);
    if (m_dragging && m_dropTarget && m_dropAllowed) {
        const int top = int(m_area.top) + int(m_dropTarget->visibleRow - m_first) * kRowHeight;
        const RECT row{m_area.left, top, m_area.right, top + kRowHeight};
        if (m_dropTarget->dropMode == TREE_DROP_ONTO) Frame(dc, row, RGB(0, 0, 0));
        else {
            const int y = m_dropTarget->dropMode == TREE_DROP_BEFORE ? top : top + kRowHeight - 2;
            const int indent = int(m_source.GetDropLevel(m_dropTarget->visibleRow)) * kIndentUnit / 2;
            Fill(dc, RECT{std::min(m_area.right, m_area.left + indent), y, m_area.right, y + 2}, RGB(0, 0, 0));
        }
    }
}

TreeControl::~TreeControl() {
    for (HFONT font : m_captionFonts)
        if (font) ::DeleteObject(font);
}

HFONT TreeControl::CaptionFont(bool bold) {
    HFONT& font = m_captionFonts[bold ? 1 : 0];
    if (!font) {
        LOGFONTW description{};
        description.lfHeight = -12;
        description.lfWeight = bold ? FW_BOLD : FW_NORMAL;
        font = ::CreateFontIndirectW(&description);
    }
    return font;
}

void TreeControl::PaintRow(HDC dc, const WXmlNode& row, std::size_t visibleRow, int top) {
    const WXmlNode container = row.GetFirstChild(L"container");
    const bool selected = container.GetAttribute(L"check") == L"true";
    const bool hot = m_hotRow == visibleRow;
    const RECT line{m_area.left, top, m_area.right, top + kRowHeight};
    if (selected) Fill(dc, line, RGB(204, 224, 255));
    else if (container.GetAttribute(L"primeItem") == L"true") Fill(dc, line, RGB(232, 232, 232));
    ::SetBkMode(dc, TRANSPARENT);
    for (const ItemBox& box : LayOut(row, top)) {
        const QvoString type = box.item.GetAttribute(L"type");
        const bool enabled = box.item.GetAttribute(L"enable") != L"false";
        const bool on = IsTrue(box.item, L"check");
        if (type == L"caption") {
            const bool editing = m_editRow == visibleRow;
            const QvoString& text = editing ? m_editText : box.item.GetAttribute(L"text");
            HGDIOBJ old = ::SelectObject(dc, CaptionFont(box.item.GetAttribute(L"fontWeight") == L"bold"));
            if (editing) {
                Fill(dc, Inset(box.box, 1), RGB(255, 255, 255));
                Frame(dc, Inset(box.box, 1), RGB(0, 0, 0));
            }
            ::SetTextColor(dc, enabled ? RGB(0, 0, 0) : RGB(128, 128, 128));
            ::TextOutW(dc, box.box.left + 2, top + 3, text.c_str(), int(text.length()));
            if (old) ::SelectObject(dc, old);
        } else if (type == L"checkButton" && box.id == L"expanded") {
            const RECT mark = Inset(box.box, 4);
            Frame(dc, RECT{mark.left, top + 5, mark.right, top + 5 + (mark.right - mark.left)}, RGB(96, 96, 96));
            const int mid = top + 5 + (mark.right - mark.left) / 2;
            Fill(dc, RECT{mark.left + 2, mid, mark.right - 2, mid + 1}, RGB(0, 0, 0));
            if (!on) Fill(dc, RECT{(mark.left + mark.right) / 2, top + 7, (mark.left + mark.right) / 2 + 1,
                                   top + 3 + (mark.right - mark.left)}, RGB(0, 0, 0));
        } else if (type == L"checkButton" || type == L"listItemStaticIcon") {
            if (!IsShown(box.item, hot)) continue;
            const RECT mark = RECT{box.box.left + 3, top + 4, box.box.right - 3, top + kRowHeight - 4};
            const COLORREF ink = enabled ? RGB(48, 48, 48) : RGB(170, 170, 170);
            if (on || type == L"listItemStaticIcon") Fill(dc, mark, ink);
            else Frame(dc, mark, ink);
        } else if (type == L"colorButton") {
            const RECT mark{box.box.left + 1, top + 4, box.box.right - 1, top + kRowHeight - 4};
            if (on) Fill(dc, mark, ColourOf(box.item));
            Frame(dc, mark, RGB(96, 96, 96));
        } else if (type == L"listItemThumbnail") {
            Frame(dc, RECT{box.box.left + 2, top + 3, box.box.right - 2, top + kRowHeight - 3}, RGB(160, 160, 160));
        }
    }
}

}  // namespace Framework
