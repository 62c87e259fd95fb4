/*
 * Runs a plug-in filter on the first selected object if it is a bitmap, and hands the finished run
 * to an undoable transaction. One invocation record carries the images, size and filter case
 * through setup and run, then moves into the transaction. Failures up to the run simply return, as
 * no transaction exists yet; later ones cancel it.
 */
#include "AppFrameWork/DocServices/PluginFilterCommand.h"

#include <memory>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/BitmapBaseImage.h"
#include "DocEngine/FilterTransaction.h"
#include "Utilities/CallJournal.h"
#include "services/PluginHost/CDrawPluginHost.h"
#include "services/PluginHost/FilterInvocation.h"

namespace {

struct ImageDeleter {
    void operator()(RIPSampleImage* image) const { RIPDestroyImage(image); }
};
using ImagePtr = std::unique_ptr<RIPSampleImage, ImageDeleter>;

}  // namespace

int ApplyPluginFilterToBitmap(CDrawlibDoc* document, int command) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return 1;
    const WNodeHandle bitmap = model->GetFirstSelected();
    const NodeData* data = model->GetData(bitmap);
    if (!data || data->objectType != OBJ_BITMAP_IMAGE) return 1;
    ImagePtr base(UDIIMGGetBaseImage(data->geometry.bitmap.get()));
    if (!base) return 1;

    CDrawPluginHost& host = CDrawPluginHost::GetCurrent();
    // The host's filter index is the distance from the first command: 34052 asks for filter 2.
    std::unique_ptr<FilterInvocation> record = FilterRun::CreateFilterInvocation(host, command - kFirstFilterCommand);
    if (!record) return 1;
    ImagePtr copy(RIPDuplicateImage(base.get()));

    // The record takes plain pointers; base and copy stay owned by this function.
    record->sourceImage = base.get();
    record->maskImage = record->softMaskImage = nullptr;
    record->width = RIPGetWidth(base.get());
    record->height = RIPGetHeight(base.get());
    // The edges are inclusive pixel indices, hence the minus one: an image 100 wide and 50 high
    // gives {0, 49, 99, 0}.
    record->firstRect = record->secondRect = {0, record->height - 1, record->width - 1, 0};
    record->hResolution = RIPGetHRes(base.get());
    record->vResolution = RIPGetVRes(base.get());
    record->sourceCopy = copy.get();
    record->sourceIsBitmapObject = 1;

    // Entry 0 describes the flat image without a selection, the one case used here. A zero for
    // input or output handling rules it out, so the host's error is set before the filter is
    // prepared.
    const FilterPluginApi::FilterCaseInfo& flat = record->module->filterCases[0];
    if (flat.inputHandling == 0 || flat.outputHandling == 0) {
        host.SetLastError(kPluginErrorFlatWithoutSelection);
        return 1;
    }
    record->filterCase = FilterPluginApi::filterCaseFlatImageNoSelection;
    // An image the plug-in cannot be told about is not filtered.
    if (!FilterRun::SetupFilterImage(host, *record)) return 1;
    FilterRun::SetupFilterColours(host, *record);
    host.SetCurrentInvocation(record.get());
    if (!FilterRun::RunFilter(host, *record)) return 1;

    // Created only after a successful run, so a filter that fails leaves no transaction to cancel.
    TRANSACTION* transaction = TRACreateTransaction(document, kFilterTransactionType, record->module->title);
    if (!transaction) return 1;
    std::unique_ptr<IDrawFilterTransaction> filter = TRAQueryFilterTransaction(transaction, IID_IDrawFilterTransaction());
    if (!filter) {
        TRACancelTransaction(transaction);
        return 1;
    }
    // The record belongs to the transaction from here on.
    if (filter->SetFilterInvocation(std::move(record), bitmap)) {
        TRALogTransaction(transaction);
    } else {
        QvoUtils::JournalStep("ApplyPluginFilter::Failed");
        TRACancelTransaction(transaction);
    }
    return 1;
}
