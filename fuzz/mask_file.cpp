// Bitmap colour mask files: any bytes either read whole, with every slot in
// range, or are refused with a reason, leaving the slots as they were.
#include <cstddef>
#include <cstdint>

#include "FuzzSupport.h"
#include "dockers/BitmapColorMask/MaskFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QvoString path = FuzzSupport::WriteFile("mask.ini", data, size);
    MaskSlots slots;
    slots.slots[0].checked = true;
    const MaskSlots before = slots;
    QvoString error;
    if (LoadMaskFile(path, slots, &error)) {
        for (const MaskSlot& slot : slots.slots) {
            FuzzSupport::Require(slot.tolerance >= 0 && slot.tolerance <= 100, "tolerance in range");
            for (int c : slot.colour.components) FuzzSupport::Require(c >= 0 && c <= 255, "colour in range");
        }
    } else {
        FuzzSupport::Require(!error.IsEmpty(), "a refused file says why");
        FuzzSupport::Require(slots == before, "a refused file changes nothing");
    }
    return 0;
}
