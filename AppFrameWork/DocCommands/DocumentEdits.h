// The document's structural edits of its selection: grouping, locking,
// hiding, deleting and the changes of shape that keep what is drawn
// (combine, break apart, convert to curves). Each is one undo step, named
// by its kind; each answers false and leaves the document as it was when it
// has nothing to do or its step could not be opened.
#pragma once

#include <vector>

#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;
class CDrawModel;

namespace DocumentEdits {

// The nodes in the order they are drawn (bottom first, pages in order).
std::vector<WNodeHandle> InDrawingOrder(const CDrawModel& model, const std::vector<WNodeHandle>& nodes);
// Moves the nodes under `parent` before `before`, drawn where they were.
bool MoveKeepingPlace(CDrawModel& model, const std::vector<WNodeHandle>& nodes, const WNodeHandle& parent,
                      const WNodeHandle& before);

// Two or more selected objects into one group where the topmost of them
// lay, on an active layer that takes objects; the group is selected.
bool CanGroup(CDrawlibDoc& document);
bool Group(CDrawlibDoc& document);
// The selected groups give their members back to their parents, in place;
// the members are selected.
bool CanUngroup(CDrawlibDoc& document);
bool Ungroup(CDrawlibDoc& document);
// Ungroups until no group is left in the selection; it stops after a pass
// that changed nothing.
bool UngroupAll(CDrawlibDoc& document);

// Copies of the selected objects a quarter inch right and down, each above
// its original; the copies are selected. A copy carries no anchor name.
bool Duplicate(CDrawlibDoc& document);
// The same, offset by (dx, dy) internal units in place of the document's offsets.
bool DuplicateBy(CDrawlibDoc& document, int dx, int dy);
// Clones of the selected objects, placed as duplicates are; each shows its
// original as master. Every selected object must be a plain object that is
// no clone itself.
bool CanClone(CDrawlibDoc& document);
bool Clone(CDrawlibDoc& document);

// The selected objects lose their turns, stretches and slants; the middle
// of each one's shape stays where it was drawn.
bool CanResetTransforms(CDrawlibDoc& document);
bool ResetTransforms(CDrawlibDoc& document);

// Locks set by the user (internal locks of effect parts are not theirs to lift).
bool LockSelected(CDrawlibDoc& document);
bool UnlockSelected(CDrawlibDoc& document);
// Every object locked by the user in the drawing; they are selected after.
bool UnlockAll(CDrawlibDoc& document);
std::vector<WNodeHandle> LockedObjects(const CDrawModel& model);

bool HideSelected(CDrawlibDoc& document);
bool ShowSelected(CDrawlibDoc& document);
bool ShowAll(CDrawlibDoc& document);


// Objects whose outline converts to a curve (every kind with a path of its
// own that is not a curve already).
bool CanConvertToCurves(CDrawlibDoc& document);
bool ConvertToCurves(CDrawlibDoc& document);
// Two or more objects with paths into one curve with the bottom object's
// fill and outline; groups in the selection are ungrouped first.
bool CanCombine(CDrawlibDoc& document);
bool Combine(CDrawlibDoc& document);
// Each subpath of the selected curves becomes a curve of its own.
bool CanBreakApart(CDrawlibDoc& document);
bool BreakApart(CDrawlibDoc& document);

// The objects a change of the fill-open-curves setting redraws: filled
// ellipses and curves none of whose subpaths is closed.
std::vector<WNodeHandle> FilledOpenCurves(const CDrawModel& model);

}  // namespace DocumentEdits
