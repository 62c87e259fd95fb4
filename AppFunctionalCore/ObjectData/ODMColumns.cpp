#include "AppFunctionalCore/ObjectData/ODMColumns.h"

#include "AppFunctionalCore/ObjectData/ObjectDataItems.h"
#include "AppFunctionalCore/ObjectData/WCtrlContainerODMList.h"
#include "Component/MessageMgr.h"
#include "DocEngine/ObjectDataFields.h"
#include "DocEngine/ObjectDataLoggers.h"
#include "DocEngine/ObjectDataValues.h"
#include "Raster/CgiDC.h"
#include "WindowSkin/WindowPainterDraw.h"

using namespace ObjectDataItems;

namespace {

constexpr const wchar_t* kNameTaken = L"45a365c1-6fb6-4136-9370-28940425fc12";
constexpr const wchar_t* kElementHasSubElements = L"0e410599-f9af-43e9-801a-699300c8b7f1";
constexpr const wchar_t* kRootLabelUnderParent = L"c41326c0-5835-4e63-aaf3-73ca402ca8eb";

bool UsesCombo(std::uint32_t kind) { return kind == ODM_TARGET || kind == ODM_TYPE || kind == ODM_ELEMENT_NAME; }

QvoString CellText(std::uint32_t kind, const USERDATA& field, CDrawlibDoc* document, const WNodeHandle& object) {
    switch (kind) {
    case ODM_FIELD_NAME: return field.GetName();
    case ODM_VALUE: {
        const QvoString value = USDGetFormattedUserDataValue(document, object, USDGetFieldNameKey(field.GetName()), 4096);
        return value.IsEmpty() ? field.GetDefaultValue() : value;
    }
    case ODM_DEFAULT_VALUE: return field.GetDefaultValue();
    case ODM_CONSTRAINT: return field.GetConstraint();
    case ODM_TYPE: return field.GetTypeAsXMLAttribute();
    case ODM_TARGET: return TargetForDisplay(field.GetTarget());
    case ODM_ELEMENT_NAME:
        return QvoString(size_t(2 + 2 * std::max(0, field.GetIndentValue())), L' ') + field.GetElementName();
    default: return {};
    }
}

// The edited cell written as the kind says; true when accepted.
bool WriteCell(WCtrlContainerODMList& list, std::uint32_t kind, const USERDATA& old, const QvoString& text) {
    CDrawlibDoc* document = list.Document();
    const std::uint16_t key = USDGetFieldNameKey(old.GetName());
    const bool reserved = IsReservedFieldName(old.GetName());
    USERDATA field = old;
    switch (kind) {
    case ODM_FIELD_NAME: {
        if (text.IsEmpty() || reserved) return false;
        if (USDFindFieldNameKey(document, text)) {
            QvoComponent::MessageMgr::ShowWarning(Text(kNameTaken));
            return false;
        }
        field.SetName(text);
        field.SetFlag(ObjectDataFieldFlags::kReservedName, USDGetReservedFieldNameID(document, text) != 0);
        const std::uint16_t newKey = USDGetFieldNameKey(text);
        if (!LogObjectDataFieldRenameTransaction(document, newKey, key, &field)) return false;
        list.Tree().UpdateField(field.GetElementName(), key, newKey);
        return true;
    }
    case ODM_ELEMENT_NAME: {
        if (text.IsEmpty()) return false;
        if (text == old.GetElementName()) return true;
        if (list.TreeForEdits().ElementHasChildren(old.GetElementName(), old.GetParentName())) {
            QvoComponent::MessageMgr::ShowConfirmation(Text(kElementHasSubElements), MB_OK);
            return true;
        }
        if (!old.GetParentName().IsEmpty() && text.EqualsNoCase(ObjectDataRootElementLabel().view())) {
            QvoComponent::MessageMgr::ShowConfirmation(Text(kRootLabelUnderParent), MB_OK);
            return true;
        }
        field.SetElementName(WithoutSlashes(text));
        if (!LogObjectDataFieldDefTransaction(document, key, key, field)) return false;
        list.Tree().UpdateField(field.GetElementName(), key, key);
        return true;
    }
    case ODM_DEFAULT_VALUE:
    case ODM_CONSTRAINT:
        if (text.IsEmpty()) return false;
        if (kind == ODM_DEFAULT_VALUE) field.SetDefaultValue(text);
        else field.SetConstraint(text);
        return LogObjectDataFieldDefTransaction(document, key, key, field);
    case ODM_TARGET:
        if (text.IsEmpty() || reserved) return false;
        field.SetTarget(TargetFromDisplay(text));
        return LogObjectDataFieldDefTransaction(document, key, key, field);
    case ODM_TYPE:
        if (text.IsEmpty() || reserved || !field.SetTypeAsXmlAttribute(text)) return false;
        return LogObjectDataFieldDefTransaction(document, key, key, field);
    default: return false;
    }
}

}  // namespace

const wchar_t* ODMTypeIcon(int type) {
    switch (type) {
    case 1: return L"guid://479d5bcf-5a7a-44a4-b984-e6fc416529b8";
    case 2: return L"guid://6924d4fe-2867-431e-83fa-c80b0b8abb4a";
    case 3: return L"guid://8016492a-39e0-4d74-9266-feba1b68e5f7";
    default: return L"guid://fff0ee55-af0c-4f09-9b60-22fc6d61f94d";
    }
}

std::unique_ptr<WCtrlColumn> MakeODMColumn(std::uint32_t kind, WCtrlContainerODMList* list) {
    switch (kind) {
    case ODM_MARKER: return std::make_unique<WCtrlColumnMarkedStatus>(list);
    case ODM_TYPE_ICON: return std::make_unique<WCtrlColumnTypeIconImage>(list);
    case ODM_FIELD_NAME: return std::make_unique<WODMColumnFieldName>(list);
    case ODM_VALUE: return std::make_unique<WODMColumnValue>(list);
    case ODM_DEFAULT_VALUE: return std::make_unique<WODMColumnDefaultValue>(list);
    case ODM_CONSTRAINT: return std::make_unique<WODMColumnConstraint>(list);
    case ODM_TARGET: return std::make_unique<WODMColumnTarget>(list);
    case ODM_TYPE: return std::make_unique<WODMColumnType>(list);
    case ODM_ELEMENT_NAME: return std::make_unique<WODMColumnElementName>(list);
    default: return nullptr;
    }
}

bool WCtrlColumnMarkedStatus::OnCtrlColLButtonDown(int row) {
    const USERDATA* field = m_owner->RowField(row);
    CDrawlibDoc* document = m_owner->Document();
    if (!field || !document) return true;
    const std::uint16_t key = USDGetFieldNameKey(field->GetName());
    if (ObjectHasFieldValue(document, m_owner->CurrentObject(), key)) LogObjectDataClearDataTransaction(document, 0, key);
    else USDSaveModifiedFieldValue(document, key, field->GetDefaultValue());
    // Any row, the first one too, becomes the current one.
    m_owner->SetCurrentSelection(GetId(), row);
    if (m_owner->GetSafeHwnd()) {
        const RECT cell = m_owner->GetCellRect(GetId(), row);
        m_owner->InvalidateRect(&cell, FALSE);
    }
    return true;
}

void DrawODMIcon(HDC dc, const wchar_t* icon, const RECT& cell) {
    __CGIDC* context = dc ? CgiAttachHDC(dc) : CgiCreateEmptyCGIDC();
    if (!context) return;
    WWindowPainter::DrawIcon(context, icon, cell, WWindowPainter::kIconCentred);
    if (dc) CgiDetachHDC(context);
    CgiDeleteDC(context);
}

void WCtrlColumnMarkedStatus::DrawItem(HDC dc, const RECT& cell, int row) {
    const USERDATA* field = m_owner->RowField(row);
    CDrawlibDoc* document = m_owner->Document();
    if (!field || !document) return;
    if (ObjectHasFieldValue(document, m_owner->CurrentObject(), USDGetFieldNameKey(field->GetName())))
        DrawODMIcon(dc, kMarkerIcon, cell);
}

void WCtrlColumnTypeIconImage::DrawItem(HDC dc, const RECT& cell, int row) {
    if (const USERDATA* field = m_owner->RowField(row)) DrawODMIcon(dc, ODMTypeIcon(int(field->GetType())), cell);
}

WODMEditableColumn::WODMEditableColumn(WCtrlContainerODMList* list, std::uint32_t kind) : m_owner(list), m_kind(kind) {
    if (UsesCombo(kind)) {
        m_combo = std::make_unique<WCtrlUserdataComboBox>(this, kind == ODM_ELEMENT_NAME);
        m_control = m_combo.get();
    } else {
        m_edit = std::make_unique<WCtrlUserdataCEdit>(this);
        m_control = m_edit.get();
    }
}

WODMEditableColumn::~WODMEditableColumn() {
    if (m_edit && m_edit->GetSafeHwnd()) m_edit->DestroyWindow();
    if (m_combo && m_combo->GetSafeHwnd()) m_combo->DestroyWindow();
}

void WODMEditableColumn::Initialize(WCtrlContainerList* list, const CtrlColumnData& data, int id) {
    WCtrlColumnSelection::Initialize(list, data, id);
    if (!list->GetSafeHwnd()) return;
    const UINT controlId = UINT(0x4000 + id);
    if (m_edit) m_edit->CreateIn(list, controlId);
    else m_combo->CreateIn(list, m_kind == ODM_TYPE ? WCtrlCComboBox::kDropDownList : WCtrlCComboBox::kDropDown, controlId);
}

void WODMEditableColumn::AppendRows(int count) {
    const int first = GetRowCount();
    WCtrlColumnSelection::AppendRows(count);
    CDrawlibDoc* document = m_owner->Document();
    const WNodeHandle object = m_owner->CurrentObject();
    for (int row = first; row < first + count; ++row)
        if (const USERDATA* field = m_owner->RowField(row)) AppendText(CellText(m_kind, *field, document, object));
}

void WODMEditableColumn::SetViewWidth(int width) {
    WCtrlColumnSelection::SetViewWidth(width);
    const std::int32_t value = width;
    switch (m_kind) {
    case ODM_FIELD_NAME:
    case ODM_ELEMENT_NAME: m_owner->NotifyParent(WCtrlContainerODMList::kNameWidthChanged, &value); break;
    case ODM_VALUE: m_owner->NotifyParent(WCtrlContainerODMList::kValueWidthChanged, &value); break;
    case ODM_CONSTRAINT: m_owner->NotifyParent(WCtrlContainerODMList::kConstraintWidthChanged, &value); break;
    default: break;
    }
}

void WODMEditableColumn::PrepareEditor(int row) {
    if (!m_combo) return;
    CDrawlibDoc* document = m_owner->Document();
    m_combo->ResetContent();
    if (m_kind == ODM_TARGET) {
        for (const QvoString& target : USDGetAllPossibleTargets(document)) m_combo->AddString(TargetForDisplay(target));
    } else if (m_kind == ODM_TYPE) {
        for (int type = USERDATA::String; type <= USERDATA::Action; ++type)
            m_combo->AddString(USERDATA::GetXMLAttributeForType(type));
    } else if (const USERDATA* field = m_owner->RowField(row); field && document) {
        for (const QvoString& element : ElementNames(document)) m_combo->AddString(element);
        int current = -1;
        for (int i = 0; i < m_combo->GetCount(); ++i)
            if (m_combo->GetLBText(i) == field->GetElementName()) current = i;
        if (current < 0) current = m_combo->AddString(field->GetElementName());
        m_combo->SetCurSel(current);
    }
}

BOOL WODMEditableColumn::CommitEdit(int row, const QvoString& text) {
    const USERDATA* field = m_owner->RowField(row);
    CDrawlibDoc* document = m_owner->Document();
    if (!field || !document) return FALSE;
    if (m_kind == ODM_VALUE) {
        const std::uint16_t key = USDGetFieldNameKey(field->GetName());
        // The value as typed already stored (shown formatted) is no refusal.
        const bool held = ObjectHasFieldValue(document, m_owner->CurrentObject(), key) &&
                          USDGetUserDataValueAsString(document, m_owner->CurrentObject(), key) == text;
        const bool saved = held || USDSaveModifiedFieldValue(document, key, text);
        m_owner->m_orderDirty = 1;
        m_owner->NotifyParent(WCtrlContainerODMList::kCellChanged);
        return saved ? TRUE : FALSE;
    }
    const USERDATA old = *field;  // the refresh below replaces the rows
    if (!WriteCell(*m_owner, m_kind, old, text)) return FALSE;
    m_owner->m_orderDirty = 1;
    m_owner->RefreshList();
    m_owner->NotifyParent(WCtrlContainerODMList::kCellChanged);
    return TRUE;
}
