/*
 * Runs message queues and timers for all threads of the process on a virtual millisecond clock,
 * with one mutex over all of it. Posting appends to the target thread's queue and wakes the
 * waiting threads; PeekMessageW and GetMessageW both fetch through TakeMessage, and
 * DispatchMessageW hands the result to a timer or window procedure. Timers are never queued: a
 * WM_TIMER is built when a fetch finds one due. The clock moves only through FrameworkClock or
 * when GetMessageW has nothing else to deliver. Procedures are called without the lock held, so
 * they may post, set timers or read the clock.
 */
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>

#include "Win32/Messages.h"
#include "Win32/Timers.h"
#include "Win32/Windows.h"

namespace {

// A timer is identified by hwnd and id together. Its due time is an absolute reading of the
// framework clock, and only fetches by the stored thread can deliver it.
struct Timer {
    HWND hwnd = nullptr;
    UINT_PTR id = 0;
    uint64_t period = 0;
    uint64_t due = 0;
    TIMERPROC proc = nullptr;
    DWORD thread = 0;
};

// Quit is a flag rather than a queued message, which lets messages posted after PostQuitMessage
// still be taken before WM_QUIT.
struct ThreadQueue {
    std::deque<MSG> posted;
    bool quit = false;
    int quitCode = 0;
};

// The lock covers all the fields. The clock is 64 bits wide, while message times and GetTickCount
// keep just its low 32 bits and so wrap after about 49.7 days.
struct QueueState {
    std::mutex lock;
    std::condition_variable posted;
    std::map<DWORD, ThreadQueue> queues;
    std::vector<Timer> timers;
    uint64_t now = 0;
    UINT_PTR nextTimerId = 1;
};

QueueState& State() {
    static QueueState* state = new QueueState();  // outlives every static destructor
    return *state;
}

bool InFilter(UINT message, UINT minFilter, UINT maxFilter) {
    if (minFilter == 0 && maxFilter == 0) return true;
    return message >= minFilter && message <= maxFilter;
}

// Takes (or looks at) the next message of the thread; the state is locked.
bool TakeMessage(QueueState& s, DWORD thread, MSG* out, HWND hwnd, UINT minFilter, UINT maxFilter, bool remove) {
    // The lookup creates the queue if the thread has none. From then on other threads can reach it
    // with PostThreadMessageW, so a worker can peek once to become reachable.
    ThreadQueue& q = s.queues[thread];
    for (auto it = q.posted.begin(); it != q.posted.end(); ++it) {
        // Skipped messages keep their place, so a filtered fetch does not change the order of the
        // others.
        if (hwnd && it->hwnd != hwnd) continue;
        if (!InFilter(it->message, minFilter, maxFilter)) continue;
        if (out) *out = *it;
        // Erasing invalidates the iterator, so the function must return without advancing it.
        if (remove) q.posted.erase(it);
        return true;
    }
    // WM_QUIT belongs to no window, so a fetch with a window filter does not see it and the flag
    // stays set for a later one.
    if (q.quit && InFilter(WM_QUIT, minFilter, maxFilter) && !hwnd) {
        if (out) *out = MSG{nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, static_cast<DWORD>(s.now), {}};
        if (remove) q.quit = false;
        return true;
    }
    if (!InFilter(WM_TIMER, minFilter, maxFilter)) return false;
    Timer* earliest = nullptr;
    for (Timer& t : s.timers) {
        if (t.thread != thread || t.due > s.now) continue;
        if (hwnd && t.hwnd != hwnd) continue;
        // The strict comparison lets the timer nearer the front of the list win when two are due
        // at the same time.
        if (!earliest || t.due < earliest->due) earliest = &t;
    }
    if (!earliest) return false;
    if (out)
        *out = MSG{earliest->hwnd, WM_TIMER, earliest->id, reinterpret_cast<LPARAM>(earliest->proc),
                   static_cast<DWORD>(s.now), {}};
    // The next due time counts from now, not from the missed one, so late ticks merge. A 10 ms
    // timer set at 0 and first examined at 35 yields one WM_TIMER and is next due at 45. When only
    // peeking it stays due and is found again.
    if (remove) earliest->due = s.now + earliest->period;
    return true;
}

}  // namespace

DWORD GetCurrentThreadId() { return static_cast<DWORD>(::syscall(SYS_gettid)); }

BOOL PostThreadMessageW(DWORD threadId, UINT message, WPARAM wParam, LPARAM lParam) {
    QueueState& s = State();
    {
        std::lock_guard guard(s.lock);
        auto it = s.queues.find(threadId);
        // The calling thread may post to itself before it has a queue; the line below then creates
        // it.
        if (it == s.queues.end() && threadId != GetCurrentThreadId()) return FALSE;
        s.queues[threadId].posted.push_back(MSG{nullptr, message, wParam, lParam, static_cast<DWORD>(s.now), {}});
    }
    // All threads share one condition variable, so waking a single waiter could pick the wrong
    // thread. Each woken GetMessageW looks at its own queue again.
    s.posted.notify_all();
    return TRUE;
}

BOOL PostMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    DWORD thread = GetCurrentThreadId();
    if (hwnd) {
        thread = QvoWin32::WindowThread(hwnd);
        if (thread == 0) return FALSE;
    }
    QueueState& s = State();
    {
        std::lock_guard guard(s.lock);
        s.queues[thread].posted.push_back(MSG{hwnd, message, wParam, lParam, static_cast<DWORD>(s.now), {}});
    }
    s.posted.notify_all();
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    QueueState& s = State();
    {
        std::lock_guard guard(s.lock);
        ThreadQueue& q = s.queues[GetCurrentThreadId()];
        q.quit = true;
        q.quitCode = exitCode;
    }
    s.posted.notify_all();
}

BOOL PeekMessageW(MSG* msg, HWND hwnd, UINT minFilter, UINT maxFilter, UINT removeFlags) {
    QueueState& s = State();
    std::lock_guard guard(s.lock);
    return TakeMessage(s, GetCurrentThreadId(), msg, hwnd, minFilter, maxFilter, (removeFlags & PM_REMOVE) != 0)
               ? TRUE
               : FALSE;
}

BOOL GetMessageW(MSG* msg, HWND hwnd, UINT minFilter, UINT maxFilter) {
    QueueState& s = State();
    DWORD thread = GetCurrentThreadId();
    std::unique_lock guard(s.lock);
    for (;;) {
        MSG taken;
        if (TakeMessage(s, thread, &taken, hwnd, minFilter, maxFilter, true)) {
            if (msg) *msg = taken;
            return taken.message == WM_QUIT ? FALSE : TRUE;
        }
        // Nothing is deliverable now, so the soonest timer that matches the window filter decides
        // how far the clock may jump.
        std::optional<uint64_t> next;
        for (const Timer& t : s.timers)
            if (t.thread == thread && (!hwnd || t.hwnd == hwnd) && (!next || t.due < *next)) next = t.due;
        if (next && InFilter(WM_TIMER, minFilter, maxFilter)) {
            // With the clock at 100 and the next timer due at 130, the clock becomes 130 and the
            // next pass takes that timer. The maximum keeps the clock from running backwards. The
            // jump is seen by all threads, as they share the clock.
            s.now = std::max(s.now, *next);
            continue;
        }
        // Waiting releases the lock so that other threads can post. After waking, the loop checks
        // everything again, which also covers spurious wake-ups.
        s.posted.wait(guard);
    }
}

BOOL TranslateMessage(const MSG*) { return FALSE; }

LRESULT DispatchMessageW(const MSG* msg) {
    if (!msg) return 0;
    // TakeMessage put the timer's procedure into lParam; zero there means that the window
    // procedure gets the WM_TIMER.
    if (msg->message == WM_TIMER && msg->lParam != 0) {
        auto proc = reinterpret_cast<TIMERPROC>(msg->lParam);
        proc(msg->hwnd, WM_TIMER, msg->wParam, GetTickCount());
        return 0;
    }
    WNDPROC proc = QvoWin32::WindowProcedure(msg->hwnd);
    return proc ? proc(msg->hwnd, msg->message, msg->wParam, msg->lParam) : 0;
}

LRESULT DispatchMessageA(const MSG* msg) { return DispatchMessageW(msg); }

LRESULT SendMessageW(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    WNDPROC proc = QvoWin32::WindowProcedure(hwnd);
    return proc ? proc(hwnd, message, wParam, lParam) : 0;
}

namespace {
UINT_PTR AddTimer(HWND hwnd, UINT_PTR id, uint64_t period, TIMERPROC proc);
}  // namespace

UINT_PTR SetTimer(HWND hwnd, UINT_PTR id, UINT elapseMs, TIMERPROC proc) {
    // The original system raises periods below 10 ms to 10 ms.
    return AddTimer(hwnd, id, std::max<UINT>(elapseMs, 10), proc);
}

UINT_PTR QvoWin32::SetPreciseTimer(UINT elapseMs, TIMERPROC proc) {
    return AddTimer(nullptr, 0, std::max<UINT>(elapseMs, 1), proc);
}

namespace {
// With a window, an existing timer of the same id is re-armed in place and its period, due time
// and procedure are replaced. Without one, the passed id is ignored and a fresh one is drawn from
// the counter. Returns 0 when the window has no thread.
UINT_PTR AddTimer(HWND hwnd, UINT_PTR id, uint64_t period, TIMERPROC proc) {
    DWORD thread = GetCurrentThreadId();
    if (hwnd) {
        thread = QvoWin32::WindowThread(hwnd);
        if (thread == 0) return 0;
    }
    QueueState& s = State();
    std::lock_guard guard(s.lock);
    if (hwnd) {
        for (Timer& t : s.timers)
            if (t.hwnd == hwnd && t.id == id) {
                t.period = period;
                t.due = s.now + period;
                t.proc = proc;
                return id;
            }
    } else {
        id = s.nextTimerId++;
    }
    s.timers.push_back(Timer{hwnd, id, period, s.now + period, proc, thread});
    return id;
}
}  // namespace

BOOL KillTimer(HWND hwnd, UINT_PTR id) {
    QueueState& s = State();
    std::lock_guard guard(s.lock);
    auto it = std::find_if(s.timers.begin(), s.timers.end(),
                           [&](const Timer& t) { return t.hwnd == hwnd && t.id == id; });
    if (it == s.timers.end()) return FALSE;
    s.timers.erase(it);  // WM_TIMER is made on demand, so none can be left queued
    return TRUE;
}

DWORD GetTickCount() {
    QueueState& s = State();
    std::lock_guard guard(s.lock);
    return static_cast<DWORD>(s.now);
}

namespace QvoWin32 {

uint64_t FrameworkClock::Now() {
    QueueState& s = State();
    std::lock_guard guard(s.lock);
    return s.now;
}

void FrameworkClock::Advance(uint64_t ms) {
    QueueState& s = State();
    std::lock_guard guard(s.lock);
    s.now += ms;
}

void FrameworkClock::SetNow(uint64_t ms) {
    QueueState& s = State();
    std::lock_guard guard(s.lock);
    // A time earlier than the current one is ignored, so the clock never goes back.
    s.now = std::max(s.now, ms);
}

// Looks only at the calling thread's timers. The result may lie at or before the current time if a
// due timer has not been taken yet, and is empty when the thread has no timers.
std::optional<uint64_t> FrameworkClock::NextDue() {
    QueueState& s = State();
    DWORD thread = GetCurrentThreadId();
    std::lock_guard guard(s.lock);
    std::optional<uint64_t> next;
    for (const Timer& t : s.timers)
        if (t.thread == thread && (!next || t.due < *next)) next = t.due;
    return next;
}

size_t PendingMessageCount() {
    QueueState& s = State();
    std::lock_guard guard(s.lock);
    auto it = s.queues.find(GetCurrentThreadId());
    return it == s.queues.end() ? 0 : it->second.posted.size();
}

void ResetThreadQueue() {
    QueueState& s = State();
    std::lock_guard guard(s.lock);
    // Removes the queue entry itself, so other threads cannot post thread messages here until this
    // thread uses its queue again. Timers are kept.
    s.queues.erase(GetCurrentThreadId());
}

size_t TimerCount() {
    QueueState& s = State();
    DWORD thread = GetCurrentThreadId();
    std::lock_guard guard(s.lock);
    return static_cast<size_t>(std::count_if(s.timers.begin(), s.timers.end(),
                                             [&](const Timer& t) { return t.thread == thread; }));
}

void KillAllTimers() {
    QueueState& s = State();
    DWORD thread = GetCurrentThreadId();
    std::lock_guard guard(s.lock);
    std::erase_if(s.timers, [&](const Timer& t) { return t.thread == thread; });
}

void KillWindowTimers(HWND hwnd) {
    QueueState& s = State();
    std::lock_guard guard(s.lock);
    std::erase_if(s.timers, [&](const Timer& t) { return t.hwnd == hwnd; });
    // Posted messages for the window go too, from all queues, so none is left to be dispatched to
    // it later.
    for (auto& [thread, q] : s.queues) std::erase_if(q.posted, [&](const MSG& m) { return m.hwnd == hwnd; });
}

}  // namespace QvoWin32
