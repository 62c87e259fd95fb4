/*
 * Maps verb names to functions in one table for the whole program; registering a name again
 * replaces its function.
 */
#include "AppFramework/ConsoleVerbs.h"

#include <map>

namespace Framework {

namespace {
std::map<QvoString, ConsoleVerb>& Verbs() {
    // Built on first use, so static initialisers in other files can register verbs in any order.
    static std::map<QvoString, ConsoleVerb> verbs;
    return verbs;
}
}  // namespace

void RegisterConsoleVerb(const QvoString& name, ConsoleVerb verb) { Verbs()[name] = std::move(verb); }

void UnregisterConsoleVerb(const QvoString& name) { Verbs().erase(name); }

// The pointer leads into the table: adding other names leaves it valid, unregistering this one
// does not.
const ConsoleVerb* FindConsoleVerb(const QvoString& name) {
    auto it = Verbs().find(name);
    return it == Verbs().end() ? nullptr : &it->second;
}

}  // namespace Framework
