#include "AppFunctionalCore/SaveExport/WQZSaveExport.h"

#include <algorithm>

#include "AppFrameWork/DocSave/SaveRecord.h"
#include "AppFunctionalCore/SaveExport/CDrawSaveDlg.h"
#include "Framework/MessageBox.h"
#include "DocEngine/DocFileIO.h"
#include "Math/Units.h"
#include "Filter/WDrawFilterManager.h"
#include "Utilities/CallJournal.h"

namespace {

bool Offered(const WQZSaveExport& driver, int filterId) {
    const auto& filters = driver.Filters();
    return filters.empty() || std::find(filters.begin(), filters.end(), filterId) != filters.end();
}

}  // namespace

bool RunExportDialog(CDrawlibDoc*, HWND, StringPairWithList& record, SaveExportOptions* options, WQZSaveExport& driver) {
    QvoUtils::JournalStep("RunExportDialog");
    QvoString path = record.targetPath;
    CDrawSaveDlg dialog(driver.GetDialogKind(), driver.GetDialogFlags(), driver.GetDialogId());
    if (!dialog.Show(L"Save Drawing", path)) {
        record.targetPath.Empty();
        return false;
    }
    // The format follows the extension; a name without an offered one gets
    // the extension of the first offered format (a drawing when all are).
    int filterId = FLTGetFilterIdFromExtension(path, true);
    if (!filterId || !Offered(driver, filterId)) {
        const auto& offered = driver.Filters();
        filterId = offered.empty() ? int(FILTER_DRAWING) : offered.front();
        path += L"." + FLTGetDefaultExtension(filterId);
    }
    dialog.Accept(filterId);
    if (options) {
        const SaveDialogChoices& choices = dialog.Choices();
        options->selectionOnly = choices.selectedOnly;
        options->thisPageOnly = choices.thisPageOnly;
        options->useDefaultValues = choices.useDefaultValues;
        options->embedMacroProject = choices.embedMacroProject;
        options->objectsOnPageOnly = choices.objectsOnPageOnly;
    }
    record.targetPath = path;
    record.saveAsCompleted = true;
    driver.SetFilterId(filterId);
    driver.SetCompleted(true);
    return true;
}

int ExportWithFilter(WQZSaveExport&, CDrawlibDoc* document, WDrawFilterManager* manager,
                     const ExportWithFilterValues& values) {
    if (!document || !manager) return WIO_BAD_ARGUMENT;
    FilterExportOptions options;
    options.pages = values.pages;
    options.selectionOnly = values.selectionOnly;
    options.pixelsPerUnit = DocUnits::ToDots(1.0, values.resolutionX > 0 ? values.resolutionX : kScreenPixelsPerInch);
    return manager->Export(options);
}
