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
// Whether the kind has a performer: any interface, or one under GUID_NULL
// for a kind that takes no data.
bool TRAOffersAnyParameterInterface(int transactionType);
// The handler registered for the kind and interface (empty: none), so a
// caller that puts another in its place can give the first one back.
TransactionParameterHandler TRAFindParameterInterface(int transactionType, const GUID& iid);
// Hands the data to the transaction's interface; false (data untouched)
// when the transaction offers none.
bool TRAPassParameter(TRANSACTION* transaction, const GUID& iid, QvoUtils::Any&& data);
// Makes the change of a kind that takes no data: its performer under GUID_NULL.
bool TRAPerform(TRANSACTION* transaction);
