// The save dialog's settings file: whatever its bytes, the settings are an
// object, and a dialog reads its choices from it without failing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "AppFunctionalCore/SaveExport/CDrawSaveDlg.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    nlohmann::json settings;
    const bool read = ParseSaveDialogSettings(std::string(reinterpret_cast<const char*>(data), size), settings);
    FuzzSupport::Require(settings.is_object(), "the settings are an object");
    FuzzSupport::Require(read || settings.empty(), "refused settings are fresh");
    SaveDialogSettings() = settings;
    for (const wchar_t* id : {L"MainExportFile", L"Export"}) {
        CDrawSaveDlg dialog(2, SaveDialogFlags::kSelectionAllowed | SaveDialogFlags::kThisPageAllowed, id);
        dialog.LoadSettings();
        FuzzSupport::Require(dialog.MruFilters().size() <= 4096, "the recent filters stay bounded");
    }
    return 0;
}
