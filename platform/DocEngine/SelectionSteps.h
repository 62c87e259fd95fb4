// One undoable step over the selection: each selected, unlocked object that
// a change alters is changed, all in one transaction of the given kind.
#pragma once

#include <functional>

class CDrawlibDoc;
struct NodeData;

// `change` edits a copy first: objects it refuses (answering false) or
// leaves as they were are not touched. False when nothing changed or the
// step could not be logged; a failed change cancels the whole step.
bool ChangeSelectedObjects(CDrawlibDoc* document, int kind, const std::function<bool(NodeData&)>& change);
