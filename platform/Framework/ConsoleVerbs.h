// Console verbs that the application adds: a line whose first word is a
// registered verb ("tool", "mouse", "key", "snapshot") runs its handler
// with the words after it.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "Strings/QvoString.h"

namespace Framework {

// Answers an empty text on success, else what went wrong.
using ConsoleVerb = std::function<QvoString(const std::vector<QvoString>& words)>;

// Replaces a verb of the same name; `usage` is the line "help" shows for it
// (its arguments and what it does).
void RegisterConsoleVerb(const QvoString& name, ConsoleVerb verb, const QvoString& usage = QvoString());
void UnregisterConsoleVerb(const QvoString& name);
// Null when no verb of that name is registered.
const ConsoleVerb* FindConsoleVerb(const QvoString& name);
// Every verb's name and usage line, by name.
std::vector<std::pair<QvoString, QvoString>> ConsoleVerbUsages();

}  // namespace Framework
