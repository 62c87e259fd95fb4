// Key events: the framework turns a queued key message into a key event and
// offers it to the current key-event sink (the shortcut handling of the
// application) before the window sees the message.
#pragma once

#include <optional>

#include "Win32/Messages.h"

namespace Framework {

struct KeyEvent {
    UINT message = 0;  // WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_SYS...
    WPARAM key = 0;
    LPARAM flags = 0;
    HWND window = nullptr;
};

// A key event for a key message; nothing for other messages.
std::optional<KeyEvent> CreateKeyEventByMsg(const MSG& msg);

class IKeyEventSink {
public:
    virtual ~IKeyEventSink() = default;
    // Nonzero when the event was handled.
    virtual int OnKeyEvent(const KeyEvent& event, int reserved) = 0;
};

// The sink key events go to now; null when none (the message goes on).
IKeyEventSink* GetCurrentKeyEventSink();
// Answers the previous sink.
IKeyEventSink* SetCurrentKeyEventSink(IKeyEventSink* sink);

}  // namespace Framework
