// The print-merge data sources: the floating bar's (merge data, the field
// list, inserting fields and page numbers, merging to a PDF or a new
// document) and the question the print command asks first.
#pragma once

#include <cstdint>

#include "Binding/DataSourceImpl.h"
#include "Framework/Events/AppEventListener.h"
#include "Xml/WXmlDoc.h"
#include "Xml/WXmlNode.h"

class WQZDoc;

class WDataMergeDS : public DataSource<WDataMergeDS>, public AppEventListener {
public:
    static constexpr const wchar_t* kFieldListLabel = L"23ed8786-487c-4b4c-9eca-cc767aa50701";
    static constexpr const wchar_t* kMergedTitle = L"157b6274-1e49-4975-9b2e-ac8db2caf0af";

    WDataMergeDS();
    void InitEventMap() override;

    virtual bool HasMergeFields() const;
    // Merges into a PDF file the user names (the print of a merge).
    virtual void PreparePrint();

    void CreateFields();
    void EditFields();
    void InsertFieldInDoc();
    void MergeToNewDoc();
    void InsertPageNumberCurrLayer();
    // A page-number field on a new master layer for all, the even or the
    // odd pages (MasterLayerPages), as one undo step; the active layer stays.
    void InsertPageNumberMasterLayer(int pages);
    // Whether that command can run: a document not editing text on the
    // canvas; for even or odd pages also an active page of that kind and no
    // facing pages.
    int GetEnableInsertPageNumberMasterLayer(int pages);
    void RebuildFieldList();
    // A deep copy of the list (an empty node without merge fields).
    WXmlNode GetFieldList();
    WXmlNode GetCurrentInsertField();
    void SetCurrentInsertField(const WXmlNode& node);

private:
    WQZDoc* Document() const;
    void RunDialog(bool edit);
    void RefreshAll();

    int GetAddFieldsEnabled();
    int GetFieldsExist() { return HasMergeFields() ? 1 : 0; }
    QvoString GetFieldListLabel();
    int GetEnableInsertPageNumberCurrLayer();
    int GetEnableAllMasterLayer();
    int GetEnableEvenMasterLayer();
    int GetEnableOddMasterLayer();
    void InsertPageNumberAllMasterLayer();
    void InsertPageNumberEvenMasterLayer();
    void InsertPageNumberOddMasterLayer();
    void OnBaseStateChange();
    void OnCradletEdit();

    WXmlDoc m_items = WXmlDoc::FromText(L"<PrintMergeFloatingBarDS/>");
    WXmlNode m_container;
    WXmlNode m_currentInsertField;
};

// The print-merge question before a print: 0 print the template, 1 merge,
// 2 cancelled.
class WDataMergeQueryOnPrintDlgDS : public DataSource<WDataMergeQueryOnPrintDlgDS> {
public:
    WDataMergeQueryOnPrintDlgDS();
    uint32_t GetAnswer() const noexcept { return m_answer; }
    void SetAnswer(uint32_t answer) noexcept { m_answer = answer; }
    void OnOK() { m_answer = m_printType == L"PrintTemplate" ? 0 : 1; }
    void OnCancel() { m_answer = 2; }
    void OnHelp();

private:
    QvoString GetPrintType() { return m_printType; }
    void SetPrintType(const QvoString& type);

    uint32_t m_answer = 1;
    QvoString m_printType = L"PrintMerge";
};
