// The bitmap dialogs of the interactive user-interface library. Without a
// windowing system each one is a modal question that the host answers (the
// console's "answer ok|cancel"); a confirmed dialog keeps the values its
// record holds.
#pragma once

#include "Raster/BitmapModes.h"

// Runs a named modal dialog; answers whether it was confirmed.
class IDialogHost {
public:
    virtual ~IDialogHost() = default;
    virtual bool RunModal(const wchar_t* name) = 0;
};

// 1 when confirmed, else 0.
int IUIBlackAndWhite(IDialogHost& host, BitmapModes::BlackAndWhiteRecord& record);
// Non-zero when confirmed.
int IUIConvertToPaletted(IDialogHost& host, BitmapModes::PalettedRecord& record);
// Whether a palette was made of the duotone (false: cancelled).
bool IUICreateDuotonePalette(IDialogHost& host, BitmapModes::DuotoneRecord& duotone);
// Non-zero when confirmed; the mode and noise reduction come back within
// their ranges (0 to 2, -1 to 3).
int IUIResample(IDialogHost& host, BitmapModes::ResampleRecord& record);
