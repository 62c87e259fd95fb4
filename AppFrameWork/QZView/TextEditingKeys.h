// What the view's on-canvas text editing takes for itself: the messages and
// commands the text editor handles, the modifier that switches its pointer
// behaviour, and the reset of its key-handling record.
#pragma once

#include <cstdint>

// 1 when the text editor handles the message itself, else 0 (lParam unused).
int IsTextEditingMessage(uint32_t message, uint64_t wParam, int64_t lParam);

// Whether the editor's modifier is held: Alt (or flag 32 of the pointer
// message) while the application preferences keep the first constraint key
// off; Shift otherwise, and without an application.
bool IsAltModifierDown(unsigned flags);

struct KeyHandlingRecord {
    uint32_t values[3] = {};
    void Clear() { values[0] = values[1] = values[2] = 0; }
};
static_assert(sizeof(KeyHandlingRecord) == 12);
