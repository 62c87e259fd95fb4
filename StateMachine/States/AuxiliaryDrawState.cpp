/*
 * Gives the canvas pick tolerance: 0.02 inch converted to document units.
 */
#include "StateMachine/States/AuxiliaryDrawState.h"

#include "Math/Units.h"

double CanvasPickTolerance() { return DocUnits::FromInches(0.02); }
