// The data source of the revert-to-master dialog: which attributes the
// selected clones override (available), which of them the user takes back
// from the masters (chosen; kept from one run of the dialog to the next),
// and whether OK found something to revert.
#pragma once

#include "AppFrameWork/DocCommands/CloneRevert.h"
#include "Binding/DataSourceImpl.h"

class IDataSourceProvider;
class WQZDoc;

class WCloneDS : public DataSource<WCloneDS> {
public:
    // The dialog's name, as the user interface knows it.
    static constexpr const wchar_t* kDialogName = L"RevertToMaster";

    // Constructed with its provider and its table entered; null when out of memory.
    static WCloneDS* Create(IDataSourceProvider* provider);

    bool GetResult() const noexcept { return m_result; }
    void ClearResult() noexcept { m_result = false; }
    void AddAvailable(const CloneRevert::Attributes& available);
    const CloneRevert::Attributes& GetAvailable() const noexcept { return m_available; }
    // The user's choices, for every instance.
    static CloneRevert::Attributes& Chosen();

    // At least one attribute both available and chosen.
    void OnOK();
    void OnHelp();

private:
    WCloneDS();
    void BuildTable();
    template <int A>
    int GetChosen() {
        return Chosen()[A] ? 1 : 0;
    }
    template <int A>
    void PutChosen(const int& value) {
        Chosen()[A] = value != 0;
    }
    template <int A>
    int GetAvailable() {
        return m_available[A] ? 1 : 0;
    }

    bool m_result = false;
    CloneRevert::Attributes m_available{};
};

// The revert run: the dialog in a data context "RevertToMaster" under the
// document's, shown with what the selected clones override; on OK with a
// result, the chosen attributes are reverted as one step, with the pick
// state standing in for a state that edits the clones' paths or transforms
// (the state left comes back afterwards). True when that step was made.
bool RunRevertToMaster(WQZDoc& document, IDataContext* documentContext);
