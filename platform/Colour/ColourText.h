// The one text form of a colour, wherever a person or a file writes one
// (console property values, settings):
//   #RRGGBB            RGB in hexadecimal
//   rgb R G B          0-255 each
//   cmyk C M Y K       0-100 each
//   gray N             0-255 (also "grey")
//   lab L a b          L 0-100, a and b -128-127
//   <model> c1 ...     any model of Colour/ColourModels.h by its word and
//                      components (cmy, hsb, hls, cmyk255, none,
//                      registration; spot and palette then the colour's name)
//   model,c1,c2,c3,c4,c5   the stored form: the model's number and its five
//                      components, as ColourText writes it
// Words are separated by blanks; model names ignore case.
#pragma once

#include "Colour/ColorSpec.h"

// False with the reason in `error` when the text is none of the forms or a
// component is out of its range; `colour` is then left as it was.
bool ParseColourText(const QvoString& text, CLR_COLORSPEC& colour, QvoString& error);

// The stored form, which ParseColourText reads back to the same colour.
QvoString ColourText(const CLR_COLORSPEC& colour);
