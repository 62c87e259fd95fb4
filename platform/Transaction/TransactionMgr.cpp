/*
 * Records model changes as undoable steps. Transactions nest on a stack: the outermost one opens
 * the model's change recording, and logging it closes the recording and turns the result into one
 * undo step. Undo and redo move a step between two lists while the model replays it. The grouper
 * wraps one transaction in a scope, and the TRA functions reach the manager through a document or
 * a transaction.
 */
#include "Transaction/TransactionMgr.h"

#include "DocEngine/CDrawlibDoc.h"
#include "Utilities/CallJournal.h"

CTransactionMgr::CTransactionMgr(CDrawlibDoc* document, CDrawModel* model) : m_document(document), m_model(model) {}

CTransactionMgr::~CTransactionMgr() {
    // Changes of a transaction still open are cancelled rather than kept.
    if (!m_open.empty()) m_model->CancelChanges();
    // The steps go before the model they name (the owner keeps that order).
    m_redo.clear();
    m_undo.clear();
}

void CTransactionMgr::Journal(TransactionJournalEntry::Event event, int type, const QvoString& name, size_t nodes) {
    m_journal.push_back({event, type, name, nodes});
}

TRANSACTION* CTransactionMgr::Create(int type, const QvoString& name) {
    // While an undo or redo is replaying, no transaction can be opened, so the replay cannot
    // record itself as a new step.
    if (m_replaying) return nullptr;
    // Only the outermost transaction starts the recording; inner ones share it.
    if (m_open.empty()) {
        if (QvoUtils::FailurePoint("TRACreateTransaction") || !m_model->BeginChanges()) return nullptr;
    }
    auto transaction = std::make_unique<TRANSACTION>();
    transaction->manager = this;
    transaction->type = type;
    transaction->name = name.IsEmpty() ? QvoString::Format(L"Transaction %d", type) : name;
    m_open.push_back(std::move(transaction));
    // The document hears of the outermost transaction only, which pairs with the single
    // EndTransaction or FailedTransaction at its close.
    if (m_open.size() == 1 && m_document) m_document->StartTransaction(type, 0, 0);
    return m_open.back().get();
}

bool CTransactionMgr::Log(TRANSACTION* transaction, unsigned, const std::vector<WNodeHandle>&) {
    if (!transaction || m_open.empty() || m_open.back().get() != transaction) {
        // Not the innermost open transaction (it may be gone already): refused
        // without touching it.
        Journal(TransactionJournalEntry::Refused, 0, QvoString(), 0);
        return false;
    }
    std::unique_ptr<TRANSACTION> closing = std::move(m_open.back());
    m_open.pop_back();
    // An inner transaction makes no step of its own. With A open and B inside it, logging B only
    // pops it, and logging A later yields one step holding the changes of both.
    if (!m_open.empty()) {
        Journal(TransactionJournalEntry::Nested, closing->type, closing->name, 0);
        return true;
    }
    std::unique_ptr<CDrawChangeSet> changes = m_model->EndChanges();
    // A transaction that changed nothing leaves both histories and the modified flag alone, so the
    // user can still redo.
    if (!changes || changes->IsEmpty()) {
        Journal(TransactionJournalEntry::Empty, closing->type, closing->name, 0);
        if (m_document) m_document->EndTransaction();
        return true;
    }
    // The count is read here because the change set is moved into the step below.
    size_t touched = changes->GetNodeCount();
    // A new change makes the undone steps unusable, as they were recorded against a different
    // state of the model.
    m_redo.clear();
    m_undo.push_back({closing->type, closing->name, std::move(changes)});
    while (m_undo.size() > m_undoLimit) m_undo.pop_front();
    Journal(TransactionJournalEntry::Logged, closing->type, closing->name, touched);
    if (m_document) {
        m_document->EndTransaction();
        m_document->SetModifiedFlag(true);
    }
    return true;
}

// Cancels the whole stack, whichever level asks, because all levels share one recording. The
// argument is only tested for null.
void CTransactionMgr::Cancel(TRANSACTION* transaction) {
    if (!transaction || m_open.empty()) return;
    // Copied first, since clearing the stack destroys the transaction that holds them.
    int type = m_open.front()->type;
    QvoString name = m_open.front()->name;
    m_open.clear();
    m_model->CancelChanges();
    Journal(TransactionJournalEntry::Cancelled, type, name, 0);
    if (m_document) m_document->FailedTransaction();
}

bool CTransactionMgr::Undo() {
    if (!CanUndo()) return false;
    // The step leaves the undo list before the replay and joins the redo list after it, so it is
    // in neither while the model changes.
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    m_replaying = true;
    m_model->Undo(*step.changes);
    m_replaying = false;
    Journal(TransactionJournalEntry::Undone, step.type, step.name, step.changes->GetNodeCount());
    m_redo.push_back(std::move(step));
    if (m_document) {
        m_document->HistoryReplayed();
        m_document->SetModifiedFlag(true);
    }
    return true;
}

bool CTransactionMgr::Redo() {
    if (!CanRedo()) return false;
    Step step = std::move(m_redo.back());
    m_redo.pop_back();
    m_replaying = true;
    m_model->Redo(*step.changes);
    m_replaying = false;
    Journal(TransactionJournalEntry::Redone, step.type, step.name, step.changes->GetNodeCount());
    m_undo.push_back(std::move(step));
    if (m_document) {
        m_document->HistoryReplayed();
        m_document->SetModifiedFlag(true);
    }
    return true;
}

// Newest first, the order in which Undo takes them. After steps A, B and C with two undone, this
// gives A, and GetRedoNames gives B, C.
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

void CTransactionMgr::SetUndoLimit(size_t steps) {
    // A limit of 0 is raised to 1, so the latest step can always be kept; the oldest steps are
    // dropped first.
    m_undoLimit = steps ? steps : 1;
    while (m_undo.size() > m_undoLimit) m_undo.pop_front();
}

void CTransactionMgr::ClearHistory() {
    m_redo.clear();
    m_undo.clear();
}

// ---- grouper ----

CTransactionGrouper::CTransactionGrouper(CTransactionMgr* manager, const QvoString& name)
    : m_manager(manager), m_name(name.IsEmpty() ? QvoString(L"Group") : name) {}

// A group that was not committed is rolled back when it goes out of scope.
CTransactionGrouper::~CTransactionGrouper() { Cancel(); }

bool CTransactionGrouper::Start() {
    // A grouper holds one transaction at a time, but may be started again after Commit or Cancel.
    if (!m_manager || m_transaction) return false;
    m_transaction = m_manager->Create(0, m_name);
    return m_transaction != nullptr;
}

bool CTransactionGrouper::Commit(unsigned flags) {
    if (!m_transaction) return false;
    TRANSACTION* transaction = m_transaction;
    // Forgotten before logging, so the destructor does not cancel it afterwards, even if Log
    // refuses.
    m_transaction = nullptr;
    return m_manager->Log(transaction, flags);
}

void CTransactionGrouper::Cancel() {
    if (!m_transaction) return;
    TRANSACTION* transaction = m_transaction;
    m_transaction = nullptr;
    m_manager->Cancel(transaction);
}

// ---- engine functions ----

TRANSACTION* TRACreateTransaction(CDrawlibDoc* document, int type, const QvoString& name) {
    CTransactionMgr* manager = document ? document->GetTransactionMgr() : nullptr;
    return manager ? manager->Create(type, name) : nullptr;
}

bool TRALogTransaction(TRANSACTION* transaction, unsigned flags, const std::vector<WNodeHandle>& nodes) {
    return transaction && transaction->manager->Log(transaction, flags, nodes);
}

void TRACancelTransaction(TRANSACTION* transaction) {
    if (transaction) transaction->manager->Cancel(transaction);
}

bool TRAUndo(CDrawlibDoc* document) {
    CTransactionMgr* manager = document ? document->GetTransactionMgr() : nullptr;
    return manager && manager->Undo();
}

bool TRARedo(CDrawlibDoc* document) {
    CTransactionMgr* manager = document ? document->GetTransactionMgr() : nullptr;
    return manager && manager->Redo();
}
