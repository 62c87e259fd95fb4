// Data handed to an open transaction through one of its parameter
// interfaces. A kind of transaction offers an interface when a handler for
// it is registered (by the library that applies such data); a transaction
// without the interface takes nothing.
#pragma once

#include <functional>

#include "DocEngine/TransactionMgr.h"
#include "Utilities/Any.h"
#include "Win32/Guid.h"

// Takes the data for the open transaction; false when it refuses them.
using TransactionParameterHandler = std::function<bool(TRANSACTION& transaction, QvoUtils::Any&& data)>;

void TRARegisterParameterInterface(int transactionType, const GUID& iid, TransactionParameterHandler handler);
void TRAUnregisterParameterInterface(int transactionType, const GUID& iid);
bool TRAHasParameterInterface(const TRANSACTION* transaction, const GUID& iid);
// Whether transactions of the kind offer the interface.
bool TRAOffersParameterInterface(int transactionType, const GUID& iid);
// Hands the data to the transaction's interface; false (data untouched)
// when the transaction offers none.
bool TRAPassParameter(TRANSACTION* transaction, const GUID& iid, QvoUtils::Any&& data);
