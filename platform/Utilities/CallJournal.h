// The call journal: an ordered record of named steps, and failure points.
//
// Start-up, shutdown and the stand-in layers record each step they take, so
// tests can check orders; a test arms a named failure point to make the step
// that consults it fail. Recording is off unless a test turns it on.
#pragma once

#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace QvoUtils {

class CallJournal {
public:
    static CallJournal& Instance();

    void Record(const std::string& step);
    // True when the named failure point is armed (tests only).
    bool ShouldFail(const std::string& point) const;

    void SetRecording(bool on);
    void Clear();
    std::vector<std::string> Entries() const;
    void ArmFailure(const std::string& point);
    void DisarmAll();

private:
    mutable std::mutex m_lock;
    bool m_recording = false;
    std::vector<std::string> m_entries;
    std::set<std::string> m_failures;
};

// Shorthands for production code.
inline void JournalStep(const std::string& step) { CallJournal::Instance().Record(step); }
inline bool FailurePoint(const std::string& point) { return CallJournal::Instance().ShouldFail(point); }

}  // namespace QvoUtils
