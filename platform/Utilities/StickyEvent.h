// An event that stays set until reset (or, auto-resetting, until one waiter
// has seen it), for handing a signal from one thread to another.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace QvoUtils {

class StickyEvent {
public:
    explicit StickyEvent(bool initiallySet = false, bool autoReset = false) : m_set(initiallySet), m_autoReset(autoReset) {}

    void Set() {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            m_set = true;
        }
        m_signal.notify_all();
    }
    void Reset() {
        std::lock_guard<std::mutex> guard(m_lock);
        m_set = false;
    }
    bool IsSet() const {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_set;
    }
    // True when the event was set within the time.
    bool Wait(unsigned milliseconds) {
        std::unique_lock<std::mutex> guard(m_lock);
        if (!m_signal.wait_for(guard, std::chrono::milliseconds(milliseconds), [this] { return m_set; })) return false;
        if (m_autoReset) m_set = false;
        return true;
    }

private:
    mutable std::mutex m_lock;
    std::condition_variable m_signal;
    bool m_set;
    bool m_autoReset;
};

}  // namespace QvoUtils
