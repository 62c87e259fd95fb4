// The roll-over commands (DocEngine/RollOvers.h): made from the selection,
// edited state by state as an edit-contents level, finished, switched,
// named, emptied and taken apart. Each command is one undo step; a refusal
// changes nothing.
#pragma once

#include "DocEngine/WNodeHandle.h"
#include "Math/Point.h"
#include "Strings/QvoString.h"

class CDrawlibDoc;
class CDrawModel;

namespace DocumentRollOvers {

// The roll-over being edited (the innermost edit-contents level's container); null when none.
WNodeHandle EditedRollOver(const CDrawModel& model);
// Whether the edited roll-over's shown state holds an object.
bool EditedStateHoldsObjects(const CDrawModel& model);
// The selection (objects not in a roll-over, no level open) as one roll-over of
// three copies, one group per state, in a frame around them; state 1 shows.
bool CanCreate(CDrawlibDoc& document);
bool Create(CDrawlibDoc& document);
// The selected roll-over opens for editing: its active state's objects lie loose in it.
bool StartEdit(CDrawlibDoc& document);
// The loose objects become the active state's group again, the level
// closes, the frame fits the contents and state 1 shows.
bool FinishEdit(CDrawlibDoc& document);
// The selected (or edited) roll-over shows `state` (1 to 3).
bool SetActiveState(CDrawlibDoc& document, int state);
// Removes the active state's objects; the normal state is never removed.
bool DeleteActiveState(CDrawlibDoc& document);
// The active state's objects copied into the first empty state after it
// (hidden); outside editing, state 1 shows after. False when none is free.
bool CanDuplicateActiveState(const CDrawModel& model);
bool DuplicateActiveState(CDrawlibDoc& document);
// The state's group of the selected object's roll-over is named (at most 259 characters).
bool SetStateText(CDrawlibDoc& document, int state, const QvoString& text);
// The one selected roll-over gives every state's objects back, in place, and goes.
bool Extract(CDrawlibDoc& document);
// The state shown by the edited roll-over or the object's: 31242 normal,
// 31243 over, 31244 down; -1 for anything else.
int MouseStateStringId(const CDrawModel& model, const WNodeHandle& object);

// What the pointer at `p` hits of the roll-over's normal state: its topmost
// object there (unfilled shapes count as filled), null when it misses them,
// the roll-over itself when the normal state has no objects.
WNodeHandle HitTestNormalState(const CDrawModel& model, const WNodeHandle& rollover, Math::Point p, double tolerance);
// The selected objects (none inside the roll-over, none locked) go into the
// roll-over's state where they are drawn: into the state's group on top,
// or as its new group (hidden unless the state shows). One step.
bool PlaceInState(CDrawlibDoc& document, const WNodeHandle& rollover, int state);

}  // namespace DocumentRollOvers
