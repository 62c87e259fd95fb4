/*
 * Fills, orders and edits the rows of the object-data list. A refresh collects the fields of the
 * controlling object, orders them by the element tree or by sort order, appends the rows and
 * restores the selection by field name. The object last collected for is static and so shared by
 * all lists, which is why a refresh forces the collection. Mouse clicks first commit an open cell
 * edit, and double clicks either start one or ask the host for the field editor.
 */
#include "AppFunctionalCore/ObjectData/WCtrlContainerODMList.h"

#include <algorithm>

#include "AppFunctionalCore/ObjectData/ObjectDataItems.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectDataFields.h"
#include "DocEngine/ObjectDataValues.h"
#include "datasources/ObjectData/ObjectDataFunctions.h"

using namespace ObjectDataItems;

namespace {

constexpr const wchar_t* kAllTargets = L"df847cf6-4abd-4bad-94ca-0fb8102a01ce";

struct ColumnLooks {
    const wchar_t* header;  // resource; null: none
    std::int32_t minimumWidth;
    bool specWidth;  // the width the spec gives, else 16
    std::uint16_t margin;
};

// The marker and icon columns have no header and a fixed width of 16, whatever their spec says.
// The named columns take the spec's width, with 30 as their minimum.
ColumnLooks LooksOf(std::uint32_t kind) {
    switch (kind) {
    case ODM_MARKER:
    case ODM_TYPE_ICON: return {nullptr, 16, false, 20};
    case ODM_FIELD_NAME: return {L"d181c648-dbac-4193-a75a-4d4fa1d5be36", 30, true, 16};
    case ODM_VALUE: return {L"3eafd66e-7759-41f9-94c8-ff8376c75f50", 30, true, 16};
    case ODM_DEFAULT_VALUE: return {L"8a358a00-030f-4ed5-bc74-e12fe533bda8", 30, true, 16};
    case ODM_CONSTRAINT: return {L"c993a7e9-8d64-4487-8fa8-a006411ea405", 30, true, 16};
    case ODM_TARGET: return {L"1ffbd352-3bcd-49a3-a922-db817c9ee572", 30, true, 16};
    case ODM_TYPE: return {L"915f7410-a9ff-47be-ba4c-bf1755180136", 30, true, 16};
    default: return {L"69ebaf5c-17e8-4226-b5e9-f16a01bb20c1", 100, false, 20};
    }
}

}  // namespace

WNodeHandle WCtrlContainerODMList::s_lastObject;

WCtrlContainerODMList::WCtrlContainerODMList(CWnd* owner, std::vector<ODMColumnSpec> columns)
    : m_owner(owner), m_specs(std::move(columns)), m_targetFilter(Text(kAllTargets)), m_tree(ActiveDocument()) {}

int WCtrlContainerODMList::CreateColumns() {
    std::vector<CtrlColumnData> records;
    for (const ODMColumnSpec& spec : m_specs) {
        const ColumnLooks looks = LooksOf(spec.kind);
        CtrlColumnData record;
        record.header = looks.header ? Text(looks.header) : QvoString();
        record.minimumWidth = looks.minimumWidth;
        record.width = looks.specWidth ? spec.width : 16;
        // The factory captures its own copy of the kind, so it does not depend on the loop's
        // variable when it is called.
        const std::uint32_t kind = spec.kind;
        record.factory = [this, kind] { return MakeODMColumn(kind, this); };
        record.flags = 2048;
        record.margin = looks.margin;
        records.push_back(record);
    }
    return records.empty() ? 0 : AddColumns(int(records.size()), records.data());
}

CDrawlibDoc* WCtrlContainerODMList::Document() const { return ActiveDocument(); }

WNodeHandle WCtrlContainerODMList::CurrentObject() const {
    CDrawlibDoc* document = Document();
    return document ? GetControllingEffectObject(document) : WNodeHandle();
}

const USERDATA* WCtrlContainerODMList::RowField(int row) const {
    // The sign is tested before the cast to size_t, so -1, the row used for no selection, gives
    // null and not a huge index.
    return row >= 0 && size_t(row) < m_rows.size() ? &m_rows[size_t(row)] : nullptr;
}

std::uint16_t WCtrlContainerODMList::GetRowFieldKey(int row) const {
    const USERDATA* field = RowField(row);
    // 0 means the row has no field, and the edit rule refuses that key.
    return field ? USDGetFieldNameKey(field->GetName()) : 0;
}

void WCtrlContainerODMList::SelectRowByName(const QvoString& name) {
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].GetName() == name) return SetCurrentSelection(0, int(i));
}

CHierarchicalList& WCtrlContainerODMList::TreeForEdits() {
    if (m_tree.IsEmpty()) {
        // The tree is built from a copy, so repairs made to the records while building do not
        // reach the rows on display.
        std::vector<USERDATA> fields = m_rows;
        m_tree.Bind(Document());
        m_tree.BuildFromFields(fields, false);
    }
    return m_tree;
}

bool WCtrlContainerODMList::CanEditValue(std::uint16_t key) const {
    return CanEditFieldValueOnNode(Document(), CurrentObject(), key);
}

// A field must pass every filter the host has set. Types 0 and 1 share one switch, and types 2 and
// 3 the other. A field with an empty or general target passes any target filter: with the filter
// set to "A", general fields and those of "A" stay, while those of "B" are hidden.
bool WCtrlContainerODMList::IsFieldShown(const USERDATA& field, const WNodeHandle& object) const {
    if (!m_showStaticId && field.GetName() == QvoString(L"PXAStaticID")) return false;
    const int type = field.GetType();
    if ((type == 0 || type == 1) && !m_showTypes01) return false;
    if ((type == 2 || type == 3) && !m_showTypes23) return false;
    if (m_targetFilter != Text(kAllTargets)) {
        const QvoString& target = field.GetTarget();
        const bool general = target.IsEmpty() || target == QvoString(USERDATA::m_kszNonTransGeneral);
        if (!general && target != m_targetFilter) return false;
    }
    return !m_onlyFieldsWithValue || ObjectHasFieldValue(Document(), object, USDGetFieldNameKey(field.GetName()));
}

void WCtrlContainerODMList::CollectFields(bool force) {
    CDrawlibDoc* document = Document();
    if (!document) return;
    const WNodeHandle object = CurrentObject();
    // Forgetting the last object makes the comparison below fail, so the rows are read again even
    // when the same object is still selected, as after an edit of its values.
    if (force && object) s_lastObject = WNodeHandle();
    if (object == s_lastObject) return;
    s_lastObject = object;
    m_rows.clear();
    const NodeData* data = object ? document->GetDrawModel()->GetData(object) : nullptr;
    // The rows are already cleared here, so a disabled list, no object or a guideline leaves the
    // list empty. A host must enable the window before it refreshes.
    if ((GetSafeHwnd() && !IsWindowEnabled()) || !data || data->objectType == OBJ_GUIDELINE) return;
    const std::map<std::uint16_t, QvoString> values = USDGetUserData(document, object);
    // Fields the object has values for come first, in ascending key order. Keys without a
    // definition in the document are skipped.
    for (const auto& [key, value] : values) {
        USERDATA field;
        if (USDGetUserDataFieldInfo(document, key, field) && IsFieldShown(field, object)) m_rows.push_back(field);
    }
    // The second pass adds the document's default fields the object has no entry for; the lookup
    // in the values keeps a field from being listed twice.
    USDEnumUserDataFields(document, [&](const ObjectDataField& definition, std::size_t) {
        const USERDATA field(definition);
        if (field.HasFlag(ObjectDataFieldFlags::kDocumentDefaults) &&
            !values.count(USDGetFieldNameKey(field.GetName())) && IsFieldShown(field, object))
            m_rows.push_back(field);
        return true;
    });
}

void WCtrlContainerODMList::SortBySortOrder() {
    // The sort is stable, so fields of equal order keep the sequence they were collected in: A 2,
    // B 1, C 1 becomes B, C, A.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [](const USERDATA& a, const USERDATA& b) { return a.GetSortOrder() < b.GetSortOrder(); });
}

void WCtrlContainerODMList::RefreshList(int) {
    int column = 0, row = -1;
    QvoString remembered;
    // The selection is kept by name and read before the reset, because a field's row number can
    // change when rows are added, removed or reordered.
    if (GetRowCount() && GetCurrentSelection(column, row)) remembered = RowField(row) ? RowField(row)->GetName() : QvoString();
    ResetContents(true);
    CollectFields(true);
    if (m_hierarchical) {
        // The tree is rebuilt only when marked dirty. A host that changes elements must set the
        // flag, or the old tree goes on ordering the rows.
        if (m_treeDirty) {
            m_tree.Clear();
            m_tree.Bind(Document());
            // A refresh repairs broken parent paths only in what it shows.
            m_orderDirty |= m_tree.BuildFromFields(m_rows, false);
            m_treeDirty = 0;
        }
        // Only a dirty order is taken from the tree; otherwise the records' own sort order is
        // used. The flag is combined with |= above, so a request made by the host survives a build
        // that repaired nothing.
        if (m_orderDirty) {
            m_tree.AssignIndents(m_rows);
            m_tree.ReorderFields(m_rows);
            m_orderDirty = 0;
        } else {
            SortBySortOrder();
        }
    } else {
        SortBySortOrder();
    }
    AppendRows(int(m_rows.size()));
    // When the remembered field is no longer listed, no row is selected.
    if (!remembered.IsEmpty()) SelectRowByName(remembered);
}

// An edit open in any column is committed before the click acts. If the commit is refused, the
// click is dropped, so the selection cannot move away from the unfinished edit.
void WCtrlContainerODMList::OnLButtonDown(UINT flags, CPoint point) {
    int column = 0, row = 0;
    if (HitTest(point, column, row)) {
        for (size_t i = 0; i < GetColumnCount(); ++i) {
            auto* editable = dynamic_cast<IODMEditableColumn*>(GetColumn(i));
            IODMEditingControl* control = editable ? editable->GetEditingControl() : nullptr;
            if (!control || !control->IsEditing()) continue;
            control->CommitEdit();
            if (control->IsEditing()) return;  // the commit was refused: the edit stays
            break;
        }
        // A column that handles the click itself ends it here: the selection stays and the base
        // class does not see the click.
        if (WCtrlColumn* clicked = GetColumn(size_t(column)); clicked && clicked->OnCtrlColLButtonDown(row)) return;
        SetCurrentSelection(column, row);
    }
    WCtrlContainerList::OnLButtonDown(flags, point);
}

void WCtrlContainerODMList::OnLButtonDblClk(UINT flags, CPoint point) {
    int column = 0, row = 0;
    if (!HitTest(point, column, row)) return;
    const USERDATA* field = RowField(row);
    // The value rule guards every column, so on a field whose value is locked a double click
    // neither edits the cell nor opens the field editor.
    if (!field || !CanEditValue(USDGetFieldNameKey(field->GetName()))) return;
    const ODMColumnSpec* spec = size_t(column) < m_specs.size() ? &m_specs[size_t(column)] : nullptr;
    auto* editable = dynamic_cast<WODMEditableColumn*>(GetColumn(size_t(column)));
    // Cells that cannot be edited in place send the host to the field editor instead.
    if (!spec || !spec->editable || !editable) {
        NotifyParent(kOpenFieldEditor);
        return;
    }
    // The Name field takes in-place edits of its value only; its other cells ignore the double
    // click.
    if (field->GetName() == QvoString(L"Name") && spec->kind != ODM_VALUE) return;
    RECT cell = GetCellRect(column, row);
    cell.right -= 1;
    editable->GetEditingControl()->BeginEdit(row, editable->GetText(row), cell);
    (void)flags;
}
