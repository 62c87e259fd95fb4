// The resource ids that name the entries of the undo history.
#pragma once

#include <cstdint>
#include <map>

#include "Strings/QvoString.h"

namespace UndoHistoryIds {

// Transaction code -> the id of its entry text.
const std::map<uint32_t, QvoString>& ByTransactionCode();
// The id for codes the table does not hold.
extern const QvoString DefaultItemId;  // "697dcfd3-9282-038e-434c-decd588a1afb"

// The id an entry shows: the one its transaction supplies; else the table's
// for its code; else the default.
QvoString ItemIdFor(uint32_t transactionCode, const QvoString& suppliedId = QvoString());

}  // namespace UndoHistoryIds
