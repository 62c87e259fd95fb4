// Preset files (".pst"): the archive, its preset object and the thumbnail
// (a packed bitmap, compressed by the PNG block layer) read through the
// preset reader's entry point.
#include <cmath>
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "services/Presets/PresetFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QvoString path = FuzzSupport::WriteFile("input.pst", data, size);
    std::unique_ptr<CDrawingProfilePresetInfo> info = CDrawingProfilePresetInfo::ReadPresetFile(path);
    if (info) {
        FuzzSupport::Require(info->GetThumbnail().GetStoredSize() <= CPresetThumbnail::kMaxStoredSize,
                             "a thumbnail within its limit");
        for (double value : info->GetValues()) FuzzSupport::Require(std::isfinite(value), "finite scales");
        info->FormatDescription();
    }
    return 0;
}
