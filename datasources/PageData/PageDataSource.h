// The data source of the page commands and their six dialogs (insert,
// delete, go to, rename, duplicate, page numbering) for the document of its
// data context: it holds what the dialogs edit, says which commands are
// available and turns them into page steps. While the view shows the page
// sorter, insert, delete and turn go to the sorter's state.
//
// The dialogs are headless modal dialogs: the script's lines after one fill
// it ("WPageDataSource set GoToPage 3") until its OK or Cancel command, or
// an "answer ok|cancel" line, which runs the bound OK or Cancel command.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "Framework/Events/AppEventListener.h"
#include "datasources/PropertyValueTypes.h"

class WQZDoc;
class WQZView;
class CDrawlibDoc;
struct WNodeHandle;

class WPageDataSource : public DataSource<WPageDataSource>, public AppEventListener {
public:
    // The dialogs, as the console knows them.
    static constexpr const wchar_t* kInsertPageDialog = L"InsertPageDialog";
    static constexpr const wchar_t* kDeletePageDialog = L"DeletePageDialog";
    static constexpr const wchar_t* kGoToPageDialog = L"GoToPageDialog";
    static constexpr const wchar_t* kRenamePageDialog = L"RenamePageDialog";
    static constexpr const wchar_t* kDuplicatePageDialog = L"DuplicatePageDialog";
    static constexpr const wchar_t* kPageNumberingDialog = L"PageNumberingDialog";
    static constexpr int kPageNameMaxChars = 32;
    static constexpr const wchar_t* kApplyToDocument = L"d02a1f91-f0b2-4a78-9cb5-0da3b614eda8";
    static constexpr const wchar_t* kApplyToPage = L"bf372cd8-239f-48b9-8a53-e9f0b7a92205";

    WPageDataSource();
    void InitEventMap() override;

    // The Insert Page values for count, before and reference page.
    void PrepareInsertPage(int count, bool before, int page);
    // The Insert Page dialog over the prepared values; OK inserts them.
    void RunInsertPageDialog();
    // The page number of a page node (1 less when facing pages start on the left).
    static int GetPageNumberOfNode(CDrawlibDoc* document, const WNodeHandle& page);

    void OnInsertPage();
    void OnInsertPageOk();
    void OnInsertPageAfterCurrent();
    void OnInsertPageBeforeCurrent();
    void OnAppendPage();
    void OnDeletePage();
    void OnDeletePageOKPress();
    void OnDeleteCurrentPage();
    void OnChangePageOrientation();
    void OnGoToPage();
    void OnGoToPageOk();
    void OnRenamePage();
    void OnRenamePageOk();
    void OnPageDuplicate();
    void OnOK();
    void OnCancel();
    void OnPageNumberSettings();
    void OnSettingsOK();
    void OnSettingsCancel();
    void OnInsertPageHelp();
    void OnDeletePageHelp();
    void OnGoToPageHelp();
    void OnRenamePageHelp();

private:
    using Command = void (WPageDataSource::*)();
    void BuildTable();
    WQZDoc* Document() const;
    WQZView* View() const;
    // The view's page sorter is shown: the message went to its state.
    bool SentToPageSorter(unsigned message);
    int PageCount() const;
    // Low 16 bits the left-hand page, high 16 bits the right-hand one.
    int CurrentSpread() const;
    // Runs the dialog; closed without its own OK or Cancel, it runs them.
    void RunDialog(const wchar_t* name, Command ok, Command cancel);
    void CloseDialog(const wchar_t* name, bool ok);
    void ReloadPageNumbering();
    void NotifyAvailability();
    void NotifyEditState();
    void MatchPaperToSize();

    // availability
    int GetCanInsertPage();
    int GetCanDeletePage();
    int GetCanDuplicatePage();
    int GetCanDeleteCurrentPage();
    int GetCanRenamePage();
    int GetCanChangePageOrientation();
    int GetApplyToPageEnabled();
    bool MayEditPages() const;
    // duplicate and numbering
    QvoString GetDupLocation();
    void SetDupLocation(const QvoString& value);
    QvoString GetDupLayersContent();
    void SetDupLayersContent(const QvoString& value);
    QvoString GetSourcePage();
    WCmnUI_ListItem GetPageNumberStyle();
    void SetPageNumberStyle(const WCmnUI_ListItem& item);
    WCmnUI_List GetPageNumberStyleList() { return m_styles; }
    double GetStartAtPageNumber() { return m_firstPageNumber; }
    void SetStartAtPageNumber(const double& value);
    double GetDisplayAtPageNumber() { return m_startOnPage; }
    void SetDisplayAtPageNumber(const double& value);
    int GetPageNumberSettingsItemVisible();
    // insert
    double GetNumberOfPages() { return m_insertCount; }
    void SetNumberOfPages(const double& value);
    double GetOne() { return 1.0; }
    double GetNumberOfPagesMax();
    QvoString GetInsertPagePlace() { return m_insertBefore ? L"before" : L"after"; }
    void SetInsertPagePlace(const QvoString& value);
    double GetExistingPage() { return m_referencePage; }
    void SetExistingPage(const double& value);
    double GetPageCountValue() { return PageCount(); }
    WCmnUI_List GetPageSizeList() { return m_papers; }
    WCmnUI_ListItem GetSelectedPageSize();
    void SetSelectedPageSize(const WCmnUI_ListItem& item);
    double GetInsertPageWidth() { return m_insertWidth; }
    void SetInsertPageWidth(const double& value);
    double GetInsertPageHeight() { return m_insertHeight; }
    void SetInsertPageHeight(const double& value);
    double GetInsertPageWidthMin() { return m_minWidth; }
    double GetInsertPageHeightMin() { return m_minHeight; }
    double GetInsertPageSizeMax() { return kMaxSide; }
    WCmnUI_ListItem GetUnit();
    void SetUnit(const WCmnUI_ListItem& item);
    WCmnUI_List GetUnits() { return m_units; }
    int GetPortraitMode() { return m_insertHeight >= m_insertWidth ? 1 : 0; }
    void SetPortraitMode(const int& value);
    int GetIsDocumentValidForMultiSize() { return m_multiSize; }
    QvoString GetApplyToPageActive();
    void SetApplyToPageActive(const QvoString& value);
    // delete, go to, rename
    double GetDeletePageFrom() { return m_deleteFrom; }
    void SetDeletePageFrom(const double& value);
    double GetDeletePageFromMax() { return m_deleteThrough ? m_deleteTo : PageCount(); }
    double GetDeletePageTo() { return m_deleteTo; }
    void SetDeletePageTo(const double& value);
    double GetDeletePageToMin() { return m_deleteFrom; }
    int GetDeletePageThrough() { return m_deleteThrough ? 1 : 0; }
    void SetDeletePageThrough(const int& value);
    int GetIsDeleteThroughEnabled() { return PageCount() > 2 ? 1 : 0; }
    double GetGoToPage() { return m_goToPage; }
    void SetGoToPage(const double& value);
    QvoString GetPageName() { return m_pageName; }
    void SetPageName(const QvoString& value);
    int GetPageNameMaxChars() { return kPageNameMaxChars; }

    static constexpr double kMaxSide = 457200000.0;  // 1800 inches

    WCmnUI_List m_styles;
    int m_style = 0;
    int m_firstPageNumber = 1;
    int m_startOnPage = 1;
    int m_insertCount = 1;
    int m_referencePage = 1;
    bool m_insertBefore = false;
    int m_insertWidth = 0, m_insertHeight = 0;
    double m_minWidth = 1, m_minHeight = 1;
    int m_paperType = 0;
    WCmnUI_List m_papers;
    int m_unit = 0;
    WCmnUI_List m_units;
    int m_multiSize = 0;
    int m_deleteFrom = 1, m_deleteTo = 1;
    bool m_deleteThrough = false;
    int m_goToPage = 1;
    QvoString m_pageName;
    int m_renamePage = 0;
    bool m_duplicateBefore = false;
    bool m_duplicateContent = false;
    int m_sourcePage = 0;
    bool m_dialogClosedByCommand = false;
};
