// The answers queued for the next message boxes and dialogs (the console's
// "answer" lines). A box that finds no answer takes its cancel answer.
// Answers serve the questions of the one console line that follows them:
// BeginCommand, called as each line starts, takes back what the line before
// left unused, so an answer never reaches a later, unrelated question.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "Strings/QvoString.h"

namespace Framework {

enum class AnswerKind { Yes, No, Cancel, Ok, File, Menu, Text };

struct Answer {
    AnswerKind kind = AnswerKind::Cancel;
    QvoString path;  // for AnswerKind::File; the chosen item for AnswerKind::Menu; the typed text for AnswerKind::Text
    // For AnswerKind::File: the dialog's check boxes the answer sets, by
    // control id (the rest keep the state the dialog gave them).
    std::vector<std::pair<int, bool>> checks;
};

class AnswerQueue {
public:
    static void Push(const Answer& answer);
    // The oldest queued answer, removed; none when the queue is empty.
    static std::optional<Answer> Take();
    static size_t Size();
    static void Clear();
    // A console line starts: removes and answers the answers the previous
    // line was given and left unused; the others now serve this line.
    static std::vector<Answer> BeginCommand();
};

const wchar_t* AnswerKindName(AnswerKind kind);

}  // namespace Framework
