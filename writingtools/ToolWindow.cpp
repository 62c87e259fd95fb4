/*
 * Answers a tool's question about a word from the queued console answers and prints the question,
 * its offers and the outcome as one line.
 */
#include "writingtools/ToolWindow.h"

#include "Framework/Answers.h"
#include "Framework/ConsoleOutput.h"
#include "Strings/QvoString.h"

namespace {

class ConsoleToolWindow final : public IWtToolWindow {
public:
    uint32_t Ask(const wchar_t* tool, const wchar_t* word, const wchar_t* const* offers, uint32_t count,
                 uint32_t* chosen) override {
        QvoString line = QvoString(L"[dialog] ") + (tool ? tool : L"") + L": \"" + (word ? word : L"") + L"\"";
        // At most five offers are printed, so seven show as five.
        for (uint32_t i = 0; i < count && i < 5; ++i) line += (i ? L", " : L" offers ") + QvoString(offers[i]);
        const std::optional<Framework::Answer> answer = Framework::AnswerQueue::Take();
        uint32_t result = kClose;
        const bool ok = answer && (answer->kind == Framework::AnswerKind::Ok || answer->kind == Framework::AnswerKind::Yes);
        // The index is written only together with kTake. An ok without offers, or without a place
        // for the index, becomes a skip.
        if (ok && count > 0 && chosen) {
            *chosen = 0;
            result = kTake;
            line += QvoString(L" -> ") + offers[0];
        } else if (ok || (answer && answer->kind == Framework::AnswerKind::No)) {  // nothing to take: skip
            result = kSkip;
            line += L" -> Skip";
        } else {
            line += answer ? L" -> Close" : L" -> Close (no answer queued)";
        }
        Framework::PrintLine(line);
        return result;
    }
};

}  // namespace

IWtToolWindow& HeadlessToolWindow() {
    // Built on the first call and shared by later ones; callers must not delete it.
    static ConsoleToolWindow window;
    return window;
}
