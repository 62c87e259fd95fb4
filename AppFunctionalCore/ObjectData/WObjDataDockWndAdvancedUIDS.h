// The data source behind the object-data docker: one row per field of the
// object the selection controls (icon, name, value, constraint), the
// targets the rows can be filtered by, switches that filter them, the rows
// the object holds (checking one applies the field, unchecking clears it),
// in-place editing of a value, and the docker's commands.
#pragma once

#include <vector>

#include "Binding/DataSourceImpl.h"
#include "DocEngine/UserData.h"
#include "DocEngine/WNodeHandle.h"
#include "Framework/Events/AppEventListener.h"
#include "Framework/ImageList.h"
#include "Xml/WXmlDoc.h"
#include "Xml/WXmlNode.h"

class CDrawlibDoc;

class WObjDataDockWndAdvancedUIDS : public DataSource<WObjDataDockWndAdvancedUIDS>, public AppEventListener {
public:
    WObjDataDockWndAdvancedUIDS();
    void InitEventMap() override;

    // Whether the object the selection controls holds a value for the field.
    static bool ControllingObjectHasFieldValue(const QvoString& fieldName);

    WXmlNode GetTargetNameItems();
    WXmlNode GetTargetNameSelected();
    void SetTargetNameSelected(const WXmlNode& target);
    WXmlNode GetListHeader() { return m_header.Clone(); }
    WXmlNode GetListItems();
    Framework::ImageList GetListIcons() { return m_icons; }
    int GetToggleBehaviours() { return m_showBehaviours; }
    void SetToggleBehaviours(const int& on);
    int GetToggleData() { return m_showData; }
    void SetToggleData(const int& on);
    int GetShowOnlyApplied() { return m_showOnlyApplied; }
    void SetShowOnlyApplied(const int& on);
    QvoString GetValue();
    void SetValue(const QvoString& value);
    WXmlNode GetSelectedObjectData() { return m_selectedRow.Clone(); }
    void SetSelectedObjectData(const WXmlNode& row);
    WXmlNode GetValueEditors() { return m_editors.Clone(); }
    int GetEditing() { return m_editing; }
    void SetEditing(const int& editing);
    WXmlNode GetCheckedList() { return m_checked.Clone(); }
    void SetCheckedList(const WXmlNode& checked);
    int GetAdvancedUIEnabled() { return 1; }
    int GetIsEnabled() { return m_enabled; }

    void OnUserDataSpreadSheet();
    void OnUserFieldEditor();
    void OnUserDataCopyDataFrom();
    void OnUserDataClearAll();
    void OnEnter();

private:
    struct Entry {
        USERDATA field;
        QvoString value;
    };

    void BuildTable();
    void BuildHeader();
    void RebuildTargets();
    void RebuildRows();
    bool IsShown(const USERDATA& field) const;
    void Collect(CDrawlibDoc* document, const WNodeHandle& object, std::vector<Entry>& entries) const;
    void OnDocumentContextChange();
    void OnFieldsChanged() { NotifyPropertyChanged(L"ObjectDataListItems"); }

    WXmlDoc m_doc;
    WXmlNode m_targets, m_header, m_rows, m_checked, m_editors;
    WXmlNode m_selectedTarget, m_selectedRow;
    Framework::ImageList m_icons;
    int m_showBehaviours = 1, m_showData = 1, m_showOnlyApplied = 0;
    QvoString m_pendingValue;
    int m_editing = 0;
    int m_enabled = 0;
};
