// Console lines: each line of the input through the line parser and its
// tokenizer, then the words through the verbs' argument parsers. Verbs run
// here only where they parse first and need a view to act, which this
// process has none of, so no input touches files or windows.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "AppFrameWork/QZView/ViewConsoleVerbs.h"
#include "AppFrameWork/QZView/WheelConsoleVerb.h"
#include "Framework/ConsoleLine.h"
#include "Framework/ConsoleVerbs.h"
#include "FuzzSupport.h"

namespace {

bool ParsesBeforeActing(const QvoString& verb) {
    static const wchar_t* const kVerbs[] = {L"tool", L"mouse", L"key", L"zoom", L"undo",
                                            L"redo", L"scroll", L"ruler", L"type", L"wheel"};
    for (const wchar_t* name : kVerbs)
        if (verb == name) return true;
    return false;
}

void ParseLine(std::string_view bytes) {
    using Framework::ConsoleLine;
    const ConsoleLine line = Framework::ParseConsoleLine(QvoString::FromUtf8(bytes));
    if (line.kind == ConsoleLine::Kind::Invalid) FuzzSupport::Require(!line.error.empty(), "a refused line says why");
    QvoString error;
    ViewConsoleVerbs::ParseMouse(line.words, error);
    ViewConsoleVerbs::ParseKey(line.words, error);
    ViewWheel::ParseWheel(line.words, error);
    int number = 0;
    for (const QvoString& word : line.words) ViewConsoleVerbs::ParseInt(word, number);
    if (line.kind == ConsoleLine::Kind::Verb && ParsesBeforeActing(line.source))
        if (const Framework::ConsoleVerb* verb = Framework::FindConsoleVerb(line.source)) (*verb)(line.words);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    while (!text.empty()) {
        const size_t end = text.find('\n');
        ParseLine(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return 0;
}
