// The document engine's filter transaction: performs a filter plug-in's
// processing on a bitmap object as one undoable step.
//
// The program makes a transaction of type kFilterTransactionType, asks it
// for this interface and hands it the record of the filter run. The
// transaction points the run at a destination image, lets it process (the
// plug-in's start, continue and finish calls and the tile write-backs) and,
// when the run succeeds, writes the destination into the bitmap's pixels
// inside the open transaction; logging it makes the change undoable.
#pragma once

#include <memory>

#include "DocEngine/WNodeHandle.h"
#include "Raster/RIPSampleImage.h"
#include "DocEngine/TransactionMgr.h"
#include "Win32/Guid.h"
#include "DocEngine/TransactionKinds.h"

inline constexpr int kFilterTransactionType = TransactionKind::kBitmapFilter;
// The identifier of the interface below: "a663aa44-693c-11d4-b6c1-00d0b72c7854".
const GUID& IID_IDrawFilterTransaction();

// What a filter run hands its transaction; destroying it destroys the run's record.
class IFilterProcessing {
public:
    virtual ~IFilterProcessing() = default;
    virtual const RIPSampleImage* GetSourceImage() const = 0;
    // The image the output tiles are written back into, and its mask (or none).
    virtual void SetDestination(RIPSampleImage* image, RIPSampleImage* mask) = 0;
    // Runs the processing calls; true when every call succeeded.
    virtual bool Process() = 0;
};

class IDrawFilterTransaction {
public:
    virtual ~IDrawFilterTransaction() = default;
    // Takes the record and performs it on the bitmap object; false when the
    // run failed, the object then being unchanged. The record is destroyed
    // either way.
    virtual bool SetFilterInvocation(std::unique_ptr<IFilterProcessing> record, const WNodeHandle& bitmap) = 0;
};

// The filter-transaction interface of an open filter transaction; null for
// any other transaction.
std::unique_ptr<IDrawFilterTransaction> TRAQueryFilterTransaction(TRANSACTION* transaction, const GUID& iid);
