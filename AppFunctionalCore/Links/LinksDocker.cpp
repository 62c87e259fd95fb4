/*
 * Registers the links docker and paints it with GDI straight from the data source's own nodes. The
 * painter looks the source up on every paint and draws nothing when there is none, so no pointer
 * to it is kept between paints. Painting only reads the list and the selection; a change reaches
 * the screen through Invalidate, which asks for a later repaint.
 */
#include "AppFunctionalCore/Links/LinksDocker.h"

#include <set>

#include "AppFunctionalCore/Links/LinkItems.h"
#include "AppFunctionalCore/Links/LinksSource.h"
#include "Framework/Dockers.h"
#include "Framework/IAppFramework.h"
#include "Win32/Gdi.h"
#include "Win32/Paint.h"
#include "Win32/Windows.h"

namespace LinksDocker {

namespace {

void Fill(HDC dc, const RECT& box, COLORREF colour) {
    HBRUSH brush = ::CreateSolidBrush(colour);
    ::FillRect(dc, &box, brush);
    ::DeleteObject(brush);
}

// The cell is passed by value because DrawTextW takes a writable rectangle.
void Text(HDC dc, const QvoString& text, RECT cell) {
    ::DrawTextW(dc, text.c_str(), -1, &cell, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

// The right edge of the first column: the header's first "@length" percentage.
int ColumnSplit(WLinksAndAnchorsDS& source, const RECT& panel) {
    // A length of "70%" loses its sign and parses to 70, so a panel from 0 to 200 splits at 140.
    // Text that is not a whole number, or a value outside 1 to 99, leaves the default of 70.
    const WXmlNode first = GetItemAt(source.GetListHeader(), 0);
    std::int64_t percent = 70;
    if (first) {
        QvoString length = first.GetAttribute(L"length");
        if (length.EndsWith(L"%")) length = length.Left(length.length() - 1);
        wchar_t* end = nullptr;
        const long parsed = std::wcstol(length.c_str(), &end, 10);
        if (end && *end == 0 && parsed > 0 && parsed < 100) percent = parsed;
    }
    return int(panel.left + (panel.right - panel.left) * percent / 100);
}

void PaintDocker(HDC dc, const RECT& panel) {
    IAppFramework* framework = IAppFramework::GetInstance();
    auto* source = framework ? dynamic_cast<WLinksAndAnchorsDS*>(framework->FindDataSource(L"WLinksAndAnchorsDS")) : nullptr;
    if (source) DrawList(dc, panel, *source);
}

// The comma expression runs both calls during static initialisation: the docker is registered
// first, then its painter is set under the same GUID.
const bool kDockerRegistered = (Framework::RegisterDocker(kLinksDockerGuid, L"Links and Bookmarks"),
                                Framework::SetDockerPainter(kLinksDockerGuid, PaintDocker), true);

}  // namespace

void DrawList(HDC dc, const RECT& panel, WLinksAndAnchorsDS& source) {
    const int split = ColumnSplit(source, panel);
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, RGB(0, 0, 0));
    RECT header{panel.left, panel.top, panel.right, panel.top + kRowHeight};
    Fill(dc, header, RGB(215, 215, 215));
    const WXmlNode columns = source.GetListHeader();
    for (size_t i = 0; i < 2; ++i)
        if (const WXmlNode column = GetItemAt(columns, i))
            Text(dc, column.GetAttribute(L"text"),
                 RECT{(i ? split : int(panel.left)) + 4, header.top, i ? int(panel.right) : split, header.bottom});

    // The selection holds copies of list entries, so selected rows are recognised by GUID and not
    // by node.
    std::set<QvoString> selected;
    for (const WXmlNode& entry : source.SelectionContainer().GetChildren(L"itemData")) selected.insert(entry.GetAttribute(L"guid"));
    const Framework::ImageList icons = source.GetImageList();
    int top = int(header.bottom);
    for (const WXmlNode& entry : source.ListContainer().GetChildren(L"itemData")) {
        // Rows that would start at or below the panel's bottom are skipped; one that starts above
        // it is still drawn, even if it is cut off.
        if (top >= panel.bottom) break;
        const RECT row{panel.left, top, panel.right, top + kRowHeight};
        if (selected.count(entry.GetAttribute(L"guid"))) Fill(dc, row, RGB(200, 220, 250));
        // Centres the icon in the row: (20 - 16) / 2 leaves 2 pixels above and below.
        const int iconTop = top + (kRowHeight - kIconSize) / 2;
        if (auto image = icons ? icons->GetImage(entry.GetAttribute(L"icon")) : nullptr)
            image->Draw(dc, RECT{panel.left + 2, iconTop, panel.left + 2 + kIconSize, iconTop + kIconSize});
        Text(dc, entry.GetAttribute(L"name"), RECT{panel.left + kIconSize + 6, top, split, row.bottom});
        // Entries of no page (0, or -1 once renumbered) show no number.
        if (ReadIntAttribute(entry, L"page") > 0) Text(dc, entry.GetAttribute(L"page"), RECT{split + 4, top, panel.right, row.bottom});
        top += kRowHeight;
    }
}

void Invalidate() {
    // With no docker window there is nothing to mark; otherwise the whole client area is marked,
    // background included.
    if (HWND window = Framework::GetDockerWindow(kLinksDockerGuid)) ::InvalidateRect(window, nullptr, TRUE);
}

}  // namespace LinksDocker
