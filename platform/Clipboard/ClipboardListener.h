// Hears every change of the process clipboard's content for as long as it
// lives.
#pragma once

#include <functional>

namespace QvoClip {

class WClipboardListener {
public:
    explicit WClipboardListener(std::function<void()> onChange);
    ~WClipboardListener();
    WClipboardListener(const WClipboardListener&) = delete;
    WClipboardListener& operator=(const WClipboardListener&) = delete;

private:
    std::function<void()> m_onChange;
    friend void NotifyClipboardListeners();
};

// Called by the clipboard when its content changed.
void NotifyClipboardListeners();

}  // namespace QvoClip
