/*
 * Keeps the verbs in one process-wide map, sorted by name, which the parser searches and the usage
 * list walks; nothing here locks it.
 */
#include "Framework/ConsoleVerbs.h"

#include <map>

namespace Framework {

namespace {
struct RegisteredVerb {
    ConsoleVerb verb;
    QvoString usage;
};
std::map<QvoString, RegisteredVerb>& Verbs() {
    static std::map<QvoString, RegisteredVerb> verbs;
    return verbs;
}
}  // namespace

void RegisterConsoleVerb(const QvoString& name, ConsoleVerb verb, const QvoString& usage) {
    Verbs()[name] = {std::move(verb), usage};
}

void UnregisterConsoleVerb(const QvoString& name) { Verbs().erase(name); }

// The pointer leads into the map: it stays valid until that verb is unregistered, and registering
// the name again changes the handler behind it.
const ConsoleVerb* FindConsoleVerb(const QvoString& name) {
    auto it = Verbs().find(name);
    return it == Verbs().end() ? nullptr : &it->second.verb;
}

std::vector<std::pair<QvoString, QvoString>> ConsoleVerbUsages() {
    std::vector<std::pair<QvoString, QvoString>> usages;
    for (const auto& [name, verb] : Verbs()) usages.emplace_back(name, verb.usage);
    return usages;
}

}  // namespace Framework
