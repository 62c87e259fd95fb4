#include "Controls/ControlColours.h"

#include "WindowSkin/WindowSchemes.h"

void CTLCLASS_ColorChange() { WindowPainter::Schemes().Reload(); }
