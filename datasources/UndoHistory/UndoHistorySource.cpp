/*
 * Mirrors a document's transaction journal as a list the user can jump around in, plus undo and
 * redo drop-downs. UpdateUndoRedoHistory feeds journal events to OnHistoryEvent, which follows the
 * last operation or rebuilds the list and then notifies listeners. m_position is the row matching
 * the document's present state, while the list's active row is what the user sees selected;
 * picking a row sends undo or redo commands until the two agree. While nothing is bound, events
 * only mark the list stale, and the next read rebuilds it.
 */
#include "datasources/UndoHistory/UndoHistorySource.h"

#include <algorithm>
#include <vector>

#include "AppFrameWork/DocCommands/EditCommandDispatch.h"
#include "AppFrameWork/QZApp/WQZApp.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/Registrations/DataContextNames.h"
#include "Binding/DataListener.h"
#include "Binding/DataSourceFactory.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/IAppFramework.h"
#include "Framework/MessageBox.h"
#include "Macro/RecorderControl.h"
#include "ResourceLib/Resources.h"
#include "ToolBase/EditCommands.h"
#include "datasources/DataSourcePropertyTable.h"
#include "datasources/UndoHistory/UndoHistoryIds.h"
#include "macros/MacroScriptWriter.h"
#include "macros/TransactionTranslators.h"

namespace {

DataSourceFactory<WUndoRedoDS> s_wUndoRedoDSFactory(DataContextNames::SdiDoc);

constexpr const wchar_t* kInitialStateText = L"05aa87b7-72da-4a37-9c6e-ae6f2b087dec";
constexpr const wchar_t* kInitialStateIcon = L"9602e563-eabb-2d87-467a-0e7fa0914ccc";
constexpr const wchar_t* kPurgeQuestion = L"acbd7565-7f07-4ba1-9587-9ccca2def9a4";
constexpr const wchar_t* kListNotices = L"ActionsHistory,ActiveActionItem,EnableSaveBtn,EnablePurgeBtn";
constexpr const wchar_t* kDropDownNotices = L"UndoActionsHistory,RedoActionsHistory,RedoActiveActionItem,UndoActiveActionItem";

}  // namespace

WUndoRedoDS::WUndoRedoDS() : AppEventListener(true) {
    AddPostConstructCallback([this] { BuildTable(); });
}

void WUndoRedoDS::BuildTable() {
    using namespace DataSourcePropertyTable;
    auto& table = Table();
    using XmlGet = Binding::Getter<WXmlNode>;
    using XmlSet = Binding::Setter<WXmlNode>;
    AddIntGetter(table, this, L"EnableHistoryList", &WUndoRedoDS::GetEnableHistoryList);
    RegisterXmlNodeAccessors(table, L"ActionsHistory", XmlGet::FromMember(this, &WUndoRedoDS::GetActionsHistory));
    RegisterXmlNodeAccessors(table, L"ActiveActionItem", XmlGet::FromMember(this, &WUndoRedoDS::GetActiveActionItem),
                             XmlSet::FromMember(this, &WUndoRedoDS::SetActiveActionItem));
    RegisterXmlNodeAccessors(table, L"UndoActionsHistory",
                             XmlGet::FromMember(this, &WUndoRedoDS::GetUndoActionsHistory));
    RegisterXmlNodeAccessors(table, L"RedoActionsHistory",
                             XmlGet::FromMember(this, &WUndoRedoDS::GetRedoActionsHistory));
    RegisterXmlNodeAccessors(table, L"UndoActiveActionItem",
                             XmlGet::FromMember(this, &WUndoRedoDS::GetUndoActiveActionItem),
                             XmlSet::FromMember(this, &WUndoRedoDS::SetUndoActiveActionItem));
    RegisterXmlNodeAccessors(table, L"RedoActiveActionItem",
                             XmlGet::FromMember(this, &WUndoRedoDS::GetRedoActiveActionItem),
                             XmlSet::FromMember(this, &WUndoRedoDS::SetRedoActiveActionItem));
    AddIntGetter(table, this, L"EnableSaveBtn", &WUndoRedoDS::GetEnableSaveBtn);
    AddIntGetter(table, this, L"EnablePurgeBtn", &WUndoRedoDS::GetEnablePurgeBtn);
    RegisterCommand(table, L"OnSelectionChangedInList", this, &WUndoRedoDS::OnSelectionChangedInList);
    RegisterCommand(table, L"SaveTransactionList", this, &WUndoRedoDS::SaveTransactionList);
    RegisterCommand(table, L"ClearTransactionStack", this, &WUndoRedoDS::ClearTransactionStack);
    RegisterCommand(table, L"OnClose", this, &WUndoRedoDS::OnClose);
}

// The save button depends on whether the recorder can record, so recorder changes must make the
// buttons read their state again.
void WUndoRedoDS::InitEventMap() {
    EventRegister0<WUndoRedoDS>::Create(*this, L"RecorderStateChange", this, &WUndoRedoDS::OnButtonStatesChanged);
    EventRegister0<WUndoRedoDS>::Create(*this, L"SelectionChange", this, &WUndoRedoDS::OnButtonStatesChanged);
}

void WUndoRedoDS::OnButtonStatesChanged() { NotifyPropertyChanged(L"EnableSaveBtn,EnablePurgeBtn"); }

// Listeners on "ActionsHistory" stand for the whole history being shown; without them events are
// not followed and both buttons report disabled.
bool WUndoRedoDS::IsBound() const { return Binding::HasPropertyListeners(GetDataSourceName(), L"ActionsHistory"); }

CDrawlibDoc* WUndoRedoDS::DocumentOfContext() const {
    WQZApp* app = WQZApp::Get();
    IDataContext* context = GetDataContext();
    return app && context ? app->GetDocumentOfContext(context) : nullptr;
}

CTransactionMgr* WUndoRedoDS::Manager() const { return m_document ? m_document->GetTransactionMgr() : nullptr; }

void WUndoRedoDS::NotifyAll() {
    NotifyPropertyChanged(kListNotices);
    NotifyPropertyChanged(kDropDownNotices);
}

void WUndoRedoDS::OnHistoryEvent(int kind, int argument) {
    // An event for a different document than the one followed cannot be applied to the present
    // rows, so whatever its kind it becomes a full rebuild.
    if (CDrawlibDoc* document = DocumentOfContext(); document != m_document) {
        m_document = document;
        kind = kHistoryRebuild;
    }
    switch (kind) {
    case kHistoryLogged: FollowLastTransaction(argument); break;
    case kHistoryUndone:
    case kHistoryRedone: FollowLastTransaction(-1); break;
    case kHistorySuspend: m_suspended = true; break;
    case kHistoryResume:
        m_suspended = false;
        // A nonzero argument also takes over the last operation, which was ignored while
        // suspended.
        if (argument != 0) FollowLastTransaction(-1);
        break;
    case kHistoryRebuild: RebuildActionList(); break;
    // Shifted by one because row 0 is the initial state: entry 4 sits in row 5. The rows show the
    // new bound only once greying runs again, as it does in the next case.
    case kHistoryFirstReachable: m_actions.firstReachable = argument == -1 ? -1 : argument + 1; break;
    case kHistoryLastReachable:
        m_actions.lastReachable = argument;
        m_actions.UpdateGreyed();
        break;
    default: break;
    }
    // Cleared first: a listener reading the list now reads this state.
    m_stale = false;
    NotifyAll();
}

// Tells whether an undone or redone entry moves the list by a row. Undo enters a group at its last
// entry and redo at its first, hence the swapped flags. Inside a group only key entries count, so
// a group does not move the list once per member; m_inGroup carries that state from one call to
// the next.
bool WUndoRedoDS::EntryCounts(bool undo, const KeyJournalEntry& entry) {
    const unsigned opening = undo ? KeyJournalEntry::kGroupLast : KeyJournalEntry::kGroupFirst;
    const unsigned closing = undo ? KeyJournalEntry::kGroupFirst : KeyJournalEntry::kGroupLast;
    if (entry.flags & opening) m_inGroup = true;
    if (!m_inGroup) return true;
    if (!(entry.flags & KeyJournalEntry::kKey)) return false;
    if (entry.flags & closing) m_inGroup = false;
    return true;
}

// Applies the manager's last operation to the list. A code other than -1 must match the entry's
// type, or the event is ignored; -1 accepts any type.
void WUndoRedoDS::FollowLastTransaction(int code) {
    if (!m_document || m_suspended) return;
    CTransactionMgr* manager = Manager();
    if (!manager || manager->IsInTransactionGroupMode()) return;
    using Op = CTransactionMgr::LastOperation;
    const Op op = manager->GetLastTransOp();
    if (op != Op::NewTransaction && op != Op::Undo && op != Op::Redo) return;
    std::optional<KeyJournalEntry> entry =
        op == Op::NewTransaction ? manager->GetCurrentKeyJournalEntry() : manager->GetCurrentJournalEntry();
    if (!entry) return;
    if (op != Op::NewTransaction && !EntryCounts(op == Op::Undo, *entry)) return;
    if (code != -1 && entry->type != code) return;
    if (op != Op::NewTransaction) {
        // Kept inside the list, however the two came apart.
        m_position = std::clamp(m_position + (op == Op::Undo ? -1 : 1), 0, std::max(0, m_actions.GetRowCount() - 1));
        // While a jump is running the active row already stands on the target, so only the
        // position follows the single steps.
        if (!m_navigating) m_actions.SelectRow(m_position, true);
        return;
    }
    // A new transaction discards what could be redone. At position 3 with rows 0 to 5, rows 5 and
    // 4 go, which leaves the numbering free of gaps for the row added below.
    for (int row = m_actions.GetRowCount() - 1; row > m_position; --row) m_actions.DeleteRow(row);
    TrimToUndoLimit(*manager);
    AddTransactionRow(*entry, true, m_actions);
}

// Makes room for the row about to be added, without counting the initial row. With a limit of 99
// and 100 rows, one old row goes and the position drops by one; the new row then brings the list
// back to 100.
void WUndoRedoDS::TrimToUndoLimit(const CTransactionMgr& manager) {
    const int limit = static_cast<int>(std::min<size_t>(manager.GetUndoLimit(), 1'000'000));
    const int rows = m_actions.GetRowCount();
    if (rows - 1 < limit) return;
    const int excess = rows - limit;
    m_position = std::max(0, m_position - excess);
    m_actions.DeleteOldestRows(excess);
}

void WUndoRedoDS::AddTransactionRow(const KeyJournalEntry& entry, bool advance, UndoHistoryList& list) {
    const QvoString caption = entry.name.empty() ? GetPXATRAUNDOREDOString(entry.type) : entry.name;
    const QvoString icon = UndoHistoryIds::ItemIdFor(static_cast<uint32_t>(entry.type));
    // Leaves before the position is advanced, so an entry that gets no row does not move it
    // either.
    if (caption.empty() || icon.empty()) return;
    // The row count serves as the new index, which is free only while the rows are numbered
    // without gaps.
    WXmlNode row = list.SetRow(list.GetRowCount(), caption, icon);
    if (advance) ++m_position;
    if (!m_navigating) {
        list.SetActiveRow(row);
        list.UpdateGreyed();
    }
}

// Row 0 is the initial state and each key entry follows, with the position advanced only for
// entries still done. With five entries of which three are done, the position ends at 3 and rows 4
// and 5 are greyed.
void WUndoRedoDS::RebuildActionList() {
    m_suspended = true;
    m_actions.Reset();
    m_position = 0;
    if (m_document) {
        m_actions.SetRow(0, Framework::Resources::GetString(kInitialStateText), kInitialStateIcon);
        if (CTransactionMgr* manager = Manager()) {
            std::vector<int> indices;
            const int done = manager->GetKeyJournalEntryIndices(indices);
            for (size_t i = 0; i < indices.size(); ++i)
                if (std::optional<KeyJournalEntry> entry = manager->GetJournalEntryAt(indices[i]))
                    AddTransactionRow(*entry, static_cast<int>(i) < done, m_actions);
            // Adding rows left the last one active, so the active row has to be moved back to the
            // position.
            if (!m_navigating) m_actions.SelectRow(m_position, true);
        }
    }
    m_suspended = false;
}

WXmlNode WUndoRedoDS::GetActionsHistory() {
    if (m_stale) OnHistoryEvent(kHistoryRebuild, 0);
    WXmlNode container = m_actions.GetContainer();
    // Hands out a clone, so a listener does not hold the list's own nodes. That is why the setters
    // look a returned row up by its index.
    return container.IsNull() ? WXmlNode() : container.Clone();
}

WXmlNode WUndoRedoDS::GetActiveActionItem() { return m_actions.GetActiveRow().Clone(); }

void WUndoRedoDS::SetActiveActionItem(const WXmlNode& row) {
    const int index = UndoHistoryList::IndexOf(row);
    if (index == -1 || index == m_position) return;
    // Only a row the list holds: a jump never goes past the journal.
    WXmlNode own = m_actions.FindRow(index);
    if (own.IsNull()) return;
    if (m_actions.SetActiveRow(own)) m_actions.UpdateGreyed();
    OnSelectionChangedInList();
    NotifyPropertyChanged(L"ActiveActionItem,ActionsHistory");
}

// Moves the document to the active row. A target outside the reachable range is refused by making
// the row at the present position active again.
void WUndoRedoDS::OnSelectionChangedInList() {
    if (m_suspended || !m_document) return;
    const int target = m_actions.GetActiveIndex();
    if (target < 0) return;
    const bool belowFirst = m_actions.firstReachable != -1 && target < m_actions.firstReachable;
    const bool beyondLast = m_actions.firstReachable != -1 && m_actions.lastReachable != -1 &&
                            m_position < target && target > m_actions.lastReachable;
    if (belowFirst || beyondLast) {
        m_actions.SelectRow(m_position, true);
        return;
    }
    // Positive means undo: from position 5 to row 2 gives 3 undos, from 2 to 5 gives -3, thus 3
    // redos.
    const int steps = m_position - target;
    if (steps == 0) return;
    m_navigating = true;
    {
        // The inner scope ends the pause before the writer is used, so the jump is written as one
        // statement with a step count.
        MacroRecorder::TranslationPause pause;
        DispatchSteps(steps);
    }
    if (MacroRecorder::IMacroScriptWriter* writer = MacroRecorder::GetActiveScriptWriter()) {
        writer->BeginStatement();
        writer->TargetVariable(L"ActiveDocument");
        writer->MethodName(steps > 0 ? L"Undo" : L"Redo");
        writer->IntegerArgument(steps > 0 ? steps : -steps);
        writer->EndStatement();
    }
    m_navigating = false;
}

// A positive count undoes and a negative one redoes. The manager is asked before every command, so
// the loop ends early once nothing is left.
void WUndoRedoDS::DispatchSteps(int count) {
    const uint32_t message = count > 0 ? EditCommand::kUndo : EditCommand::kRedo;
    CTransactionMgr* manager = Manager();
    auto* document = dynamic_cast<WQZDoc*>(m_document);
    if (!document) return;
    // Never more than the journal holds, whatever was asked.
    for (int i = 0, n = count > 0 ? count : -count; i < n && manager; ++i) {
        if (count > 0 ? !manager->CanUndo() : !manager->CanRedo()) break;
        SendEditCommand(*document, message);
    }
}

// Adds all key entries, newest first for undo and oldest first for redo, then removes the leading
// rows that belong to the other direction. With five entries of which three are done, undo drops
// rows 0 and 1 and keeps 2 to 4; redo drops 0 to 2 and keeps 3 and 4.
WXmlNode WUndoRedoDS::BuildDropDown(bool undo) {
    if (m_stale) OnHistoryEvent(kHistoryRebuild, 0);
    m_done = m_total = 0;
    m_dropDown.Reset();
    m_suspended = true;
    if (CTransactionMgr* manager = m_document ? Manager() : nullptr) {
        std::vector<int> indices;
        m_done = manager->GetKeyJournalEntryIndices(indices);
        m_total = static_cast<int>(indices.size());
        // Rows are added without moving the position.
        const int position = m_position;
        auto add = [&](int index) {
            if (std::optional<KeyJournalEntry> entry = manager->GetJournalEntryAt(index))
                AddTransactionRow(*entry, false, m_dropDown);
        };
        if (undo)
            for (auto it = indices.rbegin(); it != indices.rend(); ++it) add(*it);
        else
            for (int index : indices) add(index);
        m_position = position;
        if (!m_navigating) m_dropDown.SelectRow(0, false);
    }
    m_suspended = false;
    const int hidden = undo ? m_total - m_done : m_done;
    for (int index = 0; index < hidden; ++index) m_dropDown.DeleteRow(index);
    return m_dropDown.GetContainer().Clone();
}

void WUndoRedoDS::PickDropDownRow(bool undo, const WXmlNode& row) {
    const int index = UndoHistoryList::IndexOf(row);
    if (index == -1) return;
    WXmlNode own = m_dropDown.FindRow(index);
    if (!own.IsNull() && index != m_dropDown.GetActiveIndex()) {
        m_dropDown.SetActiveRow(own);
        // Remaining rows keep their original numbers, so the hidden ones are subtracted. With two
        // hidden, picking row 2 undoes one step and row 4 three. BuildDropDown must last have run
        // for the same direction, because both drop-downs share the list and the counts.
        const int hidden = undo ? m_total - m_done : m_done;
        if (!m_suspended && m_document && index >= hidden) DispatchSteps(undo ? index - hidden + 1 : -(index - hidden + 1));
    }
    NotifyPropertyChanged(kDropDownNotices);
}

int WUndoRedoDS::GetEnableSaveBtn() {
    // More than one row means at least one transaction besides the initial state.
    return IsBound() && m_document && m_actions.GetRowCount() > 1 && PxaVba::RecorderControl::GetInstance().CanRecord() &&
                   m_historyListEnabled
               ? 1
               : 0;
}

int WUndoRedoDS::GetEnablePurgeBtn() {
    return IsBound() && m_document && m_actions.GetRowCount() >= 2 && m_historyListEnabled ? 1 : 0;
}

// Records the history by undoing every transaction and redoing the same number with the recorder
// running, which brings the document back to its present state.
void WUndoRedoDS::SaveTransactionList() {
    auto& recorder = PxaVba::RecorderControl::GetInstance();
    if (!m_document || recorder.IsRecording()) return;
    CTransactionMgr* manager = Manager();
    CDrawModel* model = m_document->GetDrawModel();
    if (!manager || !model) return;
    const std::vector<WNodeHandle> selection = model->GetSelection();
    model->ReplaceSelection({});
    // Counted before recording starts, because each undo changes what can still be undone.
    size_t steps = 0;
    while (manager->CanUndoTransaction(steps)) ++steps;
    if (steps == 0 || !recorder.StartRecording()) return;
    for (size_t i = 0; i < steps; ++i) manager->Undo();
    for (size_t i = 0; i < steps; ++i) manager->Redo();
    recorder.StopRecording();
    model->ReplaceSelection(selection);
}

void WUndoRedoDS::ClearTransactionStack() {
    if (CTransactionMgr* manager = m_document ? Manager() : nullptr) {
        if (Framework::MessageBoxW::Show(Framework::Resources::GetString(kPurgeQuestion), QvoString(), MB_YESNO) == IDYES) {
            manager->ClearHistory();
            // Rebuilt directly from the cleared journal; the notices below go out even if the user
            // declines.
            RebuildActionList();
        }
    }
    NotifyAll();
}

// Marks the list stale, so the next read looks the document up again and rebuilds instead of
// showing an empty list.
void WUndoRedoDS::OnClose() {
    m_document = nullptr;
    m_navigating = false;
    m_position = 0;
    m_actions.Reset();
    m_dropDown.Reset();
    m_stale = true;
}

void WUndoRedoDS::SetHistoryListEnabled(bool enabled) {
    if (!IsBound()) return;
    m_historyListEnabled = enabled;
    NotifyPropertyChanged(L"EnableHistoryList,EnableSaveBtn,EnablePurgeBtn");
}

// Returns null when the context, the data source or the expected type is missing, so callers need
// only one check.
WUndoRedoDS* FindUndoRedoDS(IDataContext* context) {
    IDataSource* source = context ? context->FindDataSource(WUndoRedoDS::GetRegisteredName()) : nullptr;
    return source ? dynamic_cast<WUndoRedoDS*>(source->GetDataSourceBase()) : nullptr;
}

void UpdateUndoRedoHistory(CDrawlibDoc* document, int kind, int argument) {
    WQZApp* app = WQZApp::Get();
    if (!app) return;
    IAppFramework* framework = IAppFramework::GetInstance();
    IDataContext* context = nullptr;
    // In single document mode, which is also assumed without a framework, the history lives in the
    // document's own context; otherwise the application's context holds one that is shared.
    if (!framework || framework->IsSingleDocumentMode()) {
        if (!document) return;
        auto* own = dynamic_cast<WQZDoc*>(document);
        context = own ? own->GetOwnDataContext() : nullptr;
    } else {
        context = app->GetDataContext();
    }
    WUndoRedoDS* history = FindUndoRedoDS(context);
    if (!history) return;
    // Unbound histories skip the work of following events; the stale mark makes the next read
    // rebuild from the journal, so nothing is lost.
    if (history->IsBound()) history->OnHistoryEvent(kind, argument);
    else history->MarkStale();
}

void NotifyUndoRedoHistoryButtons(IDataContext* context, bool enable) {
    if (WUndoRedoDS* history = FindUndoRedoDS(context)) history->SetHistoryListEnabled(enable);
}
