// One document command's undo step: what it changed is given back unless it
// is committed, on every way out of the command.
#pragma once

#include <utility>

#include "DocEngine/TransactionMgr.h"

class CDrawlibDoc;

class CommandStep {
public:
    CommandStep(CDrawlibDoc& document, int kind) : m_transaction(TRACreateTransaction(&document, kind)) {}
    ~CommandStep() {
        if (m_transaction) TRACancelTransaction(m_transaction);
    }
    CommandStep(const CommandStep&) = delete;
    CommandStep& operator=(const CommandStep&) = delete;

    bool IsOpen() const noexcept { return m_transaction != nullptr; }
    bool Commit() {
        TRANSACTION* transaction = std::exchange(m_transaction, nullptr);
        return transaction && TRALogTransaction(transaction);
    }

private:
    TRANSACTION* m_transaction;
};
