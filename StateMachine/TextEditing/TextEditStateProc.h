// The one procedure behind the two on-canvas text-editing states: state
// entry and exit, typed characters, keys, the pointer in the edited text,
// and undo and redo while editing. SM_ENTER carries the frame (its handle's
// id) in wParam and the caret index shifted left by one, with bit 0 set for
// a text made for this edit, in lParam.
#pragma once

#include "ToolBase/IDrawState.h"

inline constexpr int64_t TextEditEnterParam(size_t caret, bool created) { return int64_t(caret) << 1 | (created ? 1 : 0); }

bool TextEditStateProc(IDrawState& self, const IDrawState::StateMessage& msg);
