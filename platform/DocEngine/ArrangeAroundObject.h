// Restacking the selected objects just in front of or just behind one other
// object, in that object's parent (a layer or a group), as one undo step.
#pragma once

#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;
class CDrawModel;

// Puts the selected objects, in their drawing order, just in front of (or
// behind) `target`, keeping where each is drawn. False (nothing changed)
// when nothing is selected, the target is no object of the document, is
// selected, or lies inside a selected object.
bool LogArrangeInFrontOfObject(CDrawlibDoc* document, const WNodeHandle& target);
bool LogArrangeBehindObject(CDrawlibDoc* document, const WNodeHandle& target);

// Moves the node under `parent` before `before` (null: on top) inside the
// open transaction, its matrix changed so that it stays where it is drawn.
bool MoveNodeKeepingPlace(CDrawModel& model, const WNodeHandle& node, const WNodeHandle& parent,
                          const WNodeHandle& before);
