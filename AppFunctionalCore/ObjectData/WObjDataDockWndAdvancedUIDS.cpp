/*
 * Feeds a bound interface with the object-data fields of the controlling object and carries edits
 * back to the document. The lists are XML containers under one private document, and the XML
 * getters return clones of them. Events do not rebuild rows themselves: they raise notifications,
 * and the next read of the list items rebuilds the rows and the checked rows together. An in-place
 * edit runs from SetSelectedObjectData through SetValue, which only stores the text, to OnEnter,
 * which saves it. Checking and unchecking rows goes through SetCheckedList, which writes just the
 * differences.
 */
#include "AppFunctionalCore/ObjectData/WObjDataDockWndAdvancedUIDS.h"

#include <algorithm>

#include "AppFrameWork/DocServices/GuidText.h"
#include "AppFunctionalCore/ObjectData/ObjectDataCommands.h"
#include "AppFunctionalCore/ObjectData/ObjectDataEditorDS.h"
#include "AppFunctionalCore/ObjectData/ObjectDataItems.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectDataFields.h"
#include "DocEngine/ObjectDataLoggers.h"
#include "DocEngine/ObjectDataValues.h"
#include "datasources/MemberProperties.h"
#include "datasources/ObjectData/ObjectDataFunctions.h"

using namespace ObjectDataItems;

namespace {

// Resource of the caption that stands for no target filter. RebuildTargets puts it first in the
// list and IsShown recognises it by its text, so both have to use this same resource.
constexpr const wchar_t* kAllTargets = L"df847cf6-4abd-4bad-94ca-0fb8102a01ce";
constexpr const wchar_t* kValueEditor = L"f9de1fac-b3d6-4842-b3f0-154924996cd6";

struct Icon {
    const wchar_t* name;
    const wchar_t* address;
};
// In field-kind order: string, number, event, action.
constexpr Icon kIcons[] = {
    {L"String", L"guid://fff0ee55-af0c-4f09-9b60-22fc6d61f94d"},
    {L"Number", L"guid://479d5bcf-5a7a-44a4-b984-e6fc416529b8"},
    {L"Event", L"guid://6924d4fe-2867-431e-83fa-c80b0b8abb4a"},
    {L"Action", L"guid://8016492a-39e0-4d74-9266-feba1b68e5f7"},
};

// Only 0 to 3 index the four icons; another kind, such as 7 or -1, takes entry 0, the string icon,
// instead of reading past the table.
const wchar_t* IconOfKind(int kind) { return kIcons[kind >= 0 && kind <= 3 ? kind : 0].address; }

// Each xpath names the row attribute its column displays, so the names for name, value and
// constraint must agree with the attributes RebuildRows sets.
struct HeaderColumn {
    const wchar_t* text;  // resource; null: no text
    const wchar_t* xpath;
    const wchar_t* length;
};
// The shares add up to the full width: 12 + 32 + 32 + 24 = 100 percent. The order matters too,
// because the constructor gives the value editor to index 2, the value column.
constexpr HeaderColumn kHeader[] = {
    {nullptr, L"@colImage", L"12%"},
    {L"d181c648-dbac-4193-a75a-4d4fa1d5be36", L"@colName", L"32%"},
    {L"3eafd66e-7759-41f9-94c8-ff8376c75f50", L"@colValue", L"32%"},
    {L"c993a7e9-8d64-4487-8fa8-a006411ea405", L"@colConstraint", L"24%"},
};

// The icons by name. Their pictures are the resource library's; none is
// drawn here, the list only answers which address a name stands for.
class ObjectDataIconList final : public Framework::ImageListBase {
protected:
    std::shared_ptr<Framework::IImage> CreateImage(const QvoString&) override { return nullptr; }
};

// Gives an empty handle when there is no document, so callers can test the handle alone.
WNodeHandle ControllingObject(CDrawlibDoc* document) { return document ? GetControllingEffectObject(document) : WNodeHandle(); }

// A missing document, model, handle or node data all answer false, so the caller needs no checks
// of its own before asking.
bool IsGuideline(CDrawlibDoc* document, const WNodeHandle& node) {
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    const NodeData* data = model && node ? model->GetData(node) : nullptr;
    return data && data->objectType == OBJ_GUIDELINE;
}

WXmlNode EmptyNode() { return WXmlNode(); }

}  // namespace

WObjDataDockWndAdvancedUIDS::WObjDataDockWndAdvancedUIDS() : AppEventListener(true) {
    // The containers must exist before BuildHeader and the first getter run, since those append to
    // them or clone them without creating them.
    m_doc.LoadFromText(L"<doc/>");
    WXmlNode root = m_doc.GetRootElement();
    m_targets = root.AppendChild(L"TargetNameItems");
    m_header = root.AppendChild(L"container");
    m_rows = root.AppendChild(L"container");
    m_checked = root.AppendChild(L"checked");
    m_editors = root.AppendChild(L"container");
    // One editor entry is made per header column, four in all, so that positions correspond. Only
    // index 2 names an editor; the other three carry an empty name.
    for (size_t i = 0; i < std::size(kHeader); ++i) {
        WXmlNode editor = m_editors.AppendChild(L"editorData");
        editor.SetAttribute(L"editor", i == 2 ? kValueEditor : L"");
        editor.SetAttribute(L"doesKillFocusCommit", L"true");
    }
    m_icons = std::make_shared<ObjectDataIconList>();
    BuildHeader();
    m_enabled = ActiveDocument() ? 1 : 0;
    AddPostConstructCallback([this] { BuildTable(); });
}

void WObjDataDockWndAdvancedUIDS::BuildHeader() {
    for (const HeaderColumn& c : kHeader) {
        WXmlNode column = CreateItem(m_header, c.text ? Text(c.text) : QvoString(), MakeGuidText());
        column.SetAttribute(L"xpath", c.xpath);
        column.SetAttribute(L"length", c.length);
    }
    NotifyPropertyChanged(L"ObjectDataListHeader");
}

// The names here are the same strings that NotifyPropertyChanged receives elsewhere in this class,
// so renaming one means changing both places. Entries registered with a getter alone cannot be set
// through the table.
void WObjDataDockWndAdvancedUIDS::BuildTable() {
    using Self = WObjDataDockWndAdvancedUIDS;
    auto& table = Table();
    AddMemberProperty(table, this, L"TargetNameItems", &Self::GetTargetNameItems);
    AddMemberProperty(table, this, L"TargetNameSelected", &Self::GetTargetNameSelected, &Self::SetTargetNameSelected);
    AddMemberProperty(table, this, L"ObjectDataListHeader", &Self::GetListHeader);
    AddMemberProperty(table, this, L"ObjectDataListItems", &Self::GetListItems);
    AddMemberProperty(table, this, L"ObjectDataListIcons", &Self::GetListIcons);
    AddMemberProperty(table, this, L"ToggleBehaviours", &Self::GetToggleBehaviours, &Self::SetToggleBehaviours);
    AddMemberProperty(table, this, L"ToggleData", &Self::GetToggleData, &Self::SetToggleData);
    AddMemberProperty(table, this, L"ShowOnlyDataAppliedToSelectedNode", &Self::GetShowOnlyApplied, &Self::SetShowOnlyApplied);
    AddMemberProperty(table, this, L"ObjectDataValue", &Self::GetValue, &Self::SetValue);
    AddMemberProperty(table, this, L"SelectedObjectData", &Self::GetSelectedObjectData, &Self::SetSelectedObjectData);
    AddMemberProperty(table, this, L"ObjectDataValueEditors", &Self::GetValueEditors);
    AddMemberProperty(table, this, L"ObjectDataListEditing", &Self::GetEditing, &Self::SetEditing);
    AddMemberProperty(table, this, L"CheckedObjectDataList", &Self::GetCheckedList, &Self::SetCheckedList);
    AddMemberProperty(table, this, L"IsObjectDataAdvancedUIEnabled", &Self::GetAdvancedUIEnabled);
    AddMemberProperty(table, this, L"IsEnabled", &Self::GetIsEnabled);
    const std::pair<const wchar_t*, void (Self::*)()> commands[] = {
        {L"OnUserDataSpreadSheet", &Self::OnUserDataSpreadSheet},
        {L"OnUserFieldEditor", &Self::OnUserFieldEditor},
        {L"OnUserDataCopyDataFrom", &Self::OnUserDataCopyDataFrom},
        {L"OnUserDataClearAll", &Self::OnUserDataClearAll},
        {L"OnEnter", &Self::OnEnter},
    };
    // One loop can register all the commands because their handlers share a signature: no
    // arguments and no result.
    for (const auto& [name, run] : commands) DataSourcePropertyTable::RegisterCommand(table, name, this, run);
}

void WObjDataDockWndAdvancedUIDS::InitEventMap() {
    using Self = WObjDataDockWndAdvancedUIDS;
    // These events can change which document or object is shown, so they also refresh the enabled
    // state and the targets. The second group concerns field contents and asks only for the rows
    // again.
    for (const wchar_t* event : {L"SelectionChange", L"ActiveViewChange", L"NewDocument", L"CloseDocument", L"ActivePageChange"})
        EventRegister0<Self>::Create(*this, event, this, &Self::OnDocumentContextChange);
    for (const wchar_t* event : {L"UpdateObjectDataField", L"ObjectDataModify"})
        EventRegister0<Self>::Create(*this, event, this, &Self::OnFieldsChanged);
}

// The name is turned into the document's field key before the lookup. Without a document or a
// controlling object the answer is false.
bool WObjDataDockWndAdvancedUIDS::ControllingObjectHasFieldValue(const QvoString& fieldName) {
    CDrawlibDoc* document = ActiveDocument();
    const WNodeHandle object = ControllingObject(document);
    return object && ObjectHasFieldValue(document, object, USDGetFieldNameKey(fieldName));
}

// ---- targets ----

void WObjDataDockWndAdvancedUIDS::RebuildTargets() {
    RemoveChildren(m_targets);
    // The entry for all targets is added before the document is checked, so the list has a first
    // child even with no document. GetTargetNameSelected relies on that for its default.
    CreateItem(m_targets, Text(kAllTargets), MakeGuidText());
    CDrawlibDoc* document = ActiveDocument();
    if (!document) return;
    for (const QvoString& target : USDGetAllPossibleTargets(document))
        CreateItem(m_targets, TargetForDisplay(target), MakeGuidText());
    NotifyPropertyChanged(L"TargetNameItems,TargetNameSelected");
}

WXmlNode WObjDataDockWndAdvancedUIDS::GetTargetNameItems() {
    RebuildTargets();
    return m_targets.Clone();
}

WXmlNode WObjDataDockWndAdvancedUIDS::GetTargetNameSelected() {
    // With no choice made yet, the first target, which is the entry for all targets, becomes the
    // selection. It is stored, so later reads return the same entry although GetTargetNameItems
    // gives the items new identifiers on each read.
    if (!m_selectedTarget) {
        if (!m_targets.GetFirstChild()) RebuildTargets();
        m_selectedTarget = m_targets.GetFirstChild().Clone();
    }
    return m_selectedTarget.Clone();
}

// A null target drops the choice: IsShown then filters by no target, and the next read of the
// selection falls back to the first entry. The list items are announced as well because their
// getter applies the filter anew.
void WObjDataDockWndAdvancedUIDS::SetTargetNameSelected(const WXmlNode& target) {
    m_selectedTarget = target ? target.Clone() : WXmlNode();
    NotifyPropertyChanged(L"TargetNameSelected,ObjectDataListItems");
}

// ---- rows ----

bool WObjDataDockWndAdvancedUIDS::IsShown(const USERDATA& field) const {
    // This field stays hidden whatever the switches and the target filter say.
    if (field.GetName() == QvoString(L"PXAStaticID")) return false;
    const int kind = field.GetType();
    // Kinds 0 and 1 follow the data switch, kinds 2 and 3 the behaviours switch. A kind outside 0
    // to 3 passes both tests.
    if ((kind == 0 || kind == 1) && !m_showData) return false;
    if ((kind == 2 || kind == 3) && !m_showBehaviours) return false;
    const QvoString selected = m_selectedTarget ? m_selectedTarget.GetAttribute(L"text") : QvoString();
    if (m_selectedTarget && selected != Text(kAllTargets)) {
        const QvoString& target = field.GetTarget();
        // A field with an empty or general target belongs to every target, so it stays visible
        // under any filter. Only a field bound to a specific target has to match the selected one.
        const bool general = target.IsEmpty() || target == QvoString(USERDATA::m_kszNonTransGeneral);
        if (!general && !TargetsAreEqual(selected, target)) return false;
    }
    // The lookup on the object runs only when the switch is on, as the left side decides
    // otherwise.
    return !m_showOnlyApplied || ControllingObjectHasFieldValue(field.GetName());
}

// Appends the fields the object holds, with their formatted values. It may be called several times
// on one vector, and the first entry for a field name wins: if the object and then a child both
// hold a field called Cost, the object's value is kept.
void WObjDataDockWndAdvancedUIDS::Collect(CDrawlibDoc* document, const WNodeHandle& object,
                                          std::vector<Entry>& entries) const {
    for (const auto& [key, value] : USDGetUserData(document, object)) {
        USERDATA field;
        // A key the document has no field description for is passed over, since the row needs the
        // name, kind and constraint from it.
        if (!USDGetUserDataFieldInfo(document, key, field)) continue;
        const bool known = std::any_of(entries.begin(), entries.end(),
                                       [&](const Entry& e) { return e.field.GetName() == field.GetName(); });
        if (!known) entries.push_back({field, USDGetFormattedUserDataValue(document, object, key, 4096)});
    }
}

// Fills the rows and the checked rows in one pass so the two agree. Without a document or a
// controlling object both end up empty and no notification is raised; for a guideline both are
// empty but the notification still goes out.
void WObjDataDockWndAdvancedUIDS::RebuildRows() {
    RemoveChildren(m_rows);
    RemoveChildren(m_checked);
    CDrawlibDoc* document = ActiveDocument();
    const WNodeHandle object = ControllingObject(document);
    if (!document || !object) return;
    if (!IsGuideline(document, object)) {
        std::vector<Entry> entries;
        Collect(document, object, entries);
        const CDrawModel* model = document->GetDrawModel();
        // A symbol also shows the data of its last child. Collecting the symbol itself first lets
        // its own values take precedence.
        if (model->GetData(object)->treeType == TREE_SYMBOL) Collect(document, model->GetLastChild(object), entries);
        // The document's remaining fields join with their default values, so the list also offers
        // fields the object does not hold yet.
        for (const auto& listed : USDGetUserDataFieldList(document)) {
            const auto& field = listed.second;
            const bool known = std::any_of(entries.begin(), entries.end(),
                                           [&](const Entry& e) { return e.field.GetName() == field.GetName(); });
            if (!known) entries.push_back({field, field.GetDefaultValue()});
        }
        // The sort is stable, so fields with equal sort order keep the order of collection: the
        // object's, then the symbol child's, then the document's. For example A, B, C with orders
        // 2, 1, 2 become B, A, C.
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            return a.field.GetSortOrder() < b.field.GetSortOrder();
        });
        for (const Entry& entry : entries) {
            if (!IsShown(entry.field)) continue;
            const QvoString& name = entry.field.GetName();
            WXmlNode row = CreateItem(m_rows, name, MakeGuidText(), IconOfKind(entry.field.GetType()));
            row.SetAttribute(L"colName", name);
            row.SetAttribute(L"colValue", entry.value);
            row.SetAttribute(L"colConstraint", entry.field.GetConstraint());
            // Being in the entries is not enough to be checked, because they also contain fields
            // filled in with defaults. The test on the controlling object decides.
            if (ControllingObjectHasFieldValue(name)) m_checked.AppendCopy(row);
        }
    }
    NotifyPropertyChanged(L"ObjectDataListItems,CheckedObjectDataList");
}

// Reading the rows also renews the checked rows, whereas GetCheckedList returns them as the last
// rebuild or SetCheckedList left them.
WXmlNode WObjDataDockWndAdvancedUIDS::GetListItems() {
    RebuildRows();
    return m_rows.Clone();
}

// Any non-zero value switches on. Like the two setters below, it rebuilds at once, so the checked
// rows follow the new filter without waiting for a read of the list items.
void WObjDataDockWndAdvancedUIDS::SetToggleBehaviours(const int& on) {
    m_showBehaviours = on != 0;
    RebuildRows();
}

void WObjDataDockWndAdvancedUIDS::SetToggleData(const int& on) {
    m_showData = on != 0;
    RebuildRows();
}

void WObjDataDockWndAdvancedUIDS::SetShowOnlyApplied(const int& on) {
    m_showOnlyApplied = on != 0;
    RebuildRows();
}

// Answers from the stored copy of the selected row. Text given to SetValue is kept apart: with a
// row showing 3 and 5 typed, this still returns 3 until a new row is selected.
QvoString WObjDataDockWndAdvancedUIDS::GetValue() {
    return m_selectedRow ? m_selectedRow.GetAttribute(L"colValue") : QvoString();
}

void WObjDataDockWndAdvancedUIDS::SetValue(const QvoString& value) {
    if (m_selectedRow) m_pendingValue = value;
}

void WObjDataDockWndAdvancedUIDS::SetSelectedObjectData(const WXmlNode& row) {
    // Selecting the same row again must not discard typed text, so an identical row returns before
    // the pending value is reset. The comparison covers the whole row, so one with a new
    // identifier or changed value counts as a new selection.
    if (!row || (m_selectedRow && row.ToString() == m_selectedRow.ToString())) return;
    m_selectedRow = row.Clone();
    // The pending text starts as the row's value, so OnEnter has something to work with even when
    // nothing was typed.
    m_pendingValue = m_selectedRow.GetAttribute(L"colValue");
    NotifyPropertyChanged(L"SelectedObjectData");
}

void WObjDataDockWndAdvancedUIDS::SetEditing(const int& editing) {
    // Setting the value already in force raises no notification, which keeps a two-way binding
    // from echoing.
    if (editing == m_editing) return;
    m_editing = editing;
    NotifyPropertyChanged(L"ObjectDataListEditing");
}

// Takes the new set of checked rows and applies the difference to the document. An unchanged list,
// compared as text, or a null one does nothing.
void WObjDataDockWndAdvancedUIDS::SetCheckedList(const WXmlNode& checked) {
    if (!checked || checked.ToString() == m_checked.ToString()) return;
    // Rows are told apart by their field's name: their identifiers are new
    // at every rebuild, so a row's identifier from an older read matches nothing.
    auto names = [](const WXmlNode& list) {
        std::vector<QvoString> found;
        for (const WXmlNode& row : list.GetChildren()) found.push_back(row.GetAttribute(L"colName"));
        return found;
    };
    // With A and B before and B and C after, C is saved with its row's value, A is cleared and B
    // is left alone.
    const std::vector<QvoString> before = names(m_checked), after = names(checked);
    // The loops below work on this copy and on the two name lists, not on m_checked. A rebuild
    // that empties m_checked while the document is being written therefore cannot disturb them.
    const WXmlNode given = checked.Clone();
    WXmlNode parent = m_checked.GetParent();
    parent.RemoveChild(m_checked);
    m_checked = parent.AppendChild(L"checked");
    for (const WXmlNode& row : given.GetChildren()) m_checked.AppendCopy(row);
    // Without a document only the list held here is replaced; no field is written.
    if (CDrawlibDoc* document = ActiveDocument()) {
        for (const WXmlNode& row : given.GetChildren()) {
            const QvoString name = row.GetAttribute(L"colName");
            if (!name.IsEmpty() && std::find(before.begin(), before.end(), name) == before.end())
                USDSaveModifiedFieldValue(document, USDGetFieldNameKey(name), row.GetAttribute(L"colValue"));
        }
        for (const QvoString& name : before)
            if (!name.IsEmpty() && std::find(after.begin(), after.end(), name) == after.end())
                LogObjectDataClearDataTransaction(document, 0, USDGetFieldNameKey(name));
    }
    NotifyPropertyChanged(L"CheckedObjectDataList,ObjectDataListItems");
}

// ---- commands and events ----

void WObjDataDockWndAdvancedUIDS::OnEnter() {
    // Editing ends first, so it is closed even on the paths below that save nothing.
    if (m_editing != 0) {
        m_editing = 0;
        NotifyPropertyChanged(L"ObjectDataListEditing");
    }
    CDrawlibDoc* document = ActiveDocument();
    if (!document || !m_selectedRow) return;
    const QvoString name = m_selectedRow.GetAttribute(L"colName");
    const std::uint16_t key = USDGetFieldNameKey(name);
    USERDATA field;
    // The selected row is a copy and can outlive its field; if the document no longer describes
    // the field, nothing is saved.
    if (!USDGetUserDataFieldInfo(document, key, field)) return;
    // Enter on an untouched default must not apply the field. With default 0, an object without
    // the field and pending text 0 writes nothing, but if the object holds 5, the same 0 is saved
    // over it.
    if (!ControllingObjectHasFieldValue(name) && m_pendingValue == field.GetDefaultValue()) return;
    USDSaveModifiedFieldValue(document, key, m_pendingValue);
    NotifyPropertyChanged(L"ObjectDataListItems");
}

void WObjDataDockWndAdvancedUIDS::OnUserDataSpreadSheet() { ObjectDataCommands::OpenSpreadsheet(); }

void WObjDataDockWndAdvancedUIDS::OnUserFieldEditor() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    // The field editor needs the application, an active view and a document; if one is missing the
    // command does nothing.
    if (!app || !app->GetActiveView() || !ActiveDocument()) return;
    ObjectDataEditorDS::RunObjectDataFieldEditor(GetDataContext());
    NotifyPropertyChanged(L"ObjectDataListItems");
}

void WObjDataDockWndAdvancedUIDS::OnUserDataCopyDataFrom() { ObjectDataCommands::CopyDataFrom(); }

void WObjDataDockWndAdvancedUIDS::OnUserDataClearAll() {
    if (!ActiveDocument()) return;
    ObjectDataCommands::ClearAll();
    NotifyPropertyChanged(L"ObjectDataListItems");
}

// While a document is active the chosen target and selected row are kept, so a mere selection
// change does not reset the filter. Without one they are dropped along with the targets and rows,
// and the docker is disabled.
void WObjDataDockWndAdvancedUIDS::OnDocumentContextChange() {
    m_enabled = 1;
    if (!ActiveDocument()) {
        RemoveChildren(m_targets);
        RemoveChildren(m_rows);
        m_selectedTarget = EmptyNode();
        m_selectedRow = EmptyNode();
        m_enabled = 0;
    }
    NotifyPropertyChanged(L"TargetNameItems,TargetNameSelected,ObjectDataListItems,IsEnabled");
}
