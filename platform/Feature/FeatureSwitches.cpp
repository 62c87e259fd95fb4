/*
 * Keeps one process-wide map of named switches behind a mutex, so reads and writes may come from
 * different threads.
 */
#include "Feature/FeatureSwitches.h"

#include <map>
#include <mutex>
#include <string>

namespace FeatureLib {

namespace {

struct Switches {
    std::mutex lock;
    std::map<std::wstring, bool> set;
};

Switches& TheSwitches() {
    // Built on the first call, whichever function makes it.
    static Switches switches;
    return switches;
}

}  // namespace

bool IsFeatureEnabled(const QvoString& name) {
    Switches& switches = TheSwitches();
    std::lock_guard guard(switches.lock);
    auto found = switches.set.find(std::wstring(name.GetString()));
    // The end test must come first: `found` can be dereferenced only otherwise.
    return found == switches.set.end() || found->second;
}

void SetFeatureEnabled(const QvoString& name, bool enabled) {
    Switches& switches = TheSwitches();
    std::lock_guard guard(switches.lock);
    switches.set[std::wstring(name.GetString())] = enabled;
}

}  // namespace FeatureLib
