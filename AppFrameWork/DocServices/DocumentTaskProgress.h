// Long document tasks in progress (open, save, print, export, backup), by
// kind, as the close query asks about them.
#pragma once

#include <initializer_list>

namespace DocumentTaskProgress {

// Marks a task of the kind as started or ended (counted).
void BeginTask(int kind);
void EndTask(int kind);
// True when a task of one of the kinds runs. The mode is the task manager's
// question form (3 before closing, 2 after the documents closed).
bool IsAnyTaskRunning(std::initializer_list<int> kinds, int mode);

}  // namespace DocumentTaskProgress
