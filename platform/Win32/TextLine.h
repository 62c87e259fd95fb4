// One line of text in the interface font, laid out the way the device
// contexts lay out theirs (hinting off, so sizes do not depend on the
// display): its size, and drawing it on a cairo context.
#pragma once

#include "Strings/QvoString.h"
#include "Win32/GdiTypes.h"
#include "Win32/Types.h"

typedef struct _cairo cairo_t;

// `pixelHeight` 0: the interface font's own size.
SIZE MeasureTextLine(const QvoString& text, int pixelHeight = 0);
// The line's top-left corner at (x, y) in the context's units.
void DrawTextLine(cairo_t* cr, double x, double y, const QvoString& text, COLORREF colour, int pixelHeight = 0);
