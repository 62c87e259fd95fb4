// The object-data docker in its window form: a panel holding the field list
// of the selection (control 36404) and five buttons: open the spreadsheet,
// open the field editor, copy data from another object, clear the selected
// field, clear all data. It follows the selection and refreshes inside its
// own message handling.
#pragma once

#include <array>
#include <map>
#include <memory>

#include "AppFunctionalCore/ObjectData/WCtrlContainerODMList.h"
#include "Controls/BitmapButton.h"
#include "Framework/Events/AppEventListener.h"
#include "MFC/Wnd.h"

class IDataContext;

class WObjDataDockWnd : public CWnd, public AppEventListener {
public:
    enum ControlId : int {
        kSpreadsheetButton = 36400,
        kList = 36404,
        kFieldEditorButton = 36405,
        kClearFieldButton = 36406,
        kClearAllButton = 36407,
        kCopyDataFromButton = 36408,
    };
    static constexpr UINT kRefreshMessage = 0xB094;
    // The framework asks for a control's tooltip: wParam names the control,
    // lParam points at the QvoString that takes the text; answers 1 when
    // the control has one.
    static constexpr UINT kTooltipMessage = 0xB409;

    // The data context the field editor opens in.
    explicit WObjDataDockWnd(IDataContext* context);
    ~WObjDataDockWnd() override;
    void InitEventMap() override;

    BOOL CreatePanel(CWnd* parent);
    WCtrlContainerODMList* GetList() const noexcept { return m_list.get(); }
    WBitmapButton* GetButton(int id) const;
    // The tooltip's text for a control; empty when it has none.
    QvoString GetTooltipText(int id) const;
    bool IsInitialised() const noexcept { return m_initialised; }
    // The widths the list reported for its name, value and constraint columns.
    const std::array<int, 3>& GetColumnWidths() const noexcept { return m_widths; }

    virtual void BuildControls();
    virtual void CreateObjectDataList();
    virtual void DestroyButtons();
    virtual void CreateButtons();
    virtual void LoadButtonImages();
    // Enters each button's tooltip; a control that has one keeps its first.
    virtual void SetButtonTooltips();
    virtual void EnableControls(bool enable);
    void Refresh();

protected:
    int OnCreate(CREATESTRUCTW* create) override;
    void OnDestroy() override;
    void OnSize(UINT type, int cx, int cy) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void OnFieldEditor();
    void OnClearField();
    void OnClearAll();
    void OnSelectionChange();

    IDataContext* m_context;
    std::unique_ptr<WCtrlContainerODMList> m_list;
    std::array<std::unique_ptr<WBitmapButton>, 5> m_buttons;
    // Control identifier to the resource GUID of its tooltip.
    std::map<int, QvoString> m_tooltips;
    std::array<int, 3> m_widths{80, 80, 80};
    bool m_initialised = false;
};
