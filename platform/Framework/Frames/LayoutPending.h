// The framework's note that a layout is pending: set when a frame changed
// what it shows, cleared when the layout pass ran.
#pragma once

namespace Framework {

void MarkPending();
// Answers whether a layout was pending and clears the note.
bool TakePending();

}  // namespace Framework
