/*
 * Keeps one process-wide first-in, first-out queue of answers behind a mutex. Each operation locks
 * it for its whole length, so two callers taking at once can't get the same answer, and taking
 * from an empty queue returns at once instead of waiting.
 */
#include "AppFramework/Answers.h"

#include <deque>
#include <mutex>

namespace Framework {

namespace {
struct QueueState {
    std::mutex lock;
    std::deque<Answer> answers;
};
// Created on first use and never deleted, so the queue and its mutex can still be used while other
// static objects are being destroyed at exit.
QueueState& State() {
    static QueueState* state = new QueueState();
    return *state;
}
}  // namespace

void AnswerQueue::Push(const Answer& answer) {
    QueueState& s = State();
    std::lock_guard guard(s.lock);
    s.answers.push_back(answer);
}

std::optional<Answer> AnswerQueue::Take() {
    QueueState& s = State();
    std::lock_guard guard(s.lock);
    if (s.answers.empty()) return std::nullopt;
    Answer answer = s.answers.front();
    s.answers.pop_front();
    return answer;
}

size_t AnswerQueue::Size() {
    QueueState& s = State();
    std::lock_guard guard(s.lock);
    return s.answers.size();
}

void AnswerQueue::Clear() {
    QueueState& s = State();
    std::lock_guard guard(s.lock);
    s.answers.clear();
}

const wchar_t* AnswerKindName(AnswerKind kind) {
    switch (kind) {
    case AnswerKind::Yes: return L"yes";
    case AnswerKind::No: return L"no";
    case AnswerKind::Cancel: return L"cancel";
    case AnswerKind::Ok: return L"ok";
    case AnswerKind::File: return L"file";
    }
    // Reached only by a value outside the enumeration, such as a cast number.
    return L"?";
}

}  // namespace Framework
