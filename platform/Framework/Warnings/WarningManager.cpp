#include "Framework/Warnings/WarningManager.h"

#include <map>
#include <mutex>

namespace Framework {
namespace {

struct State {
    std::mutex lock;
    std::vector<WarningManager::WarningInfo> warnings;
    std::map<QvoString, bool> enabled;  // only names the user changed
};

// Never destroyed: static registrations undo themselves during exit.
State& Shared() {
    static State* state = new State();
    return *state;
}

}  // namespace

bool WarningManager::Register(const wchar_t* name, const QvoString& guidText, bool flag) {
    if (!name || !*name) return false;
    State& s = Shared();
    std::lock_guard guard(s.lock);
    for (WarningInfo& w : s.warnings) {
        if (w.name == name) {
            ++w.registrations;
            return true;
        }
    }
    s.warnings.push_back(WarningInfo{name, guidText, flag, 1});
    return true;
}

bool WarningManager::Unregister(const wchar_t* name) {
    if (!name) return false;
    State& s = Shared();
    std::lock_guard guard(s.lock);
    for (auto it = s.warnings.begin(); it != s.warnings.end(); ++it) {
        if (it->name == name) {
            if (--it->registrations == 0) s.warnings.erase(it);
            return true;
        }
    }
    return false;
}

bool WarningManager::IsRegistered(const QvoString& name) {
    State& s = Shared();
    std::lock_guard guard(s.lock);
    for (const WarningInfo& w : s.warnings)
        if (w.name == name) return true;
    return false;
}

bool WarningManager::GetWarningEnabled(const QvoString& name) {
    State& s = Shared();
    std::lock_guard guard(s.lock);
    auto it = s.enabled.find(name);
    return it == s.enabled.end() ? true : it->second;
}

void WarningManager::SetWarningEnabled(const QvoString& name, bool enabled) {
    if (name.empty()) return;
    State& s = Shared();
    std::lock_guard guard(s.lock);
    s.enabled[name] = enabled;
}

std::vector<WarningManager::WarningInfo> WarningManager::GetRegisteredWarnings() {
    State& s = Shared();
    std::lock_guard guard(s.lock);
    return s.warnings;
}

}  // namespace Framework
