// The controls' reaction to a change of the system's colours.
#pragma once

// Reloads the skin's colour scheme, so the controls paint in the new colours.
void CTLCLASS_ColorChange();
