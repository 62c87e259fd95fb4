/*
 * Presents the facing-pages settings of the active document as bound properties, read through a
 * small cache. Events only mark the cache as stale; the next getter or setter fills it again from
 * the document through Refresh. A setter compares with the refreshed cache first, so choosing what
 * already holds makes no page-setup step. Otherwise it updates the cache, writes a changed copy of
 * the page info and notifies the binding.
 */
#include "datasources/PageData/PageLayoutSource.h"

#include "AppFrameWork/QZDoc2/DocumentServices.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "DocEngine/DrawModel.h"
#include "datasources/MemberProperties.h"

namespace {

constexpr int kPrinterPaper = 1;
constexpr int kOptionFlagNoFacing = 8, kOptionFlagNoStartOn = 16;

// Pages of different sizes.
bool IsMultiSize(WQZDoc& document) {
    const CDrawModel* model = document.GetDrawModel();
    // A document without a draw model counts as having a single page size.
    if (!model) return false;
    const PageProperties first = model->GetPageSize(model->GetPage(1));
    // Comparing with page 1 is enough, since pages that all equal the first equal each other; a
    // document of one page skips the loop.
    for (int page = 2; page <= model->GetPageCount(); ++page)
        if (!(model->GetPageSize(model->GetPage(page)) == first)) return true;
    return false;
}

}  // namespace

WPageLayoutDataSource::WPageLayoutDataSource() : AppEventListener(true) {
    AddPostConstructCallback([this] { BuildTable(); });
}

void WPageLayoutDataSource::BuildTable() {
    using Self = WPageLayoutDataSource;
    auto& table = Table();
    AddMemberProperty(table, this, L"FacingPages", &Self::GetFacingPages, &Self::SetFacingPages);
    AddMemberProperty(table, this, L"FacingPagesEnable", &Self::GetFacingPagesEnable);
    AddMemberProperty(table, this, L"FacingPagesStartOn", &Self::GetFacingPagesStartOn, &Self::SetFacingPagesStartOn);
    AddMemberProperty(table, this, L"FacingPagesStartOnEnable", &Self::GetFacingPagesStartOnEnable);
}

void WPageLayoutDataSource::InitEventMap() {
    using Self = WPageLayoutDataSource;
    // An undone page setup comes back as a committed step.
    for (const wchar_t* event : {L"PageTypeChange", L"ActiveViewChange", L"TransactionChange"})
        EventRegister0<Self>::Create(*this, event, this, &Self::MarkStale);
}

void WPageLayoutDataSource::MarkStale() {
    // The document is not read here, so several events in a row cost one reading, at the next
    // getter or setter.
    m_stale = true;
    NotifyPropertyChanged(L"*");
}

void WPageLayoutDataSource::Refresh() {
    if (!m_stale) return;
    m_stale = false;
    WQZDoc* document = GetActiveDocument();
    if (!document) {
        m_startOn = kStartOnRight;
        m_facing = m_facingEnabled = m_startOnEnabled = false;
        return;
    }
    WPageInfo info;
    WQZDoc::GetPageInfo(document, info);
    m_startOn = info.facingStartOn ? kStartOnLeft : kStartOnRight;
    m_facing = info.facingPages != 0;
    const int layout = info.layoutType, options = 0;  // this engine sets no option flags
    const bool multiSize = IsMultiSize(*document);
    const bool offered = info.paperType != kPrinterPaper && (options & kOptionFlagNoFacing) == 0 && !multiSize;
    if (!offered) {
        m_facingEnabled = false;
        if (multiSize) m_startOnEnabled = false;
    } else {
        // Facing pages can be switched with layouts below 3 and with layout 4, but not with 3 or
        // with 5 and above.
        m_facingEnabled = !(layout >= 3 && layout != 4);
    }
    // Printer paper also gets here when the pages share one size: facing pages cannot be switched
    // then, but with layout 0 and facing pages already on the starting side still can.
    if (offered || !multiSize) {
        // Layout 0 offers the starting side only while facing pages are on, layout 1 in either
        // case, other layouts not at all.
        m_startOnEnabled = layout == 0 ? m_facing : layout == 1;
        if (options & kOptionFlagNoStartOn) m_startOnEnabled = false;
    }
}

int WPageLayoutDataSource::GetFacingPages() {
    Refresh();
    return m_facing ? 1 : 0;
}

int WPageLayoutDataSource::GetFacingPagesEnable() {
    Refresh();
    return m_facingEnabled ? 1 : 0;
}

QvoString WPageLayoutDataSource::GetFacingPagesStartOn() {
    Refresh();
    return m_startOn;
}

int WPageLayoutDataSource::GetFacingPagesStartOnEnable() {
    Refresh();
    return m_startOnEnabled ? 1 : 0;
}

void WPageLayoutDataSource::SetFacingPages(const int& value) {
    WQZDoc* document = GetActiveDocument();
    Refresh();
    // Relies on the Refresh before it: a stale m_facing could make a real change look like none.
    if (!document || (value != 0) == m_facing) return;
    m_facing = value != 0;
    WPageInfo current;
    WQZDoc::GetPageInfo(document, current);
    WPageInfo changed = current;
    changed.facingPages = m_facing ? 1 : 0;
    // Takes the new and the former record, which differ only in the facing flag.
    WQZDoc::SetPageInfo(document, changed, current, 0, 0);
    NotifyPropertyChanged(L"FacingPages");
}

// Any text but the right-hand start chooses the left.
void WPageLayoutDataSource::SetFacingPagesStartOn(const QvoString& value) {
    Refresh();
    if (value == m_startOn) return;
    m_startOn = value;
    if (WQZDoc* document = GetActiveDocument()) {
        WPageInfo current;
        WQZDoc::GetPageInfo(document, current);
        WPageInfo changed = current;
        changed.facingStartOn = value != kStartOnRight ? 1 : 0;
        WQZDoc::SetPageInfo(document, changed, current, 0, 0);
    }
    NotifyPropertyChanged(L"FacingPagesStartOn");
}
