/*
 * Runs a filter on a copy of its source image and puts the result into a bitmap object only after
 * the whole run has succeeded. TRAQueryFilterTransaction checks the transaction and wraps it;
 * SetFilterInvocation then does all the work in one call, through the model of the transaction's
 * manager.
 */
#include "DocEngine/FilterTransaction.h"

#include "DocEngine/DrawModel.h"
#include "DocEngine/BitmapBaseImage.h"
#include "Utilities/CallJournal.h"

namespace {

class FilterTransaction final : public IDrawFilterTransaction {
public:
    explicit FilterTransaction(TRANSACTION* transaction) : m_transaction(transaction) {}

    bool SetFilterInvocation(std::unique_ptr<IFilterProcessing> record, const WNodeHandle& bitmap) override {
        if (!record) return false;
        CDrawModel* model = m_transaction->manager->GetModel();
        const NodeData* data = model ? model->GetData(bitmap) : nullptr;
        if (!data || data->objectType != OBJ_BITMAP_IMAGE) return false;

        // Starts as a duplicate of the source, so pixels the run never writes keep their source
        // values. As a local it would be destroyed before the parameter `record`, hence the
        // explicit reset below.
        std::unique_ptr<RIPSampleImage, void (*)(RIPSampleImage*)> destination(
            RIPDuplicateImage(record->GetSourceImage()), [](RIPSampleImage* image) { RIPDestroyImage(image); });
        if (!destination) return false;
        record->SetDestination(destination.get(), nullptr);
        QvoUtils::JournalStep("FilterTransaction::Process");
        const bool processed = record->Process();
        record.reset();  // the record may point at the destination; it goes first
        if (!processed) return false;

        bool written = false;
        // `written` stays false if the model does not carry out the change.
        model->ModifyData(bitmap, [&](NodeData& node) { written = UDIIMGSetBaseImage(destination.get(), node.geometry.bitmap.edit()); });
        return written;
    }

private:
    // Not owned: the transaction must outlive this object.
    TRANSACTION* m_transaction;
};

}  // namespace

const GUID& IID_IDrawFilterTransaction() {
    static const GUID iid = *GuidFromString(L"a663aa44-693c-11d4-b6c1-00d0b72c7854");
    return iid;
}

std::unique_ptr<IDrawFilterTransaction> TRAQueryFilterTransaction(TRANSACTION* transaction, const GUID& iid) {
    if (!transaction || !transaction->manager || transaction->type != kFilterTransactionType) return nullptr;
    if (iid != IID_IDrawFilterTransaction()) return nullptr;
    return std::make_unique<FilterTransaction>(transaction);
}
