/*
 * Each function runs one named modal dialog through the host and, once it is confirmed, forces the
 * record's values into range in place. On cancel it returns before touching the record.
 */
#include "UiLibs/InteractiveDialogs.h"

#include <algorithm>

int IUIBlackAndWhite(IDialogHost& host, BitmapModes::BlackAndWhiteRecord& record) {
    if (!host.RunModal(L"IUIBlackAndWhite")) return 0;
    record.threshold = std::clamp(record.threshold, 0, 256);
    return 1;
}

int IUIConvertToPaletted(IDialogHost& host, BitmapModes::PalettedRecord& record) {
    if (!host.RunModal(L"IUIConvertToPaletted")) return 0;
    record.colours = std::clamp(record.colours, 0, 256);
    return 1;
}

bool IUICreateDuotonePalette(IDialogHost& host, BitmapModes::DuotoneRecord& duotone) {
    if (!host.RunModal(L"IUICreateDuotonePalette")) return false;
    // Keeps the low 24 bits: 0xFF102030 becomes 0x102030.
    duotone.ink1 &= 0xFFFFFF, duotone.ink2 &= 0xFFFFFF;
    return true;
}

int IUIResample(IDialogHost& host, BitmapModes::ResampleRecord& record) {
    if (!host.RunModal(L"IUIResample")) return 0;
    // The cast makes negative values large, so -1 and 3 both reset to 0.
    if (unsigned(record.mode) > 2) record.mode = 0;
    record.noiseReduction = std::clamp(record.noiseReduction, -1, 3);
    return 1;
}
