// The data source behind the object-data field editor: the list of the
// fields of the controlling object (and those every object lists), its
// columns and editors, the values of the selected fields' edit controls,
// and the commands that add, delete, rename and change fields. Every change
// goes to the document as one undo step per field.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "AppFunctionalCore/ObjectData/HierarchicalList.h"
#include "Binding/DataSourceImpl.h"
#include "DocEngine/UserData.h"
#include "Framework/Events/AppEventListener.h"
#include "Xml/WXmlDoc.h"
#include "Xml/WXmlNode.h"

class CDrawlibDoc;

class ObjectDataEditorDS : public DataSource<ObjectDataEditorDS>, public AppEventListener {
public:
    ObjectDataEditorDS();
    void InitEventMap() override;

    // Shows the editor dialog, modal, with the editor of the context (made
    // there when it has none): the docker and the data manager open it so.
    static void RunObjectDataFieldEditor(IDataContext* context);

    WXmlNode GetItems() { return m_items.Clone(); }
    WXmlNode GetHeaders() { return m_headers.Clone(); }
    WXmlNode GetSelected() { return m_selection.Clone(); }
    void SetSelected(const WXmlNode& items);
    WXmlNode GetValueEditors() { return m_editors.Clone(); }
    int GetIsEditing() { return m_isEditing; }
    void SetIsEditing(const int& editing);
    int GetItemsEnabled() { return m_itemsEnabled; }
    WXmlNode GetElementNameItems() { return m_elementNameItems.Clone(); }
    WXmlNode GetElementName() { return m_elementName.Clone(); }
    void SetElementName(const WXmlNode& item) { m_elementName = item.Clone(); }
    QvoString GetName() { return m_name; }
    void SetName(const QvoString& name) { m_name = name; }
    QvoString GetDefaultValue() { return m_defaultValue; }
    void SetDefaultValue(const QvoString& value) { m_defaultValue = value; }
    QvoString GetConstraint() { return m_constraint; }
    void SetConstraint(const QvoString& constraint) { m_constraint = constraint; }
    WXmlNode GetTypeItems() { return m_typeItems.Clone(); }
    WXmlNode GetType() { return m_type.Clone(); }
    void SetType(const WXmlNode& item);
    WXmlNode GetTargetItems() { return m_targetItems.Clone(); }
    WXmlNode GetTarget() { return m_target.Clone(); }
    void SetTarget(const WXmlNode& item) { m_target = item.Clone(); }
    QvoString GetCurrentFormat() { return m_currentFormat; }
    int GetCurrentFormatEnabled() { return m_currentFormatEnabled; }
    QvoString GetSampleFormat() { return m_sampleFormat; }
    int GetSampleFormatEnabled() { return m_sampleFormatEnabled; }
    int GetChangeEnabled() { return m_changeEnabled; }
    int GetNewChildFieldsEnabled() { return m_newChildFieldsEnabled; }
    int GetAddSelectedFieldsEnabled() { return m_addSelectedFieldsEnabled; }
    int GetDeleteFieldsEnabled() { return m_deleteFieldsEnabled; }
    int GetDocumentDefaults() { return m_documentDefaults; }
    void SetDocumentDefaults(const int& on);
    int GetDocumentDefaultsEnabled() { return m_documentDefaultsEnabled; }
    int GetApplicationDefaults() { return m_applicationDefaults; }
    void SetApplicationDefaults(const int& on);
    int GetApplicationDefaultsEnabled() { return m_applicationDefaultsEnabled; }
    int GetSummarizeGroups() { return m_summarizeGroups; }
    void SetSummarizeGroups(const int& on);
    int GetSummarizeGroupsEnabled() { return m_summarizeGroupsEnabled; }

    void OnShow();
    void OnChangeFormat();
    void OnNewField() { NewField(false); }
    void OnNewChildField() { NewField(true); }
    void OnAddSelectedFields();
    void OnDeleteDataField();
    void OnObjectDataElementNameEnter();
    void OnObjectDataNameEnter();
    void OnObjectDataDefaultValueEnter();
    void OnObjectDataConstraintEnter();
    void OnObjectDataTargetEnter();
    void OnClose();

    const std::vector<USERDATA>& GetFields() const noexcept { return m_fields; }

private:
    void BuildTable();
    void BuildHeaders();
    bool NewField(bool child);
    // Calls `apply` with the key and record of each selected field until it
    // answers false; `editableOnly` skips the reserved fields.
    void ForEachSelectedField(bool editableOnly,
                              const std::function<bool(CDrawlibDoc*, std::uint16_t, USERDATA&)>& apply);
    // Sets a flag bit of every selected field, one undo step each.
    void ApplyFlag(std::uint32_t bit, int on);
    // Changes each selected editable field through `edit` and logs it.
    void ChangeSelectedFields(const std::function<void(USERDATA&)>& edit);
    void CollectFields();
    void BuildElementOrder();
    void RebuildItems();
    void FillItem(WXmlNode item, const USERDATA& field) const;
    void RefreshFieldItem(const QvoString& name);
    void SelectItemOfField(const QvoString& name);
    void RecomputeState();
    void OnDocumentSelectionChange();
    void Broadcast();

    WXmlDoc m_doc;
    WXmlNode m_items, m_headers, m_selection, m_editors;
    std::vector<USERDATA> m_fields;
    CHierarchicalList m_tree;
    int m_isEditing = 0, m_itemsEnabled = 0;
    WXmlNode m_elementNameItems, m_elementName, m_typeItems, m_type, m_targetItems, m_target;
    QvoString m_name, m_defaultValue, m_constraint, m_currentFormat, m_sampleFormat;
    int m_currentFormatEnabled = 0, m_sampleFormatEnabled = 0, m_changeEnabled = 0, m_newChildFieldsEnabled = 0;
    int m_addSelectedFieldsEnabled = 0, m_deleteFieldsEnabled = 0;
    int m_documentDefaults = 0, m_documentDefaultsEnabled = 0, m_applicationDefaults = 0;
    int m_applicationDefaultsEnabled = 0, m_summarizeGroups = 0, m_summarizeGroupsEnabled = 0;
};
