/*
 * Keeps a document's undo and redo history by bracketing edits between opening and closing a
 * transaction. The first transaction opened starts the model's change recording; those opened
 * inside it only stack on m_open, and closing the last one turns the recording into one undo step.
 * Undo and redo move a step between the two lists and have the model replay it, with m_replaying
 * set so that no transaction can open meanwhile. When observers are registered, node areas are
 * gathered before and after a step and sent out once the lists are settled. The grouper and the
 * TRA functions are thin callers of the manager.
 */
#include "DocEngine/TransactionMgr.h"

#include <algorithm>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/ITransactionMgrUser.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionParameters.h"
#include "Utilities/CallJournal.h"

namespace {

// Where a node draws; pages and layers have no area of their own, and a
// guideline runs across every view (a change of one is marked structural
// instead, so views redraw whole).
std::optional<Math::Rect> AreaOf(const CDrawModel& model, const WNodeHandle& node, bool& structural) {
    // The node may not exist on one side of a change, for instance before the step that created
    // it; it then has no area there.
    const NodeData* data = model.GetData(node);
    if (!data) return std::nullopt;
    if (IsStructuralTreeType(data->treeType) || data->objectType == OBJ_GUIDELINE) {
        structural = true;
        return std::nullopt;
    }
    return ObjectDrawnBounds(model, node, true);
}

}  // namespace

CTransactionMgr::CTransactionMgr(CDrawlibDoc* document, CDrawModel* model) : m_document(document), m_model(model) {}

CTransactionMgr::~CTransactionMgr() {
    // The hook captures this manager, so it has to leave the model before the manager is gone.
    WatchFirstTouches(false);
    if (!m_open.empty()) m_model->CancelChanges();
    // The steps go before the model they name (the owner keeps that order).
    m_redo.clear();
    m_undo.clear();
}

void CTransactionMgr::Journal(TransactionJournalEntry::Event event, int type, const QvoString& name, size_t nodes) {
    m_journal.push_back({event, type, name, nodes});
}

void CTransactionMgr::AddObserver(ICommittedChangeObserver* observer) {
    // A second registration is ignored, so an observer added twice still hears each step once.
    if (observer && std::find(m_observers.begin(), m_observers.end(), observer) == m_observers.end())
        m_observers.push_back(observer);
}

void CTransactionMgr::RemoveObserver(ICommittedChangeObserver* observer) { std::erase(m_observers, observer); }

void CTransactionMgr::WatchFirstTouches(bool on) {
    m_areasBefore.clear();
    m_structuralBefore = false;
    if (!on) {
        m_model->SetFirstTouchHook({});
        return;
    }
    m_model->SetFirstTouchHook([this](const WNodeHandle& node) {
        // An entry is pushed even when the node has no area, which keeps positions in step with
        // the touched nodes that Describe pairs them with.
        m_areasBefore.push_back(AreaOf(*m_model, node, m_structuralBefore));
    });
}

std::vector<std::optional<Math::Rect>> CTransactionMgr::AreasOf(const CDrawChangeSet& changes, bool* structural) const {
    std::vector<std::optional<Math::Rect>> areas;
    bool any = false;
    for (const WNodeHandle& node : changes.GetTouchedNodes()) areas.push_back(AreaOf(*m_model, node, any));
    if (structural) *structural = any;
    return areas;
}

CommittedChange CTransactionMgr::Describe(CommittedChange::Kind kind, const Step& step,
                                          std::vector<std::optional<Math::Rect>> before, bool structuralBefore) const {
    CommittedChange change{kind, step.type, step.name, {}, structuralBefore};
    const std::vector<WNodeHandle> nodes = step.changes->GetTouchedNodes();
    bool structuralAfter = false;
    std::vector<std::optional<Math::Rect>> after = AreasOf(*step.changes, &structuralAfter);
    change.structural = structuralBefore || structuralAfter;
    // The list is empty when no observer was registered as the transaction opened. Padding it
    // keeps before[i] in range: with 3 touched nodes and no earlier areas, all three are reported
    // without a before area.
    before.resize(nodes.size());
    change.nodes.reserve(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) change.nodes.push_back({nodes[i], before[i], after[i]});
    return change;
}

void CTransactionMgr::Announce(const CommittedChange& change) {
    // An observer may remove itself (or another) while it hears the notice.
    const std::vector<ICommittedChangeObserver*> observers = m_observers;
    // The copy is walked and the live list decides who is called. With A, B and C registered, if A
    // removes B during its call, C is called next and B is skipped; an observer added during the
    // round waits for the next change.
    for (ICommittedChangeObserver* observer : observers)
        if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end())
            observer->OnCommittedChange(change);
}

TRANSACTION* CTransactionMgr::Create(int type, const QvoString& name) {
    if (m_replaying) return nullptr;
    // A sealed preview with nothing nested in it is given back here, which empties m_open, so the
    // code below starts a fresh recording. While something is still nested in the preview, the new
    // transaction joins as usual.
    if (m_tempSealed && IsDoingTempTrans() && m_open.size() == 1) EndTempTrans(false, -1);
    if (IsPerformedTransactionKind(type) && !TRAOffersAnyParameterInterface(type)) return nullptr;
    // Only the outermost transaction starts the recording. Each check that can fail comes before
    // the push, so a refusal leaves m_open empty.
    if (m_open.empty()) {
        if (m_user && !m_user->CheckResources()) return nullptr;
        if (QvoUtils::FailurePoint("TRACreateTransaction") || !m_model->BeginChanges()) return nullptr;
        WatchFirstTouches(!m_observers.empty());
    }
    auto transaction = std::make_unique<TRANSACTION>();
    transaction->manager = this;
    transaction->type = type;
    transaction->name = name.IsEmpty() ? TransactionUndoName(type) : name;
    // Remembered so that a later change of kind or undo-text code replaces a default name but not
    // one the caller chose.
    transaction->namedByCaller = !name.IsEmpty();
    m_open.push_back(std::move(transaction));
    // The document hears of the outermost transaction alone, matched by one EndTransaction or
    // FailedTransaction when it closes.
    if (m_open.size() == 1 && m_document) m_document->StartTransaction(type, 0, 0);
    return m_open.back().get();
}

// Flags and nodes are not used: the nodes of a step come from what the model recorded.
bool CTransactionMgr::Log(TRANSACTION* transaction, unsigned, const std::vector<WNodeHandle>&) {
    return LogStep(transaction, KeyJournalEntry::kKey);
}

bool CTransactionMgr::LogGroup(TRANSACTION* transaction) {
    return LogStep(transaction, KeyJournalEntry::kGroupFirst | KeyJournalEntry::kGroupLast | KeyJournalEntry::kKey);
}

bool CTransactionMgr::LogStep(TRANSACTION* transaction, unsigned journalFlags) {
    if (!transaction || m_open.empty() || m_open.back().get() != transaction) {
        // Not the innermost open transaction (it may be gone already): refused
        // without touching it.
        Journal(TransactionJournalEntry::Refused, 0, QvoString(), 0);
        return false;
    }
    // Ownership moves to a local so that the type and name outlive the pop; the caller's pointer
    // is dead once this returns.
    std::unique_ptr<TRANSACTION> closing = std::move(m_open.back());
    m_open.pop_back();
    if (m_open.empty()) m_tempOpen = m_tempSealed = false;
    // A nested close makes no step. Its changes stay in the running recording and become part of
    // the outermost transaction's step, or are given back with it.
    if (!m_open.empty()) {
        Journal(TransactionJournalEntry::Nested, closing->type, closing->name, 0);
        return true;
    }
    std::unique_ptr<CDrawChangeSet> changes = m_model->EndChanges();
    // Taken before the watch is switched off, because that clears both the areas and the
    // structural mark.
    std::vector<std::optional<Math::Rect>> before = std::move(m_areasBefore);
    const bool structuralBefore = m_structuralBefore;
    WatchFirstTouches(false);
    // A transaction that changed nothing still succeeds, but adds no step, keeps the redo list and
    // leaves the modified flag alone.
    if (!changes || changes->IsEmpty()) {
        Journal(TransactionJournalEntry::Empty, closing->type, closing->name, 0);
        if (m_document) m_document->EndTransaction();
        return true;
    }
    // Counted now because the change set moves into the step below.
    size_t touched = changes->GetNodeCount();
    // The redo steps replay states that followed the old course of edits, so a new step makes them
    // invalid.
    m_redo.clear();
    m_undo.push_back({closing->type, closing->name, std::move(changes), journalFlags});
    m_lastOperation = LastOperation::NewTransaction;
    // Described before the limit may drop the step.
    const CommittedChange notice = m_observers.empty()
                                       ? CommittedChange{}
                                       : Describe(CommittedChange::Committed, m_undo.back(), std::move(before), structuralBefore);
    while (m_undo.size() > m_undoLimit) m_undo.pop_front();
    Journal(TransactionJournalEntry::Logged, closing->type, closing->name, touched);
    if (m_document) {
        m_document->EndTransaction();
        m_document->SetModifiedFlag(true);
    }
    // Sent last, when the lists, the journal and the document are already up to date for an
    // observer that queries them.
    if (!m_observers.empty()) Announce(notice);
    return true;
}

// The pointer is only tested for null: whichever open transaction is passed, the whole stack goes,
// and the journal line carries the outermost one's type and name. Observers get no notice, and the
// undo and redo lists stay as they were.
void CTransactionMgr::Cancel(TRANSACTION* transaction) {
    if (!transaction || m_open.empty()) return;
    int type = m_open.front()->type;
    QvoString name = m_open.front()->name;
    m_open.clear();
    m_tempOpen = m_tempSealed = false;
    // The hook goes first, so nothing the rollback does can add areas.
    WatchFirstTouches(false);
    m_model->CancelChanges();
    Journal(TransactionJournalEntry::Cancelled, type, name, 0);
    if (m_document) m_document->FailedTransaction();
}

bool CTransactionMgr::BeginTempTrans() {
    if (!m_open.empty()) return false;
    if (!Create(TransactionKind::kColorPreview)) return false;
    // Set after Create has succeeded, so a refused preview leaves no mark behind.
    m_tempOpen = true;
    m_tempSealed = false;
    return true;
}

bool CTransactionMgr::EndTempTrans(bool keep, int type) {
    if (!IsDoingTempTrans()) return false;
    // Whatever still nests inside the preview belongs to it.
    while (m_open.size() > 1) LogStep(m_open.back().get(), KeyJournalEntry::kKey);
    TRANSACTION* temp = m_open.front().get();
    if (!keep) {
        Cancel(temp);
        return true;
    }
    // Kind and name are changed before logging, since LogStep copies them into the step.
    if (type != -1) {
        temp->type = type;
        if (!temp->namedByCaller) temp->name = TransactionUndoName(type);
    }
    return LogStep(temp, KeyJournalEntry::kKey);
}

// The newest step leaves the undo list, is replayed backwards and goes to the end of the redo
// list. From undo A, B, C, two calls leave undo A and redo C, B, so Redo takes B first.
bool CTransactionMgr::Undo() {
    if (!CanUndo()) return false;
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    std::vector<std::optional<Math::Rect>> before;
    bool structuralBefore = false;
    // Replay does not use the first-touch hook: the step already names its nodes, so their areas
    // are read directly while the model still shows the old state.
    if (!m_observers.empty()) before = AreasOf(*step.changes, &structuralBefore);
    m_replaying = true;
    m_model->Undo(*step.changes);
    m_replaying = false;
    Journal(TransactionJournalEntry::Undone, step.type, step.name, step.changes->GetNodeCount());
    m_lastOperation = LastOperation::Undo;
    // Built while the step still owns its change set; the move below takes that away.
    const CommittedChange notice =
        m_observers.empty() ? CommittedChange{} : Describe(CommittedChange::Undone, step, std::move(before), structuralBefore);
    m_redo.push_back(std::move(step));
    if (m_document) m_document->SetModifiedFlag(true);
    if (!m_observers.empty()) Announce(notice);
    return true;
}

// Mirror of Undo: the last redo step is replayed forwards and becomes the newest undo step.
bool CTransactionMgr::Redo() {
    if (!CanRedo()) return false;
    Step step = std::move(m_redo.back());
    m_redo.pop_back();
    std::vector<std::optional<Math::Rect>> before;
    bool structuralBefore = false;
    if (!m_observers.empty()) before = AreasOf(*step.changes, &structuralBefore);
    m_replaying = true;
    m_model->Redo(*step.changes);
    m_replaying = false;
    Journal(TransactionJournalEntry::Redone, step.type, step.name, step.changes->GetNodeCount());
    m_lastOperation = LastOperation::Redo;
    const CommittedChange notice =
        m_observers.empty() ? CommittedChange{} : Describe(CommittedChange::Redone, step, std::move(before), structuralBefore);
    m_undo.push_back(std::move(step));
    if (m_document) m_document->SetModifiedFlag(true);
    if (!m_observers.empty()) Announce(notice);
    return true;
}

std::vector<QvoString> CTransactionMgr::GetUndoNames() const {
    std::vector<QvoString> names;
    for (auto it = m_undo.rbegin(); it != m_undo.rend(); ++it) names.push_back(it->name);
    return names;
}

std::vector<QvoString> CTransactionMgr::GetRedoNames() const {
    std::vector<QvoString> names;
    for (auto it = m_redo.rbegin(); it != m_redo.rend(); ++it) names.push_back(it->name);
    return names;
}

QvoString CTransactionMgr::GetDescriptionText(int selector) const {
    switch (selector) {
    case kDescribeUndo:
    // Repeat shares undo's text, as the step to run again is the one done last. While a
    // transaction is open CanUndo is false and the text is empty.
    case kDescribeRepeat: return CanUndo() ? m_undo.back().name : QvoString();
    case kDescribeRedo: return CanRedo() ? m_redo.back().name : QvoString();
    default: return QvoString();
    }
}

void CTransactionMgr::SetUndoLimit(size_t steps) {
    // A limit of 0 counts as 1, so the newest step survives the trimming, which drops the oldest
    // first.
    m_undoLimit = steps ? steps : 1;
    while (m_undo.size() > m_undoLimit) m_undo.pop_front();
}

// An open transaction and the event journal are left alone; only the steps go.
void CTransactionMgr::ClearHistory() {
    m_redo.clear();
    m_undo.clear();
    m_lastOperation = LastOperation::None;
}

int CTransactionMgr::GetKeyJournalEntryIndices(std::vector<int>& indices) const {
    indices.clear();
    const size_t total = m_undo.size() + m_redo.size();
    // Indices run on from the undo list into the redo list: 3 undo and 2 redo steps give 0 to 4
    // and the answer 3.
    for (size_t i = 0; i < total; ++i) indices.push_back(static_cast<int>(i));
    return static_cast<int>(m_undo.size());
}

std::optional<KeyJournalEntry> CTransactionMgr::GetJournalEntryAt(int index) const {
    if (index < 0) return std::nullopt;
    const size_t i = static_cast<size_t>(index);
    if (i < m_undo.size()) return EntryOf(m_undo[i]);
    const size_t redo = i - m_undo.size();
    // The redo list is stored with the next step last, so it is read from its end. With 3 undo
    // steps and redo E, D, index 3 gives D, index 4 gives E, and index 5 gives nothing.
    if (redo < m_redo.size()) return EntryOf(m_redo[m_redo.size() - 1 - redo]);
    return std::nullopt;
}

std::optional<KeyJournalEntry> CTransactionMgr::GetCurrentKeyJournalEntry() const {
    if (m_lastOperation != LastOperation::NewTransaction || m_undo.empty()) return std::nullopt;
    return EntryOf(m_undo.back());
}

std::optional<KeyJournalEntry> CTransactionMgr::GetCurrentJournalEntry() const {
    // An undone step now sits at the end of the redo list, a redone one at the end of the undo
    // list.
    if (m_lastOperation == LastOperation::Undo && !m_redo.empty()) return EntryOf(m_redo.back());
    if (m_lastOperation == LastOperation::Redo && !m_undo.empty()) return EntryOf(m_undo.back());
    return std::nullopt;
}

// ---- grouper ----

CTransactionGrouper::CTransactionGrouper(CTransactionMgr* manager, const QvoString& name)
    : m_manager(manager), m_name(name.IsEmpty() ? QvoString(L"Group") : name) {}

// Does nothing after Commit or Cancel, as both clear the pointer.
CTransactionGrouper::~CTransactionGrouper() { Cancel(); }

bool CTransactionGrouper::Start() {
    if (!m_manager || m_transaction) return false;
    m_transaction = m_manager->Create(TransactionKind::kGroup, m_name);
    return m_transaction != nullptr;
}

bool CTransactionGrouper::Commit(unsigned flags) {
    if (!m_transaction) return false;
    TRANSACTION* transaction = m_transaction;
    // Cleared before the manager is called, because logging frees the transaction and observers
    // may run during the call.
    m_transaction = nullptr;
    (void)flags;
    // The group flags reach a step only if this transaction is the outermost; started inside
    // another one, it merely joins that one's step.
    return m_manager->LogGroup(transaction);
}

void CTransactionGrouper::Cancel() {
    if (!m_transaction) return;
    TRANSACTION* transaction = m_transaction;
    m_transaction = nullptr;
    // Inside an outer transaction this gives back the outer one's changes too.
    m_manager->Cancel(transaction);
}

// ---- engine functions ----

TRANSACTION* TRACreateTransaction(CDrawlibDoc* document, int type, const QvoString& name) {
    CTransactionMgr* manager = document ? document->GetTransactionMgr() : nullptr;
    return manager ? manager->Create(type, name) : nullptr;
}

bool TRALogTransaction(TRANSACTION* transaction, unsigned flags, const std::vector<WNodeHandle>& nodes) {
    // The manager is reached through the transaction itself, so the pointer must still be open
    // here.
    return transaction && transaction->manager->Log(transaction, flags, nodes);
}

void TRACancelTransaction(TRANSACTION* transaction) {
    if (transaction) transaction->manager->Cancel(transaction);
}

// Takes effect only before the transaction is logged, when its name is copied into the step. The
// code is stored even if the caller's own name is kept.
void TRASetUndoTextCode(TRANSACTION* transaction, int code) {
    if (!transaction) return;
    transaction->subKind = code;
    if (!transaction->namedByCaller) transaction->name = GetPXATRAUNDOREDOString(transaction->type, code);
}

bool TRAUndo(CDrawlibDoc* document) {
    CTransactionMgr* manager = document ? document->GetTransactionMgr() : nullptr;
    return manager && manager->Undo();
}

bool TRARedo(CDrawlibDoc* document) {
    CTransactionMgr* manager = document ? document->GetTransactionMgr() : nullptr;
    return manager && manager->Redo();
}
