/*
 * Journals page size registrations and takes a node as alive when its handle is not null.
 */
#include "Transaction/PageSizeHistory.h"

#include "Utilities/CallJournal.h"

void PAGE_RegisterPageSize(CDrawlibView*, int) { QvoUtils::JournalStep("PAGE_RegisterPageSize"); }

bool TRMNodeIsAlive(const WNodeHandle& node) { return !node.IsNull(); }
