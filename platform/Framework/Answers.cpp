/*
 * Keeps one process-wide queue of answers, first in, first out, behind a mutex. BeginCommand marks
 * all that is queued as serving the starting line, Take removes from the front, and the next
 * BeginCommand hands back the marked answers that remain.
 */
#include "Framework/Answers.h"

#include <deque>
#include <mutex>

namespace Framework {

namespace {
struct QueueState {
    std::mutex lock;
    std::deque<Answer> answers;
    size_t served = 0;  // the oldest answers: given to a line that has run
};
QueueState& State() {
    // Never deleted, so it stays usable while other static objects are destroyed.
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
    // Marked answers sit at the front, so the mark shrinks with them and never exceeds the queue's
    // size.
    if (s.served > 0) --s.served;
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
    s.served = 0;
}

std::vector<Answer> AnswerQueue::BeginCommand() {
    QueueState& s = State();
    std::lock_guard guard(s.lock);
    // With two marked answers, one taken and one pushed since, this returns the second and leaves
    // the new one.
    std::vector<Answer> unused(s.answers.begin(), s.answers.begin() + static_cast<std::ptrdiff_t>(s.served));
    s.answers.erase(s.answers.begin(), s.answers.begin() + static_cast<std::ptrdiff_t>(s.served));
    s.served = s.answers.size();
    return unused;
}

const wchar_t* AnswerKindName(AnswerKind kind) {
    switch (kind) {
    case AnswerKind::Yes: return L"yes";
    case AnswerKind::No: return L"no";
    case AnswerKind::Cancel: return L"cancel";
    case AnswerKind::Ok: return L"ok";
    case AnswerKind::File: return L"file";
    case AnswerKind::Menu: return L"menu";
    case AnswerKind::Text: return L"text";
    }
    return L"?";
}

}  // namespace Framework
