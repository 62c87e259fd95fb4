/*
 * Packs the arguments of each bitmap change into a typed record and logs it under that change's
 * transaction kind. The changes themselves are not made here but by whatever handles the kind, and
 * the loggers turn the outcome into 1 or 0.
 */
#include "DocEngine/BitmapLoggers.h"

#include <utility>

#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionRecords.h"
#include "DocEngine/TypedLoggers.h"

int LogBitmapInflateTransaction(CDrawlibDoc* document, int horizontal, int vertical) {
    // The identifier tells the record's type, so it must change together with the kind and the
    // value struct passed here.
    return LogTypedTransaction(document, TransactionKind::kBitmapInflate, 0, TransactionIid::kBitmapInflate,
                               BitmapInflateValues{6, horizontal, vertical})
               ? 1
               : 0;
}

int LogBmpConvFxTransaction(CDrawlibDoc* document, const BitmapConvertValues& values) {
    return LogTypedTransaction(document, TransactionKind::kBmpConvFx, 0, TransactionIid::kBmpConvFx, values) ? 1 : 0;
}

int LogBitmapResampleTransaction(CDrawlibDoc* document, const BitmapModes::ResampleRecord& record) {
    return LogTypedTransaction(document, TransactionKind::kBitmapResample, 0, TransactionIid::kBitmapResample,
                               BitmapResampleValues{record})
               ? 1
               : 0;
}

int LogBitmapUpdateFromLinkTransaction(CDrawlibDoc* document, BitmapLinkUpdateValues values) {
    // The values are taken by value and moved on, so a caller that moves them in avoids copying
    // the pixels.
    return LogTypedTransaction(document, TransactionKind::kBitmapUpdateFromLink, 0,
                               TransactionIid::kBitmapUpdateFromLink, std::move(values))
               ? 1
               : 0;
}
