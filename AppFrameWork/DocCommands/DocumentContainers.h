// Placing objects inside a container and taking them out again (the
// engine's containers: DocEngine/Containers.h). Each is one undo step;
// objects keep where they are drawn.
#pragma once

#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;
class CDrawModel;

namespace DocumentContainers {

// What a pick on `hit` places into: the top object of its layer that holds
// it (a container or a shape that can become one's frame).
WNodeHandle PlaceTarget(const CDrawModel& model, const WNodeHandle& hit);

// The selected objects (those no lock keeps, other than the target and
// what holds it) go into the target above its contents; a shape with a
// closed outline becomes the frame of a new container in its place. The
// container is selected.
bool CanPlaceInside(CDrawlibDoc& document, const WNodeHandle& target);
// A container no lock keeps, or a shape whose closed outline can be a frame.
bool IsValidTarget(const CDrawModel& model, const WNodeHandle& target);
bool PlaceInside(CDrawlibDoc& document, const WNodeHandle& target);

// Whether `target` can take copies of the source container's contents: the
// source holds contents, and the target is a valid target (not a frame)
// that neither holds the source nor is held by it.
bool CanTakeCopiedContents(const CDrawModel& model, const WNodeHandle& source, const WNodeHandle& target);
// Inside the model's open change set: copies of the source container's
// contents go into a target that can take them, above what it holds,
// sitting on its frame as the originals sit on the source's (moved by the
// step between the frames' centres). The container holding them; null when
// the copy failed midway (the change set must give back what was done).
WNodeHandle CopyContentsInto(CDrawModel& model, const WNodeHandle& source, const WNodeHandle& target);

// Each selected container gives its contents back to its parent, just
// above it, and stays as an empty container (its frame alone); the
// selection stays as it was.
bool CanExtractContents(CDrawlibDoc& document);
bool ExtractContents(CDrawlibDoc& document);

// Whether the node is the frame of the container holding it.
bool IsFrame(const CDrawModel& model, const WNodeHandle& node);
// A shape with a closed outline becomes the frame of a new, empty container
// in its place (one step, the container selected); false for other objects
// and for a frame already.
bool CreateEmptyFrame(CDrawlibDoc& document, const WNodeHandle& shape);
// The container goes: its frame and contents stay in its place as plain
// objects, where they are drawn (one step, the frame selected).
bool RemoveFrame(CDrawlibDoc& document, const WNodeHandle& container);

}  // namespace DocumentContainers
