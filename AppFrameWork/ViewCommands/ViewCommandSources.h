// The view commands' data source ("WViewCommandsDS") and the view data
// source's registration. The view commands answer for the active view.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "Strings/QvoString.h"

class WViewCommandsDS : public DataSource<WViewCommandsDS> {
public:
    // "PageSorterView" values: the user-interface items that show the state.
    static constexpr const wchar_t* kInSorterItem = L"d3e19aee-b41b-e099-41d7-29804917d033";
    static constexpr const wchar_t* kOutsideSorterItem = L"651a8d13-d3e1-faa7-41a3-ab8bf088299f";

    WViewCommandsDS();

    // "ShowRulers": the active view's rulers shown (0 without a view or for an
    // in-place active document). Writing a different value flips them.
    int GetShowRulers();
    void SetShowRulers(int value);
    // "TogglePageSorterView": 1 while the active view shows the page sorter.
    // Writing a different value enters or leaves the page-sorter state.
    int GetTogglePageSorterView();
    void SetTogglePageSorterView(int value);
    QvoString GetPageSorterView();
    void SetPageSorterView(QvoString value);
    // Starts the full-screen preview of the active view, or ends it.
    void OnPreviewFullScreen();
    // The on-canvas text command `Id` (43002 to 43039) for the active view's
    // edited text (ViewTextCommands.cpp).
    template <unsigned Id>
    void OnTextCommand();

private:
    void BuildTable();
    void RegisterTextCommands();
};

class WViewDataSource : public DataSource<WViewDataSource> {};
