// The state identifiers of the drawing tools this layer provides.
#pragma once

#include "ToolBase/StateIdTable.h"
#include "Win32/Guid.h"

// The rectangle and ellipse state identifiers are this layer's own, fixed
// for good: saved tool choices and scripts name states by them.
namespace ToolStateIds {
inline constexpr GUID kPick = StateIds::kPick;
inline constexpr GUID kRectangle{0x7C1D3A20, 0x5B4E, 0x4F61, {0x9A, 0x2B, 0x31, 0x6E, 0x0D, 0x84, 0xC2, 0x51}};
inline constexpr GUID kEllipse{0x7C1D3A21, 0x5B4E, 0x4F61, {0x9A, 0x2B, 0x31, 0x6E, 0x0D, 0x84, 0xC2, 0x51}};
}  // namespace ToolStateIds

