/*
 * Keeps an ordered list of steps and a set of armed failure names behind one mutex, shared by the
 * whole process. Recording controls the list alone; armed failures work whether it is on or off.
 */
#include "Utilities/CallJournal.h"

namespace QvoUtils {

CallJournal& CallJournal::Instance() {
    static CallJournal journal;
    return journal;
}

void CallJournal::Record(const std::string& step) {
    std::lock_guard<std::mutex> g(m_lock);
    if (m_recording) m_entries.push_back(step);
}

bool CallJournal::ShouldFail(const std::string& point) const {
    std::lock_guard<std::mutex> g(m_lock);
    return m_failures.count(point) != 0;
}

void CallJournal::SetRecording(bool on) {
    std::lock_guard<std::mutex> g(m_lock);
    m_recording = on;
}

void CallJournal::Clear() {
    std::lock_guard<std::mutex> g(m_lock);
    m_entries.clear();
}

std::vector<std::string> CallJournal::Entries() const {
    std::lock_guard<std::mutex> g(m_lock);
    // Copied under the lock, so the caller can walk the result while other threads record.
    return m_entries;
}

void CallJournal::ArmFailure(const std::string& point) {
    std::lock_guard<std::mutex> g(m_lock);
    m_failures.insert(point);
}

void CallJournal::DisarmAll() {
    std::lock_guard<std::mutex> g(m_lock);
    m_failures.clear();
}

}  // namespace QvoUtils
