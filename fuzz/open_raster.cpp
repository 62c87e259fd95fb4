// The layered images an external bitmap editor gives back: the reader on
// the bytes; what it accepts is written again and reads back the same.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Filter/OpenRaster.h"
#include "FuzzSupport.h"
#include "Utilities/Path.h"

namespace {

size_t Count(const OpenRasterItem& item) {
    size_t count = item.isStack ? 0 : 1;
    for (const OpenRasterItem& child : item.children) count += Count(child);
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    OpenRasterImage image;
    std::string error;
    if (!ReadOpenRaster(data, size, image, error)) {
        FuzzSupport::Require(!error.empty() && image.root.children.empty(), "a refused image says why, holds nothing");
        return 0;
    }
    FuzzSupport::Require(image.width > 0 && image.height > 0, "an accepted canvas has a size");
    FuzzSupport::Require(Count(image.root) <= kOpenRasterMaxLayers, "the layers stay within the limit");
    const QvoString path = QvoString::FromUtf8(FuzzSupport::Home() + "/again.ora");
    if (WriteOpenRasterFile(path, image, error)) {
        OpenRasterImage again;
        FuzzSupport::Require(ReadOpenRasterFile(path, again, error), "what was written reads back");
        FuzzSupport::Require(Count(again.root) == Count(image.root), "every layer comes back");
    }
    return 0;
}
