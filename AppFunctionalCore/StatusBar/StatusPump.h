// Lets the status bar repaint while a long operation keeps the
// user-interface thread busy, and tells the operation when Escape was
// pressed meanwhile.
#pragma once

// Discards every pending key message, then (unless an import is being
// placed) handles the status bar window's own messages. True when one of
// the discarded keys was Escape; false at once inside a call of its own.
bool PumpStatusBarMessages();
