// The object manager's layer block as a paste of a layer reads it: any
// bytes give a layer or a refusal with its reason, and a layer read back
// is written again as a block that reads back; from then on writing and
// reading change nothing (the first reading may tidy the colour's text).
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "objectmanager/LayerClipboardBlock.h"

using namespace ObjectManager;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QvoClip::Bytes bytes(data, data + size);
    QvoString error;
    const auto block = ReadLayerBlock(bytes, error);
    if (!block) {
        FuzzSupport::Require(!error.IsEmpty(), "a refused block says why");
        return 0;
    }
    QvoString again;
    const auto reread = ReadLayerBlock(WriteLayerBlock(*block), again);
    FuzzSupport::Require(reread.has_value(), "a written block reads back");
    QvoString third;
    const auto stable = ReadLayerBlock(WriteLayerBlock(*reread), third);
    FuzzSupport::Require(stable.has_value() && WriteLayerBlock(*stable) == WriteLayerBlock(*reread),
                         "a block written again reads to the same layer");
    return 0;
}
