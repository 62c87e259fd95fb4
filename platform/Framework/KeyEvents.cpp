/*
 * Narrows queued messages to key events and holds the one sink pointer they are offered to. The
 * sink is not owned: before it is destroyed, put back the one SetCurrentKeyEventSink returned, or
 * the pointer dangles.
 */
#include "Framework/KeyEvents.h"

namespace Framework {

namespace {
IKeyEventSink*& CurrentSink() {
    static IKeyEventSink* sink = nullptr;
    return sink;
}
}  // namespace

std::optional<KeyEvent> CreateKeyEventByMsg(const MSG& msg) {
    switch (msg.message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_CHAR:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
    case WM_SYSCHAR:
        return KeyEvent{msg.message, msg.wParam, msg.lParam, msg.hwnd};
    default:
        return std::nullopt;
    }
}

IKeyEventSink* GetCurrentKeyEventSink() { return CurrentSink(); }

IKeyEventSink* SetCurrentKeyEventSink(IKeyEventSink* sink) {
    IKeyEventSink* previous = CurrentSink();
    CurrentSink() = sink;
    return previous;
}

}  // namespace Framework
