// Where objects stand to containers (Containers.h): a container's contents
// are its members above its frame; the frame belongs to the container and
// is not contents. Objects dropped into a container become contents above
// the ones it has, drawn where they were and clipped by its frame.
#pragma once

#include <vector>

#include "DocEngine/WNodeHandle.h"

class CDrawModel;

// The container the node is contents of; null when it is none's.
WNodeHandle CTNIsCradletContents(const CDrawModel& model, const WNodeHandle& node);
// The container the node belongs to, as contents or as its frame.
WNodeHandle CTN_GetContainerOf(const CDrawModel& model, const WNodeHandle& node);
// The outermost container the node belongs to through containers alone
// (a plain group between ends the chain); null when none.
WNodeHandle CTN_GetTopContainer(const CDrawModel& model, const WNodeHandle& node);
// Whether the container holds contents.
bool CTN_HasPasteInside(const CDrawModel& model, const WNodeHandle& container);
// Inside the model's open change set: the nodes, in the order given (bottom
// first), become the container's topmost contents, each drawn where it was.
// False with nothing changed when the node is no container, no node is
// given, or a node is dead, structural, the container, its frame or one of
// its ancestors.
bool CTN_PlaceInside(CDrawModel& model, const WNodeHandle& container, const std::vector<WNodeHandle>& nodes);
