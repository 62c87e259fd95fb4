/*
 * Turns bracketed command text into verb calls and back, and runs such calls through a handler.
 * One table of verbs serves both directions of the lookup, so parser and formatter agree on the
 * names. DDEServerExecuteCommand parses the whole text first and calls the handler afterwards, in
 * the order written.
 */
#include "Dde/DdeCommand.h"

namespace QvoDde {

namespace {

struct VerbName {
    int index;
    const wchar_t* name;
};
// The indices have gaps, so both lookups compare the stored index or name and never use an index
// as a position in this table.
constexpr VerbName kVerbs[] = {
    {kDdeOpen, L"open"},        {kDdePrint, L"print"},   {kDdeImport, L"import"},
    {kDdeClose, L"close"},      {kDdePrintTo, L"printto"}, {kDdeComponentSource, L"compsource"},
    {kDdeWatermark, L"watermark"},
};

// Longest command accepted: far above any path list, far below what could
// hurt the process.
constexpr size_t kMaxCommandLength = 1 << 16;

bool Fail(QvoString* error, const wchar_t* why) {
    if (error) *error = why;
    return false;
}

}  // namespace

int DdeVerbIndex(const QvoString& name) {
    for (const VerbName& verb : kVerbs)
        if (name.EqualsNoCase(verb.name)) return verb.index;
    return -1;
}

QvoString DdeVerbName(int index) {
    for (const VerbName& verb : kVerbs)
        if (verb.index == index) return verb.name;
    return QvoString();
}

bool ParseDdeCommand(const QvoString& command, std::vector<DdeVerbCall>& calls, QvoString* error) {
    calls.clear();
    std::wstring_view text = command.view();
    if (text.size() > kMaxCommandLength) return Fail(error, L"the command is too long");
    // Calls gather here and reach the caller only after the whole text has parsed, so an error in
    // a later verb does not leave the earlier ones behind.
    std::vector<DdeVerbCall> parsed;
    size_t at = 0;
    auto skipBlanks = [&] {
        while (at < text.size() && (text[at] == L' ' || text[at] == L'\t' || text[at] == L'\r' || text[at] == L'\n'))
            ++at;
    };
    skipBlanks();
    if (at == text.size()) return Fail(error, L"the command is empty");
    while (at < text.size()) {
        if (text[at] != L'[') return Fail(error, L"a verb must start with \"[\"");
        ++at;
        size_t nameStart = at;
        while (at < text.size() && text[at] != L'(' && text[at] != L']') ++at;
        if (at == text.size()) return Fail(error, L"a verb is not closed");
        DdeVerbCall call;
        call.index = DdeVerbIndex(QvoString(text.data() + nameStart, at - nameStart));
        if (call.index < 0) return Fail(error, L"unknown verb");
        // The argument is optional: [close] and [close()] both give an empty one. An unquoted
        // argument, as in [open(a)], fails at the test for the closing parenthesis.
        if (text[at] == L'(') {
            ++at;
            if (at < text.size() && text[at] == L'"') {
                ++at;
                std::wstring argument;
                for (;;) {
                    if (at >= text.size()) return Fail(error, L"an argument is not closed");
                    if (text[at] == L'"') {
                        // Two quotes in a row stand for one inside the argument, and a single
                        // quote ends it. The quoted text "a""b" therefore yields a"b.
                        if (at + 1 < text.size() && text[at + 1] == L'"') {
                            argument += L'"';
                            at += 2;
                            continue;
                        }
                        ++at;
                        break;
                    }
                    argument += text[at++];
                }
                call.argument = QvoString(argument.c_str());
            }
            if (at >= text.size() || text[at] != L')') return Fail(error, L"\")\" expected");
            ++at;
        }
        if (at >= text.size() || text[at] != L']') return Fail(error, L"\"]\" expected");
        ++at;
        parsed.push_back(std::move(call));
        skipBlanks();
    }
    calls = std::move(parsed);
    return true;
}

QvoString FormatDdeCommand(int index, const QvoString& argument) {
    std::wstring quoted;
    for (wchar_t c : argument.view()) {
        // Doubling the quotes mirrors the parser, so a"b is written as "a""b" and reads back
        // unchanged.
        if (c == L'"') quoted += L'"';
        quoted += c;
    }
    return L"[" + DdeVerbName(index) + L"(\"" + QvoString(quoted.c_str()) + L"\")]";
}

int DDEServerExecuteCommand(const QvoString& command,
                            const std::function<int(int index, const QvoString& argument)>& handler) {
    std::vector<DdeVerbCall> calls;
    // Because parsing comes first, an unknown second verb keeps the first from running too.
    if (!handler || !ParseDdeCommand(command, calls)) return 0;
    int result = 1;
    for (const DdeVerbCall& call : calls)
        if (handler(call.index, call.argument) == 0) result = 0;
    return result;
}

}  // namespace QvoDde
