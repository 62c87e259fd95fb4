// The bitmap changes as typed steps (TypedLoggers.h).
#pragma once

#include "DocEngine/BitmapModeValues.h"

class CDrawlibDoc;

// Grows each selected embedded bitmap by the amounts on each side (half the
// growth of its width and height), its box with it. 0 when no selected
// bitmap can grow so (linked images, negative amounts, more pixels than a
// drawing holds).
int LogBitmapInflateTransaction(CDrawlibDoc* document, int horizontal, int vertical);

// Converts the selected embedded bitmaps to a colour mode (a BitmapModes
// mode or conversion; the conversion reads its record of the values). 0
// when nothing changed.
int LogBmpConvFxTransaction(CDrawlibDoc* document, const BitmapConvertValues& values);
// Resamples the one selected embedded bitmap to the record's size and
// resolution (cairo's filter of its mode). 0 when nothing changed.
int LogBitmapResampleTransaction(CDrawlibDoc* document, const BitmapModes::ResampleRecord& record);
// Gives the one selected linked bitmap the pixels read from its file. 0
// when they are what it holds.
int LogBitmapUpdateFromLinkTransaction(CDrawlibDoc* document, BitmapLinkUpdateValues values);
