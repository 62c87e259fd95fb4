// The colours of a view's background: desktop, paper, page border, shadow.
#pragma once

#include "Win32/GdiTypes.h"

#include <functional>

namespace ViewImage {

// The colour model of the document's paper colour, in the engine's numbering.
enum class PaperColourModel { Rgb = 0, Spot = 1, Cmyk = 2, Cmy = 3, Cmyk255 = 4 };

// Turns a colour into what the display shows under the active proof settings.
using ProofConverter = std::function<COLORREF(COLORREF)>;

struct BackgroundColours {
    COLORREF desktop = 0;
    COLORREF paper = RGB(255, 255, 255);
    COLORREF border = RGB(170, 170, 170);
    COLORREF shadow = 0;
};

COLORREF DesktopColourFromScheme(BYTE red, BYTE green, BYTE blue);
// The display colour of white in the paper's colour model.
COLORREF PaperColour(PaperColourModel model);
COLORREF PageBorderColour();
// Black when asked; otherwise a darker desktop colour, or a lighter one on a
// dark desktop.
COLORREF PageShadowColour(COLORREF desktop, bool blackShadow);

// Every colour of the background, each passed through the proof converter
// when proofing is active (the converter is set).
BackgroundColours MakeBackgroundColours(COLORREF desktop, PaperColourModel paperModel, bool blackShadow,
                                        const ProofConverter& proof = {});

}  // namespace ViewImage
