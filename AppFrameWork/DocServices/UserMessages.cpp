/*
 * Shows errors, warnings and questions and logs each one before it is shown. The log and the
 * answer source live in one shared state guarded by one mutex. A question goes to the installed
 * answer source if there is one, otherwise to the framework's message box.
 */
#include "AppFrameWork/DocServices/UserMessages.h"

#include <mutex>

#include "Framework/MessageBox.h"
#include "Component/MessageMgr.h"

namespace {

struct MessageState {
    std::mutex lock;
    std::vector<UserMessage> shown;
    UserAnswerSource answers;
};

MessageState& State() {
    // Built on first use, so it is ready even for calls made during static initialisation.
    static MessageState state;
    return state;
}

void Keep(UserMessage message) {
    std::lock_guard<std::mutex> guard(State().lock);
    State().shown.push_back(std::move(message));
}

}  // namespace

void ShowUserError(const QvoString& text) {
    Keep({UserMessageKind::Error, text, QvoString()});
    QvoComponent::MessageMgr::ShowError(text);
}

void ShowUserWarning(const QvoString& text, const QvoString& warningName) {
    Keep({UserMessageKind::Warning, text, warningName});
    if (warningName.IsEmpty()) QvoComponent::MessageMgr::ShowWarning(text);
    else Framework::MessageBoxW::Show(text, QvoString(), MB_OK | MB_ICONWARNING, warningName);
}

int AskUser(const QvoString& text, int buttons, const QvoString& warningName) {
    UserMessage message{UserMessageKind::Question, text, warningName};
    Keep(message);
    // The source is copied under the lock but called after it is released. The mutex is not
    // recursive, so a source that itself shows a message or replaces the answer source would
    // otherwise deadlock.
    UserAnswerSource source;
    {
        std::lock_guard<std::mutex> guard(State().lock);
        source = State().answers;
    }
    if (source) return source(message, buttons);
    const UINT icon = buttons == MB_OKCANCEL ? MB_ICONINFORMATION : MB_ICONQUESTION;
    return Framework::MessageBoxW::Show(text, QvoString(), static_cast<UINT>(buttons) | icon, warningName);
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
