/*
 * Keeps the held keys in one set, created on first use; a repeated press is stored once, and
 * releasing a key not held does nothing.
 */
#include "UiLibs/KeyContext.h"

#include <set>

namespace {
std::set<unsigned>& KeysDown() {
    static std::set<unsigned> keys;
    return keys;
}
}  // namespace

bool KeyContext::IsKeyDown(unsigned key) { return KeysDown().count(key) != 0; }

void KeyContext::SetKeyDown(unsigned key, bool down) {
    if (down)
        KeysDown().insert(key);
    else
        KeysDown().erase(key);
}

void KeyContext::ReleaseAllKeys() { KeysDown().clear(); }
