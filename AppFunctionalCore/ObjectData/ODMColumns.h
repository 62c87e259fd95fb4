// The columns of the object-data field list, one class per kind: the
// marker and type icons, and the editable name, value, default value,
// constraint, target, type and element columns. An editable column fills
// its editor's choices and writes an edited cell to the document.
#pragma once

#include <cstdint>
#include <memory>

#include "AppFunctionalCore/ObjectData/ODMEditingControls.h"
#include "Controls/CtrlList.h"

class WCtrlContainerODMList;

enum ODMColumnKind : std::uint32_t {
    ODM_MARKER = 0,
    ODM_TYPE_ICON = 1,
    ODM_FIELD_NAME = 2,
    ODM_VALUE = 3,
    ODM_DEFAULT_VALUE = 4,
    ODM_CONSTRAINT = 5,
    ODM_TARGET = 6,
    ODM_TYPE = 7,
    ODM_ELEMENT_NAME = 8,
};

struct ODMColumnSpec {
    std::uint32_t kind = ODM_FIELD_NAME;
    std::uint8_t editable = 0;
    std::int32_t width = 0;
};

class IODMEditableColumn {
public:
    virtual ~IODMEditableColumn() = default;
    virtual void PrepareEditor(int row) = 0;
    virtual IODMEditingControl* GetEditingControl() = 0;
    // Nonzero when the text is accepted (the editor closes).
    virtual BOOL CommitEdit(int row, const QvoString& text) = 0;
};

// The icon a field's type shows.
const wchar_t* ODMTypeIcon(int type);

// Makes the column of the kind for the list; null for an unknown kind.
std::unique_ptr<WCtrlColumn> MakeODMColumn(std::uint32_t kind, WCtrlContainerODMList* list);

// The marker of a field the object holds a value for; a click sets or clears it.
class WCtrlColumnMarkedStatus : public WCtrlColumnBmpState {
public:
    static constexpr const wchar_t* kMarkerIcon = L"guid://165cd9ec-6ed9-4cf5-a251-a0dfda679ce1";
    explicit WCtrlColumnMarkedStatus(WCtrlContainerODMList* list) : m_owner(list) {}
    bool OnCtrlColLButtonDown(int row) override;
    void DrawItem(HDC dc, const RECT& cell, int row) override;

private:
    WCtrlContainerODMList* m_owner;
};

// The icon of the field's type.
class WCtrlColumnTypeIconImage : public WCtrlColumnBmpState {
public:
    explicit WCtrlColumnTypeIconImage(WCtrlContainerODMList* list) : m_owner(list) {}
    void DrawItem(HDC dc, const RECT& cell, int row) override;

private:
    WCtrlContainerODMList* m_owner;
};

// Draws the named icon centred in the cell, on the device context or (without
// one) on an empty drawing context.
void DrawODMIcon(HDC dc, const wchar_t* icon, const RECT& cell);

// What the editable columns share: their row texts, their editor and the
// width notices; each kind says what a cell shows and how an edit is written.
class WODMEditableColumn : public WCtrlColumnSelection, public IODMEditableColumn {
public:
    WODMEditableColumn(WCtrlContainerODMList* list, std::uint32_t kind);
    ~WODMEditableColumn() override;

    void Initialize(WCtrlContainerList* list, const CtrlColumnData& data, int id) override;
    void AppendRows(int count) override;
    void SetViewWidth(int width) override;
    void PrepareEditor(int row) override;
    IODMEditingControl* GetEditingControl() override { return m_control; }
    BOOL CommitEdit(int row, const QvoString& text) override;
    std::uint32_t GetKind() const noexcept { return m_kind; }

private:
    WCtrlContainerODMList* m_owner;
    std::uint32_t m_kind;
    std::unique_ptr<WCtrlUserdataCEdit> m_edit;
    std::unique_ptr<WCtrlUserdataComboBox> m_combo;
    IODMEditingControl* m_control = nullptr;
};

// The kinds by the names the list's users know them by.
class WODMColumnFieldName : public WODMEditableColumn {
public:
    explicit WODMColumnFieldName(WCtrlContainerODMList* list) : WODMEditableColumn(list, ODM_FIELD_NAME) {}
};
class WODMColumnValue : public WODMEditableColumn {
public:
    explicit WODMColumnValue(WCtrlContainerODMList* list) : WODMEditableColumn(list, ODM_VALUE) {}
};
class WODMColumnDefaultValue : public WODMEditableColumn {
public:
    explicit WODMColumnDefaultValue(WCtrlContainerODMList* list) : WODMEditableColumn(list, ODM_DEFAULT_VALUE) {}
};
class WODMColumnConstraint : public WODMEditableColumn {
public:
    explicit WODMColumnConstraint(WCtrlContainerODMList* list) : WODMEditableColumn(list, ODM_CONSTRAINT) {}
};
class WODMColumnTarget : public WODMEditableColumn {
public:
    explicit WODMColumnTarget(WCtrlContainerODMList* list) : WODMEditableColumn(list, ODM_TARGET) {}
};
class WODMColumnType : public WODMEditableColumn {
public:
    explicit WODMColumnType(WCtrlContainerODMList* list) : WODMEditableColumn(list, ODM_TYPE) {}
};
class WODMColumnElementName : public WODMEditableColumn {
public:
    explicit WODMColumnElementName(WCtrlContainerODMList* list) : WODMEditableColumn(list, ODM_ELEMENT_NAME) {}
};
