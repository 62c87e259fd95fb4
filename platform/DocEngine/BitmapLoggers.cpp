#include "DocEngine/BitmapLoggers.h"

#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionRecords.h"
#include "DocEngine/TypedLoggers.h"

int LogBitmapInflateTransaction(CDrawlibDoc* document, int horizontal, int vertical) {
    return LogTypedTransaction(document, TransactionKind::kBitmapInflate, 0, TransactionIid::kBitmapInflate,
                               BitmapInflateValues{6, horizontal, vertical})
               ? 1
               : 0;
}
