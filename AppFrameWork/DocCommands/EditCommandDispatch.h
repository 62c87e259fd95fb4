// Where a document's edit command (undo, redo, repeat, delete) goes: to the
// state machine of the active view when that view shows the document (a
// state may own the command: text being edited, the page sorter), else to
// the document itself.
#pragma once

#include <cstdint>

class WQZDoc;

void SendEditCommand(WQZDoc& document, uint32_t command);
