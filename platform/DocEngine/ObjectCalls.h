// The engine's questions about one object, and the few changes of one
// object that callers make without a logger of their own.
#pragma once

#include <memory>
#include <optional>

#include "DocEngine/FillOutlineHandles.h"
#include "DocEngine/WNodeHandle.h"
#include "Math/Point.h"

class CDrawlibDoc;

// OBJ_NONE (-1) and 0 for nodes that are not alive.
int OBJGetObjectType(const WNodeHandle& node);
int OBJGetTreeNodeType(const WNodeHandle& node);
bool OBJIsGroup(const WNodeHandle& node);
bool OBJIsLinkGroup(const WNodeHandle& node);
// The objects below a group: its direct children, or (`recursive`) every
// object at any depth, groups counted too.
int OBJGetNumObjects(CDrawlibDoc* document, const WNodeHandle& group, int recursive);
// The node's name into `buffer` (at most `size` characters with the
// terminating zero); false when the node has no name or is not alive.
bool OBJ_GetNodeName(const WNodeHandle& node, wchar_t* buffer, int size);
// Deletes the object in the open transaction, or as a step of its own.
bool OBJDeleteObject(CDrawlibDoc* document, const WNodeHandle& node);
// The centre of the object's box as drawn; empty for nodes that draw nothing.
std::optional<Math::Point> OBJGetObjectCentre(const WNodeHandle& node);
// Whether the object is drawn aligned to device pixels; false for nodes
// that are not alive.
bool OBJGetRenderAlignedToPixel(const WNodeHandle& node);
// The rotation of the object's matrix, degrees counter-clockwise.
double OBJGetRotationAngle(const WNodeHandle& node);
// A bitmap linked to a file outside the document.
bool OBJIsExternalBitmap(const WNodeHandle& node);
// An object that carries an internet address or bookmark.
bool OBJIsInternetObject(const WNodeHandle& node);
// Copies of the object's fill and outline; null for nodes that have none.
std::unique_ptr<WFillHandle> OBJGetSubObjectFillHandle(const WNodeHandle& node);
std::unique_ptr<WOutlineHandle> OBJGetSubObjectPenCopy(const WNodeHandle& node);
