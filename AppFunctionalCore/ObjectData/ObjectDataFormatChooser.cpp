// The format dialog answered as the application's other dialogs are: a
// script's "answer menu <format>" chooses the format, any other answer (or
// none) cancels.
#include "DocUtil/FormatDialog.h"
#include "Framework/Answers.h"

namespace {

const bool s_chooserInstalled = [] {
    FMTSetFormatChooser([](int) -> std::optional<QvoString> {
        const std::optional<Framework::Answer> answer = Framework::AnswerQueue::Take();
        if (!answer || answer->kind != Framework::AnswerKind::Menu) return std::nullopt;
        return answer->path;
    });
    return true;
}();

}  // namespace
