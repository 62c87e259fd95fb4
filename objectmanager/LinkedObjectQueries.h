// Questions about objects tied to others that the object manager asks again
// and again: which node controls an effect group, which effect group hangs
// on a control object, the parts of a blend, whether a row can be opened,
// which nodes a click on an effect row selects. Pure functions of the
// document; null nodes are allowed and answer false or null.
#pragma once

#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"

namespace ObjectManager {

// The first link group that names the node as one of its controls.
WNodeHandle GetControlLinkGroup(const WNodeHandle& node);
// The object that controls a link group (a blend: its start), when that
// object is itself a control link; else null.
WNodeHandle GetControlNodeOf(const WNodeHandle& linkGroup);
// A drop shadow, contour or extrude group, whose parts only its control changes.
bool IsControlledEffectGroup(const WNodeHandle& node);
// The control object of a drop shadow, contour or extrude group.
bool IsEffectControl(const WNodeHandle& node);
// The node itself when it is a blend group, else the blend it controls.
WNodeHandle FindBlendLinkGroup(const WNodeHandle& node);
// {start control, blend group, end control}, or empty.
std::vector<WNodeHandle> GetBlendParts(const WNodeHandle& node);
bool IsBlendStartControl(const WNodeHandle& node);
bool IsBlendEndControl(const WNodeHandle& node);
// Whether the node's row shows an expand button.
bool IsExpandableInObjectManager(const WNodeHandle& node);
// The nodes a click on an effect row selects together (the node alone for
// anything else; none for null).
std::vector<WNodeHandle> GetEffectSelectionParts(const WNodeHandle& node);
// The node's name, empty when it has none.
QvoString GetNodeName(const WNodeHandle& node);

}  // namespace ObjectManager
