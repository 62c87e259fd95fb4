// The document's user of its transaction manager: it hears of each
// committed, undone or redone step of the active document (the manager's
// observers of committed changes, through the document) and keeps the
// application in step: "TransactionChange" for every step, then what the
// step's kind asks for.
#pragma once

#include <cstdint>

#include "DocEngine/ITransactionMgrUser.h"

class CDrawlibDoc;
struct CommittedChange;
class CTransactionMgr;

// What a committed step of a kind makes the user do, after "TransactionChange".
struct TransactionUserActions {
    bool lensEvent = false;       // fire "RefreshLensDocker"
    bool completed = false;       // fire "TransactionCompleted" with the kind
    bool refreshLens = false;     // refresh the lens docker itself
    bool postCommand16402 = false;
    friend bool operator==(const TransactionUserActions&, const TransactionUserActions&) = default;
};
TransactionUserActions ActionsForTransactionKind(int kind);

// The manager asks it for resources before each step it opens.
class WTransactionManagerUser : public ITransactionMgrUser {
public:
    explicit WTransactionManagerUser(CDrawlibDoc* document) : m_document(document) {}
    CTransactionMgr* GetManager() const;
    void OnCommittedChange(const CommittedChange& change);
    bool IsOn() const noexcept { return m_on; }
    void SetOn(bool on) noexcept { m_on = on; }

    // True when the check passes: memory is not low.
    static bool HasEnoughMemory();
    bool CheckResources() override { return HasEnoughMemory(); }

private:
    void AfterTransaction(int kind);

    CDrawlibDoc* m_document;
    bool m_on = false;
};
