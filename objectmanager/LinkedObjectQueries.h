// Questions about objects tied to others that the object manager asks again
// and again: which node controls an effect group, which effect group hangs
// on a control object, the parts of a blend, whether a row can be opened,
// which nodes a click on an effect row selects. Pure functions of the
// document; null nodes are allowed and answer false or null.
#pragma once

#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "Win32/Guid.h"
#include "Strings/QvoString.h"

namespace ObjectManager {

// Effect plug-in components, compared and never interpreted: the first two
// show their group beneath the control object, the other two above it.
inline constexpr GUID kUnderControlComponent = {0x31B4C4E0, 0xAD03, 0x4E69, {0x9B, 0x6B, 0x27, 0x09, 0xF0, 0xC3, 0xD7, 0x91}};
inline constexpr GUID kUnderControlComponent2 = {0xFC391940, 0xDD03, 0x11D5, {0xA7, 0xAA, 0x00, 0x90, 0x27, 0x1B, 0x2A, 0xE3}};
inline constexpr GUID kUpControlComponent = {0xCE65D27B, 0xE33A, 0xC68B, {0x4E, 0x30, 0x47, 0xD3, 0x14, 0xF0, 0x4A, 0x1E}};
inline constexpr GUID kUpControlComponent2 = {0xE509AF3E, 0x4881, 0x403B, {0xB9, 0x84, 0xD6, 0x56, 0xA3, 0x67, 0xFE, 0xA3}};

// Whether the node carries the component identifier (never a plain group).
bool HasComponentId(const WNodeHandle& node, const GUID& component);
// Whether the node, or the link group it controls (and so on up the chain),
// is a link group of the component.
bool IsUnderComponentChain(const WNodeHandle& node, const GUID& component);
// Text fitted to a path or typed inside one, or a path that carries fitted text.
bool IsFittedTextPart(const WNodeHandle& node);
// The path whose texts (fitted or inside it) the node is one of; null when none.
WNodeHandle GetTextPath(const WNodeHandle& text);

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
// A bevel group whose control also carries an extrusion: the extrusion's
// rows show it.
bool IsBevelWithExtrude(const WNodeHandle& node);
// Whether the node's row shows an expand button.
bool IsExpandableInObjectManager(const WNodeHandle& node);
// A plug-in group that keeps its members out of sight.
bool HidesContents(const WNodeHandle& node);
// Contents of a container (its frame is part of the container).
bool IsCradletContents(const WNodeHandle& node);
// From the node, the last of the unbroken run of siblings in front of it
// (before) or behind it that hang on it (its effect groups, the texts
// fitted to it or typed inside it); the node itself
// when the first sibling is none of them. A drop beside an effect's
// control goes beside that sibling, so the effect stays in one piece.
WNodeHandle GetOutermostDependentSibling(const WNodeHandle& node, bool before);
// The nodes a click on an effect row selects together (the node alone for
// anything else; none for null).
std::vector<WNodeHandle> GetEffectSelectionParts(const WNodeHandle& node);
// The node's name, empty when it has none.
QvoString GetNodeName(const WNodeHandle& node);

}  // namespace ObjectManager
