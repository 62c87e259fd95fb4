// A bitmap's effect stack as a file brings it: the bytes become the stored
// form; reading never fails, and what it reads is storable and writes back
// to the same reading, as a node property and as a style.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "DocEngine/BitmapEffects.h"
#include "DocEngine/DrawTypes.h"
#include "FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    NodeData bitmap;
    bitmap.objectType = OBJ_BITMAP_IMAGE;
    bitmap.properties.edit()[kStackedBitmapEffects.c_str()] =
        QvoString::FromUtf8(std::string_view(reinterpret_cast<const char*>(data), size));
    const BitmapEffectStack stack = GetBitmapEffects(bitmap);
    FuzzSupport::Require(IsStorableEffectStack(stack), "a stack read is storable");
    NodeData copy;
    FuzzSupport::Require(SetBitmapEffects(copy, stack) && GetBitmapEffects(copy) == stack, "a stack reads back");
    FuzzSupport::Require(BitmapEffectsFromStyle(BitmapEffectsToStyle(stack)) == stack, "a stack's style reads back");
    return 0;
}
