/*
 * Shows the page size of the served document as a choice of paper and applies a chosen paper, size
 * or orientation to the page. The full and the recent list are containers in one XML document, and
 * m_current is an item of the full list. m_page is a working record, read again from the document
 * before an edit, marked with change bits and then applied. Choosing an item only moves m_current;
 * the OnPaperTypeSelected command applies it. Document events and changes of the paper list lead
 * to SyncCurrentPaperType, which finds the paper from the size.
 */
#include "datasources/PageData/PaperTypeSource.h"

#include <cmath>
#include <new>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFunctionalCore/ToolbarItems/WTBItemsInfo.h"
#include "CommonUtil/PaperTypeMgr.h"
#include "datasources/MemberProperties.h"
#include "datasources/ServedDocument.h"
#include "datasources/PageData/PageOperations.h"
#include "services/OptionsDialog/OptionsDialog.h"

namespace {

constexpr int kOptionsPaperTypePage = 19;

CPaperTypeMgr& Papers() { return CPaperTypeMgr::GetInstance(); }

// The paper of a page of that size: a predefined one, else the user's,
// else the custom paper.
int PaperOfSize(double width, double height) {
    PaperInfo info;
    const int predefined = Papers().FindPredefinedPaper(width, height, info);
    if (predefined >= 0) return predefined;
    const int custom = Papers().FindCustomPaper(width, height);
    return custom >= 0 ? custom : CPaperTypeMgr::kCustomPaper;
}

// Papers past the predefined ones share the custom type in a page record: with 30 predefined
// papers, index 32 gives kCustomPaper and index 5 stays 5.
int PageTypeOf(int index) { return index < Papers().GetPredefinedCount() ? index : CPaperTypeMgr::kCustomPaper; }

}  // namespace

WPaperTypeMRUDataSource::WPaperTypeMRUDataSource()
    : AppEventListener(true), m_items(WXmlDoc::FromText(L"<WPaperTypeMRUDataSource/>")) {
    // The callback holds a bare this pointer, so the destructor has to remove the listener.
    m_listener = Papers().AddListener([this] { OnPapersChanged(); });
    AddPostConstructCallback([this] {
        BuildTable();
        // The lists come before the sync, which looks for the current paper among their items.
        BuildPaperTypeList();
        BuildMRUList();
        SyncCurrentPaperType();
        UpdateFromDocument();
    });
}

WPaperTypeMRUDataSource::~WPaperTypeMRUDataSource() {
    // Papers() goes through GetInstance, so the manager's existence is checked first in case it is
    // gone before this source.
    if (CPaperTypeMgr::Exists()) Papers().RemoveListener(m_listener);
}

WPaperTypeMRUDataSource* WPaperTypeMRUDataSource::Create(IDataSourceProvider* provider) {
    auto* source = new (std::nothrow) WPaperTypeMRUDataSource();
    if (!source) return nullptr;
    // The provider is set before the post-construct callbacks run, because they already ask for
    // the served document.
    source->SetDataSourceProvider(provider);
    source->RunPostConstruct();
    return source;
}

void WPaperTypeMRUDataSource::BuildTable() {
    using Self = WPaperTypeMRUDataSource;
    auto& table = Table();
    AddMemberProperty(table, this, L"CurrentPaperType", &Self::GetCurrentPaperType, &Self::SetCurrentPaperType);
    AddMemberProperty(table, this, L"MRUPaperTypes", &Self::GetMRUPaperTypes);
    AddMemberProperty(table, this, L"PaperTypes", &Self::GetPaperTypes);
    DataSourcePropertyTable::RegisterCommand(table, L"OnPaperTypeSelected", this, &Self::OnPaperTypeSelected);
    DataSourcePropertyTable::RegisterCommand(table, L"OnEditList", this, &Self::OnEditList);
    AddMemberProperty(table, this, L"PageOrientationActive", &Self::GetPageOrientationActive, &Self::SetPageOrientationActive);
    AddMemberProperty(table, this, L"PageOrientationActiveEnabled", &Self::GetPageOrientationActiveEnabled);
    // Width and height share one getter for being enabled and one for each limit.
    AddMemberProperty(table, this, L"PageSizeWidthItemEnable", &Self::GetPageSizeItemEnable);
    AddMemberProperty(table, this, L"PageSizeHeightItemEnable", &Self::GetPageSizeItemEnable);
    AddMemberProperty(table, this, L"PageSizeWidthXMin", &Self::GetSizeMin);
    AddMemberProperty(table, this, L"PageSizeHeightMin", &Self::GetSizeMin);
    AddMemberProperty(table, this, L"PageSizeWidthMax", &Self::GetSizeMax);
    AddMemberProperty(table, this, L"PageSizeHeightMax", &Self::GetSizeMax);
    AddMemberProperty(table, this, L"PageSizeBlank", &Self::GetPageSizeBlank);
    AddMemberProperty(table, this, L"PageSizeWidth", &Self::GetPageSizeWidth, &Self::SetPageSizeWidth);
    AddMemberProperty(table, this, L"PageSizeHeight", &Self::GetPageSizeHeight, &Self::SetPageSizeHeight);
}

void WPaperTypeMRUDataSource::InitEventMap() {
    using Self = WPaperTypeMRUDataSource;
    // Each of these events may mean another page or another size, so the paper is matched again.
    for (const wchar_t* event : {L"PageTypeChange", L"ActivePageChange", L"ActiveViewChange", L"TransactionChange"})
        EventRegister0<Self>::Create(*this, event, this, &Self::SyncCurrentPaperType);
}

WQZDoc* WPaperTypeMRUDataSource::Document() const { return ServedDocument(*this); }

bool WPaperTypeMRUDataSource::HasView() const {
    WQZDoc* document = Document();
    return document && !document->GetViews().empty();
}

namespace {
WXmlNode NewContainer(WXmlDoc& items, WXmlNode& old) {
    WXmlNode root = items.GetRootElement();
    // Removing the old container takes its items out of the document, so a caller that keeps one
    // of them has to find it again in the new container.
    if (old) root.RemoveChild(old);
    return root.AppendChild(L"container");
}

void AddItem(WXmlNode& list, int index, const QvoString& name, const QvoString& guid) {
    WXmlNode item = list.AppendChild(L"itemData");
    item.SetAttribute(L"type", L"statusText");
    item.SetAttribute(L"guid", guid);
    item.SetAttribute(L"text", name);
    // The paper index travels as decimal text; SetCurrentPaperType turns it back into a number.
    item.SetAttribute(L"colId", QvoString::Format(L"%d", index));
}
}  // namespace

void WPaperTypeMRUDataSource::BuildPaperTypeList() {
    // The GUID is kept before the list is replaced, because m_current belongs to the old list. If
    // that paper no longer exists, m_current stays empty and GetCurrentPaperType tries a sync.
    const QvoString current = m_current.GetAttribute(L"guid");
    m_paperTypes = NewContainer(m_items, m_paperTypes);
    m_current = WXmlNode();
    for (int index : Papers().GetPaperOrder()) {
        AddItem(m_paperTypes, index, Papers().GetPaperNameAt(index), Papers().GetPaperGUIDAt(index));
        if (!current.IsEmpty() && Papers().GetPaperGUIDAt(index) == current)
            m_current = m_paperTypes.GetChildren().back();
    }
}

void WPaperTypeMRUDataSource::BuildMRUList() {
    m_recent = NewContainer(m_items, m_recent);
    for (int index : Papers().GetMRUList()) {
        const QvoString name = Papers().GetPaperNameAt(index), guid = Papers().GetPaperGUIDAt(index);
        // Recent entries without a name or GUID are left out of the list, though not removed from
        // the manager.
        if (!name.IsEmpty() && !guid.IsEmpty()) AddItem(m_recent, index, name, guid);
    }
}

void WPaperTypeMRUDataSource::OnPapersChanged() {
    BuildPaperTypeList();
    BuildMRUList();
    SyncCurrentPaperType();
}

void WPaperTypeMRUDataSource::UpdateFromDocument() {
    if (WQZDoc* document = Document()) {
        // Replaces the whole record, change bits included, so edits to m_page must come after this
        // call. Without a document the last record stays.
        m_page = GetPageSizeItemInfo(document);
        m_page.paperType = PageTypeOf(PaperOfSize(m_page.width, m_page.height));
    }
}

// Matches the current item to the size of the page. Without a document, a GUID or a matching item
// it returns early, leaving the selection and the recent list as they were and notifying nobody.
// On a match it also records the paper as the last and most recently used one.
void WPaperTypeMRUDataSource::SyncCurrentPaperType() {
    if (!Document()) return;
    UpdateFromDocument();
    const int index = PaperOfSize(m_page.width, m_page.height);
    const QvoString guid = Papers().GetPaperGUIDAt(index);
    if (guid.IsEmpty()) return;
    WXmlNode match;
    for (const WXmlNode& item : m_paperTypes.GetChildren(L"itemData"))
        if (item.GetAttribute(L"guid") == guid) {
            match = item;
            break;
        }
    if (!match) return;
    m_current = match;
    PaperInfo info;
    Papers().GetPaperInfoAt(index, info);
    // A paper with a custom number of 1 or more is remembered by that number, others by their page
    // type.
    Papers().SetLastPaperCustomTypeID(info.customNumber >= 1 ? info.customNumber : PageTypeOf(index));
    Papers().AddMRUItem(index);
    // AddMRUItem has just changed the order of the recent papers, so that container is built
    // again.
    BuildMRUList();
    for (const wchar_t* name : {L"CurrentPaperType", L"PageOrientationActive", L"PageSizeWidthItemEnable",
                                L"PageSizeHeightItemEnable", L"PageSizeWidth", L"PageSizeHeight", L"PageSizeBlank"})
        NotifyPropertyChanged(name);
}

// Finds the index behind the selected item by its GUID and fills info on the way; -1 when nothing
// is selected or no paper has that GUID with readable details.
int WPaperTypeMRUDataSource::FindSelectedPaperIndex(PaperInfo& info) const {
    const QvoString guid = m_current.GetAttribute(L"guid");
    if (guid.IsEmpty()) return -1;
    for (int index = 0; index < Papers().GetCount(); ++index)
        if (Papers().GetPaperGUIDAt(index) == guid && Papers().GetPaperInfoAt(index, info)) return index;
    return -1;
}

bool WPaperTypeMRUDataSource::ApplyPageSettings() {
    WQZDoc* document = Document();
    if (!document) return false;
    // The record's changes are one step whatever the document is doing:
    // ApplyPageSizeItem opens and closes its own group.
    const bool applied = ApplyPageSizeItem(document, m_page);
    // Cleared even when applying failed, so a refused change is not carried into the next edit.
    m_page.changeBits = 0;
    return applied;
}

void WPaperTypeMRUDataSource::ApplySelectedPaperType() {
    PaperInfo paper;
    const int index = FindSelectedPaperIndex(paper);
    if (index < 0 || !Document()) return;
    // Has to come before the type and change bits are set, since it overwrites m_page.
    UpdateFromDocument();
    // The custom paper has no size of its own to impose, so it takes over the sides the page has
    // now.
    if (index == CPaperTypeMgr::kCustomPaper) paper.width = m_page.width, paper.height = m_page.height;
    m_page.paperType = PageTypeOf(index);
    m_page.changeBits |= kPageChangeType;
    // The custom paper changes the size only if the manager accepts these sides as custom;
    // otherwise just the type is marked as changed. Other papers set size and orientation as well.
    if (index != CPaperTypeMgr::kCustomPaper || Papers().IsCustomPaper(CPaperTypeMgr::kCustomPaper, paper.width, paper.height)) {
        if (index == CPaperTypeMgr::kPrinterPaper) {
            // Without a printer the printer's paper is a letter, upright.
            paper.width = 8.5 * kInternalUnitsPerInch, paper.height = 11 * kInternalUnitsPerInch;
        }
        m_page.width = static_cast<std::int32_t>(std::lround(paper.width));
        m_page.height = static_cast<std::int32_t>(std::lround(paper.height));
        // Orientation follows the sides: 297 wide by 210 high is landscape (1), while 210 by 297
        // or a square is portrait (0).
        m_page.orientation = paper.height < paper.width ? 1 : 0;
        m_page.changeBits |= kPageChangeSize | kPageChangeOrientation;
    }
    ApplyPageSettings();
}

void WPaperTypeMRUDataSource::MatchPaperTypeToSize() {
    // Pages keep sizes, not paper types: the paper follows the size.
    m_page.paperType = PageTypeOf(PaperOfSize(m_page.width, m_page.height));
    SyncCurrentPaperType();
}

// A choice made through SetCurrentPaperType reaches the page only here.
void WPaperTypeMRUDataSource::OnPaperTypeSelected() { ApplySelectedPaperType(); }

void WPaperTypeMRUDataSource::OnEditList() {
    OpenOptionsDialog(kOptionsPaperTypePage);  // refuses a second showing itself
    OUTUpdateOutlineUnits();
    NotifyPropertyChanged(L"CurrentPaperType");
}

WXmlNode WPaperTypeMRUDataSource::GetCurrentPaperType() {
    // Syncs on demand when no item is selected; the result is still empty if there is no document
    // or no match.
    if (!m_current) SyncCurrentPaperType();
    return m_current;
}

// The item of the list that the node names (by its guid); the page stays
// as it is until "OnPaperTypeSelected".
void WPaperTypeMRUDataSource::SetCurrentPaperType(const WXmlNode& node) {
    const QvoString guid = node.GetAttribute(L"guid");
    for (const WXmlNode& item : m_paperTypes.GetChildren(L"itemData")) {
        // An empty GUID matches nothing, so a node without one leaves the selection unchanged.
        if (guid.IsEmpty() || item.GetAttribute(L"guid") != guid) continue;
        m_current = item;
        Papers().SetLastPaperCustomTypeID(std::wcstol(item.GetAttribute(L"colId").c_str(), nullptr, 10));
        break;
    }
    // Sent without a match too, so that bound controls read the actual selection again.
    NotifyPropertyChanged(L"CurrentPaperType");
}

WXmlNode WPaperTypeMRUDataSource::GetMRUPaperTypes() { return m_recent; }
WXmlNode WPaperTypeMRUDataSource::GetPaperTypes() { return m_paperTypes; }

QvoString WPaperTypeMRUDataSource::GetPageOrientationActive() {
    UpdateFromDocument();
    // Any orientation value but 1 reads as portrait.
    return m_page.orientation == 1 ? kLandscape : kPortrait;
}

void WPaperTypeMRUDataSource::SetPageOrientationActive(const QvoString& value) {
    if (WQZDoc* document = Document()) {
        // Text other than the two known values changes nothing, but the notification below is
        // still sent.
        if (value == kPortrait) SetPageOrientation(document, 0);
        else if (value == kLandscape) SetPageOrientation(document, 1);
    }
    NotifyPropertyChanged(L"PageOrientationActive");
}

int WPaperTypeMRUDataSource::GetPageOrientationActiveEnabled() {
    if (!Document()) return 0;
    UpdateFromDocument();
    PaperInfo info;
    // Enabled only when the paper is found and may be rotated; an unknown paper gives 0.
    return Papers().GetPaperInfo(m_page.paperType, m_page.width, m_page.height, info) && info.rotatable ? 1 : 0;
}

int WPaperTypeMRUDataSource::GetPageSizeItemEnable() {
    if (!HasView()) return 0;
    UpdateFromDocument();
    return m_page.paperType != CPaperTypeMgr::kPrinterPaper ? 1 : 0;
}

// The opposite of GetPageSizeItemEnable: without a view, or on printer paper, the size fields are
// blank and disabled.
int WPaperTypeMRUDataSource::GetPageSizeBlank() {
    if (!HasView()) return 1;
    UpdateFromDocument();
    return m_page.paperType == CPaperTypeMgr::kPrinterPaper ? 1 : 0;
}

double WPaperTypeMRUDataSource::GetPageSizeWidth() {
    // GetPageSizeBlank also reads m_page again from the document, so the width returned below is
    // current.
    if (GetPageSizeBlank()) return 0.0;
    return m_page.width;
}

double WPaperTypeMRUDataSource::GetPageSizeHeight() {
    if (GetPageSizeBlank()) return 0.0;
    return m_page.height;
}

void WPaperTypeMRUDataSource::SetPageSizeWidth(const double& value) { SetPageSize(value, &WPropPage::width, L"PageSizeWidth"); }
void WPaperTypeMRUDataSource::SetPageSizeHeight(const double& value) { SetPageSize(value, &WPropPage::height, L"PageSizeHeight"); }

// A side below one unit (or not a number) is refused; a longer one than
// the largest page stops there.
void WPaperTypeMRUDataSource::SetPageSize(double value, std::int32_t WPropPage::*side, const wchar_t* name) {
    // The fraction is cut before the test: 0.9 becomes 0 and is refused, 2500.7 becomes 2500.
    if (!HasView() || std::isnan(value) || std::trunc(value) < 1) return;
    // Read before the side is written: the other side then comes from the document, and the new
    // value is not overwritten.
    UpdateFromDocument();
    m_page.*side = static_cast<std::int32_t>(std::min(std::trunc(value), kMaxSide));
    m_page.changeBits |= kPageChangeSize;
    ApplyPageSettings();
    // The new size may belong to another paper, so the selection and recent list are matched again
    // after applying.
    MatchPaperTypeToSize();
    NotifyPropertyChanged(name);
}
