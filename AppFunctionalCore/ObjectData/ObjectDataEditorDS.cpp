/*
 * Serves the bindings and commands of the object-data field editor dialog. OnShow reads the
 * document's fields into m_fields, arranges them through m_tree and rebuilds the XML rows the
 * dialog lists. The selection holds copies of rows, matched back to m_fields by field name, and
 * RecomputeState derives control values and enabled flags from it. Edits go the other way: a
 * command works on copies of the selected fields, logs transactions on the document, then brings
 * m_fields and, where they show the change, the rows up to date. CollectFields has to run before
 * BuildElementOrder, which arranges what it gathered.
 */
#include "AppFunctionalCore/ObjectData/ObjectDataEditorDS.h"

#include <algorithm>

#include "AppFrameWork/DocServices/GuidText.h"
#include "AppFunctionalCore/ObjectData/ObjectDataItems.h"
#include "Binding/DataSourceRegistrar.h"
#include "Component/MessageMgr.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectDataFields.h"
#include "DocEngine/ObjectDataLoggers.h"
#include "DocEngine/ObjectDataValues.h"
#include "DocEngine/TransactionMgr.h"
#include "DocUtil/FormatDialog.h"
#include "DocUtil/FormatTable.h"
#include "Feature/FeatureSwitches.h"
#include "Framework/Events/EventBroadcaster.h"
#include "Framework/MessageBox.h"
#include "datasources/MemberProperties.h"
#include "datasources/ObjectData/ObjectDataFunctions.h"

using namespace ObjectDataItems;
using namespace ObjectDataFieldFlags;

namespace {

constexpr const wchar_t* kAdvancedSwitch = L"ObjectDataManagerAdvancedUI";
constexpr const wchar_t* kAdvancedDialog = L"d7463770-7483-4ec6-9947-f48802ad690b";
constexpr const wchar_t* kBasicDialog = L"91bfbe32-ddb2-412f-a754-f94779ced766";
constexpr const wchar_t* kNewFieldName = L"dd5b1dca-1fd4-4efc-9a64-75e108682087";
constexpr const wchar_t* kNewElementName = L"18f7bb80-cf79-4466-877f-39612df97086";
constexpr const wchar_t* kDeleteQuestion = L"629114f7-081b-4133-952c-a7c0fb803bf7";
constexpr const wchar_t* kDeleteWithSubElementsQuestion = L"629670b7-c0e4-4e72-a844-cf1a337eb676";
constexpr const wchar_t* kNameTaken = L"45a365c1-6fb6-4136-9370-28940425fc12";
constexpr const wchar_t* kElementHasSubElements = L"0e410599-f9af-43e9-801a-699300c8b7f1";
constexpr const wchar_t* kRootLabelUnderParent = L"c41326c0-5835-4e63-aaf3-73ca402ca8eb";
// Bounds the search for a free name in NewField: the numbers 0 to 9999 are tried, and when none of
// them gives a free name no field is created.
constexpr int kMostGeneratedNames = 10000;
constexpr int kAnswerOk = 1;

// The xpath names the item attribute that FillItem writes for the column, so the two must change
// together. The width counts in the advanced layout; the basic one overrides it.
struct Column {
    const wchar_t* header;
    const wchar_t* xpath;
    const wchar_t* width;
    const wchar_t* editor;
};
// The name column alone is the basic layout (at full width).
constexpr Column kColumns[] = {
    {L"69ebaf5c-17e8-4226-b5e9-f16a01bb20c1", L"@colElementName", L"31%", L"56deb2d4-c400-4137-91b6-f4047b4bcb63"},
    {L"d181c648-dbac-4193-a75a-4d4fa1d5be36", L"@colName", L"37%", L"49cba418-245e-4443-82a1-cc84928be0ff"},
    {L"8a358a00-030f-4ed5-bc74-e12fe533bda8", L"@colDefaultValue", L"22%", L"ac3cba29-e1bc-47f7-8e30-295469337b96"},
    {L"c993a7e9-8d64-4487-8fa8-a006411ea405", L"@colConstraint", L"17%", L"bd5d7542-8ddc-4efb-8ec5-af8203540796"},
    {L"915f7410-a9ff-47be-ba4c-bf1755180136", L"@colType", L"13%", L"f4fe8b7f-2bf5-4d6c-8928-472f5b222eb0"},
    {L"1ffbd352-3bcd-49a3-a922-db817c9ee572", L"@colTarget", L"15%", L"61d84846-cc7d-4683-b036-81d53091bb1f"},
};
// Index of the @colName entry in kColumns. It has to follow that entry when the table is
// reordered, because BuildHeaders picks the basic layout's column by it.
constexpr size_t kNameColumn = 1;

// Asked anew at each use, while the headers and the type list are built once in the constructor.
// Rows match their columns as long as the answer stays the same for the life of the object.
bool Advanced() { return FeatureLib::IsFeatureEnabled(kAdvancedSwitch); }

// Null without an application object, so callers test the result before they use it.
FMTFormatTable* FormatTable() {
    CDrawlibApp* app = CDrawlibApp::GetDrawlibApp();
    return app ? app->GetFormatTable() : nullptr;
}

// Replaces a container of the data source's document by an empty one.
WXmlNode Renew(WXmlNode& container) {
    // The caller's member is passed by reference and ends up on the new node. The new container
    // goes to the end of the parent, so the order of the containers under the root changes over
    // time; reach them through the members, not by position. Rows taken from the old container no
    // longer belong to the document's list.
    WXmlNode parent = container.GetParent();
    parent.RemoveChild(container);
    container = parent.AppendChild(L"container");
    return container;
}

QvoString ItemText(const WXmlNode& item) { return item.GetAttribute(L"text"); }

WXmlNode ListOf(const std::vector<QvoString>& texts) {
    WXmlNode list = NewElement(L"container");
    for (const QvoString& text : texts) list.AppendChild(L"itemData").SetAttribute(L"text", text);
    return list;
}

WXmlNode ItemOf(const QvoString& text) {
    WXmlNode item = NewElement(L"itemData");
    item.SetAttribute(L"text", text);
    return item;
}

// Slashes join the elements of a parent path (see NewField), so one inside an element name would
// read as an extra level. For example, "a/b\c" becomes "abc".
QvoString WithoutSlashes(const QvoString& text) {
    std::wstring kept;
    for (wchar_t c : text.view())
        if (c != L'/' && c != L'\\') kept += c;
    return QvoString(kept);
}

}  // namespace

ObjectDataEditorDS::ObjectDataEditorDS() : AppEventListener(true) {
    m_doc.LoadFromText(L"<uiConfigData/>");
    WXmlNode root = m_doc.GetRootElement();
    // These containers have to exist before BuildHeaders runs, since it appends to m_headers and
    // m_editors.
    m_items = root.AppendChild(L"container");
    m_headers = root.AppendChild(L"container");
    m_selection = root.AppendChild(L"container");
    m_editors = root.AppendChild(L"container");
    m_elementNameItems = NewElement(L"container");
    m_targetItems = NewElement(L"container");
    m_typeItems = Advanced() ? TypeList() : NewElement(L"container");
    // The three members start on one shared item without text; RecomputeState later gives each an
    // item of its own. SetType takes the missing text as a sign that no type is shown yet.
    m_elementName = m_type = m_target = NewElement(L"itemData");
    m_tree.Bind(ActiveDocument());
    BuildHeaders();
    AddPostConstructCallback([this] { BuildTable(); });
}

// Appends one header and one editor per column in the same pass, so the two lists stay parallel:
// the editor at a position belongs to the header at that position. Skipping a column has to skip
// both.
void ObjectDataEditorDS::BuildHeaders() {
    const bool advanced = Advanced();
    for (size_t i = 0; i < std::size(kColumns); ++i) {
        if (!advanced && i != kNameColumn) continue;
        const Column& c = kColumns[i];
        WXmlNode header = CreateItem(m_headers, Text(c.header), MakeGuidText());
        header.SetAttribute(L"xpath", c.xpath);
        header.SetAttribute(L"length", advanced ? c.width : L"100%");
        WXmlNode editor = m_editors.AppendChild(L"editorData");
        editor.SetAttribute(L"editor", c.editor);
        editor.SetAttribute(L"doesKillFocusCommit", L"true");
    }
}

// The strings are the names that bindings look up, so renaming one here breaks the dialogs that
// use it. Properties registered with a getter alone give bindings nothing to write through.
void ObjectDataEditorDS::BuildTable() {
    using Self = ObjectDataEditorDS;
    auto& table = Table();
    AddMemberProperty(table, this, L"ObjectDataItems", &Self::GetItems);
    AddMemberProperty(table, this, L"ObjectDataHeaders", &Self::GetHeaders);
    AddMemberProperty(table, this, L"ObjectDataSelected", &Self::GetSelected, &Self::SetSelected);
    AddMemberProperty(table, this, L"ObjectDataValueEditors", &Self::GetValueEditors);
    AddMemberProperty(table, this, L"ObjectDataIsEditing", &Self::GetIsEditing, &Self::SetIsEditing);
    AddMemberProperty(table, this, L"ObjectDataItemsEnabled", &Self::GetItemsEnabled);
    AddMemberProperty(table, this, L"ObjectDataElementNameItems", &Self::GetElementNameItems);
    AddMemberProperty(table, this, L"ObjectDataElementName", &Self::GetElementName, &Self::SetElementName);
    AddMemberProperty(table, this, L"ObjectDataName", &Self::GetName, &Self::SetName);
    AddMemberProperty(table, this, L"ObjectDataDefaultValue", &Self::GetDefaultValue, &Self::SetDefaultValue);
    AddMemberProperty(table, this, L"ObjectDataConstraint", &Self::GetConstraint, &Self::SetConstraint);
    AddMemberProperty(table, this, L"ObjectDataTypeItems", &Self::GetTypeItems);
    AddMemberProperty(table, this, L"ObjectDataType", &Self::GetType, &Self::SetType);
    AddMemberProperty(table, this, L"ObjectDataTargetItems", &Self::GetTargetItems);
    AddMemberProperty(table, this, L"ObjectDataTarget", &Self::GetTarget, &Self::SetTarget);
    AddMemberProperty(table, this, L"CurrentFormat", &Self::GetCurrentFormat);
    AddMemberProperty(table, this, L"CurrentFormatEnabled", &Self::GetCurrentFormatEnabled);
    AddMemberProperty(table, this, L"SampleFormat", &Self::GetSampleFormat);
    AddMemberProperty(table, this, L"SampleFormatEnabled", &Self::GetSampleFormatEnabled);
    AddMemberProperty(table, this, L"ChangeEnabled", &Self::GetChangeEnabled);
    AddMemberProperty(table, this, L"NewChildFieldsEnabled", &Self::GetNewChildFieldsEnabled);
    AddMemberProperty(table, this, L"AddSelectedFieldsEnabled", &Self::GetAddSelectedFieldsEnabled);
    AddMemberProperty(table, this, L"DeleteFieldsEnabled", &Self::GetDeleteFieldsEnabled);
    AddMemberProperty(table, this, L"DocumentDefaults", &Self::GetDocumentDefaults, &Self::SetDocumentDefaults);
    AddMemberProperty(table, this, L"DocumentDefaultsEnabled", &Self::GetDocumentDefaultsEnabled);
    AddMemberProperty(table, this, L"ApplicationDefaults", &Self::GetApplicationDefaults, &Self::SetApplicationDefaults);
    AddMemberProperty(table, this, L"ApplicationDefaultsEnabled", &Self::GetApplicationDefaultsEnabled);
    AddMemberProperty(table, this, L"SummarizeGroups", &Self::GetSummarizeGroups, &Self::SetSummarizeGroups);
    AddMemberProperty(table, this, L"SummarizeGroupsEnabled", &Self::GetSummarizeGroupsEnabled);
    const std::pair<const wchar_t*, void (Self::*)()> commands[] = {
        {L"OnShow", &Self::OnShow},
        {L"OnChangeFormat", &Self::OnChangeFormat},
        {L"OnNewField", &Self::OnNewField},
        {L"OnNewChildField", &Self::OnNewChildField},
        {L"OnAddSelectedFields", &Self::OnAddSelectedFields},
        {L"OnDeleteDataField", &Self::OnDeleteDataField},
        {L"OnObjectDataElementNameEnter", &Self::OnObjectDataElementNameEnter},
        {L"OnObjectDataNameEnter", &Self::OnObjectDataNameEnter},
        {L"OnObjectDataDefaultValueEnter", &Self::OnObjectDataDefaultValueEnter},
        {L"OnObjectDataConstraintEnter", &Self::OnObjectDataConstraintEnter},
        {L"OnObjectDataTargetEnter", &Self::OnObjectDataTargetEnter},
        {L"OnClose", &Self::OnClose},
    };
    for (const auto& [name, run] : commands) DataSourcePropertyTable::RegisterCommand(table, name, this, run);
}

void ObjectDataEditorDS::InitEventMap() {
    EventRegister0<ObjectDataEditorDS>::Create(*this, L"SelectionChange", this, &ObjectDataEditorDS::OnDocumentSelectionChange);
}

// Asks the bindings to read their properties again; the field list itself is not collected anew
// here.
void ObjectDataEditorDS::OnDocumentSelectionChange() { NotifyPropertyChanged(L"*"); }

void ObjectDataEditorDS::RunObjectDataFieldEditor(IDataContext* context) {
    if (!context) return;
    IDataSource* source = context->FindDataSource(GetRegisteredName());
    // A source already in the context is reused, along with its state; a new one is added to the
    // context so that the next call finds it.
    if (!source && (source = IDataSourceRegistrar::GetInstance().CreateDataSource(GetRegisteredName(),
                                                                                   context->GetDataSourceProvider())))
        context->AddDataSource(source);
    auto* editor = source ? dynamic_cast<ObjectDataEditorDS*>(source->GetDataSourceBase()) : nullptr;
    if (!editor) return;
    // Fills the lists before the dialog starts, so it opens with current rows and a selection.
    editor->OnShow();
    Framework::ModalDialog::Run(Advanced() ? kAdvancedDialog : kBasicDialog, source);
}

// Has to name the same dialog that RunObjectDataFieldEditor started, which is why both choose the
// id by the same test.
void ObjectDataEditorDS::OnClose() { Framework::ModalDialog::End(Advanced() ? kAdvancedDialog : kBasicDialog, true); }

// Tells listeners outside this editor that the set or the names of fields changed. Creating a
// top-level field, deleting and renaming call it; edits that go through ChangeSelectedFields do
// not.
void ObjectDataEditorDS::Broadcast() { IAppEventBroadcaster::GetInstance().NotifyListeners(L"UpdateObjectDataField"); }

// ---- fields, order and items ----

void ObjectDataEditorDS::CollectFields() {
    m_fields.clear();
    CDrawlibDoc* document = ActiveDocument();
    if (document) {
        // Without an object (or on a guideline) the fields every object
        // lists still show, so a new field can be named and found.
        WNodeHandle object = GetControllingEffectObject(document);
        const CDrawModel* model = document->GetDrawModel();
        const NodeData* data = object && model ? model->GetData(object) : nullptr;
        if (data && data->objectType == OBJ_GUIDELINE) object = {};
        const std::map<std::uint16_t, QvoString> values = object ? USDGetUserData(document, object)
                                                                 : std::map<std::uint16_t, QvoString>();
        // Fields the object holds a value for come first. A key whose definition the document
        // cannot supply is left out.
        for (const auto& [key, value] : values) {
            USERDATA field;
            if (USDGetUserDataFieldInfo(document, key, field)) m_fields.push_back(field);
        }
        // Adds the document's default fields that the object has no value for; the count test
        // keeps a field from being listed twice. With values under keys 3 and 7 and default fields
        // 3 and 9, the list becomes 3, 7, 9 before sorting.
        for (const auto& [key, field] : USDGetUserDataFieldList(document))
            if (field.HasFlag(kDocumentDefaults) && !values.count(key)) m_fields.push_back(field);
        // The sort is stable, so among equal sort orders the object's own fields stay ahead of the
        // added defaults.
        std::stable_sort(m_fields.begin(), m_fields.end(),
                         [](const USERDATA& a, const USERDATA& b) { return a.GetSortOrder() < b.GetSortOrder(); });
    }
    // Rebuilt in every case: a deleted field never stays listed.
    RebuildItems();
}

// Turns the flat m_fields into element order: the tree is refilled from the fields, then gives
// them their indents and their sequence. The rows are rebuilt last because FillItem reads the
// indent and the rows follow the order of m_fields.
void ObjectDataEditorDS::BuildElementOrder() {
    CDrawlibDoc* document = ActiveDocument();
    // A mere refresh repairs broken parent paths only in what it shows.
    m_tree.ValidateParentPaths(m_fields, document, false);
    m_tree.Clear();
    m_tree.Bind(document);
    for (const USERDATA& field : m_fields) {
        // A field whose parent name equals its element name, two empty names included, ends the
        // arranging; the rows then stay in the sort order that CollectFields gave them.
        if (field.GetParentName() == field.GetElementName()) return;
        m_tree.InsertField(field.GetParentName(), field.GetElementName(), USDGetFieldNameKey(field.GetName()));
    }
    if (m_tree.IsEmpty()) return;
    m_tree.AssignIndents(m_fields);
    m_tree.ReorderFields(m_fields);
    RebuildItems();
}

// The item is passed by value, yet the attributes land in the list, because a WXmlNode refers to
// its node. The advanced layout shows depth as leading spaces in the element column, so an indent
// of 4 puts four spaces before the name. A negative indent counts as 0, since cast to size_t it
// would become a huge length. The element name proper must therefore be read from the field, not
// from this attribute.
void ObjectDataEditorDS::FillItem(WXmlNode item, const USERDATA& field) const {
    const bool advanced = Advanced();
    if (advanced)
        item.SetAttribute(L"colElementName", QvoString(size_t(std::max(0, field.GetIndentValue())), L' ') + field.GetElementName());
    item.SetAttribute(L"colName", field.GetName());
    if (!advanced) return;
    item.SetAttribute(L"colDefaultValue", field.GetDefaultValue());
    item.SetAttribute(L"colConstraint", field.GetConstraint());
    item.SetAttribute(L"colType", field.GetTypeAsXMLAttribute());
    item.SetAttribute(L"colTarget", field.GetTarget());
}

// Replaces the rows and gives them new ids, so earlier row handles are stale afterwards. It also
// selects the last row, or nothing when the list is empty; a caller that wants another row
// selected has to do so after this call.
void ObjectDataEditorDS::RebuildItems() {
    Renew(m_items);
    WXmlNode last;
    for (const USERDATA& field : m_fields) {
        last = CreateItem(m_items, field.GetName(), MakeGuidText());
        FillItem(last, field);
    }
    SetSelected(last ? last : NewElement(L"container"));
}

// Looks the row up by its colName attribute, with the name handed over as a variable instead of
// being pasted into the expression. If no row matches, the selection becomes empty.
void ObjectDataEditorDS::SelectItemOfField(const QvoString& name) {
    WXmlNode item = m_items.SelectSingleNode(L"itemData[@colName=$name]", {{L"name", name}});
    SetSelected(item ? item : NewElement(L"container"));
}

void ObjectDataEditorDS::RefreshFieldItem(const QvoString& name) {
    CDrawlibDoc* document = ActiveDocument();
    for (USERDATA& field : m_fields) {
        if (field.GetName() != name) continue;
        // Reading the definition again overwrites the whole field, so the indent, which belongs to
        // the display, is carried across by hand.
        const int indent = field.GetIndentValue();
        USDGetUserDataFieldInfo(document, USDGetFieldNameKey(name), field);
        field.SetIndentValue(indent);
    }
    m_tree.AssignIndents(m_fields);
    m_tree.ReorderFields(m_fields);
    RebuildItems();
    SelectItemOfField(name);  // the edited field stays the one the controls show
}

// ---- selection and state ----

void ObjectDataEditorDS::SetSelected(const WXmlNode& items) {
    // The rows are copied, so the selection outlives a rebuild of m_items, and lookups go by field
    // name instead of by node. Passing an empty container clears the selection. Either way the
    // control state is derived again at the end.
    Renew(m_selection);
    if (items && items.GetName() == QvoString(L"itemData")) m_selection.AppendCopy(items);
    else if (items)
        for (const WXmlNode& child : items.GetChildren()) m_selection.AppendCopy(child);
    RecomputeState();
}

// Calls apply for the selected rows that still match an entry in m_fields, skipping reserved names
// when editableOnly is set. The callback gets a copy: changes to it reach neither the document nor
// m_fields until the caller logs them and refreshes. Returning false ends the walk, which some
// callers use to look at the first field alone.
void ObjectDataEditorDS::ForEachSelectedField(bool editableOnly,
                                              const std::function<bool(CDrawlibDoc*, std::uint16_t, USERDATA&)>& apply) {
    CDrawlibDoc* document = ActiveDocument();
    if (!document) return;
    for (const WXmlNode& item : m_selection.SelectNodes(L".//itemData")) {
        const QvoString name = item.GetAttribute(L"colName");
        auto field = std::find_if(m_fields.begin(), m_fields.end(), [&](const USERDATA& f) { return f.GetName() == name; });
        if (field == m_fields.end() || (editableOnly && IsReservedFieldName(name))) continue;
        USERDATA copy = *field;
        if (!apply(document, USDGetFieldNameKey(name), copy)) return;
    }
}

// Starts from the state for an empty selection and then raises what the selected fields allow.
void ObjectDataEditorDS::RecomputeState() {
    m_itemsEnabled = m_addSelectedFieldsEnabled = m_deleteFieldsEnabled = 0;
    m_documentDefaults = m_applicationDefaults = 1;
    m_documentDefaultsEnabled = m_applicationDefaultsEnabled = 0;
    m_summarizeGroups = m_summarizeGroupsEnabled = 0;
    m_sampleFormatEnabled = m_changeEnabled = m_currentFormatEnabled = 0;
    m_newChildFieldsEnabled = 1;
    CDrawlibDoc* document = ActiveDocument();
    FMTFormatTable* table = FormatTable();
    const std::vector<WXmlNode> selected = m_selection.SelectNodes(L".//itemData");
    // Without a document, format table or selected row the reset values stand. NewField passes the
    // two default flags and the summarize flag on to the field it creates, so such a field gets 1,
    // 1 and 0 unless a setter has changed them since.
    if (!document || !table || selected.empty()) return;
    m_itemsEnabled = 1;
    m_addSelectedFieldsEnabled = document->GetDrawModel()->GetSelectionCount() > 0 ? 1 : 0;
    m_documentDefaultsEnabled = m_applicationDefaultsEnabled = 1;
    m_deleteFieldsEnabled = m_changeEnabled = 1;
    bool bits[3] = {true, true, true}, sharedFormat = true;
    int format = -1;
    const USERDATA* first = nullptr;
    for (const WXmlNode& item : selected) {
        const QvoString name = item.GetAttribute(L"colName");
        auto field = std::find_if(m_fields.begin(), m_fields.end(), [&](const USERDATA& f) { return f.GetName() == name; });
        if (field == m_fields.end()) continue;
        if (!first) first = &*field;
        // A flag shows as set if the matched fields share it. Flags 3 and 1 give true, false,
        // false: application defaults on, document defaults and group summary off.
        for (int bit = 0; bit < 3; ++bit) bits[bit] = bits[bit] && field->HasFlag(1u << bit);
        // The -1 means that no field has been looked at yet. Formats 5 and 5 stay shared; 5 and 8
        // do not.
        if (format == -1) format = field->GetFormatId();
        else if (format != field->GetFormatId()) sharedFormat = false;
        // These three fields block changing and deleting when selected alone. In a larger
        // selection the buttons stay on, and the commands leave out reserved fields themselves.
        if (selected.size() == 1 && (name == QvoString(L"PXAStaticID") || name == QvoString(L"Name") || name == QvoString(L"apsid")))
            m_changeEnabled = m_deleteFieldsEnabled = 0;
    }
    m_applicationDefaults = bits[0], m_documentDefaults = bits[1], m_summarizeGroups = bits[2];
    // An id of 0 or below does not count as a shared format, even if the selected fields agree on
    // it.
    sharedFormat = sharedFormat && format > 0;
    m_currentFormatEnabled = m_sampleFormatEnabled = sharedFormat ? 1 : 0;
    const int type = sharedFormat ? FMTGetFormatType(format) : 0;
    // General and text formats switch the group summary off; OnChangeFormat clears the flag for
    // the same two types.
    m_summarizeGroupsEnabled = type == kFormatGeneral || type == kFormatText ? 0 : 1;
    if (selected.size() > 1) m_newChildFieldsEnabled = 0;
    // A mixed selection still needs something to display, so the default general format stands in
    // while its controls are disabled.
    const int shown = sharedFormat ? format : FMTGetDefaultGeneralFormat(table);
    m_currentFormat = FMTGetInternationalFormatString(table, shown);
    m_sampleFormat = FMTGetFormatSample(table, shown, 1);
    // With several rows selected, the edit controls show the values of the first one that was
    // found in m_fields.
    if (first) {
        m_elementName = ItemOf(first->GetElementName());
        m_name = first->GetName();
        m_defaultValue = first->GetDefaultValue();
        m_constraint = first->GetConstraint();
        m_type = ItemOf(first->GetTypeAsXMLAttribute());
        m_target = ItemOf(first->GetTarget());
    }
    NotifyPropertyChanged(L"*");
}

// Editing can start if exactly one row is selected, its field is known and its name is not
// reserved; any other request leaves the state at 0. The commit commands pass 0 to end it.
void ObjectDataEditorDS::SetIsEditing(const int& editing) {
    const std::vector<WXmlNode> selected = m_selection.SelectNodes(L".//itemData");
    const QvoString name = selected.size() == 1 ? selected.front().GetAttribute(L"colName") : QvoString();
    const bool found = std::any_of(m_fields.begin(), m_fields.end(), [&](const USERDATA& f) { return f.GetName() == name; });
    m_isEditing = selected.size() == 1 && found && editing && !IsReservedFieldName(name) ? 1 : 0;
    NotifyPropertyChanged(L"ObjectDataIsEditing");
}

// ---- commands ----

void ObjectDataEditorDS::OnShow() {
    CollectFields();
    BuildElementOrder();
    if (Advanced()) {
        CDrawlibDoc* document = ActiveDocument();
        std::vector<QvoString> elements;
        const QvoString list = USDGetUserDataElementList(document);
        // Splits the comma-separated list and drops empty parts. For "A,,B" the start moves from 0
        // to 2, 3 and 5, which yields A, nothing, and B. An empty list passes through once and
        // adds nothing.
        for (size_t start = 0; start <= list.length();) {
            size_t comma = list.Find(L',', start);
            if (comma == QvoString::npos) comma = list.length();
            if (comma > start) elements.push_back(list.Mid(start, comma - start));
            start = comma + 1;
        }
        m_elementNameItems = ListOf(elements);
        std::vector<QvoString> targets;
        // Targets are listed in their display form, so OnObjectDataTargetEnter has to convert the
        // chosen text back before storing it.
        for (const QvoString& target : USDGetAllPossibleTargets(document)) targets.push_back(TargetForDisplay(target));
        m_targetItems = ListOf(targets);
    }
    // Rebuilding the rows left the last one selected; the dialog opens on the first.
    if (WXmlNode first = m_items.GetFirstChild(L"itemData")) SetSelected(first);
    NotifyPropertyChanged(L"*");
}

// Creates a field under the first free generated name and selects its row. A top-level field gets
// an empty element and parent; a child also gets a generated element name. False means that no
// document, format table or free name was available, or that creation gave no key.
bool ObjectDataEditorDS::NewField(bool child) {
    CDrawlibDoc* document = ActiveDocument();
    FMTFormatTable* table = FormatTable();
    if (!document || !table) return false;
    QvoString name;
    // Numbers are tried from 0 upward and a key of 0 means the name is free, so with the names for
    // 0 and 1 taken, 2 is used.
    for (int i = 0; i < kMostGeneratedNames && name.IsEmpty(); ++i) {
        const QvoString candidate = QvoString::Format(Text(kNewFieldName).c_str(), i);
        if (!candidate.IsEmpty() && !USDFindFieldNameKey(document, candidate)) name = candidate;
    }
    if (name.IsEmpty()) return false;
    QvoString element, parent;
    if (child) {
        for (int i = 0; i < kMostGeneratedNames && element.IsEmpty(); ++i) {
            const QvoString candidate = QvoString::Format(Text(kNewElementName).c_str(), i);
            if (!candidate.IsEmpty() && !USDUserDataHasElement(document, candidate)) element = candidate;
        }
        if (element.IsEmpty()) return false;
        const std::vector<WXmlNode> selected = m_selection.SelectNodes(L".//itemData");
        // A child hangs below the single selected field; with no selection or several rows the
        // parent path stays empty.
        if (selected.size() == 1)
            ForEachSelectedField(false, [&](CDrawlibDoc*, std::uint16_t, USERDATA& field) {
                // The path grows by one element per level: an element "Site" without a parent
                // gives "/Site", and "Floor" below it gives "/Site/Floor".
                parent = field.GetParentName() + L"/" + field.GetElementName();
                return false;
            });
    }
    // One more than the last sort order places the new field after the existing ones.
    const std::uint16_t key = CreateObjectDataField(
        document, name, element, parent, FMTGetInternationalFormatString(table, FMTGetDefaultGeneralFormat(table)),
        m_applicationDefaults != 0, m_documentDefaults != 0, m_summarizeGroups != 0, USDGetLastSortOrderIndex(document) + 1);
    if (!key) return false;
    m_tree.InsertField(parent, element, key);
    CollectFields();
    BuildElementOrder();
    // The new field is the one the next rename renames, or none when it is not listed.
    SelectItemOfField(name);
    // The child case leaves the broadcast out.
    if (!child) Broadcast();
    return true;
}

void ObjectDataEditorDS::OnAddSelectedFields() {
    CDrawlibDoc* document = ActiveDocument();
    const WNodeHandle object = document ? GetControllingEffectObject(document) : WNodeHandle();
    std::vector<std::uint16_t> keys;
    // Keys are gathered first so that one transaction covers them together. Fields the controlling
    // object already has a value for are left out, which keeps those values from being touched.
    ForEachSelectedField(false, [&](CDrawlibDoc* d, std::uint16_t key, USERDATA&) {
        if (!ObjectHasFieldValue(d, object, key)) keys.push_back(key);
        return true;
    });
    if (!keys.empty()) LogObjectDataFieldAddTransaction(document, int(keys.size()), keys.data());
    OnClose();
}

void ObjectDataEditorDS::OnDeleteDataField() {
    CDrawlibDoc* document = ActiveDocument();
    if (!document) return;
    const wchar_t* question = kDeleteQuestion;
    // One field with sub-elements is enough to switch to the stronger question, so the walk stops
    // there.
    ForEachSelectedField(false, [&](CDrawlibDoc*, std::uint16_t, USERDATA& field) {
        if (!m_tree.ElementHasChildren(field.GetElementName(), field.GetParentName())) return true;
        question = kDeleteWithSubElementsQuestion;
        return false;
    });
    if (QvoComponent::MessageMgr::ShowConfirmation(Text(question), MB_OKCANCEL) != kAnswerOk) return;
    // One undo step for the whole deletion, closed on every path.
    CTransactionGrouper group(document->GetTransactionMgr());
    group.Start();
    ForEachSelectedField(true, [&](CDrawlibDoc* d, std::uint16_t key, USERDATA& field) {
        if (field.GetName().EqualsNoCase(L"apsid")) return true;
        std::vector<std::uint16_t> keys;
        // The subtree has to be read before RemoveField takes the field out of the tree.
        m_tree.CollectSubtreeKeys(field.GetElementName(), field.GetParentName(), key, keys);
        // The field's own key goes first if the subtree did not contain it: key 5 with a subtree
        // of 7 and 9 gives 5, 7, 9.
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) keys.insert(keys.begin(), key);
        m_tree.RemoveField(key);
        // A subtree can contain reserved fields although the walk skips reserved selections, so
        // the keys are tested once more.
        for (std::uint16_t deleted : keys)
            if (!USDGetReservedFieldKeyID(d, deleted)) LogObjectDataFieldDeleteTransaction(d, deleted);
        return true;
    });
    group.Commit();
    Broadcast();
    CollectFields();
    BuildElementOrder();
    SelectItemOfField(L"Name");
}

void ObjectDataEditorDS::OnObjectDataNameEnter() {
    if (m_name.IsEmpty()) return;
    // Collecting the fields again runs RecomputeState, which overwrites m_name; the copy keeps the
    // entered name for the final selection.
    const QvoString newName = m_name;
    ForEachSelectedField(true, [&](CDrawlibDoc* d, std::uint16_t oldKey, USERDATA& field) {
        if (field.GetName() == newName) return true;
        if (USDFindFieldNameKey(d, newName)) {
            QvoComponent::MessageMgr::ShowWarning(Text(kNameTaken));
            return true;
        }
        field.SetName(newName);
        // Being reserved depends on the name, so the flag has to be set again for the new one.
        field.SetFlag(kReservedName, USDGetReservedFieldNameID(d, newName) != 0);
        const std::uint16_t newKey = USDGetFieldNameKey(newName);
        // The key is derived from the name, so a rename moves the field from the old key to the
        // new one, and the tree entry has to move with it.
        if (LogObjectDataFieldRenameTransaction(d, newKey, oldKey, &field)) {
            m_tree.UpdateField(field.GetElementName(), oldKey, newKey);
            Broadcast();
        }
        return true;
    });
    // The whole list is collected again because m_fields still holds the old name, by which
    // RefreshFieldItem could not find the field.
    CollectFields();
    BuildElementOrder();
    SelectItemOfField(newName);
    SetIsEditing(0);
}

// Shared path for edits that keep the name, hence the same key is logged as old and new.
// Refreshing waits until the walk is over, since it reorders m_fields and replaces the selection.
// Fields whose logging failed are not refreshed, and after several changes the last one refreshed
// ends up selected.
void ObjectDataEditorDS::ChangeSelectedFields(const std::function<void(USERDATA&)>& edit) {
    std::vector<QvoString> changed;
    ForEachSelectedField(true, [&](CDrawlibDoc* d, std::uint16_t key, USERDATA& field) {
        edit(field);
        if (LogObjectDataFieldRenameTransaction(d, key, key, &field)) changed.push_back(field.GetName());
        return true;
    });
    for (const QvoString& name : changed) RefreshFieldItem(name);
}

void ObjectDataEditorDS::OnObjectDataElementNameEnter() {
    const QvoString text = ItemText(m_elementName);
    if (text.IsEmpty()) return;
    std::vector<QvoString> changed;
    ForEachSelectedField(true, [&](CDrawlibDoc* d, std::uint16_t key, USERDATA& field) {
        if (field.GetElementName() == text) return true;
        // The parent paths of sub-elements contain this element's name, so renaming it would leave
        // them pointing at the old path. Such a field is reported and skipped while the others go
        // on.
        if (m_tree.ElementHasChildren(field.GetElementName(), field.GetParentName())) {
            QvoComponent::MessageMgr::ShowConfirmation(Text(kElementHasSubElements), MB_OK);
            return true;
        }
        // The root label, in any letter case, is refused for a field that has a parent.
        if (!field.GetParentName().IsEmpty() && text.EqualsNoCase(ObjectDataRootElementLabel().view())) {
            QvoComponent::MessageMgr::ShowConfirmation(Text(kRootLabelUnderParent), MB_OK);
            return true;
        }
        field.SetElementName(WithoutSlashes(text));
        if (LogObjectDataFieldDefTransaction(d, key, key, field)) {
            m_tree.UpdateField(field.GetElementName(), key, key);
            changed.push_back(field.GetName());
        }
        return true;
    });
    for (const QvoString& name : changed) RefreshFieldItem(name);
}

void ObjectDataEditorDS::OnObjectDataDefaultValueEnter() {
    // An empty text ends the command before anything is logged, so a default value cannot be
    // cleared this way.
    if (m_defaultValue.IsEmpty()) return;
    const QvoString value = m_defaultValue;
    ChangeSelectedFields([&](USERDATA& field) { field.SetDefaultValue(value); });
    SetIsEditing(0);
}

void ObjectDataEditorDS::OnObjectDataConstraintEnter() {
    if (m_constraint.IsEmpty()) return;
    const QvoString constraint = m_constraint;
    ChangeSelectedFields([&](USERDATA& field) { field.SetConstraint(constraint); });
    SetIsEditing(0);
}

void ObjectDataEditorDS::OnObjectDataTargetEnter() {
    const QvoString text = ItemText(m_target);
    if (text.IsEmpty()) return;
    ChangeSelectedFields([&](USERDATA& field) { field.SetTarget(TargetFromDisplay(text)); });
}

// Applies the chosen type at once, without a separate Enter command. If no type was shown before,
// the item is merely stored. RecomputeState assigns m_type directly, so a change of selection does
// not write to the document.
void ObjectDataEditorDS::SetType(const WXmlNode& item) {
    const bool shown = !ItemText(m_type).IsEmpty();
    m_type = item.Clone();
    if (!shown) return;
    const QvoString text = ItemText(m_type);
    ChangeSelectedFields([&](USERDATA& field) { field.SetTypeAsXmlAttribute(text); });
}

// Reserved fields are included here. After logging, just the flags in m_fields are updated: the
// rows do not show them, so no rebuild is needed and the selection stays.
void ObjectDataEditorDS::ApplyFlag(std::uint32_t bit, int on) {
    ForEachSelectedField(false, [&](CDrawlibDoc* d, std::uint16_t key, USERDATA& field) {
        field.SetFlag(bit, on != 0);
        if (LogObjectDataFieldDefTransaction(d, key, key, field))
            for (USERDATA& f : m_fields)
                if (f.GetName() == field.GetName()) f.SetFlags(field.GetFlags());
        return true;
    });
}

// The value is stored even if nothing is selected, because NewField reads it for the next field.
// The two setters below work the same way.
void ObjectDataEditorDS::SetDocumentDefaults(const int& on) {
    m_documentDefaults = on;
    ApplyFlag(kDocumentDefaults, on);
}

void ObjectDataEditorDS::SetApplicationDefaults(const int& on) {
    m_applicationDefaults = on;
    ApplyFlag(kApplicationDefaults, on);
}

void ObjectDataEditorDS::SetSummarizeGroups(const int& on) {
    m_summarizeGroups = on;
    ApplyFlag(kSummarizeGroups, on);
}

void ObjectDataEditorDS::OnChangeFormat() {
    FMTFormatTable* table = FormatTable();
    CDrawlibDoc* document = ActiveDocument();
    int format = 0;
    // The first selected field supplies the format for the dialog, and an id of 0 ends the
    // command. The result then goes to the selected fields that are not reserved.
    ForEachSelectedField(false, [&](CDrawlibDoc*, std::uint16_t, USERDATA& field) {
        format = field.GetFormatId();
        return false;
    });
    if (!table || !format) return;
    const FMTNameCheck nameCheck = [document](std::uint16_t key) { return ValidateObjectDataFieldName(document, key); };
    if (!FMTInvokeFormatDlg(table, 1, format, document, nameCheck)) return;
    const int type = FMTGetFormatType(format);
    ChangeSelectedFields([&](USERDATA& field) {
        field.SetFormat(FMTGetFormatString(format));
        // One call clears both bits, since general and text formats get no group summary or total
        // here.
        if (type == kFormatGeneral || type == kFormatText) field.SetFlag(kSummarizeGroups | kShowTotal, false);
    });
}
