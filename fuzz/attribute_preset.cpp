// Fill/outline and text preset files: the size limit, the native container
// and drawing, and the search for the sample object, for both kinds.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "FuzzSupport.h"
#include "services/Presets/AttributePresets.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<unsigned char> bytes(data, data + size);
    for (AttributePresetKind kind : {AttributePresetKind::FillOutline, AttributePresetKind::Text}) {
        QvoString error;
        const std::optional<AttributePreset> preset = ReadAttributePreset(kind, bytes, &error);
        FuzzSupport::Require(preset.has_value() || !error.IsEmpty(), "a refused preset says why");
        if (preset) FuzzSupport::Require(preset->kind == kind, "a preset of the kind asked for");
    }
    return 0;
}
