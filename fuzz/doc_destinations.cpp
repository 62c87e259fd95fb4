// The new-document destinations file ("DocDestinations.xml"): loaded as the
// New Document dialog loads it. A refused file says why and is never saved
// over; a loaded one writes back and loads again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "AppFrameWork/NewDocument/DocDestinations.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QvoString path = FuzzSupport::WriteFile("DocDestinations.xml", data, size);
    DocumentPresetRecord defaultPreset;
    defaultPreset.id = 1;
    defaultPreset.guid = DocDestinationNames::DefaultPresetGuid;
    defaultPreset.name = L"Default";
    DocDestinations file;
    QvoString error;
    if (!file.Load(path, defaultPreset, L"Custom", &error)) {
        FuzzSupport::Require(!error.empty(), "a refused file says why");
        const std::string before(reinterpret_cast<const char*>(data), size);
        FuzzSupport::Require(!file.Save(false, DocDestinationNames::DefaultPresetGuid), "a refused file is not saved");
        FuzzSupport::Require(FuzzSupport::Contents(path) == before, "a refused file stays as it was");
        return 0;
    }
    file.GetMeasurementSystem();
    QvoString last;
    file.GetLastGuid(last);
    if (file.Save(false, DocDestinationNames::DefaultPresetGuid, &error)) {
        DocDestinations again;
        FuzzSupport::Require(again.Load(path, defaultPreset, L"Custom", &error), "a saved file loads again");
    }
    return 0;
}
