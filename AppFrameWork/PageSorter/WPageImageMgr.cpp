/*
 * Runs the page sorter: a list of page records in page order, laid out on a grid that gives each
 * cell's place for painting, hit tests and repaint areas. A record's position is its page number
 * minus one, and Renumber restores that after moves, inserts and deletes. A press arms a drag, a
 * move beyond the tolerance starts it, and the release drops the pages or settles the selection.
 * Page edits made here raise m_ownChanges while the document works, so that SyncWithDocument
 * leaves them alone; other changes come in through it and the notice methods.
 */
#include "AppFrameWork/PageSorter/WPageImageMgr.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "AppFrameWork/PageSorter/PageSorterDocument.h"
#include "AppFrameWork/PageSorter/PageSorterHost.h"
#include "AppFrameWork/PageSorter/PageSorterLabel.h"
#include "AppFrameWork/PageSorter/WPageImageDragDropMarker.h"
#include "AppFrameWork/PageSorter/WSortViewPageNameEditBox.h"
#include "DocEngine/PageOrder.h"
#include "ResourceLib/Resources.h"
#include "Win32/Gdi.h"
#include "Win32/RectOps.h"

using namespace PageSorterLayout;

namespace {

// Centred, vertically centred, word break, compute rectangle, no prefix.
constexpr UINT kLabelMeasureFlags = 3093;
// The frame around a selected page.
constexpr COLORREF kSelectionFrameColour = RGB(0, 120, 215);
constexpr COLORREF kLabelColour = RGB(0, 0, 0);
// A drag this close to the top or bottom edge scrolls the sorter.
constexpr int kAutoScrollEdge = 20;

using Rects::Offset;
using Rects::Union;
RECT Inflate(const RECT& r, int by) { return Rects::Inflate(r, by, by); }
// Right and bottom edges lie outside, so a rectangle from 0 to 10 holds 9 but not 10, and two
// cells side by side cannot both claim a point.
bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }
bool Meets(const RECT& a, const RECT& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

}  // namespace

// ---- life ----

WPageImageMgr::WPageImageMgr(IPageSorterHost* host, IPageSorterDocument* document, int thumbnailSize)
    : m_host(host), m_document(document), m_thumbnailSize(thumbnailSize) {
    m_grid.thumbnailSize = thumbnailSize;
    // The view's selection flags are cleared for as long as the sorter lives, and the destructor
    // puts them back, so the host must outlive the manager.
    m_savedViewFlags = m_host->GetSelectionFlags();
    m_host->SetSelectionFlags(0);
    m_marker = std::make_unique<WPageImageDragDropMarker>();
    BuildList();
}

WPageImageMgr::~WPageImageMgr() {
    EmptyList();
    // Comes after EmptyList, which may close an open name editor and park its box in this list.
    m_closedEditors.clear();
    m_host->SetSelectionFlags(m_savedViewFlags);
}

HRESULT WPageImageMgr::QueryInterface(const IID& iid, void** object) {
    if (!object) return E_POINTER;
    if (iid == IID_IUnknown || iid == IID_IPageImageManager) {
        *object = static_cast<IPageImageManager*>(this);
        // The caller gets a reference of its own and must release it, as COM requires.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

// ---- the list ----

std::unique_ptr<CPageThumbImg> WPageImageMgr::MakeRecord(int page, const WNodeHandle& node) {
    auto record = std::make_unique<CPageThumbImg>(m_document, m_host->IsQZView(), page, node);
    // Set before InitThumb, so that the thumbnail is prepared on a record that already knows its
    // size.
    record->thumbnailSize = m_thumbnailSize;
    record->InitThumb();
    return record;
}

// The counter holds the last page number given out. With facing pages, five pages and a first page
// standing alone, the nodes yield 1, then 2 and 3, then 4 and 5. With four pages the last node
// yields 4 alone, because both steps check the page count.
void WPageImageMgr::AppendSpreadRecords(const WNodeHandle& node, bool first, int& counter, int pageCount,
                                        std::vector<std::unique_ptr<CPageThumbImg>>& out) {
    // With facing pages a spread node gives a record for each of its pages;
    // a first spread that does not start on the left holds one page only.
    if (m_document->HasFacingPages() && !(first && !m_document->FacingPagesStartLeft()) && counter + 1 <= pageCount)
        out.push_back(MakeRecord(++counter, node));
    if (counter + 1 <= pageCount) out.push_back(MakeRecord(++counter, node));
}

// Appends to the list instead of replacing it, so callers with records run EmptyList first;
// otherwise the pages would be listed twice. Cell size and columns are worked out here too, and
// m_layoutBuilt then lets the size queries use the grid.
void WPageImageMgr::BuildList() {
    const int pageCount = m_document->GetPageCount();
    std::vector<std::unique_ptr<CPageThumbImg>> records;
    int counter = 0;
    bool first = true;
    for (const WNodeHandle& node : m_document->GetPageNodes()) {
        AppendSpreadRecords(node, first, counter, pageCount, records);
        first = false;
    }
    for (auto& record : records) m_thumbnails.push_back(std::move(record));
    UpdateCellSize();
    ComputeColumns();
    m_layoutBuilt = true;
}

void WPageImageMgr::EmptyList() {
    // The editor closes first, while the record being renamed can still be found and given its
    // label back.
    EndPageNameEdit();
    for (auto& record : m_thumbnails) record->selectionEntry.reset();
    // The selection holds raw pointers into the list, so it is emptied before the records are
    // freed.
    m_selection.clear();
    m_thumbnails.clear();
}

void WPageImageMgr::UpdateCellSize() {
    m_grid.thumbnailSize = m_thumbnailSize;
    m_grid.cellWidth = m_thumbnailSize;
    // A QZ view needs room for the label under the image. Elsewhere the cell gets 10 extra pixels:
    // size 250 gives a cell 250 wide and 260 high.
    m_grid.cellHeight = m_host->IsQZView() ? m_thumbnailSize + LabelHeight(m_host->GetUIFontHeight())
                                           : m_thumbnailSize + 10;
}

void WPageImageMgr::ComputeColumns() {
    const RECT client = m_host->GetClientRect();
    m_grid.columns = PageSorterLayout::ComputeColumns(client.right - client.left, m_thumbnailSize);
}

// Compares addresses without following the pointer, so a null record or one no longer in the list
// simply gives -1.
int WPageImageMgr::IndexOf(const CPageThumbImg* record) const {
    int index = 0;
    for (const auto& r : m_thumbnails) {
        if (r.get() == record) return index;
        ++index;
    }
    return -1;
}

WPageImageMgr::RecordList::iterator WPageImageMgr::Find(const CPageThumbImg* record) {
    return std::find_if(m_thumbnails.begin(), m_thumbnails.end(), [&](const auto& r) { return r.get() == record; });
}

// Looks up by position, not by the record's own page field; the two agree once Renumber has run. A
// page of 0, which a missed hit test gives, returns null.
CPageThumbImg* WPageImageMgr::GetRecord(int page) const {
    if (page < 1 || page > int(m_thumbnails.size())) return nullptr;
    auto it = m_thumbnails.begin();
    std::advance(it, page - 1);
    return it->get();
}

// Clears the raw pointers to the record held by the selection, the press, the preview and the name
// editor before freeing it. The records behind it keep their old page numbers, so the caller has
// to renumber or rebuild them.
void WPageImageMgr::DestroyRecord(RecordList::iterator it) {
    CPageThumbImg* record = it->get();
    // Out of the selection first: no selection entry may outlive its record.
    if (record->selectionEntry) {
        m_selection.erase(*record->selectionEntry);
        record->selectionEntry.reset();
    }
    record->selected = false;
    if (m_pressEntry == record) m_pressEntry = nullptr;
    m_preview.remove(record);
    if (m_nameEditor && m_nameEditor->GetRecord() == record) EndPageNameEdit();
    m_thumbnails.erase(it);
}

// Continues from the record before the given position, which must already carry the right number:
// if that one is page 2, the rest become 3, 4, 5 and so on to the end.
void WPageImageMgr::Renumber(RecordList::iterator from) {
    int number = 1;
    if (from != m_thumbnails.begin()) number = (*std::prev(from))->page + 1;
    for (auto it = from; it != m_thumbnails.end(); ++it) {
        CPageThumbImg& record = **it;
        record.page = number++;
        // A new number can change what such a page shows, so its image is made again. The number
        // is set first because IsNodeValid looks the node up by it.
        if (!record.node.IsNull() && m_document->HasPositionDependentContent(record.node) && IsNodeValid(record, false))
            Refresh(record);
    }
}

// ---- the record's geometry ----

RECT WPageImageMgr::ImageRect(const CPageThumbImg& record) const {
    // Centres the image in the thumbnail square, relative to the cell's corner. A 200 by 150 image
    // at size 250 gets left 25, top 50, right 225 and bottom 200.
    const SIZE size = record.GetImageSize();
    const int s = record.thumbnailSize;
    const int left = (s - size.cx) / 2, top = (s - size.cy) / 2;
    return RECT{left, top, left + size.cx, top + size.cy};
}

QvoString WPageImageMgr::PageName(const CPageThumbImg& record) const {
    // Painting, measuring and the name editor all take their text from here, so the label area
    // fits what is drawn.
    QvoString name = m_document->GetPageName(record.page);
    if (!name.IsEmpty()) return name;
    return QvoString::Format(L"%ls %d", Framework::Resources::GetString(L"62122941-d5ae-4d03-a455-0f57a068b0e9").c_str(),
                             record.page);
}

RECT WPageImageMgr::LabelRect(const CPageThumbImg& record) const {
    const RECT image = ImageRect(record);
    // The text wraps at the image's width, not the cell's, so a narrow page gets a narrower and
    // taller label.
    const SIZE label = m_host->MeasureText(PageName(record), record.GetImageSize().cx, kLabelMeasureFlags);
    const int left = (record.thumbnailSize - label.cx) / 2, top = image.bottom + 10;
    return RECT{left, top, left + label.cx, top + label.cy};
}

// Takes a point relative to the cell's corner. The image is tested first, and outside a QZ view
// the label cannot be hit at all.
uint32_t WPageImageMgr::HitFlags(const CPageThumbImg& record, POINT p) const {
    const RECT image = ImageRect(record);
    if (Contains(image, p)) return kHitImage;
    if (!m_host->IsQZView()) return 0;
    // One word a line: the label's hit area is as wide as its widest word.
    const SIZE words = m_host->MeasureText(PageName(record), 1, kLabelMeasureFlags);
    // A word wider than the thumbnail would give a negative start: 270 in 250 gives -10, which
    // becomes 0, so the area does not reach into the cell on the left.
    const int left = std::max((record.thumbnailSize - int(words.cx)) / 2, 0);
    const RECT label{left, image.bottom + 10, left + words.cx, image.bottom + 10 + words.cy};
    return Contains(label, p) ? kHitLabel : 0;
}

// Repairs as well as tests. When the record's node is dead or no longer carries its page, the
// record takes the node the document now has for that page number; the result is false only when
// there is none. Callers that refresh the record themselves pass false for render, which saves
// doing it twice.
bool WPageImageMgr::IsNodeValid(CPageThumbImg& record, bool render) {
    if (m_document->IsLivePageNode(record.node) && record.page > 0) {
        // Two page numbers share one value, the first in the low 16 bits and the second in the
        // high 16: 0x00030002 means pages 2 and 3. A high half of 0 means there is no second page.
        const uint32_t nums = m_document->GetPageNums(record.node);
        const int first = int(nums & 0xFFFF), second = int(nums >> 16);
        // Either page of a spread is at home on its node.
        if (record.page == first || (second != 0 && record.page == second)) return true;
    }
    const WNodeHandle node = m_document->GetPageNode(record.page);
    if (node.IsNull()) return false;
    if (node != record.node) {
        record.node = node;
        if (render) Refresh(record);
    }
    return true;
}

void WPageImageMgr::Refresh(CPageThumbImg& record) {
    record.Dirty();
    record.InitThumb();
}

// ---- painting ----

void WPageImageMgr::EraseBackground(HDC dc) {
    RECT clip{};
    if (GetClipBox(dc, &clip) == ERROR) return;
    HBRUSH brush = CreateSolidBrush(GetBackgroundColor());
    FillRect(dc, &clip, brush);
    DeleteObject(brush);
}

COLORREF WPageImageMgr::GetBackgroundColor() { return m_host->GetBackgroundColor(); }

void WPageImageMgr::DrawSelectionFrame(HDC dc, const CPageThumbImg& record, POINT c) const {
    const SIZE size = record.GetImageSize();
    const SIZE shadow = CPageThumbImg::GetShadowSize(size.cx, size.cy);
    // The shadow is taken off so that the frame hugs the page itself. The bars reach 5 pixels out
    // at the left, top and right; the bottom one runs from h-1 to h+4 and so covers the page's
    // last row. InvalidateRecord must cover the same reach, or pieces of an old frame would stay
    // on screen.
    const int w = size.cx - shadow.cx, h = size.cy - shadow.cy;
    HBRUSH brush = CreateSolidBrush(kSelectionFrameColour);
    const RECT bars[] = {{c.x - 5, c.y - 5, c.x, c.y + h + 4},
                         {c.x - 5, c.y - 5, c.x + w + 5, c.y},
                         {c.x + w, c.y - 5, c.x + w + 5, c.y + h + 4},
                         {c.x - 5, c.y + h - 1, c.x + w + 5, c.y + h + 4}};
    for (const RECT& bar : bars) FillRect(dc, &bar, brush);
    DeleteObject(brush);
}

// Draws what is at hand and returns true when the image still has to be rendered, which makes
// Paint queue the cell for its second pass. A page without a node draws nothing and is not queued.
bool WPageImageMgr::DrawRecord(CPageThumbImg& record, HDC dc, const RECT& clip, POINT corner) {
    if (!IsNodeValid(record, true)) return false;
    const RECT image = Offset(ImageRect(record), corner.x, corner.y);
    record.DisplayPageImage(dc, clip, POINT{image.left, image.top});
    if (record.labelShown) {
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, kLabelColour);
        DrawLabelText(dc, PageName(record), RECT{corner.x, image.bottom + 10, corner.x + record.thumbnailSize,
                                                  image.bottom + 11});
    }
    if (record.selected) DrawSelectionFrame(dc, record, POINT{image.left, image.top});
    return !record.IsRendered();
}

void WPageImageMgr::Paint(HDC dc) {
    if (!m_layoutBuilt) BuildList();
    if (!m_firstPaintDone) {
        // The flag is set before the selection changes, so a repaint that SetSelected brings about
        // does not come through here again.
        m_firstPaintDone = true;
        if (CPageThumbImg* current = GetRecord(m_document->GetActivePage())) SetSelected(current, true, true);
    }
    // In any other document state the paint stops before the background is even erased.
    if (m_document->GetDocumentState() != 0) return;
    EraseBackground(dc);
    RECT clip{};
    if (GetClipBox(dc, &clip) == ERROR) return;

    std::vector<CPageThumbImg*> shown;
    // The preview order counts only while it lists as many records as the sorter has. A preview
    // that lacks newly inserted pages gives way to the page order.
    if (m_showPreview && m_preview.size() == m_thumbnails.size()) shown.assign(m_preview.begin(), m_preview.end());
    else for (auto& record : m_thumbnails) shown.push_back(record.get());
    if (shown.empty()) return;

    // First the cached images, labels and frames of every visible cell, then
    // the images still to be rendered.
    const int columns = std::max(m_grid.columns, 1);
    const int firstColumn = ColumnAt(m_grid, 0), firstRow = RowAt(m_grid, 0);
    std::vector<std::pair<CPageThumbImg*, POINT>> pending;
    for (int row = firstRow;; ++row) {
        const int rowStart = row * columns;
        if (rowStart >= int(shown.size())) break;
        // Rows only go down from here, so the first one below the clip ends the loop; the column
        // loop stops at the clip's right edge in the same way.
        if (CellCorner(m_grid, rowStart).y > clip.bottom) break;
        for (int column = std::min(firstColumn, columns); column < columns; ++column) {
            const int index = rowStart + column;
            if (index >= int(shown.size())) break;
            const RECT cell = CellRect(m_grid, index);
            if (cell.left > clip.right) break;
            if (!Meets(cell, clip)) continue;
            const POINT corner{cell.left, cell.top};
            if (DrawRecord(*shown[index], dc, clip, corner)) pending.push_back({shown[index], corner});
        }
    }
    for (auto& [record, corner] : pending) {
        // An earlier pass of this loop may have rendered the record already. The frame is drawn
        // again after the image because the two overlap, and the image would hide the frame's
        // part.
        if (record->IsRendered()) continue;
        const RECT image = Offset(ImageRect(*record), corner.x, corner.y);
        record->SetDestinationClipRect(clip);
        record->SetDestinationImageOrigin(POINT{image.left, image.top});
        record->DoDisplay(dc);
        if (record->selected) DrawSelectionFrame(dc, *record, POINT{image.left, image.top});
    }
    // Drawn last so that the marker lies on top of pages and frames.
    if (m_marker->IsShown()) m_marker->Display(dc);
}

// Works from the record's present place, image size and scroll offset, so a caller about to change
// one of them has to call it before as well as after. A record that is not in the list is ignored.
void WPageImageMgr::InvalidateRecord(const CPageThumbImg& record, bool withFrame, bool withLabel) {
    const int index = IndexOf(&record);
    if (index < 0) return;
    const POINT corner = CellCorner(m_grid, index);
    const SIZE size = record.GetImageSize();
    const SIZE shadow = CPageThumbImg::GetShadowSize(size.cx, size.cy);
    const int s = record.thumbnailSize;
    RECT area;
    if (withFrame) {
        const int left = (s - size.cx) / 2, top = (s - size.cy) / 2;
        area = RECT{left - 5, top - 5, left + size.cx - shadow.cx + 5, top + size.cy - shadow.cy + 5};
    } else {
        area = ImageRect(record);
    }
    area = Offset(area, corner.x, corner.y);
    // The 4 pixels of margin match the box that BeginPageNameEdit opens around the label, so the
    // area of a closed box is repainted too.
    if (withLabel) area = Union(area, Inflate(Offset(LabelRect(record), corner.x, corner.y), 4));
    m_host->Invalidate(&area, true);
}

// ---- sizes and scrolling ----

int WPageImageMgr::GetDocumentWidth() {
    const RECT client = m_host->GetClientRect();
    // Before the first layout the document counts as large as the window, which leaves nothing to
    // scroll.
    if (!m_layoutBuilt) return client.right - client.left;
    return DocumentWidth(m_grid, int(m_thumbnails.size()), client.right - client.left);
}

int WPageImageMgr::GetDocumentHeight() {
    const RECT client = m_host->GetClientRect();
    if (!m_layoutBuilt) return client.bottom - client.top;
    return DocumentHeight(m_grid, int(m_thumbnails.size()), client.bottom - client.top);
}

void WPageImageMgr::GetClientSize(int* width, int* height) {
    const RECT client = m_host->GetClientRect();
    if (width) *width = client.right - client.left;
    if (height) *height = client.bottom - client.top;
}

void WPageImageMgr::Scroll(bool horizontal, int code, int position, bool fine) {
    // Codes 0 to 5 move the sorter; others, such as the 8 that ends an auto-scroll step, leave
    // here without effect.
    if (code > 5 || code < 0) return;
    const RECT client = m_host->GetClientRect();
    const int extent = horizontal ? client.right - client.left : client.bottom - client.top;
    const int maximum = horizontal ? GetDocumentWidth() : GetDocumentHeight();
    int& current = horizontal ? m_scrollX : m_scrollY;
    const int old = current;
    current = ScrollPosition(current, code, position, extent, fine, maximum, extent);
    // The grid keeps its own copy of the offsets and places the cells from it. It must be current
    // before the window scrolls and repaints, or the cells would be drawn at their old places.
    m_grid.scrollX = m_scrollX;
    m_grid.scrollY = m_scrollY;
    // Contents move against the offset: going from 100 to 140 shifts them by -40.
    if (horizontal) m_host->ScrollWindow(old - current, 0);
    else m_host->ScrollWindow(0, old - current);
    m_host->UpdateScrollBars();
    m_host->UpdateWindow();
}

void WPageImageMgr::OnHScroll(int code, int position, HWND, bool fine) { Scroll(true, code, position, fine); }
void WPageImageMgr::OnVScroll(int code, int position, HWND, bool fine) { Scroll(false, code, position, fine); }

// Brings the image and its label into view with the shortest move. BeginPageNameEdit places its
// box from the cell's position, so EditSelectedPageName calls this first.
void WPageImageMgr::ScrollToPage(CPageThumbImg* record) {
    const int index = IndexOf(record);
    if (index < 0) return;
    const POINT corner = CellCorner(m_grid, index);
    const RECT area =
        Offset(Union(ImageRect(*record), LabelRect(*record)), corner.x, corner.y);
    const RECT client = m_host->GetClientRect();
    const int oldX = m_scrollX, oldY = m_scrollY;
    const int areaWidth = area.right - area.left, clientWidth = client.right - client.left;
    // An area wider than the window is centred: with left 50, width 400 and a window of 300 the
    // offset grows by 100, which puts the area at -50 to 350.
    if (areaWidth > clientWidth) m_scrollX += areaWidth / 2 - clientWidth / 2 + area.left;
    else if (area.left < client.left) m_scrollX += area.left - client.left;
    else if (area.right > client.right) m_scrollX += area.right - client.right;
    if (area.bottom > client.bottom) m_scrollY += area.bottom - client.bottom;
    else if (area.top < client.top) m_scrollY += area.top - client.top;
    m_grid.scrollX = m_scrollX;
    m_grid.scrollY = m_scrollY;
    m_host->ScrollWindow(oldX - m_scrollX, oldY - m_scrollY);
    m_host->UpdateScrollBars();
    m_host->UpdateWindow();
}

void WPageImageMgr::SetThumbnailSize(int size) {
    m_thumbnailSize = size;
    // Each record keeps its own thumbnail size and image, so the whole list is made again; the
    // selection goes with the old records.
    EmptyList();
    BuildList();
    m_host->Invalidate(nullptr, true);
    m_host->UpdateScrollBars();
    m_host->UpdateWindow();
}

// ---- hit tests ----

int WPageImageMgr::GetPageAtPoint(POINT point, int* exact) {
    return PageSorterLayout::PageAtPoint(m_grid, int(m_thumbnails.size()), point, exact);
}

WNodeHandle WPageImageMgr::GetPageNodeAtPoint(POINT point) {
    const int page = GetPageAtPoint(point, nullptr);
    return page > 0 ? m_document->GetPageNode(page) : WNodeHandle();
}

// The record can be set while the flags are 0, when the point is in a cell but on neither image
// nor label, so callers test both. A point outside the cells gives an empty hit.
WPageImageMgr::PressHit WPageImageMgr::HitTestPress(POINT point) const {
    const int index = PressIndex(m_grid, int(m_thumbnails.size()), point);
    if (index < 0) return {};
    CPageThumbImg* record = GetRecord(index + 1);
    const POINT corner = CellCorner(m_grid, index);
    return PressHit{record, HitFlags(*record, POINT{point.x - corner.x, point.y - corner.y})};
}

// ---- selection ----

void WPageImageMgr::SetSelected(CPageThumbImg* record, bool selected, bool redraw) {
    // Keeps three things in step: the record's flag, its place in m_selection and the iterator to
    // that place. Selecting a page also makes it the document's active page; deselecting leaves
    // the active page alone.
    if (m_thumbnails.empty() || !record) return;
    if (selected) {
        if (record->selected) return;
        // New entries go to the back, so the last one is the most recently selected. The stored
        // iterator allows removal without a search, and depends on a container whose iterators
        // survive changes to other entries.
        m_selection.push_back(record);
        record->selectionEntry = std::prev(m_selection.end());
    } else {
        if (!record->selected && !m_selection.empty()) return;
        if (record->selectionEntry) {
            m_selection.erase(*record->selectionEntry);
            record->selectionEntry.reset();
        }
    }
    record->selected = selected;
    if (redraw) {
        InvalidateRecord(*record, true, false);
        m_host->UpdateWindow();
    }
    // TODO: refresh the paper-type data source's page record
    // (WQZApp::GetPaperTypePageRecord) for the document.
    if (selected) m_document->SetActivePage(record->page, false);
    m_host->OnSorterStateChanged();
}

void WPageImageMgr::DeselectAll() {
    // Walks a copy, because SetSelected erases from m_selection as it goes.
    const std::vector<CPageThumbImg*> selected(m_selection.begin(), m_selection.end());
    for (CPageThumbImg* record : selected) SetSelected(record, false, true);
}

// Extends from the most recently selected page, in either direction: with page 6 selected last, a
// click on 3 selects 3 to 6. With no selection the range starts at page 1. Pages outside the range
// keep their state.
void WPageImageMgr::SelectRange(CPageThumbImg* clicked) {
    int from = 1, to = clicked->page;
    if (!m_selection.empty()) {
        const int anchor = m_selection.back()->page;
        from = std::min(anchor, clicked->page);
        to = std::max(anchor, clicked->page);
    }
    for (int page = from; page <= to; ++page)
        if (CPageThumbImg* record = GetRecord(page)) SetSelected(record, true, true);
}

// Appends to the caller's list without clearing it, in the order the pages were selected, not in
// page order.
void WPageImageMgr::GetSelectedPageNodes(std::vector<WNodeHandle>& nodes) {
    for (CPageThumbImg* record : m_selection) {
        IsNodeValid(*record, false);
        nodes.push_back(m_document->GetPageNode(record->page));
    }
}

void WPageImageMgr::GetSelectedPages(std::vector<int>& pages) {
    for (CPageThumbImg* record : m_selection) pages.push_back(record->page);
}

// ---- preview ----

void WPageImageMgr::BeginPreview() {
    // The preview borrows raw pointers from the list, which stays the owner; DestroyRecord takes a
    // dying record out of it.
    m_preview.clear();
    for (auto& record : m_thumbnails) m_preview.push_back(record.get());
    m_showPreview = true;
}

void WPageImageMgr::EndPreview() {
    m_showPreview = false;
    m_preview.clear();
    m_host->Invalidate(nullptr, true);
    m_host->UpdateWindow();
}

// Shows where the selected pages would land without touching the list or the document. With pages
// 2 and 4 of 5 selected and target 5, before, the order is 1, 3, 2, 4, 5. The target stays as the
// fixed point even if it is selected itself. An invalid target returns false and leaves the plain
// page order.
bool WPageImageMgr::ArrangePreview(int targetPage, bool before) {
    m_preview.clear();
    for (auto& record : m_thumbnails) m_preview.push_back(record.get());
    if (targetPage < 1 || targetPage > int(m_preview.size())) return false;
    CPageThumbImg* target = GetRecord(targetPage);
    std::vector<CPageThumbImg*> moving;
    for (auto& record : m_thumbnails)
        if (record->selected && record.get() != target) moving.push_back(record.get());
    for (CPageThumbImg* record : moving) m_preview.remove(record);
    auto at = std::find(m_preview.begin(), m_preview.end(), target);
    if (!before) ++at;
    m_preview.insert(at, moving.begin(), moving.end());
    m_host->Invalidate(nullptr, true);
    m_host->UpdateWindow();
    return true;
}

// ---- moves and the document's notices ----

void WPageImageMgr::MoveRecord(CPageThumbImg* record, CPageThumbImg* target, bool before) {
    auto it = Find(record);
    if (it == m_thumbnails.end() || record == target) return;
    const int oldIndex = IndexOf(record);
    // Held here while it is out of the list, so the raw pointers to the record stay good through
    // the move.
    std::unique_ptr<CPageThumbImg> owned = std::move(*it);
    m_thumbnails.erase(it);
    // A null target sends the record to the end of the list.
    auto at = target ? Find(target) : m_thumbnails.end();
    if (!before && at != m_thumbnails.end()) ++at;
    m_thumbnails.insert(at, std::move(owned));
    if (record->selected && record->selectionEntry) {
        // The moved page becomes the most recently selected one.
        m_selection.erase(*record->selectionEntry);
        m_selection.push_back(record);
        record->selectionEntry = std::prev(m_selection.end());
    }
    const int newIndex = IndexOf(record);
    auto from = m_thumbnails.begin();
    // Records ahead of both the old and the new place keep their numbers. Moving from index 4 to 1
    // therefore renumbers from index 1.
    std::advance(from, std::min(oldIndex, newIndex));
    Renumber(from);
}

// Moves the sorter's record only; MoveRecordsTo moves the page in the document first and then
// calls this. A target page that does not exist means the end.
void WPageImageMgr::MovePage(int from, int to, bool before) {
    CPageThumbImg* record = GetRecord(from);
    if (!record) return;
    MoveRecord(record, GetRecord(to), before);
    m_host->Invalidate(nullptr, true);
}

// Follows a move the document has already made, found by node instead of page number, since the
// records still have their old numbers. A master page as the target means the front of the
// document.
void WPageImageMgr::OnPageMoved(const WNodeHandle& moved, const WNodeHandle& targetNode, bool before) {
    WNodeHandle target = targetNode;
    if (m_document->IsMasterPage(target)) {
        target = m_document->GetPageNodes().empty() ? WNodeHandle() : m_document->GetPageNodes().front();
        before = true;
    }
    if (moved == target) return;
    auto recordOf = [&](const WNodeHandle& node, bool second) -> CPageThumbImg* {
        std::vector<CPageThumbImg*> found;
        for (auto& r : m_thumbnails)
            if (r->node == node) found.push_back(r.get());
        if (found.empty()) return nullptr;
        return second && found.size() > 1 ? found[1] : found[0];
    };
    auto pagesOf = [&](const WNodeHandle& node) {
        return int(std::count_if(m_thumbnails.begin(), m_thumbnails.end(), [&](auto& r) { return r->node == node; }));
    };
    // After a two-page spread the moved page must follow the second record, and before it precede
    // the first, or it would split the pair.
    CPageThumbImg* targetRecord = recordOf(target, pagesOf(target) == 2 && !before);
    if (pagesOf(moved) == 2) {
        CPageThumbImg* firstPage = recordOf(moved, false);
        CPageThumbImg* secondPage = recordOf(moved, true);
        // The pair keeps its order.
        if (before) {
            MoveRecord(firstPage, targetRecord, true);
            MoveRecord(secondPage, targetRecord, true);
        } else {
            // Each insert lands right after the target and pushes the earlier one along, so second
            // and then first gives target, first, second.
            MoveRecord(secondPage, targetRecord, false);
            MoveRecord(firstPage, targetRecord, false);
        }
    } else if (CPageThumbImg* record = recordOf(moved, false)) {
        MoveRecord(record, targetRecord, before);
    }
    m_host->Invalidate(nullptr, true);
}

// With facing pages an insert or delete can change which pages share a node, so the records from
// this page on are made anew instead of being renumbered. It selects them by their page field,
// which must be right on entry.
void WPageImageMgr::RebuildFrom(int page) {
    for (auto it = m_thumbnails.begin(); it != m_thumbnails.end();) {
        // Taken before the record is destroyed, since that invalidates its iterator.
        auto next = std::next(it);
        if ((*it)->page >= page) DestroyRecord(it);
        it = next;
    }
    const int pageCount = m_document->GetPageCount();
    for (int number = std::max(page, 1); number <= pageCount; ++number)
        m_thumbnails.push_back(MakeRecord(number, m_document->GetPageNode(number)));
}

// The document must have the new pages already, because their nodes are read from it. Inserting
// after page 3 makes the first new page 4, before page 3 makes it 3.
void WPageImageMgr::OnPagesInserted(bool before, int page, int count) {
    if (page == 0 || count <= 0) return;
    const int firstNew = before ? page : page + 1;
    if (m_document->HasFacingPages()) {
        RebuildFrom(firstNew);
    } else if (firstNew > int(m_thumbnails.size()) + 1) {
        // The position lies beyond the end of the list, so the list is out of step with the
        // document and is built again.
        EmptyList();
        BuildList();
    } else {
        auto at = m_thumbnails.begin();
        std::advance(at, firstNew - 1);
        auto firstInserted = m_thumbnails.end();
        for (int i = 0; i < count; ++i) {
            // The insert position stays on the same old record, so the new ones line up in order
            // ahead of it. Two pages inserted at 4 become 4 and 5, and Renumber turns the old 4
            // into 6.
            auto inserted = m_thumbnails.insert(at, MakeRecord(firstNew + i, m_document->GetPageNode(firstNew + i)));
            if (i == 0) firstInserted = inserted;
        }
        Renumber(firstInserted);
        for (auto it = firstInserted; it != m_thumbnails.end(); ++it) InvalidateRecord(**it, (*it)->selected, true);
    }
    m_host->UpdateScrollBars();
}

void WPageImageMgr::OnPagesDeleted(int page, int count) {
    if (page == 0 || count <= 0) return;
    const bool inside = page <= int(m_thumbnails.size());
    if (m_document->HasFacingPages()) {
        RebuildFrom(page);
    } else {
        for (int i = 0; i < count; ++i) {
            // The same position is removed each time, because the following pages move up into it.
            CPageThumbImg* record = GetRecord(page);
            if (!record) break;
            DestroyRecord(Find(record));
        }
        // Deleting at the end leaves nothing behind to renumber.
        if (inside && page <= int(m_thumbnails.size())) {
            auto from = m_thumbnails.begin();
            std::advance(from, page - 1);
            Renumber(from);
            for (auto it = from; it != m_thumbnails.end(); ++it) InvalidateRecord(**it, (*it)->selected, true);
        }
    }
    m_host->UpdateScrollBars();
    m_host->Invalidate(nullptr, true);
}

// Gives up to two records for a node, and none for a master page or a node that is no longer
// alive, which makes the notices for those do nothing.
std::vector<CPageThumbImg*> WPageImageMgr::RecordsOfPage(const WNodeHandle& node) {
    std::vector<CPageThumbImg*> records;
    if (m_document->IsMasterPage(node) || !m_document->IsLivePageNode(node)) return records;
    // With facing pages a page node shows in both records of its spread.
    const uint32_t nums = m_document->GetPageNums(node);
    for (int page : {int(nums & 0xFFFF), m_document->HasFacingPages() ? int(nums >> 16) : 0})
        if (CPageThumbImg* record = page ? GetRecord(page) : nullptr) records.push_back(record);
    return records;
}

// A null node stands for all pages. Each area is invalidated before and after the refresh because
// the image may change size, and both the old and the new area need painting.
void WPageImageMgr::OnPageChanged(const WNodeHandle* node) {
    if (!node) {
        for (auto& record : m_thumbnails) {
            InvalidateRecord(*record, record->selected, true);
            if (IsNodeValid(*record, false)) Refresh(*record);
            InvalidateRecord(*record, record->selected, true);
        }
        return;
    }
    for (CPageThumbImg* record : RecordsOfPage(*node)) {
        InvalidateRecord(*record, record->selected, true);
        if (IsNodeValid(*record, false)) Refresh(*record);
        InvalidateRecord(*record, record->selected, true);
    }
}

// Leaves the labels alone, since only the pages' contents changed. The rebuild flag matters only
// together with a null node.
void WPageImageMgr::OnPageContentChanged(const WNodeHandle* node, bool rebuild) {
    if (!node) {
        if (rebuild) {
            EmptyList();
            BuildList();
        }
        for (auto& record : m_thumbnails) {
            if (IsNodeValid(*record, false)) Refresh(*record);
            InvalidateRecord(*record, record->selected, false);
        }
        return;
    }
    for (CPageThumbImg* record : RecordsOfPage(*node)) {
        if (IsNodeValid(*record, false)) Refresh(*record);
        InvalidateRecord(*record, record->selected, false);
    }
}

void WPageImageMgr::SyncWithDocument() {
    // A command of the sorter is under way and brings the records up to date itself; a rebuild
    // here would free the records it is still working with.
    if (m_ownChanges > 0) return;
    const int pageCount = m_document->GetPageCount();
    bool same = int(m_thumbnails.size()) == pageCount;
    for (auto& record : m_thumbnails) {
        if (!same) break;
        same = record->node == m_document->GetPageNode(record->page);
    }
    if (!same) {
        // Rebuilding frees the records, so the selection is carried over by node. The pages are
        // selected again without redrawing, as the whole window is invalidated at the end.
        std::set<WNodeHandle> selectedNodes;
        for (CPageThumbImg* record : m_selection) selectedNodes.insert(record->node);
        EmptyList();
        BuildList();
        for (auto& record : m_thumbnails)
            if (selectedNodes.count(record->node)) SetSelected(record.get(), true, false);
        m_host->UpdateScrollBars();
    } else {
        // A page whose size or orientation changed is laid out and drawn again.
        for (auto& record : m_thumbnails)
            if (record->GetAspect() != m_document->GetPageAspect(record->page)) Refresh(*record);
    }
    m_host->Invalidate(nullptr, true);
}

// ---- commands ----

bool WPageImageMgr::DeleteSelectedPages() {
    // Nothing to delete counts as success.
    if (m_selection.empty()) return true;
    ++m_ownChanges;
    m_document->BeginChangeGroup(PageTransactionKind::kDelete, L"Delete Pages");
    bool result = true;
    std::set<CPageThumbImg*> failed;
    // The most recently selected page first, until every selected page is
    // gone or has failed.
    for (;;) {
        // Searched afresh each round, because OnPagesDeleted takes entries out of the selection
        // and a kept iterator could dangle. Pages that fail are remembered and passed over, which
        // lets the loop end.
        CPageThumbImg* next = nullptr;
        for (auto it = m_selection.rbegin(); it != m_selection.rend(); ++it)
            if (!failed.count(*it)) {
                next = *it;
                break;
            }
        if (!next) break;
        // Read anew for each page, since every deletion renumbers the rest: once page 2 is gone,
        // the old page 5 is page 4.
        const int page = next->page;
        if (m_document->DeletePage(page)) {
            OnPagesDeleted(page, 1);
        } else {
            failed.insert(next);
            result = false;
        }
    }
    m_document->EndChangeGroup();
    --m_ownChanges;
    return result;
}

bool WPageImageMgr::InsertPageAtContext(bool before) {
    // 0 means that no page was chosen for the context menu. The sorter's own records follow only
    // after the document has accepted the insert.
    if (m_contextPage == 0) return false;
    ++m_ownChanges;
    const bool inserted = m_document->InsertPages(int(m_contextPage), before, 1);
    --m_ownChanges;
    if (inserted) OnPagesInserted(before, int(m_contextPage), 1);
    return inserted;
}

// Undo and redo stay inside a range of undo positions: with a floor of 3 and a ceiling of 5,
// position 3 allows redo only, and position 5 undo only.
bool WPageImageMgr::CanUndo() { return m_document->GetUndoPosition() > m_undoFloor; }
bool WPageImageMgr::CanRedo() { return m_document->GetUndoPosition() < m_redoCeiling; }

// Fills the places from the front: the record wanted at each place is moved ahead of the one
// standing there, so the places before it are final. To get 1, 4, 2, 3 from 1, 2, 3, 4, a single
// move of page 4 before page 2 is enough.
void WPageImageMgr::MoveRecordsTo(const std::vector<CPageThumbImg*>& order) {
    ++m_ownChanges;
    m_document->BeginChangeGroup(PageTransactionKind::kReorder, L"Move Pages");
    for (size_t i = 0; i < order.size(); ++i) {
        const int current = IndexOf(order[i]);
        if (current < 0 || current == int(i)) continue;
        // The document moves first, and a refusal ends the loop before the record moves, so both
        // keep the same order.
        if (!m_document->MovePage(current + 1, int(i) + 1, true)) break;
        MovePage(current + 1, int(i) + 1, true);
        // The document may give a moved page a node of its own.
        const WNodeHandle node = m_document->GetPageNode(int(i) + 1);
        if (!node.IsNull()) order[i]->node = node;
    }
    m_document->EndChangeGroup();
    --m_ownChanges;
}

// ---- the name editor ----

void WPageImageMgr::BeginPageNameEdit(CPageThumbImg* record) {
    // Any open editor is closed first, and the boxes parked by earlier closings are freed here.
    EndPageNameEdit();
    m_closedEditors.clear();
    const int index = IndexOf(record);
    if (index < 0) return;
    const POINT cell = CellCorner(m_grid, index);
    const RECT box = Inflate(Offset(LabelRect(*record), cell.x, cell.y), 4);
    // The box may grow from just below the image to the cell's right and bottom edges.
    const RECT maximum{cell.x, cell.y + record->GetImageSize().cy + 10, cell.x + m_grid.cellWidth,
                       cell.y + m_grid.cellHeight};
    m_nameEditor = std::make_unique<WSortViewPageNameEditBox>(this, record, maximum);
    m_renamedPage = uint32_t(record->page);
    // Hides the painted label while the box stands in its place. EndPageNameEdit shows it again,
    // also when the box fails to open.
    record->labelShown = false;
    if (!m_nameEditor->Open(m_host->IsQZView() ? m_host->GetWindow() : nullptr, box, PageName(*record)))
        EndPageNameEdit();
}

void WPageImageMgr::EndPageNameEdit() {
    if (m_nameEditor) {
        // The box may be in its own message handling: it is freed later.
        std::unique_ptr<WSortViewPageNameEditBox> box = std::move(m_nameEditor);
        // m_nameEditor is already null here, so a call back into this method while the window is
        // destroyed does not close the box a second time.
        box->Detach();
        if (box->GetSafeHwnd()) box->DestroyWindow();
        m_closedEditors.push_back(std::move(box));
    }
    if (m_renamedPage != 0) {
        // Looked up by number, because the record may have gone in the meantime; then there is no
        // label to restore.
        if (CPageThumbImg* record = GetRecord(int(m_renamedPage))) {
            record->labelShown = true;
            InvalidateRecord(*record, false, true);
        }
        m_renamedPage = 0;
    }
}

void WPageImageMgr::RenameFromEditor(uint32_t page, const QvoString& text) {
    CPageThumbImg* record = GetRecord(int(page));
    if (!record) return;
    // The label's area depends on the name, so it is invalidated with the old text here and with
    // the new text after the rename.
    InvalidateRecord(*record, false, true);
    ++m_ownChanges;
    m_document->RenamePage(int(page), text.Left(WSortViewPageNameEditBox::kReadLimit));
    --m_ownChanges;
    InvalidateRecord(*record, false, true);
}

void WPageImageMgr::EditSelectedPageName() {
    // Naming works on one page at a time; with none or several selected nothing happens.
    if (m_selection.size() != 1) return;
    ScrollToPage(m_selection.front());
    BeginPageNameEdit(m_selection.front());
}

// ---- pointer ----

void WPageImageMgr::PressCommon(POINT point) {
    // A press in the sorter takes the focus away from an open name box.
    if (m_nameEditor && m_nameEditor->GetSafeHwnd() && ::GetFocus() == m_nameEditor->GetSafeHwnd())
        m_host->SetFocusToView();
    m_pressedSelected = false;
    m_pressEntry = nullptr;
    const PressHit hit = HitTestPress(point);
    m_pressHit = hit.flags;
    // Remembers the state before the press changes it. The release needs this to tell a click on
    // an already selected page from the click that selects it.
    if (hit.record && hit.record->selected) m_pressedSelected = true;
}

void WPageImageMgr::OnLButtonDown(uint32_t flags, POINT point) {
    PressCommon(point);
    const PressHit hit = HitTestPress(point);
    // A plain press on a selected page keeps the whole selection, so that several pages can be
    // dragged together; the release narrows it down if no drag came.
    if (!m_pressedSelected && !(flags & (kShift | kCtrl)) && !m_selection.empty()) DeselectAll();
    if (hit.record && (hit.flags & (kHitImage | kHitLabel))) {
        // State 2 arms a drag: OnMouseMove starts it once the pointer has left the tolerance
        // around this point. With Ctrl the press selects nothing, as the release toggles the page.
        m_dragState = 2;
        m_pressPoint = point;
        if (flags & kShift) SelectRange(hit.record);
        else if (!(flags & kCtrl)) SetSelected(hit.record, true, true);
        m_pressEntry = hit.record;
    }
}

void WPageImageMgr::OnLButtonUp(uint32_t flags, POINT point) {
    if (m_dragging) {
        DropDraggedPages(point);
        EndDrag();
        return;
    }
    const PressHit hit = HitTestPress(point);
    // Counts as a click only when the button goes up on the page where it went down.
    if (hit.record && hit.record == m_pressEntry && (hit.flags & (kHitImage | kHitLabel))) {
        if (flags & kCtrl) {
            SetSelected(hit.record, !hit.record->selected, true);
        } else if (!(flags & kShift)) {
            if (m_selection.size() > 1) {
                const std::vector<CPageThumbImg*> others(m_selection.begin(), m_selection.end());
                for (CPageThumbImg* record : others)
                    if (record != hit.record) SetSelected(record, false, true);
            }
            // A label click opens the editor only when the page was selected before the press and
            // both press and release were on the label, so the first click merely selects.
            if (m_pressedSelected && m_pressHit == kHitLabel && hit.flags == kHitLabel) BeginPageNameEdit(hit.record);
        }
    }
    m_dragState = 0;
}

void WPageImageMgr::OnLButtonDblClk(uint32_t flags) {
    // Modified double clicks are left out, because Shift and Ctrl clicks change the selection.
    if ((flags & (kShift | kCtrl)) || m_selection.empty()) return;
    m_document->SetActivePage(m_selection.front()->page, true);
    m_host->OnPagesChanged();
    m_host->EnterPickState();
}

void WPageImageMgr::OnRButtonDown(uint32_t flags, POINT point) {
    PressCommon(point);
    const PressHit hit = HitTestPress(point);
    if (!m_pressedSelected && !(flags & (kShift | kCtrl)) && !m_selection.empty()) DeselectAll();
    // Only the image answers to the right button, not the label. Unlike a left press, one with
    // Ctrl adds the page at once.
    if (hit.record && (hit.flags & kHitImage)) {
        m_dragState = 2;
        m_pressPoint = point;
        if (flags & kShift) SelectRange(hit.record);
        else SetSelected(hit.record, true, true);
        m_pressEntry = hit.record;
    }
}

void WPageImageMgr::OnRButtonUp(uint32_t, POINT point) {
    const PressHit hit = HitTestPress(point);
    if (hit.record && hit.record == m_pressEntry && (hit.flags & kHitImage)) {
        // Set before the menu opens, because InsertPageAtContext reads it to know where to insert.
        SetContextPage(uint32_t(hit.record->page));
        ShowContextMenu(point);
    }
    m_dragState = 0;
}

void WPageImageMgr::ShowContextMenu(POINT point) { m_host->ShowContextMenu(m_host->ClientToScreen(point)); }

void WPageImageMgr::OnMouseMove(uint32_t flags, POINT point) {
    if (m_dragging) {
        m_dragPoint = point;
        const RECT client = m_host->GetClientRect();
        const bool nearEdge = point.y < client.top + kAutoScrollEdge || point.y >= client.bottom - kAutoScrollEdge;
        // The timer is switched only when the pointer enters or leaves the edge zone, not on each
        // move.
        if (nearEdge != m_autoScrolling) {
            m_autoScrolling = nearEdge;
            m_host->SetAutoScrollTimer(nearEdge);
        }
        int exact = 0;
        const int page = GetPageAtPoint(point, &exact);
        // Away from the pages the marker stays where it was last shown.
        if (page == 0) return;
        const RECT cell = CellRect(m_grid, page - 1);
        // The left half of a cell means before, the rest after: for a cell at 20 with width 250, x
        // 144 goes before and 145 after. DropDraggedPages uses the same rule, so the pages land
        // where the marker shows.
        ShowInsertionMarker(page, exact && point.x < cell.left + m_grid.cellWidth / 2);
        return;
    }
    if (m_dragState != 2) return;
    const int tolerance = m_host->GetGracePixels();
    // Either direction is enough to start: with a tolerance of 4, a move of 4 pixels is still a
    // click and 5 is a drag.
    if (std::abs(m_pressPoint.x - point.x) <= tolerance && std::abs(m_pressPoint.y - point.y) <= tolerance) return;
    StartDrag(flags, point);
}

void WPageImageMgr::StartDrag(uint32_t flags, POINT point) {
    // A Ctrl press left the page unselected, so the page under the pointer joins the selection
    // here.
    if (flags & kCtrl) {
        const PressHit hit = HitTestPress(point);
        if (hit.record && (hit.flags & (kHitImage | kHitLabel)) && !hit.record->selected)
            SetSelected(hit.record, true, true);
    }
    if (m_selection.empty()) {
        m_dragState = 0;
        return;
    }
    // The drag runs in the sorter itself: moves show the insertion marker,
    // the release drops the pages.
    m_dragging = true;
    m_marker->Hide();
}

void WPageImageMgr::OnAutoScrollTimer() {
    if (!m_dragging) return;
    const RECT client = m_host->GetClientRect();
    // Uses the last pointer position, since a pointer held still at the edge sends no moves. Each
    // tick scrolls one fine step.
    if (m_dragPoint.y < client.top + kAutoScrollEdge) OnVScroll(0, 0, nullptr, true);
    else if (m_dragPoint.y >= client.bottom - kAutoScrollEdge) OnVScroll(1, 0, nullptr, true);
    else return;
    OnVScroll(8, 0, nullptr, true);  // end of scroll
}

void WPageImageMgr::EndDrag() {
    if (m_autoScrolling) {
        m_autoScrolling = false;
        m_host->SetAutoScrollTimer(false);
    }
    if (m_marker->IsShown()) {
        // Read before Hide, which sets the size to 0 and would leave an empty area to repaint.
        const RECT bounds = m_marker->GetBounds();
        m_host->Invalidate(&bounds, true);
    }
    m_marker->Hide();
    m_dragging = false;
    m_dragState = 0;
    m_host->SetFocusToView();
}

void WPageImageMgr::DropDraggedPages(POINT point) {
    int exact = 0;
    const int page = GetPageAtPoint(point, &exact);
    CPageThumbImg* target = GetRecord(page);
    // A release away from the pages drops nothing, and with all pages selected there is no other
    // page to move them around.
    if (!target || m_selection.size() >= m_thumbnails.size()) return;
    const RECT cell = CellRect(m_grid, page - 1);
    const bool before = exact && point.x < cell.left + m_grid.cellWidth / 2;
    // The order after the drop: the other pages, with the dragged ones (in
    // page order) gathered before or after the target.
    std::vector<CPageThumbImg*> order, dragged;
    // Counts the unselected pages that come before the drop. With 2 and 5 of 5 selected and a drop
    // after 3, the others are 1, 3, 4 and the place is 2, giving 1, 3, 2, 5, 4. If the target is
    // itself selected, the dragged pages gather where it stood.
    size_t insertAt = 0;
    for (auto& record : m_thumbnails) {
        if (record.get() == target && (before || record->selected)) insertAt = order.size();
        if (record->selected) dragged.push_back(record.get());
        else order.push_back(record.get());
        if (record.get() == target && !before && !record->selected) insertAt = order.size();
    }
    order.insert(order.begin() + std::ptrdiff_t(insertAt), dragged.begin(), dragged.end());
    MoveRecordsTo(order);
}

void WPageImageMgr::ShowInsertionMarker(int page, bool before) {
    if (!m_marker || page < 1) return;
    if (m_marker->IsShown()) {
        // The old bounds must be repainted before Show replaces them, or the previous marker would
        // stay on screen.
        const RECT old = m_marker->GetBounds();
        m_host->Invalidate(&old, true);
    }
    const POINT cell = CellCorner(m_grid, page - 1);
    // The marker stands 15 pixels outside the cell: for a cell at 20 and size 250 that is x 5
    // before the page, or 285 after it.
    const int x = before ? cell.x - 15 : cell.x + m_thumbnailSize + 15;
    m_marker->Show(x, cell.y, m_thumbnailSize);
    const RECT bounds = m_marker->GetBounds();
    m_host->Invalidate(&bounds, true);
}
