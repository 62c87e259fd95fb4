// How a container's contents sit in its frame: placed in its box once (a
// step of kind 247), and the contents lock, a switch of the container (kind
// 248) that tells whether the contents follow the frame. Both change the
// model inside its open change set, so undo restores them exactly.
#pragma once

#include "DocEngine/DrawModel.h"

enum ContentsPlacement : int {
    kContentsCenter = 0,   // moved so that their box is centred on the frame's
    kContentsFit = 1,      // scaled, proportions kept, to lie wholly inside the frame's box, centred
    kContentsStretch = 2,  // scaled to the frame's box in each direction
    kContentsFill = 3,     // scaled, proportions kept, to cover the frame's box, centred
};

// False (nothing changed) for no container, a container without contents,
// contents or a frame that draw nothing, a mode not listed above, and a
// scaling that would collapse the contents.
bool PlaceContents(CDrawModel& model, const WNodeHandle& container, int mode);

inline constexpr const wchar_t* kContentsLockProperty = L"contentsLock";
// A container's contents are locked to its frame unless switched off.
bool GetContentsLocked(const CDrawModel& model, const WNodeHandle& container);
// Switches the lock; false for anything but a container.
bool SwitchContentsLock(CDrawModel& model, const WNodeHandle& container);
