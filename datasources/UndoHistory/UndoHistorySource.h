// The data source of the undo history docker and of the Undo and Redo
// buttons' drop-down lists: the document's key journal as rows (row 0 the
// state the document was opened or last purged in, then one row per step,
// undone ones greyed), a jump to any row, saving the history as a macro and
// purging it. It follows the document through UpdateUndoRedoHistory, which
// the document's transaction-manager user calls after every step, undo and
// redo.
#pragma once

#include <optional>

#include "Binding/DataSourceImpl.h"
#include "Framework/Events/AppEventListener.h"
#include "datasources/UndoHistory/UndoHistoryList.h"

class CDrawlibDoc;
class CTransactionMgr;
struct KeyJournalEntry;

// What an UpdateUndoRedoHistory call tells the history.
enum UndoHistoryEventKind : int {
    kHistoryRefresh = 0,         // nothing but the notices
    kHistoryLogged = 1,          // a step of the kind given was logged
    kHistoryUndone = 2,          // follow the last undo
    kHistoryRedone = 3,          // follow the last redo
    kHistorySuspend = 4,         // a batch of changes begins
    kHistoryResume = 5,          // it ended; 1: follow the last step
    kHistoryRebuild = 6,         // read the whole journal again
    kHistoryFirstReachable = 7,  // row or -1: the first row a jump may reach is the one after it
    kHistoryLastReachable = 8,   // row: the last row a jump may reach
};

class WUndoRedoDS : public DataSource<WUndoRedoDS>, public AppEventListener {
public:
    WUndoRedoDS();

    void OnHistoryEvent(int kind, int argument);
    // Whether a user-interface element listens to "ActionsHistory".
    bool IsBound() const;
    void MarkStale() noexcept { m_stale = true; }
    void SetHistoryListEnabled(bool enabled);

    // Properties.
    int GetEnableHistoryList() { return m_historyListEnabled ? 1 : 0; }
    WXmlNode GetActionsHistory();
    WXmlNode GetActiveActionItem();
    void SetActiveActionItem(const WXmlNode& row);
    WXmlNode GetUndoActionsHistory() { return BuildDropDown(true); }
    WXmlNode GetRedoActionsHistory() { return BuildDropDown(false); }
    WXmlNode GetUndoActiveActionItem() { return m_dropDown.GetActiveRow().Clone(); }
    WXmlNode GetRedoActiveActionItem() { return m_dropDown.GetActiveRow().Clone(); }
    void SetUndoActiveActionItem(const WXmlNode& row) { PickDropDownRow(true, row); }
    void SetRedoActiveActionItem(const WXmlNode& row) { PickDropDownRow(false, row); }
    int GetEnableSaveBtn();
    int GetEnablePurgeBtn();

    // Commands.
    void OnSelectionChangedInList();
    void SaveTransactionList();
    void ClearTransactionStack();
    void OnClose();

    // The row the document's state is at (0: nothing done).
    int GetCurrentPosition() const noexcept { return m_position; }

private:
    void InitEventMap() override;
    void BuildTable();
    void OnButtonStatesChanged();
    CDrawlibDoc* DocumentOfContext() const;
    CTransactionMgr* Manager() const;
    void FollowLastTransaction(int code);
    bool EntryCounts(bool undo, const KeyJournalEntry& entry);
    void TrimToUndoLimit(const CTransactionMgr& manager);
    void AddTransactionRow(const KeyJournalEntry& entry, bool advance, UndoHistoryList& list);
    void RebuildActionList();
    WXmlNode BuildDropDown(bool undo);
    void PickDropDownRow(bool undo, const WXmlNode& row);
    // Undoes (count > 0) or redoes (count < 0) that many steps as the edit
    // commands do (SendEditCommand), never more than the journal holds.
    void DispatchSteps(int count);
    void NotifyAll();

    CDrawlibDoc* m_document = nullptr;
    bool m_navigating = false;
    bool m_suspended = false;
    bool m_inGroup = false;
    bool m_historyListEnabled = true;
    int m_position = 0;
    int m_done = 0;
    int m_total = 0;
    UndoHistoryList m_actions;
    UndoHistoryList m_dropDown;
    bool m_stale = true;
};

// The history of the document's data context (single-document mode) or of
// the application's; applied when bound, else only marked stale.
void UpdateUndoRedoHistory(CDrawlibDoc* document, int kind, int argument);
// The view tells the history buttons whether the history may be used
// (not while it edits a roll-over).
void NotifyUndoRedoHistoryButtons(IDataContext* context, bool enable);
WUndoRedoDS* FindUndoRedoDS(IDataContext* context);
