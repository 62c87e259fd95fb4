// Which keys are held down, as the user-interface thread last saw them.
#pragma once

namespace KeyContext {
// Virtual key codes: letters by their capital ("C", "S").
bool IsKeyDown(unsigned key);
// The framework's input reports key changes here.
void SetKeyDown(unsigned key, bool down);
void ReleaseAllKeys();
}  // namespace KeyContext
