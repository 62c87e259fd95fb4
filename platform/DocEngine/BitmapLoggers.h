// The bitmap changes as typed steps (TypedLoggers.h).
#pragma once

class CDrawlibDoc;

// Grows each selected embedded bitmap by the amounts on each side (half the
// growth of its width and height), its box with it. 0 when no selected
// bitmap can grow so (linked images, negative amounts, more pixels than a
// drawing holds).
int LogBitmapInflateTransaction(CDrawlibDoc* document, int horizontal, int vertical);
