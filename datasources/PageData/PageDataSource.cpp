/*
 * Serves the page dialogs and menu commands of a document: inserting, deleting, duplicating,
 * turning, renaming and going to pages, and the page numbering. BuildTable binds text names to
 * getters, setters and commands; the setters mostly keep what a dialog enters in members, and an
 * OK command later applies them to the document. A command that opens a dialog seeds those members
 * first, then calls RunDialog, which runs the bound OK or cancel command unless one has already
 * closed the dialog. Several commands hand their work to the page sorter instead when the view
 * shows one. Events from the program refresh the numbering members and announce which commands are
 * available.
 */
#include "datasources/PageData/PageDataSource.h"

#include <algorithm>
#include <cmath>

#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/PageSorter/IPageImageManager.h"
#include "AppFrameWork/QZView/WQZView.h"
#include "AppFunctionalCore/SelectionInfo/WSelectionInfo.h"
#include "CommonUtil/PaperTypeMgr.h"
#include "CommonUtil/Units.h"
#include "Component/MessageMgr.h"
#include "DocEngine/DocPrefs.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageFunctions.h"
#include "DocEngine/PageOrder.h"
#include "DocEngine/PageSteps.h"
#include "DocEngine/WNodeHandle.h"
#include "Framework/Events/EventBroadcaster.h"
#include "Framework/MessageBox.h"
#include "Help/HelpUtils.h"
#include "Math/Rounding.h"
#include "ResourceLib/Resources.h"
#include "datasources/ListItems.h"
#include "datasources/MemberProperties.h"
#include "datasources/ServedDocument.h"
#include "datasources/PageData/PageOperations.h"
#include "datasources/Preferences/PagePreferences.h"

namespace {

constexpr int kMaxPages = CDrawModel::kMaxPages;
// Messages for SentToPageSorter; when the view has a page sorter, they replace the direct call on
// the document.
constexpr unsigned kSorterInsertAfter = 34010, kSorterInsertBefore = 34011, kSorterDelete = 34012, kSorterTurn = 34017;

// A whole number from a dialog's double: halves away from zero, within the
// bounds (a value that is not a number keeps `current`).
int Whole(double value, int low, int high, int current) {
    // NaN must be caught before rounding, as it has no whole number to clamp. With bounds 1 and
    // 10, 2.5 gives 3, 0.2 rounds to 0 and becomes 1, and 40 becomes 10. The low bound must not
    // exceed the high one, which is why callers wrap a computed upper bound in std::max(1, ...).
    if (std::isnan(value)) return current;
    return std::clamp(Math::RoundHalfAway(value), low, high);
}

}  // namespace

// The table is filled by a callback after construction and not in the constructor body, so no
// property can be looked up by name until that callback has run.
WPageDataSource::WPageDataSource() : AppEventListener(true) {
    const std::pair<const wchar_t*, int> styles[] = {{L"1f867042-d004-4c8e-9038-59e9249699c3", 0},
                                                     {L"efd93638-f2cf-48a7-8241-5dbb32166900", 2},
                                                     {L"ce93864d-99e7-4584-8b7b-61f2ff8e6164", 1},
                                                     {L"b966d789-9da0-472e-afed-81699988122a", 4},
                                                     {L"77bde32b-f053-4881-a0ee-989a1af60cc8", 3}};
    // The data values do not follow the display order: the second row carries 2 and the third 1.
    // Styles must therefore be looked up by data, as ItemWithData does, and not by their place in
    // the list.
    for (const auto& [key, data] : styles) m_styles.items.push_back({Framework::Resources::GetString(key), data});
    AddPostConstructCallback([this] { BuildTable(); });
}

// The names are a contract: NotifyPropertyChanged repeats them as plain text elsewhere in this
// class, so renaming one here means changing it there too, or its changes go unannounced. Entries
// given no setter are values the class works out itself. Limits get their own Min and Max entries
// next to the value they bound.
void WPageDataSource::BuildTable() {
    using Self = WPageDataSource;
    auto& table = Table();
    AddMemberProperty(table, this, L"DupLocation", &Self::GetDupLocation, &Self::SetDupLocation);
    AddMemberProperty(table, this, L"DupLayersContent", &Self::GetDupLayersContent, &Self::SetDupLayersContent);
    AddMemberProperty(table, this, L"SourcePage", &Self::GetSourcePage);
    AddMemberProperty(table, this, L"PageNumberStyle", &Self::GetPageNumberStyle, &Self::SetPageNumberStyle);
    AddMemberProperty(table, this, L"PageNumberStyleList", &Self::GetPageNumberStyleList);
    AddMemberProperty(table, this, L"StartAtPageNumber", &Self::GetStartAtPageNumber, &Self::SetStartAtPageNumber);
    AddMemberProperty(table, this, L"DisplayAtPageNumber", &Self::GetDisplayAtPageNumber, &Self::SetDisplayAtPageNumber);
    AddMemberProperty(table, this, L"PageNumberSettingsItemVisible", &Self::GetPageNumberSettingsItemVisible);
    AddMemberProperty(table, this, L"CanInsertPage", &Self::GetCanInsertPage);
    AddMemberProperty(table, this, L"CanDeletePage", &Self::GetCanDeletePage);
    AddMemberProperty(table, this, L"CanDuplicatePage", &Self::GetCanDuplicatePage);
    AddMemberProperty(table, this, L"CanDeleteCurrentPage", &Self::GetCanDeleteCurrentPage);
    AddMemberProperty(table, this, L"CanRenamePage", &Self::GetCanRenamePage);
    AddMemberProperty(table, this, L"CanChangePageOrientation", &Self::GetCanChangePageOrientation);
    AddMemberProperty(table, this, L"ApplyToPageEnabled", &Self::GetApplyToPageEnabled);
    AddMemberProperty(table, this, L"NumberOfPages", &Self::GetNumberOfPages, &Self::SetNumberOfPages);
    AddMemberProperty(table, this, L"NumberOfPagesMin", &Self::GetOne);
    AddMemberProperty(table, this, L"NumberOfPagesMax", &Self::GetNumberOfPagesMax);
    AddMemberProperty(table, this, L"InsertPagePlace", &Self::GetInsertPagePlace, &Self::SetInsertPagePlace);
    AddMemberProperty(table, this, L"ExistingPage", &Self::GetExistingPage, &Self::SetExistingPage);
    AddMemberProperty(table, this, L"ExistingPageMin", &Self::GetOne);
    AddMemberProperty(table, this, L"ExistingPageMax", &Self::GetPageCountValue);
    AddMemberProperty(table, this, L"PageSizeList", &Self::GetPageSizeList);
    AddMemberProperty(table, this, L"SelectedPageSize", &Self::GetSelectedPageSize, &Self::SetSelectedPageSize);
    AddMemberProperty(table, this, L"InsertPageWidth", &Self::GetInsertPageWidth, &Self::SetInsertPageWidth);
    AddMemberProperty(table, this, L"InsertPageHeight", &Self::GetInsertPageHeight, &Self::SetInsertPageHeight);
    AddMemberProperty(table, this, L"InsertPageWidthMin", &Self::GetInsertPageWidthMin);
    AddMemberProperty(table, this, L"InsertPageHeightMin", &Self::GetInsertPageHeightMin);
    // Width and height share one upper bound, while their lower bounds are separate because the
    // document's horizontal and vertical resolution can differ.
    AddMemberProperty(table, this, L"InsertPageWidthMax", &Self::GetInsertPageSizeMax);
    AddMemberProperty(table, this, L"InsertPageHeightMax", &Self::GetInsertPageSizeMax);
    AddMemberProperty(table, this, L"Unit", &Self::GetUnit, &Self::SetUnit);
    AddMemberProperty(table, this, L"Units", &Self::GetUnits);
    AddMemberProperty(table, this, L"PortraitMode", &Self::GetPortraitMode, &Self::SetPortraitMode);
    AddMemberProperty(table, this, L"IsDocumentValidForMultiSize", &Self::GetIsDocumentValidForMultiSize);
    AddMemberProperty(table, this, L"ApplyToPageActive", &Self::GetApplyToPageActive, &Self::SetApplyToPageActive);
    AddMemberProperty(table, this, L"DeletePageFrom", &Self::GetDeletePageFrom, &Self::SetDeletePageFrom);
    AddMemberProperty(table, this, L"DeletePageFromMin", &Self::GetOne);
    AddMemberProperty(table, this, L"DeletePageFromMax", &Self::GetDeletePageFromMax);
    AddMemberProperty(table, this, L"DeletePageTo", &Self::GetDeletePageTo, &Self::SetDeletePageTo);
    AddMemberProperty(table, this, L"DeletePageToMin", &Self::GetDeletePageToMin);
    AddMemberProperty(table, this, L"DeletePageToMax", &Self::GetPageCountValue);
    AddMemberProperty(table, this, L"DeletePageThrough", &Self::GetDeletePageThrough, &Self::SetDeletePageThrough);
    AddMemberProperty(table, this, L"IsDeleteThroughEnabled", &Self::GetIsDeleteThroughEnabled);
    AddMemberProperty(table, this, L"GoToPage", &Self::GetGoToPage, &Self::SetGoToPage);
    AddMemberProperty(table, this, L"GoToPageMin", &Self::GetOne);
    AddMemberProperty(table, this, L"GoToPageMax", &Self::GetPageCountValue);
    AddMemberProperty(table, this, L"PageName", &Self::GetPageName, &Self::SetPageName);
    AddMemberProperty(table, this, L"PageNameMaxChars", &Self::GetPageNameMaxChars);
    // The plain names OnOK and OnCancel belong to the duplicate-page dialog, and OnSettingsOK and
    // OnSettingsCancel to the page-numbering dialog.
    const std::pair<const wchar_t*, Command> commands[] = {
        {L"OnInsertPage", &Self::OnInsertPage},
        {L"OnInsertPageOk", &Self::OnInsertPageOk},
        {L"OnInsertPageAfterCurrent", &Self::OnInsertPageAfterCurrent},
        {L"OnInsertPageBeforeCurrent", &Self::OnInsertPageBeforeCurrent},
        {L"OnAppendPage", &Self::OnAppendPage},
        {L"OnDeletePage", &Self::OnDeletePage},
        {L"OnDeletePageOKPress", &Self::OnDeletePageOKPress},
        {L"OnDeleteCurrentPage", &Self::OnDeleteCurrentPage},
        {L"OnChangePageOrientation", &Self::OnChangePageOrientation},
        {L"OnGoToPage", &Self::OnGoToPage},
        {L"OnGoToPageOk", &Self::OnGoToPageOk},
        {L"OnRenamePage", &Self::OnRenamePage},
        {L"OnRenamePageOk", &Self::OnRenamePageOk},
        {L"OnPageDuplicate", &Self::OnPageDuplicate},
        {L"OnOK", &Self::OnOK},
        {L"OnCancel", &Self::OnCancel},
        {L"OnPageNumberSettings", &Self::OnPageNumberSettings},
        {L"OnSettingsOK", &Self::OnSettingsOK},
        {L"OnSettingsCancel", &Self::OnSettingsCancel},
        {L"OnInsertPageHelp", &Self::OnInsertPageHelp},
        {L"OnDeletePageHelp", &Self::OnDeletePageHelp},
        {L"OnGoToPageHelp", &Self::OnGoToPageHelp},
        {L"OnRenamePageHelp", &Self::OnRenamePageHelp},
    };
    for (const auto& [name, command] : commands) DataSourcePropertyTable::RegisterCommand(table, name, this, command);
}

// A change of view can bring another document, so it reloads the numbering members just as a
// change of the settings does. A change in the page count or the sorter touches availability alone
// and leaves the pending numbering values as they are.
void WPageDataSource::InitEventMap() {
    using Self = WPageDataSource;
    EventRegister0<Self>::Create(*this, L"PageNumberSettingsChanged", this, &Self::ReloadPageNumbering);
    EventRegister0<Self>::Create(*this, L"ActiveViewChange", this, &Self::ReloadPageNumbering);
    EventRegister0<Self>::Create(*this, L"PageCountChange", this, &Self::NotifyAvailability);
    EventRegister0<Self>::Create(*this, L"PageSorterViewStateChanged", this, &Self::NotifyEditState);
}

// ---- the document, its view and its pages ----

WQZDoc* WPageDataSource::Document() const { return ServedDocument(*this); }

// Takes the first of the document's views that is a WQZView and passes over other kinds. Null
// means no document or no such view, and callers must test for it.
WQZView* WPageDataSource::View() const {
    WQZDoc* document = Document();
    if (!document) return nullptr;
    for (const auto& view : document->GetViews())
        if (auto* qzView = dynamic_cast<WQZView*>(view.get())) return qzView;
    return nullptr;
}

// True means the sorter has been sent the message and the caller must stop there, or the pages
// would be changed twice. False means there is no view or no sorter, and the caller does the work
// on the document itself.
bool WPageDataSource::SentToPageSorter(unsigned message) {
    WQZView* view = View();
    if (!view || !view->GetPageImageManager()) return false;
    view->GetStateMachine().SendStateMessage(message, 0, 0, nullptr);
    return true;
}

// Zero without a document, so a range ending at the page count needs a floor of 1 before it goes
// to std::clamp.
int WPageDataSource::PageCount() const {
    WQZDoc* document = Document();
    return document ? PAGE_GetNumPages(document) : 0;
}

// The leading :: picks the free function; the unqualified name would find this member, which takes
// no document.
int WPageDataSource::CurrentSpread() const { return ::CurrentSpread(Document()); }

int WPageDataSource::GetPageNumberOfNode(CDrawlibDoc* document, const WNodeHandle& page) {
    if (!document) return 0;
    // The result packs the left and right page numbers of the spread, with 0 for a side that has
    // no page.
    const int spread = PAGE_GetPageNums(document, page);
    const int a = SpreadLeft(spread), b = SpreadRight(spread);
    // With both sides present the node alone does not tell which page is meant: the current spread
    // answers with the active page, another one with its left page. With one side empty, the
    // larger number is the one that exists, so 0 and 1 give 1.
    int number = a != 0 && b != 0 ? (PAGE_GetCurrentPage(document) == page ? GetActivePageNumber(document) : a) : std::max(a, b);
    // With this preference set the numbers from the engine run one ahead, so 4 is answered as 3.
    if (CDocPrefs(*document).GetFacingPagesStartOn()) --number;
    return number;
}

// ---- dialogs ----

void WPageDataSource::RunDialog(const wchar_t* name, Command ok, Command cancel) {
    // Must be cleared before the dialog runs, because a command called from inside it sets the
    // flag through CloseDialog.
    m_dialogClosedByCommand = false;
    const bool confirmed = Framework::ModalDialog::Run(name, this);
    // A command that closed the dialog has already done its work; running the bound one as well
    // would, for example, insert the pages a second time.
    if (m_dialogClosedByCommand) return;
    Command bound = confirmed ? ok : cancel;
    // A null command means that this outcome needs no action, as with cancel in most of the
    // dialogs.
    if (bound) (this->*bound)();
}

// The flag is set before the dialog ends, so that RunDialog finds it when Run returns. OK commands
// also come through here when RunDialog calls them after the dialog has returned; the flag left
// set then does no harm, since the next RunDialog clears it.
void WPageDataSource::CloseDialog(const wchar_t* name, bool ok) {
    m_dialogClosedByCommand = true;
    Framework::ModalDialog::End(name, ok);
}

// ---- events ----

void WPageDataSource::ReloadPageNumbering() {
    if (WQZDoc* document = Document()) {
        const CDocPrefs prefs(*document);
        // Comparing first keeps the bound controls from being told of a change when the document's
        // value is the one already held.
        if (prefs.GetFirstPageNumber() != m_firstPageNumber) {
            m_firstPageNumber = prefs.GetFirstPageNumber();
            NotifyPropertyChanged(L"StartAtPageNumber");
        }
        if (prefs.GetStartOnPage() != m_startOnPage) {
            m_startOnPage = prefs.GetStartOnPage();
            NotifyPropertyChanged(L"DisplayAtPageNumber");
        }
        // The setter looks at the data alone, so an item with empty text will do. A style number
        // missing from the list is ignored and the former style stays.
        SetPageNumberStyle(WCmnUI_ListItem{QvoString(), prefs.GetPageNumberStyle()});
    }
    // Runs without a document too, so that the commands are announced again when the last one
    // goes.
    NotifyAvailability();
}

void WPageDataSource::NotifyAvailability() {
    // One call carries several property names, separated by commas and without spaces.
    NotifyPropertyChanged(L"CanDuplicatePage,CanInsertPage,CanDeletePage,CanDeleteCurrentPage,CanRenamePage,"
                          L"CanChangePageOrientation");
}

void WPageDataSource::NotifyEditState() { NotifyPropertyChanged(L"CanDeletePage,CanDeleteCurrentPage,CanRenamePage"); }

// ---- availability ----

bool WPageDataSource::MayEditPages() const {
    // Page edits are refused without a document or selection info, and while the contents of a
    // cradlet or a rollover are being edited.
    WQZDoc* document = Document();
    WSelectionInfo* info = document ? document->GetSelectionInfo() : nullptr;
    return info && !info->IsEditingCradletContents() && !info->IsEditingRollOver();
}

// Strictly below the limit, so that there is room for at least one more page.
int WPageDataSource::GetCanInsertPage() { return MayEditPages() && PageCount() < kMaxPages ? 1 : 0; }
// A document keeps at least one page, hence more than one is needed here.
int WPageDataSource::GetCanDeletePage() { return MayEditPages() && PageCount() > 1 ? 1 : 0; }

// Duplicating adds a page, so it needs all that inserting needs. In the sorter exactly one page
// must also be selected, since the copy has a single source.
int WPageDataSource::GetCanDuplicatePage() {
    WQZView* view = View();
    if (!GetCanInsertPage() || !view) return 0;
    IPageImageManager* sorter = view->GetPageImageManager();
    if (!sorter) return 1;
    std::vector<int> pages;
    sorter->GetSelectedPages(pages);
    return pages.size() == 1 ? 1 : 0;
}

// In the sorter the whole selection would go, so at least one page must be left over: of five
// pages, four selected give 1, while five or none give 0. Without a sorter, a second page is
// enough.
int WPageDataSource::GetCanDeleteCurrentPage() {
    WQZView* view = View();
    if (!view) return 0;
    if (IPageImageManager* sorter = view->GetPageImageManager()) {
        std::vector<int> pages;
        sorter->GetSelectedPages(pages);
        return !pages.empty() && int(pages.size()) != PageCount() ? 1 : 0;
    }
    return PageCount() > 1 ? 1 : 0;
}

// In the sorter the answer rests on the selection: exactly one page, the same condition on which
// OnRenamePage edits the name in place.
int WPageDataSource::GetCanRenamePage() {
    WQZView* view = View();
    if (!view) return 0;
    if (IPageImageManager* sorter = view->GetPageImageManager()) {
        std::vector<int> pages;
        sorter->GetSelectedPages(pages);
        return pages.size() == 1 ? 1 : 0;
    }
    return MayEditPages() && PageCount() > 0 ? 1 : 0;
}

int WPageDataSource::GetCanChangePageOrientation() {
    WQZDoc* document = Document();
    if (!document) return 0;
    const CDocPrefs prefs(*document);
    // Facing pages and printer paper rule the command out whichever page is current.
    if (prefs.GetFacingPages() || prefs.GetPaperType() == CPaperTypeMgr::kPrinterPaper) return 0;
    return PAGE_GetCurrentPage(document) ? 1 : 0;
}

int WPageDataSource::GetApplyToPageEnabled() {
    WQZDoc* document = Document();
    return document && PAGE_GetCurrentPage(document) ? 1 : 0;
}

// ---- duplicate page and page numbering ----

QvoString WPageDataSource::GetDupLocation() { return m_duplicateBefore ? L"Before" : L"After"; }

void WPageDataSource::SetDupLocation(const QvoString& value) {
    // Text other than Before counts as after; SetDupLayersContent likewise takes all but
    // LayersOnly as layers with their content.
    m_duplicateBefore = value == L"Before";
    NotifyPropertyChanged(L"DupLocation");
}

QvoString WPageDataSource::GetDupLayersContent() { return m_duplicateContent ? L"LayersContent" : L"LayersOnly"; }

void WPageDataSource::SetDupLayersContent(const QvoString& value) {
    m_duplicateContent = value != L"LayersOnly";
    NotifyPropertyChanged(L"DupLayersContent");
}

QvoString WPageDataSource::GetSourcePage() {
    WQZDoc* document = Document();
    if (!document) return QvoString();
    // Zero means not chosen yet. The first read picks the page and keeps it, so the dialog goes on
    // showing the same source until OnOK or OnCancel sets it back to zero.
    if (m_sourcePage == 0) {
        WQZView* view = View();
        if (IPageImageManager* sorter = view ? view->GetPageImageManager() : nullptr) {
            std::vector<int> pages;
            sorter->GetSelectedPages(pages);
            // With several pages selected the last in the sorter's list is taken. With none the
            // source stays 0, the text is empty, and the next read tries again.
            if (!pages.empty()) m_sourcePage = pages.back();
        } else {
            m_sourcePage = GetActivePageNumber(document);
        }
    }
    if (m_sourcePage == 0) return QvoString();
    const QvoString name = PAGE_GetName(document, m_sourcePage);
    if (name.IsEmpty())
        return QvoString::Format(L"%s%d", Framework::Resources::GetString(L"62122941-d5ae-4d03-a455-0f57a068b0e9").c_str(),
                                 m_sourcePage);
    // Page 3 named Cover reads "3: Cover"; a page without a name reads as the resource text
    // followed directly by its number.
    return QvoString::Format(L"%d: %s", m_sourcePage, name.c_str());
}

WCmnUI_ListItem WPageDataSource::GetPageNumberStyle() { return ItemWithData(m_styles, m_style); }

void WPageDataSource::SetPageNumberStyle(const WCmnUI_ListItem& item) {
    // Unknown styles and the style already held are dropped without a notification.
    if (!HasItemWithData(m_styles, item.data) || item.data == m_style) return;
    m_style = item.data;
    NotifyPropertyChanged(L"PageNumberStyle");
}

void WPageDataSource::SetStartAtPageNumber(const double& value) {
    // Cuts the fraction off instead of rounding: 3.9 gives 3, and 0.5 becomes 0 and then 1.
    // Clamping happens while the value is still a double, since converting a huge one to int first
    // would be undefined. SetDisplayAtPageNumber works the same way with the page limit as its
    // bound.
    const int number = std::isnan(value) ? m_firstPageNumber
                                         : int(std::clamp(std::trunc(value), 1.0, double(kMaxFirstPageNumber)));
    if (number == m_firstPageNumber) return;
    m_firstPageNumber = number;
    NotifyPropertyChanged(L"StartAtPageNumber");
}

void WPageDataSource::SetDisplayAtPageNumber(const double& value) {
    const int page = std::isnan(value) ? m_startOnPage : int(std::clamp(std::trunc(value), 1.0, double(kMaxPages)));
    if (page == m_startOnPage) return;
    m_startOnPage = page;
    NotifyPropertyChanged(L"DisplayAtPageNumber");
}

int WPageDataSource::GetPageNumberSettingsItemVisible() {
    // No object of this engine stands for another (a proxy): the item shows.
    WQZDoc* document = Document();
    return document && document->GetSelectionInfo() ? 1 : 0;
}

// ---- insert page ----

void WPageDataSource::PrepareInsertPage(int count, bool before, int page) {
    // Seeds everything the insert dialog shows, so it has to run before RunInsertPageDialog;
    // without a document the former values stay.
    WQZDoc* document = Document();
    if (!document) return;
    const CDocPrefs prefs(*document);
    m_insertCount = count;
    m_referencePage = page;
    m_insertBefore = before;
    const WNodeHandle current = PAGE_GetCurrentPage(document);
    if (current) {
        // A page's paper size is in document units and is converted here, while the preferences
        // used when there is no current page already hold internal units.
        const PageProperties size = PAGE_GetPaperSize(document, current);
        m_insertWidth = Math::RoundHalfAway(DocUnits::ToInternal(size.width));
        m_insertHeight = Math::RoundHalfAway(DocUnits::ToInternal(size.height));
    } else {
        m_insertWidth = Math::RoundHalfAway(prefs.GetPageWidth());
        m_insertHeight = Math::RoundHalfAway(prefs.GetPageHeight());
    }
    m_paperType = 0;
    // One pixel at the document's resolution; a resolution below one dot
    // per inch takes one unit.
    auto onePixel = [](double resolution) {
        // The resolution counts thousandths of a dot per metre: 11811024 * 2.54 / 100000 is about
        // 300 dots per inch, and the smallest side is then a 300th of an inch, rounded down to
        // whole units. A resolution of 10000 gives 0.254, which rounds to 0 and would divide by
        // zero without the test below.
        const double dpi = std::round(std::trunc(resolution) * 2.54 / 100000);
        return dpi >= 1 ? std::floor(kInternalUnitsPerInch / dpi) : 1.0;
    };
    m_minWidth = onePixel(prefs.GetResolutionX());
    m_minHeight = onePixel(prefs.GetResolutionY());
    const CDrawModel* model = document->GetDrawModel();
    m_multiSize = model && model->GetPageCount() > 0 ? 1 : 0;  // every page may have its own size
    const CPaperTypeMgr& papers = CPaperTypeMgr::GetInstance();
    // Both lists are emptied before refilling, or each opening of the dialog would add another
    // copy of the entries. Printer paper is left out of the first, and negative units out of the
    // second.
    m_papers.items.clear();
    for (int type = 0; type < papers.GetPredefinedCount(); ++type)
        if (type != CPaperTypeMgr::kPrinterPaper) m_papers.items.push_back({papers.GetPaperNameAt(type), type});
    m_units.items.clear();
    for (int unit : UNITGetUnitArray(64))
        if (unit >= 0) m_units.items.push_back({UNITGetUnitAsString(unit, 1), unit});
    // The low 16 bits hold the unit that the list entries are compared with.
    m_unit = prefs.GetUnit() & 0xffff;
    // Comes last because it needs the width and height set above.
    MatchPaperToSize();
}

// Derives the selected paper from the current size. Type 0 stands when nothing matches, and also
// when a custom paper has this size, because the custom papers are asked first and a match there
// skips the predefined ones.
void WPageDataSource::MatchPaperToSize() {
    const CPaperTypeMgr& papers = CPaperTypeMgr::GetInstance();
    PaperInfo info;
    m_paperType = 0;
    if (papers.FindCustomPaper(m_insertWidth, m_insertHeight) < 0) {
        const int predefined = papers.FindPredefinedPaper(m_insertWidth, m_insertHeight, info);
        if (predefined >= 0) m_paperType = predefined;
    }
    NotifyPropertyChanged(L"SelectedPageSize,PortraitMode");
}

void WPageDataSource::OnInsertPage() {
    WQZDoc* document = Document();
    if (!document) return;
    if (PageCount() >= kMaxPages) return;  // nothing more can be inserted
    const bool facing = CDocPrefs(*document).GetFacingPages();
    // Facing pages are offered two at a time to fill a spread, but only if both fit: two places
    // below the limit still offers 2, one place below offers 1.
    const int count = facing && PageCount() < kMaxPages - 1 ? 2 : 1;
    const int spread = CurrentSpread();
    PrepareInsertPage(count, false, SpreadReferencePage(spread, false));
    RunInsertPageDialog();
    // Runs after a cancelled dialog as well.
    document->UpdateViewFramesPageState();
}

void WPageDataSource::RunInsertPageDialog() { RunDialog(kInsertPageDialog, &WPageDataSource::OnInsertPageOk, nullptr); }

void WPageDataSource::OnInsertPageOk() {
    WQZDoc* document = Document();
    CloseDialog(kInsertPageDialog, true);
    if (!document || !View()) return;
    // Bounds of the moment: the pages there are and the room left.
    const int count = std::clamp(m_insertCount, 1, std::max(1, kMaxPages - PageCount()));
    const int page = std::clamp(m_referencePage, 1, std::max(1, PageCount()));
    // The last member says whether the page is landscape: 297 by 210 is, 210 by 297 and a square
    // are not. The sides go back from internal to document units.
    const PageProperties size{DocUnits::FromInternal(m_insertWidth), DocUnits::FromInternal(m_insertHeight),
                              m_insertWidth > m_insertHeight};
    InsertPages(document, page, m_insertBefore, count, &size);
}

void WPageDataSource::OnInsertPageAfterCurrent() {
    WQZDoc* document = Document();
    if (!document || SentToPageSorter(kSorterInsertAfter)) return;
    const int spread = CurrentSpread();
    // Inserting after uses the reference page for the far side of the spread, inserting before the
    // one for its near side, so a facing spread is not split by the new page.
    InsertPages(document, SpreadReferencePage(spread, false), false, 1);
}

void WPageDataSource::OnInsertPageBeforeCurrent() {
    WQZDoc* document = Document();
    if (!document || SentToPageSorter(kSorterInsertBefore)) return;
    const int spread = CurrentSpread();
    InsertPages(document, SpreadReferencePage(spread, true), true, 1);
}

void WPageDataSource::OnAppendPage() {
    WQZDoc* document = Document();
    // Counts from the last page and not from the current one, and so does not ask the page sorter.
    if (document && PageCount() < kMaxPages) InsertPages(document, PageCount(), false, 1);
}

double WPageDataSource::GetNumberOfPagesMax() { return kMaxPages - PageCount(); }

void WPageDataSource::SetNumberOfPages(const double& value) {
    m_insertCount = Whole(value, 1, std::max(1, kMaxPages - PageCount()), m_insertCount);
}

void WPageDataSource::SetInsertPagePlace(const QvoString& value) {
    if (value == GetInsertPagePlace()) return;
    // The text is lower case here, unlike the one DupLocation uses; other text means after.
    m_insertBefore = value == L"before";
    NotifyPropertyChanged(L"InsertPagePlace");
}

void WPageDataSource::SetExistingPage(const double& value) {
    m_referencePage = Whole(value, 1, std::max(1, PageCount()), m_referencePage);
}

WCmnUI_ListItem WPageDataSource::GetSelectedPageSize() { return ItemWithData(m_papers, m_paperType); }

void WPageDataSource::SetSelectedPageSize(const WCmnUI_ListItem& item) {
    m_paperType = item.data;
    PaperInfo info;
    // Type 0 has no size of its own, so the width and height stay as entered; the same goes for a
    // paper that is not found or has no width.
    if (m_paperType == 0 || !CPaperTypeMgr::GetInstance().GetPaperInfo(m_paperType, info) || info.width <= 0) return;
    // The sides are set directly and not through their setters, because those call
    // MatchPaperToSize, which could replace the paper just picked by another type of the same size
    // or by 0.
    m_insertWidth = Math::RoundHalfAway(info.width);
    m_insertHeight = Math::RoundHalfAway(info.height);
    NotifyPropertyChanged(L"InsertPageWidth,InsertPageHeight,PortraitMode");
}

// A side stays within one pixel and the largest page.
void WPageDataSource::SetInsertPageWidth(const double& value) {
    // The lower bound is the one PrepareInsertPage worked out for this axis. Matching afterwards
    // moves the paper list to a paper of the new size, or to type 0; the height setter does the
    // same.
    m_insertWidth = Whole(value, int(m_minWidth), int(kMaxSide), m_insertWidth);
    MatchPaperToSize();
}

void WPageDataSource::SetInsertPageHeight(const double& value) {
    m_insertHeight = Whole(value, int(m_minHeight), int(kMaxSide), m_insertHeight);
    MatchPaperToSize();
}

WCmnUI_ListItem WPageDataSource::GetUnit() { return ItemWithData(m_units, m_unit); }

void WPageDataSource::SetUnit(const WCmnUI_ListItem& item) {
    if (!HasItemWithData(m_units, item.data) || item.data == m_unit) return;
    // Changes the unit alone; the width and height stay in internal units and need no conversion.
    m_unit = item.data;
    NotifyPropertyChanged(L"Unit");
}

void WPageDataSource::SetPortraitMode(const int& value) {
    // Swaps only on a real change of mode, so setting the same mode twice does not turn the page
    // back. Going from portrait to landscape, 210 by 297 becomes 297 by 210.
    if ((value != 0) != (GetPortraitMode() != 0)) std::swap(m_insertWidth, m_insertHeight);
    NotifyPropertyChanged(L"InsertPageWidth,InsertPageHeight,PortraitMode");
}

QvoString WPageDataSource::GetApplyToPageActive() {
    return QZPrefs::Page::ApplyToCurrentPage.GetValue() ? kApplyToPage : kApplyToDocument;
}

void WPageDataSource::SetApplyToPageActive(const QvoString& value) {
    WQZDoc* document = Document();
    if (!document) return;
    // The choice lives in the preference and not in a member, so it outlasts the dialog. Text that
    // is neither value leaves it unchanged.
    if (value == kApplyToDocument) QZPrefs::Page::ApplyToCurrentPage.SetValue(0);
    else if (value == kApplyToPage) QZPrefs::Page::ApplyToCurrentPage.SetValue(1);
    document->RefreshPageSizeState();
    NotifyPropertyChanged(L"ApplyToPageActive");
}

// ---- delete, go to and rename ----

void WPageDataSource::OnDeletePage() {
    WQZDoc* document = Document();
    if (!document) return;
    const int spread = CurrentSpread();
    m_deleteFrom = SpreadReferencePage(spread, true);
    m_deleteTo = SpreadReferencePage(spread, false);
    // A spread of pages 4 and 5 gives 5 - 4 + 1 = 2 and starts with the range on; a single page
    // gives 1 and starts with it off.
    m_deleteThrough = m_deleteTo - m_deleteFrom + 1 > 1;
    RunDialog(kDeletePageDialog, &WPageDataSource::OnDeletePageOKPress, nullptr);
    document->UpdateViewFramesPageState();
    // Sent whether or not pages were deleted; it comes back to this class as NotifyAvailability.
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"PageCountChange");
}

void WPageDataSource::OnDeletePageOKPress() {
    WQZDoc* document = Document();
    if (!document) return;
    const int pages = PageCount();
    // The range as it stands now: within the pages, never backwards.
    const int from = std::clamp(m_deleteFrom, 1, std::max(1, pages));
    // Without the through option the end page is ignored and one page goes. With 10 pages, from 8
    // and to 20 give 8 to 10, three pages; from 8 and to 5 give page 8 alone.
    const int to = m_deleteThrough ? std::clamp(m_deleteTo, from, std::max(from, pages)) : from;
    const int count = to - from + 1;
    // Strictly greater, so that one page remains: deleting 1 to 10 of 10 is refused. CloseDialog
    // is called only when the range is accepted, so a refusal from inside the dialog leaves it
    // open for another entry.
    if (pages > count) {
        CloseDialog(kDeletePageDialog, true);
        LogPageDeleteTransaction(document, from, count);
        return;
    }
    const QvoString message = Framework::Resources::GetString(L"c830e724-8bd1-4043-8c86-3115ee48ce1b");
    // The resource text is itself the format, so its placeholders must take exactly these two
    // whole numbers.
    QvoComponent::MessageMgr::ShowError(QvoString::Format(message.c_str(), 2, to));
}

void WPageDataSource::OnDeleteCurrentPage() {
    WQZDoc* document = Document();
    // In the sorter the message covers its selection; otherwise the active page alone is deleted.
    if (!document || SentToPageSorter(kSorterDelete)) return;
    LogPageDeleteTransaction(document, GetActivePageNumber(document), 1);
}

void WPageDataSource::OnChangePageOrientation() {
    WQZDoc* document = Document();
    if (!document || SentToPageSorter(kSorterTurn)) return;
    TogglePageOrientation(document);
}

void WPageDataSource::SetDeletePageFrom(const double& value) {
    m_deleteFrom = Whole(value, 1, std::max(1, PageCount()), m_deleteFrom);
    // The start page is the lower limit of the end page, so the other control's bound is announced
    // and not this value. SetDeletePageTo mirrors this.
    NotifyPropertyChanged(L"DeletePageToMin");
}

void WPageDataSource::SetDeletePageTo(const double& value) {
    m_deleteTo = Whole(value, 1, std::max(1, PageCount()), m_deleteTo);
    NotifyPropertyChanged(L"DeletePageFromMax");
}

void WPageDataSource::SetDeletePageThrough(const int& value) {
    m_deleteThrough = value != 0;
    // Switching the range on lifts an end that lies before the start: from 7 and to 3 become 7 and
    // 7. Switching it off keeps the end page, which OnDeletePageOKPress then ignores.
    if (m_deleteThrough) m_deleteTo = std::max(m_deleteFrom, m_deleteTo);
    NotifyPropertyChanged(L"DeletePageFromMax,DeletePageTo,DeletePageThrough");
}

void WPageDataSource::OnGoToPage() {
    WQZDoc* document = Document();
    if (!document) return;
    m_goToPage = GetActivePageNumber(document);
    RunDialog(kGoToPageDialog, &WPageDataSource::OnGoToPageOk, nullptr);
}

void WPageDataSource::OnGoToPageOk() {
    CloseDialog(kGoToPageDialog, true);
    WQZDoc* document = Document();
    // Checked again because the setter's floor of 1 would let page 1 through even when the
    // document has no pages.
    if (document && m_goToPage >= 1 && m_goToPage <= PageCount()) document->GotoPageNumber(m_goToPage);
}

void WPageDataSource::SetGoToPage(const double& value) { m_goToPage = Whole(value, 1, std::max(1, PageCount()), m_goToPage); }

void WPageDataSource::OnRenamePage() {
    WQZDoc* document = Document();
    if (!document) return;
    WQZView* view = View();
    if (IPageImageManager* sorter = view ? view->GetPageImageManager() : nullptr) {
        std::vector<int> pages;
        sorter->GetSelectedPages(pages);
        // One selected page has its name edited in the sorter itself, with no dialog. With another
        // number selected, the dialog renames the active page.
        if (pages.size() == 1) {
            sorter->EditSelectedPageName();
            return;
        }
    }
    // The number is kept so that OK renames the page whose name the dialog was filled with, even
    // if another has become active.
    m_renamePage = GetActivePageNumber(document);
    SetPageName(PAGE_GetName(document, m_renamePage));
    RunDialog(kRenamePageDialog, &WPageDataSource::OnRenamePageOk, nullptr);
}

void WPageDataSource::OnRenamePageOk() {
    CloseDialog(kRenamePageDialog, true);
    if (WQZDoc* document = Document()) RenamePage(document, m_renamePage, m_pageName);
}

// A name keeps its first 32 characters.
void WPageDataSource::SetPageName(const QvoString& value) { m_pageName = value.Left(kPageNameMaxChars); }

void WPageDataSource::OnPageDuplicate() {
    // Needs a cancel command, unlike the insert and delete dialogs, because the remembered source
    // page must be forgotten either way.
    RunDialog(kDuplicatePageDialog, &WPageDataSource::OnOK, &WPageDataSource::OnCancel);
}

void WPageDataSource::OnOK() {
    CloseDialog(kDuplicatePageDialog, true);
    WQZDoc* document = Document();
    // Called for its side effect of choosing the page; the returned text is not used. The source
    // can still be 0 afterwards, when the sorter has no selection, and then nothing is duplicated.
    if (document && m_sourcePage == 0) GetSourcePage();  // chosen as the dialog shows it
    if (document && m_sourcePage != 0 && PageCount() < kMaxPages)
        LogDuplicatePageTransaction(document, m_sourcePage, m_duplicateBefore, m_duplicateContent);
    // Forgotten even when nothing was duplicated, so that the next dialog picks its source afresh.
    m_sourcePage = 0;
}

void WPageDataSource::OnCancel() {
    CloseDialog(kDuplicatePageDialog, false);
    m_sourcePage = 0;
}

void WPageDataSource::OnPageNumberSettings() {
    // Loads the document's values first, which also discards entries left in the members by a
    // cancelled dialog.
    ReloadPageNumbering();
    RunDialog(kPageNumberingDialog, &WPageDataSource::OnSettingsOK, &WPageDataSource::OnSettingsCancel);
}

void WPageDataSource::OnSettingsOK() {
    CloseDialog(kPageNumberingDialog, true);
    WQZDoc* document = Document();
    // Announced only when the transaction was made. This class listens to the same event, so its
    // members are then read back from the document.
    if (document && LogPageNumberingTransaction(document, {m_firstPageNumber, m_startOnPage, m_style}))
        IAppEventBroadcaster::GetInstance().NotifyListeners(L"PageNumberSettingsChanged");
}

// The entered values stay in the members but not in the document; the next reload replaces them.
void WPageDataSource::OnSettingsCancel() { CloseDialog(kPageNumberingDialog, false); }

void WPageDataSource::OnInsertPageHelp() { UTLShowHelp(L"IDDH_INSERT_PAGE"); }
void WPageDataSource::OnDeletePageHelp() { UTLShowHelp(L"IDDH_DELETE_PAGE"); }
void WPageDataSource::OnGoToPageHelp() { UTLShowHelp(L"IDDH_GOTO_PAGE"); }
void WPageDataSource::OnRenamePageHelp() { UTLShowHelp(L"IDDH_RENAME_PAGE"); }
