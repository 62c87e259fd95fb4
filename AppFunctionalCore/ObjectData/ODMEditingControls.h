// The in-place editors of the object-data field list: an edit box and a
// combo box, each a hidden child of the list shown over the cell being
// edited. They know nothing of object data: they hand the final text to
// their column and obey its verdict (a refused text keeps them open).
#pragma once

#include <memory>

#include "Controls/CtrlEdit.h"
#include "Strings/QvoString.h"

class IODMEditableColumn;

class IODMEditingControl {
public:
    virtual ~IODMEditingControl() = default;
    virtual BOOL IsEditing() = 0;
    virtual void BeginEdit(int row, const QvoString& text, const RECT& rect) = 0;
    virtual void CommitEdit() = 0;
};

class WCtrlUserdataCEdit : public WCtrlCEdit, public IODMEditingControl {
public:
    static constexpr int kLongestText = 4086;

    explicit WCtrlUserdataCEdit(IODMEditableColumn* column) : m_column(column) {}
    BOOL CreateIn(CWnd* list, UINT id);

    BOOL IsEditing() override { return m_row != -1; }
    void BeginEdit(int row, const QvoString& text, const RECT& rect) override;
    void CommitEdit() override { Confirm(); }
    int GetRow() const noexcept { return m_row; }

protected:
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;
    void OnKillFocus(CWnd* newWnd) override;

private:
    void Confirm();
    void Close();

    IODMEditableColumn* m_column;
    int m_row = -1;
    QvoString m_startText;
};

class WCtrlUserdataComboBox;

class WCtrlUserdataCComboBoxEdit : public WCtrlCComboBoxCEdit {
public:
    explicit WCtrlUserdataCComboBoxEdit(WCtrlUserdataComboBox* combo);

protected:
    void OnKeyUp(UINT key, UINT repeat, UINT flags) override;

private:
    WCtrlUserdataComboBox* m_owner;
};

class WCtrlUserdataComboBox : public WCtrlCComboBox, public IODMEditingControl {
public:
    // The box tells its container it lost the focus.
    static constexpr UINT kFocusLostNotice = 1045;

    WCtrlUserdataComboBox(IODMEditableColumn* column, bool searchMode) : m_column(column), m_searchMode(searchMode) {}
    // Style kDropDown (typing allowed) or kDropDownList (pick only).
    BOOL CreateIn(CWnd* list, DWORD style, UINT id);

    BOOL IsEditing() override { return m_row != -1; }
    void BeginEdit(int row, const QvoString& text, const RECT& rect) override;
    void CommitEdit() override;
    int GetRow() const noexcept { return m_row; }

    void OnSelEndOk() override { CommitEdit(); }
    void OnSelEndCancel() override { Close(); }
    void OnEditUpdate() override;

protected:
    std::unique_ptr<WCtrlCComboBoxCEdit> CreateEditPart() override;
    void OnKillFocus(CWnd* newWnd) override;

private:
    void Close();

    IODMEditableColumn* m_column;
    int m_row = -1;
    QvoString m_startText;
    bool m_searchMode;
};
