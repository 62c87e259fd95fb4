// Messages the document code shows the user: errors, warnings and
// questions. They go to the framework's message boxes (a question nobody
// answers takes its cancelling answer); every message shown is also kept in
// a log that the console and tests can read.
#pragma once

#include <functional>
#include <vector>

#include "Strings/QvoString.h"

enum class UserMessageKind { Error, Warning, Information, Question };

struct UserMessage {
    UserMessageKind kind;
    QvoString text;
    QvoString warningName;  // the suppression key of a warning, or empty
};

// Answers: 1 OK, 2 Cancel, 6 Yes, 7 No.
enum UserAnswer : int { kAnswerOk = 1, kAnswerCancel = 2, kAnswerYes = 6, kAnswerNo = 7 };

void ShowUserError(const QvoString& text);
// A warning the user may turn off under its name (empty: always shown).
void ShowUserWarning(const QvoString& text, const QvoString& warningName = QvoString());
// Asks a question; `buttons` 1 OK/Cancel, 4 Yes/No, 3 Yes/No/Cancel.
// Returns the answer; the cancelling answer when nobody answers.
int AskUser(const QvoString& text, int buttons, const QvoString& warningName = QvoString());

// Where answers come from: the framework's question box, the console's
// answer queue or a test.
using UserAnswerSource = std::function<int(const UserMessage&, int buttons)>;
void SetUserAnswerSource(UserAnswerSource source);

const std::vector<UserMessage>& ShownUserMessages();
void ClearShownUserMessages();
