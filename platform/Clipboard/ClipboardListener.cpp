/*
 * Tells the living listeners that the clipboard changed; each one registers itself on construction
 * and leaves on destruction.
 */
#include "Clipboard/ClipboardListener.h"

#include <algorithm>
#include <vector>

namespace QvoClip {

namespace {
std::vector<WClipboardListener*>& Listeners() {
    static std::vector<WClipboardListener*> listeners;
    return listeners;
}
}  // namespace

WClipboardListener::WClipboardListener(std::function<void()> onChange) : m_onChange(std::move(onChange)) {
    Listeners().push_back(this);
}

WClipboardListener::~WClipboardListener() { std::erase(Listeners(), this); }

void NotifyClipboardListeners() {
    // A listener may go while another hears the change.
    const std::vector<WClipboardListener*> listeners = Listeners();
    // Walks the copy but checks the live list before each call; a listener added by a callback
    // waits for the next change.
    for (WClipboardListener* listener : listeners)
        if (std::find(Listeners().begin(), Listeners().end(), listener) != Listeners().end() && listener->m_onChange)
            listener->m_onChange();
}

}  // namespace QvoClip
