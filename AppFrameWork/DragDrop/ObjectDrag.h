// Dragging the selection's objects with the pointer: the source side runs
// the drag out of a view, the drop side moves or copies the objects where
// a view of the same document takes them, each drop one undo step.
#pragma once

#include "ToolBase/IDrawViewComponent.h"
#include "ToolLibs/ToolCallbacks.h"

class WQZView;

// The application's drag-and-drop handler (before start-up made it, one of
// this module's own).
IDragDropHandler* GetAppDragDropHandler();

// Drags the view's selection from `start` (document coordinates) with that
// button held and returns when the drag has ended. False when no drag ran
// (nothing selected, no handler, another drag running).
bool StartObjectDragDrop(IDrawViewComponent* view, DocumentPoint start, bool rightButton);

// The objects of the running drag, moved (or copied) by the offset from the
// drag's start to `at` in the target view's document: one undo step. False,
// with the document untouched, when the target shows another document, the
// offset is nothing for a move, or nothing could be moved or copied.
bool DropDraggedObjects(IDrawViewComponent* target, const ObjectDragRecord& drag, DocumentPoint at, bool copy);
