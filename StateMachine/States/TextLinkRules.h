// Whether a paragraph frame's flow may go on into a target: another
// paragraph frame not yet in its chain, or a shape the new frame goes into
// or along. `flowHandle` is the pressed flow handle: 2 or 8 make the target
// the frame after the source (it must have none before), 4 or 6 the frame
// before it (it must have none after).
#pragma once

#include "DocEngine/WNodeHandle.h"

bool CanLinkTextFrames(const WNodeHandle& source, const WNodeHandle& target, unsigned flowHandle);
