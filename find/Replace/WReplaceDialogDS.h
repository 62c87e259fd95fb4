// The replace page of the find-and-replace docker: the replace mode
// ("Color", "ColorModelOrPalette", "Outline", "Text"), whether to work in
// the current selection only, and the commands that drive the find engine
// in its replace form with the criteria the current mode writes.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "find/Replace/IReplaceObjectsDS.h"

class IFindPageRangeDS;

class WReplaceDialogDS : public DataSource<WReplaceDialogDS> {
public:
    WReplaceDialogDS();

    QvoString GetSelectedMode() { return m_mode; }
    void SetSelectedMode(const QvoString& mode);
    int GetIsColorVisible() { return m_mode == L"Color" ? 1 : 0; }
    int GetIsColorModelVisible() { return m_mode == L"ColorModelOrPalette" ? 1 : 0; }
    int GetIsOutlineVisible() { return m_mode == L"Outline" ? 1 : 0; }
    int GetIsTextVisible() { return m_mode == L"Text" ? 1 : 0; }
    // The outline and text modes enable finding and replacing once their
    // criteria are given; they are not built here, so both read 1.
    int GetEnableFind() { return 1; }
    int GetEnableReplace() { return 1; }
    int GetReplaceCurrentSel() { return m_selectionOnly ? 1 : 0; }
    void SetReplaceCurrentSel(const int& on);

    void OnFindNext();
    void OnFindPrevious();
    void OnFindAll();
    void OnReplace();
    void OnReplaceAll();

    // The data source of the current mode; null when its context holds none.
    IReplaceObjectsDS* GetActiveReplaceDS();
    IReplaceObjectsDS* GetReplaceDS(unsigned modeIndex);
    void ApplyModeToFindEngine();
    void SetFindPageRangeDS(IFindPageRangeDS* range) noexcept { m_range = range; }

private:
    enum class Command { FindNext, FindPrevious, FindAll, Replace, ReplaceAll };
    void BuildTable();
    void EnsureEngine();
    void Run(Command command);

    QvoString m_mode = L"Color";
    bool m_selectionOnly = false;
    unsigned m_modeIndex = 0;
    IFindPageRangeDS* m_range = nullptr;
};
