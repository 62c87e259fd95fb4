// Containers: a group marked as one holds a frame, its first member, and
// contents, its other members, which are drawn only inside the frame's
// region. The mark is a property of the group, so files, copies and undo
// keep it as they keep any property.
#pragma once

#include <vector>

#include "DocEngine/DrawModel.h"

inline constexpr const wchar_t* kContainerProperty = L"container";

bool IsContainer(const NodeData& data);
bool IsContainer(const CDrawModel& model, const WNodeHandle& node);
// The container's frame (its first member); null for anything else.
WNodeHandle ContainerFrame(const CDrawModel& model, const WNodeHandle& container);
// The frames whose regions clip the node where it is drawn, innermost
// first: one for each container above it that it is contents of.
std::vector<WNodeHandle> ClippingFrames(const CDrawModel& model, const WNodeHandle& node);
