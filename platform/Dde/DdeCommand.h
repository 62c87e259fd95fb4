// The command text another process sends: one or more verbs in brackets,
// each with an optional argument in double quotes, for example
//   [open("/home/u/a.pxa")][print("/home/u/b.pxa")]
// A double quote inside an argument is written twice.
#pragma once

#include <functional>
#include <vector>

#include "Strings/QvoString.h"

namespace QvoDde {

// The verbs and the indices the application's handler receives.
enum DdeVerb : int {
    kDdeOpen = 0,
    kDdePrint = 1,
    kDdeImport = 3,
    kDdeClose = 8,
    kDdePrintTo = 10,
    kDdeComponentSource = 11,
    kDdeWatermark = 12,
};

struct DdeVerbCall {
    int index = -1;
    QvoString argument;
};

// The verb's index for its name (letter case ignored); -1 when unknown.
int DdeVerbIndex(const QvoString& name);
// The verb's name for its index; empty when unknown.
QvoString DdeVerbName(int index);

// Parses the whole text; false (and why in `error`) for a malformed text
// or an unknown verb, with `calls` then empty.
bool ParseDdeCommand(const QvoString& command, std::vector<DdeVerbCall>& calls, QvoString* error = nullptr);
// The text of one verb call.
QvoString FormatDdeCommand(int index, const QvoString& argument);

// Runs each verb of the command through the handler, in order; 1 when
// every verb answered non-zero, 0 when one failed or the text is malformed.
int DDEServerExecuteCommand(const QvoString& command,
                            const std::function<int(int index, const QvoString& argument)>& handler);

}  // namespace QvoDde
