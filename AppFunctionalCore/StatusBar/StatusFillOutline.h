// The fill and outline texts of the status bar: a colour's name with the
// " (#RRGGBB)" code of RGB colours, what kind of fill an object has, and its
// outline's colour and width (or "hairline").
#pragma once

#include "Colour/ColorSpec.h"
#include "DocEngine/DrawFill.h"
#include "DocEngine/DrawOutline.h"
#include "Strings/QvoString.h"

class WQZDoc;

// The outline width that reads as a hairline (0.003 inch, internal units).
inline constexpr double kHairlineWidth = 762;

// Empty for no colour; spot colours with their tint.
QvoString BuildColourText(const CLR_COLORSPEC& colour, const QvoString& prefix = QvoString());
QvoString BuildFillStatusText(const Fill& fill);
// The width in the document's unit with the unit's long name.
QvoString BuildOutlineStatusText(const WQZDoc& document, const Outline& outline);
