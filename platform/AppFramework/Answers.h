// The answers queued for the next message boxes and dialogs (the console's
// "answer" lines). A box that finds no answer takes its cancel answer.
#pragma once

#include <optional>

#include "Platform/QvoString.h"

namespace Framework {

enum class AnswerKind { Yes, No, Cancel, Ok, File };

struct Answer {
    AnswerKind kind = AnswerKind::Cancel;
    QvoString path;  // for AnswerKind::File
};

class AnswerQueue {
public:
    static void Push(const Answer& answer);
    // The oldest queued answer, removed; none when the queue is empty.
    static std::optional<Answer> Take();
    static size_t Size();
    static void Clear();
};

const wchar_t* AnswerKindName(AnswerKind kind);

}  // namespace Framework
