// Moving the selected objects to another layer as one undo step.
#pragma once

#include "DocEngine/WNodeHandle.h"
#include "DocEngine/TransactionKinds.h"

class CDrawlibDoc;

inline constexpr int kLayerMoveTransaction = TransactionKind::kLayerMove;

// Puts the selected objects on top of the layer, in selection order, and
// keeps them selected. False when nothing is selected, the layer is no layer
// of the document or an object cannot move (the others still do).
bool LogLayerMoveTo(CDrawlibDoc* document, const WNodeHandle& layer);
