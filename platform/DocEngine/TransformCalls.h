// The engine's transformation questions and changes of one object.
#pragma once

#include "DocEngine/DrawTypes.h"
#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;

// The object's linear transformations composed into one matrix; false
// (and the identity) for nodes that are not alive.
bool TRFGetLinearTransfos(const WNodeHandle& node, MATRIX& matrix);
MATRIX TRFGetLinearTransfos(const WNodeHandle& node);
// Applies `matrix` after the object's own, in the open transaction or as a
// step of its own.
bool TRFApplyMatrix(CDrawlibDoc* document, const WNodeHandle& node, const MATRIX& matrix);
