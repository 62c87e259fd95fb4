// The undo transaction manager of a document: open transactions (nested
// ones join the outermost), the undo and redo lists with their names, and a
// journal of what happened to each transaction.
//
// A transaction records the document's changes between its creation and
// its logging; undo and redo replay the recorded states of the touched nodes
// and of the selection, so a logger only makes its change. Each logged,
// undone or redone step is announced to the observers once, with the nodes
// it touched and their areas before and after it.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "DocEngine/CommittedChange.h"
#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"

class CDrawChangeSet;
class CDrawModel;
class CDrawlibDoc;
class CTransactionMgr;
class ITransactionMgrUser;

// One open transaction. Owned by its manager; the pointer stays valid until
// the transaction is logged or cancelled.
struct TRANSACTION {
    CTransactionMgr* manager = nullptr;
    int type = 0;
    int subKind = 0;  // the undo-text code of a variant of the kind
    QvoString name;
    bool namedByCaller = false;
};

// One line of the journal.
struct TransactionJournalEntry {
    enum Event : int { Logged, Nested, Empty, Cancelled, Undone, Redone, Refused };
    Event event;
    int type;
    QvoString name;
    size_t nodeCount;  // nodes the step touched
};

// One step of the undo history as the history lists show it: a key entry
// of the journal (one per undo step, however many transactions it grouped).
struct KeyJournalEntry {
    // Flags of an entry: the first and the last entry of a group, and the
    // group's key entry (the one that stands for it). A step is one entry,
    // so a grouped step carries all three and a plain step the key flag.
    enum Flag : unsigned { kGroupFirst = 1, kGroupLast = 2, kKey = 4 };
    int type = 0;
    QvoString name;
    unsigned flags = kKey;
};

class CTransactionMgr {
public:
    static constexpr size_t kDefaultUndoLimit = 100;

    CTransactionMgr(CDrawlibDoc* document, CDrawModel* model);
    ~CTransactionMgr();
    CTransactionMgr(const CTransactionMgr&) = delete;
    CTransactionMgr& operator=(const CTransactionMgr&) = delete;

    CDrawlibDoc* GetDocument() const noexcept { return m_document; }
    CDrawModel* GetModel() const noexcept { return m_model; }

    // Opens a transaction; inside another it joins that one. Null while
    // undo or redo runs, when the user finds too little memory, and for a
    // kind whose change only its performer makes when none is registered.
    TRANSACTION* Create(int type, const QvoString& name = QvoString());
    // Closes the innermost open transaction (which must be `transaction`);
    // closing the outermost makes its changes one undo step named after it.
    bool Log(TRANSACTION* transaction, unsigned flags = 0, const std::vector<WNodeHandle>& nodes = {});
    // Log for a group of transactions (CTransactionGrouper): its step's
    // journal entry carries the group flags.
    bool LogGroup(TRANSACTION* transaction);
    // Gives back every change made since the outermost open transaction
    // began and closes all open transactions: a part of one transaction
    // cannot be kept without the rest.
    void Cancel(TRANSACTION* transaction);
    bool IsOpen() const noexcept { return !m_open.empty(); }
    int GetOpenDepth() const noexcept { return static_cast<int>(m_open.size()); }
    TRANSACTION* GetCurrent() const noexcept { return m_open.empty() ? nullptr : m_open.back().get(); }

    bool CanUndo() const noexcept { return !m_undo.empty() && m_open.empty(); }
    bool CanRedo() const noexcept { return !m_redo.empty() && m_open.empty(); }
    bool Undo();
    bool Redo();
    // The kind of the step that undo (or redo) would reverse; 0 when none.
    int GetUndoType() const noexcept { return CanUndo() ? m_undo.back().type : 0; }
    int GetRedoType() const noexcept { return CanRedo() ? m_redo.back().type : 0; }
    // Names, the next to undo (or redo) first.
    std::vector<QvoString> GetUndoNames() const;
    std::vector<QvoString> GetRedoNames() const;
    void SetUndoLimit(size_t steps);
    size_t GetUndoLimit() const noexcept { return m_undoLimit; }
    void ClearHistory();

    const std::vector<TransactionJournalEntry>& GetJournal() const noexcept { return m_journal; }

    // The key journal: the undo steps (oldest first), then the redo steps
    // (the next to redo first). Fills the indices of its entries and answers
    // how many of them are done.
    int GetKeyJournalEntryIndices(std::vector<int>& indices) const;
    std::optional<KeyJournalEntry> GetJournalEntryAt(int index) const;
    // What the history last did: a new step, an undo or a redo.
    enum class LastOperation : int { None = -1, NewTransaction = 0, Undo = 1, Redo = 2 };
    LastOperation GetLastTransOp() const noexcept { return m_lastOperation; }
    // The entry of the step logged last (after a new step).
    std::optional<KeyJournalEntry> GetCurrentKeyJournalEntry() const;
    // The entry the last undo or redo went through.
    std::optional<KeyJournalEntry> GetCurrentJournalEntry() const;
    // True while transactions are open (a step, or a group of them, is being made).
    bool IsInTransactionGroupMode() const noexcept { return IsOpen(); }
    // Whether the step `stepsBack` places before the next to undo can be undone.
    bool CanUndoTransaction(size_t stepsBack) const noexcept { return m_open.empty() && stepsBack < m_undo.size(); }

    // The step's own text: selector 4 the step undo would reverse, 5 the one
    // redo would, 6 the one repeat would run again; empty when there is none.
    enum DescriptionSelector : int { kDescribeUndo = 4, kDescribeRedo = 5, kDescribeRepeat = 6 };
    QvoString GetDescriptionText(int selector) const;

    // The application's user of the manager; null: none (every question
    // answers yes). Not owned.
    void SetTransactionMgrUser(ITransactionMgrUser* user) noexcept { m_user = user; }
    ITransactionMgrUser* GetTransactionMgrUser() const noexcept { return m_user; }

    // Observers hear of every committed, undone and redone step, in the
    // order added; an observer is removed before it goes.
    void AddObserver(ICommittedChangeObserver* observer);
    void RemoveObserver(ICommittedChangeObserver* observer);

    // A temporary transaction: a preview whose changes stay open until the
    // next change ends it. Changes made meanwhile join it. Begin fails while
    // other transactions are open (a preview cannot sit inside a step).
    bool BeginTempTrans();
    bool IsDoingTempTrans() const noexcept { return m_tempOpen && !m_open.empty(); }
    // Ends the temporary transaction: kept, its changes become one undo
    // step (of `type`, or its own kind for -1); else they are given back.
    // False when none runs.
    bool EndTempTrans(bool keep, int type);
    // The preview's own change is made: any transaction begun after this
    // ends the preview first (its changes given back), so that no other
    // change joins it and is lost with it.
    void SealTempTrans() noexcept { m_tempSealed = IsDoingTempTrans(); }

private:
    struct Step {
        int type;
        QvoString name;
        std::unique_ptr<CDrawChangeSet> changes;
        unsigned flags = KeyJournalEntry::kKey;
    };
    static KeyJournalEntry EntryOf(const Step& step) { return {step.type, step.name, step.flags}; }
    bool LogStep(TRANSACTION* transaction, unsigned journalFlags);
    void Journal(TransactionJournalEntry::Event event, int type, const QvoString& name, size_t nodes);
    // Areas before the change are read as the model first touches each node.
    void WatchFirstTouches(bool on);
    // The change as the observers hear it; `before` holds the areas from
    // before it, one for each touched node in the order touched.
    CommittedChange Describe(CommittedChange::Kind kind, const Step& step, std::vector<std::optional<Math::Rect>> before,
                             bool structuralBefore) const;
    std::vector<std::optional<Math::Rect>> AreasOf(const CDrawChangeSet& changes, bool* structural) const;
    void Announce(const CommittedChange& change);

    CDrawlibDoc* m_document;
    CDrawModel* m_model;
    std::vector<std::unique_ptr<TRANSACTION>> m_open;
    std::deque<Step> m_undo;  // oldest first
    std::vector<Step> m_redo;  // next to redo last
    size_t m_undoLimit = kDefaultUndoLimit;
    bool m_replaying = false;
    LastOperation m_lastOperation = LastOperation::None;
    std::vector<TransactionJournalEntry> m_journal;
    std::vector<ICommittedChangeObserver*> m_observers;
    ITransactionMgrUser* m_user = nullptr;
    std::vector<std::optional<Math::Rect>> m_areasBefore;  // of the open transaction's touched nodes
    bool m_structuralBefore = false;                        // one of them was a page, layer or root
    bool m_tempOpen = false;  // the outermost open transaction is a temporary one
    bool m_tempSealed = false;
};

// Several transactions made one undo step. Start opens it; Commit logs it;
// Cancel gives back its changes. A grouper destroyed while running cancels.
class CTransactionGrouper {
public:
    explicit CTransactionGrouper(CTransactionMgr* manager, const QvoString& name = QvoString());
    virtual ~CTransactionGrouper();
    CTransactionGrouper(const CTransactionGrouper&) = delete;
    CTransactionGrouper& operator=(const CTransactionGrouper&) = delete;

    bool Start();
    bool Commit(unsigned flags = 0);
    void Cancel();
    bool IsRunning() const noexcept { return m_transaction != nullptr; }

private:
    CTransactionMgr* m_manager;
    QvoString m_name;
    TRANSACTION* m_transaction = nullptr;
};

// The engine's transaction functions. Create answers null when the
// document has no drawing or no transaction could be opened.
TRANSACTION* TRACreateTransaction(CDrawlibDoc* document, int type, const QvoString& name = QvoString());
bool TRALogTransaction(TRANSACTION* transaction, unsigned flags = 0, const std::vector<WNodeHandle>& nodes = {});
void TRACancelTransaction(TRANSACTION* transaction);
// Names a variant of the kind: the step takes the code's undo name (unless
// its creator named it).
void TRASetUndoTextCode(TRANSACTION* transaction, int code);
bool TRAUndo(CDrawlibDoc* document);
bool TRARedo(CDrawlibDoc* document);
