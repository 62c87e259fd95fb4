// The data source of the page-size controls: the paper types and the most
// recently used ones (as item lists), the current page's paper, its
// orientation and size. The papers are the paper type manager's; the page
// is the document's, read afresh for each question and changed as one step.
#pragma once

#include "AppFunctionalCore/SelectionInfo/SelectionProperties.h"
#include "Binding/DataSourceImpl.h"
#include "Framework/Events/AppEventListener.h"
#include "Xml/WXmlDoc.h"
#include "Xml/WXmlNode.h"

class IDataSourceProvider;
class WQZDoc;
struct PaperInfo;

class WPaperTypeMRUDataSource : public DataSource<WPaperTypeMRUDataSource>, public AppEventListener {
public:
    static constexpr const wchar_t* kPortrait = L"c5aee741-6c6b-4562-aeeb-d8b98dc2c346";
    static constexpr const wchar_t* kLandscape = L"e4dbd507-a306-42cd-a183-42cf652dcfc6";

    WPaperTypeMRUDataSource();
    ~WPaperTypeMRUDataSource() override;
    // Constructed with its provider and its table entered; null when out of memory.
    static WPaperTypeMRUDataSource* Create(IDataSourceProvider* provider);

    void InitEventMap() override;
    // The page record of the served document's current page.
    void UpdateFromDocument();
    const WPropPage& GetPageRecord() const noexcept { return m_page; }
    WPropPage& EditPageRecord() noexcept { return m_page; }
    // The record's changed fields as one step of the document.
    bool ApplyPageSettings();
    // The current item follows the page's paper.
    void SyncCurrentPaperType();
    void ApplySelectedPaperType();
    void MatchPaperTypeToSize();

    void OnPaperTypeSelected();
    void OnEditList();

private:
    void BuildTable();
    void BuildPaperTypeList();
    void BuildMRUList();
    void OnPapersChanged();
    WQZDoc* Document() const;
    bool HasView() const;
    // The index of the current item's paper, -1 when none.
    int FindSelectedPaperIndex(PaperInfo& info) const;

    WXmlNode GetCurrentPaperType();
    void SetCurrentPaperType(const WXmlNode& node);
    WXmlNode GetMRUPaperTypes();
    WXmlNode GetPaperTypes();
    QvoString GetPageOrientationActive();
    void SetPageOrientationActive(const QvoString& value);
    int GetPageOrientationActiveEnabled();
    int GetPageSizeItemEnable();
    int GetPageSizeBlank();
    double GetSizeMin() { return -kMaxSide; }
    double GetSizeMax() { return kMaxSide; }
    double GetPageSizeWidth();
    void SetPageSizeWidth(const double& value);
    double GetPageSizeHeight();
    void SetPageSizeHeight(const double& value);
    void SetPageSize(double value, std::int32_t WPropPage::*side, const wchar_t* name);

    static constexpr double kMaxSide = 457200000.0;  // 1800 inches

    WXmlDoc m_items;
    WXmlNode m_paperTypes, m_recent, m_current;
    WPropPage m_page;
    int m_listener = 0;
};
