// The controls library's text boxes: an edit box and a combo box with a
// drop-down list (an edit part to type in, or pick-only). Their text is
// the window's text; the rest of their state they keep themselves.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "MFC/Wnd.h"
#include "Strings/QvoString.h"

class WCtrlCEdit : public CWnd {
public:
    // A child window of the parent, hidden until shown.
    virtual BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void LimitText(int longest) noexcept { m_limit = longest > 0 ? longest : 0; }
    int GetLimitText() const noexcept { return m_limit; }
    // The text, cut to the limit.
    void SetText(const QvoString& text);
    QvoString GetText() const { return GetWindowText(); }
    // Typing: the characters replace the selection as far as the limit allows.
    void ReplaceSel(const QvoString& typed);
    void SetSel(int start, int end);
    std::pair<int, int> GetSel() const noexcept { return {m_selStart, m_selEnd}; }

private:
    int m_limit = 0;  // 0: none
    int m_selStart = 0, m_selEnd = 0;
};

class WCtrlCComboBox;

// A combo box's edit part. Typing at the end of the text searches the list;
// deleting does not.
class WCtrlCComboBoxCEdit : public WCtrlCEdit {
public:
    explicit WCtrlCComboBoxCEdit(WCtrlCComboBox* combo) : m_combo(combo) {}
    bool IsInSearchMode() const noexcept { return m_searchMode; }
    void SetSearchMode(bool on) noexcept { m_searchMode = on; }
    WCtrlCComboBox* GetCombo() const noexcept { return m_combo; }

private:
    WCtrlCComboBox* m_combo;
    bool m_searchMode = true;
};

class WCtrlCComboBox : public CWnd {
public:
    static constexpr DWORD kDropDown = 2;      // with an edit part
    static constexpr DWORD kDropDownList = 3;  // pick only
    static constexpr int kNone = -1;

    ~WCtrlCComboBox() override;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    int AddString(const QvoString& text);
    void ResetContent();
    int GetCount() const noexcept { return int(m_items.size()); }
    QvoString GetLBText(int index) const;
    // The first item equal to the text (ignoring case), or kNone.
    int FindStringExact(const QvoString& text) const;
    // The first item beginning with the text (ignoring case), or kNone.
    int FindString(const QvoString& prefix) const;
    int GetCurSel() const noexcept { return m_current; }
    void SetCurSel(int index);
    void ShowDropDown(bool show) noexcept { m_dropped = show; }
    bool GetDroppedState() const noexcept { return m_dropped; }

    // The edit part's text and selection (empty and none for a pick-only box).
    WCtrlCComboBoxCEdit* GetEditPart() const noexcept { return m_edit.get(); }
    QvoString GetEditText() const;
    void SetEditText(const QvoString& text);
    void SetEditSel(int start, int end);
    std::pair<int, int> GetEditSel() const;

    // What the box reports to its owner: the user picked an item, dismissed
    // the list, or changed the edit text.
    virtual void OnSelEndOk() {}
    virtual void OnSelEndCancel() {}
    virtual void OnEditUpdate() {}
    // The box tells the window it sits in.
    void NotifyContainer(UINT code);
    UINT GetLastContainerNotice() const noexcept { return m_lastNotice; }

protected:
    // Makes the edit part (a box of kDropDown style has one).
    virtual std::unique_ptr<WCtrlCComboBoxCEdit> CreateEditPart();

private:
    std::vector<QvoString> m_items;
    int m_current = kNone;
    bool m_dropped = false;
    std::unique_ptr<WCtrlCComboBoxCEdit> m_edit;
    UINT m_lastNotice = 0;
};
