// The native file's XML (document.xml): read, then written and read again.
// A read text must write back to a text that reads to the same drawing, and
// saving it must not blow a small file up; a drawing profile it stores
// reads with finite scales or not at all.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "DocEngine/DrawingProfileSteps.h"
#include "DocEngine/NativeXml.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    NativeXmlReadResult read = DrawModelFromXml(xml);
    if (!read.model) {
        FuzzSupport::Require(!read.error.empty(), "a refused text says why");
        return 0;
    }
    if (const auto profile = GetStoredDrawingProfile(*read.model))
        for (double scale : profile->scales) FuzzSupport::Require(std::isfinite(scale), "a stored profile's scales are finite");
    const std::string saved = DrawModelToXml(*read.model, read.info);
    FuzzSupport::Require(saved.size() <= 64 * size + 4096, "a save grows no more than a bounded factor");
    NativeXmlReadResult again = DrawModelFromXml(saved);
    FuzzSupport::Require(again.model != nullptr, "what was written reads back", again.error + "\n" + saved);
    FuzzSupport::Require(DrawModelToXml(*again.model, again.info) == saved, "written twice, the same text");
    return 0;
}
