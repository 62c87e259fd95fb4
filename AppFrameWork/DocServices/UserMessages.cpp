#include "AppFrameWork/DocServices/UserMessages.h"

#include <mutex>

namespace {

struct MessageState {
    std::mutex lock;
    std::vector<UserMessage> shown;
    UserAnswerSource answers;
};

MessageState& State() {
    static MessageState state;
    return state;
}

int CancellingAnswer(int buttons) { return buttons == 4 ? kAnswerNo : kAnswerCancel; }

void Keep(UserMessage message) {
    std::lock_guard<std::mutex> guard(State().lock);
    State().shown.push_back(std::move(message));
}

}  // namespace

// INTEGRATE: hand errors and warnings to QvoComponent::MessageMgr and
// questions to Framework::MessageBoxW once the framework layer offers them.
void ShowUserError(const QvoString& text) { Keep({UserMessageKind::Error, text, QvoString()}); }

void ShowUserWarning(const QvoString& text, const QvoString& warningName) {
    Keep({UserMessageKind::Warning, text, warningName});
}

int AskUser(const QvoString& text, int buttons, const QvoString& warningName) {
    UserMessage message{UserMessageKind::Question, text, warningName};
    Keep(message);
    UserAnswerSource source;
    {
        std::lock_guard<std::mutex> guard(State().lock);
        source = State().answers;
    }
    return source ? source(message, buttons) : CancellingAnswer(buttons);
}

void SetUserAnswerSource(UserAnswerSource source) {
    std::lock_guard<std::mutex> guard(State().lock);
    State().answers = std::move(source);
}

const std::vector<UserMessage>& ShownUserMessages() { return State().shown; }

void ClearShownUserMessages() {
    std::lock_guard<std::mutex> guard(State().lock);
    State().shown.clear();
}
