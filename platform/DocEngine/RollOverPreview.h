// The state a roll-over shows on screen while its states are previewed
// under the pointer. Screen only: the document keeps its own active state,
// nothing is logged and nothing is saved.
#pragma once

#include <optional>

#include "DocEngine/DrawModel.h"

namespace RollOverPreview {

// The roll-over shows `state` (1 to 3) on screen; 0 gives it back its own.
void Show(const CDrawModel& model, const WNodeHandle& rollover, int state);
// The state previewed for the roll-over; 0 when none is.
int Shown(const CDrawModel& model, const WNodeHandle& rollover);
// Every roll-over of the model shows its own state again.
void Clear(const CDrawModel& model);
// Whether the renderer draws a roll-over's state group: its state is the
// one previewed; nothing when no preview applies to the node.
std::optional<bool> StateGroupShown(const CDrawModel& model, const WNodeHandle& node);

}  // namespace RollOverPreview
