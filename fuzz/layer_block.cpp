// The object manager's layer block as a paste of a layer reads it: any
// bytes give a layer or a refusal with its reason, and a layer read back
// is written again as a block that reads to the same layer.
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
    FuzzSupport::Require(reread->name == block->name && reread->masterPages == block->masterPages &&
                             reread->color == block->color,
                         "a written block reads to the same layer");
    return 0;
}
