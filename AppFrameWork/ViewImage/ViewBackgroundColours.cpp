#include "AppFrameWork/ViewImage/ViewBackgroundColours.h"

#include <algorithm>

namespace ViewImage {

COLORREF DesktopColourFromScheme(BYTE red, BYTE green, BYTE blue) { return RGB(red, green, blue); }

COLORREF PaperColour(PaperColourModel model) {
    // White is white in every model once shown; the models differ only in
    // how proofing converts it.
    // TODO: spot paper takes the palette manager's Pantone white
    // (WClrPaletteMgr::GetPantoneWhite) once the colour library has it.
    switch (model) {
    case PaperColourModel::Rgb:
    case PaperColourModel::Spot:
    case PaperColourModel::Cmyk:
    case PaperColourModel::Cmy:
    case PaperColourModel::Cmyk255: return RGB(255, 255, 255);
    }
    return RGB(255, 255, 255);
}

COLORREF PageBorderColour() { return RGB(170, 170, 170); }

COLORREF PageShadowColour(COLORREF desktop, bool blackShadow) {
    if (blackShadow) return RGB(0, 0, 0);
    const int r = GetRValue(desktop), g = GetGValue(desktop), b = GetBValue(desktop);
    const int brightness = std::max({r, g, b}) * 100 / 255;
    auto shade = [brightness](int c) {
        return BYTE(brightness < 51 ? int(c + (255 - c) * 0.75) : int(c * 0.75));
    };
    return RGB(shade(r), shade(g), shade(b));
}

BackgroundColours MakeBackgroundColours(COLORREF desktop, PaperColourModel paperModel, bool blackShadow,
                                        const ProofConverter& proof) {
    BackgroundColours c;
    c.desktop = desktop & 0xFFFFFF;
    c.paper = PaperColour(paperModel);
    c.border = PageBorderColour();
    c.shadow = PageShadowColour(c.desktop, blackShadow);
    if (proof)
        for (COLORREF* v : {&c.desktop, &c.paper, &c.border, &c.shadow}) *v = proof(*v) & 0xFFFFFF;
    return c;
}

}  // namespace ViewImage
