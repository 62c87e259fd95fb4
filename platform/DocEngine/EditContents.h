// The edit-contents stack: the containers whose contents are being edited,
// one level each, outermost first. A level is a mark on its container (its
// level number), so undo and the native file keep the stack exactly.
#pragma once

#include <vector>

#include "DocEngine/DrawModel.h"

inline constexpr const wchar_t* kEditContentsProperty = L"editContents";
// Levels are numbered 0 to 5: at most six are open at once.
inline constexpr int kMaxEditContentsLevel = 5;

// The open levels' containers, outermost first.
std::vector<WNodeHandle> EditContentsStack(const CDrawModel& model);
// The innermost open level; -1 when none is open.
int GetEditContentsLevel(const CDrawModel& model);
// Inside the model's open change set: the container opens the next level,
// or the innermost level closes. False (nothing changed) when refused.
bool OpenEditContentsLevel(CDrawModel& model, const WNodeHandle& container);
bool CloseEditContentsLevel(CDrawModel& model);
