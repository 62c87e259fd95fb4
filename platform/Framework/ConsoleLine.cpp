/*
 * Turns one line of script text into a ConsoleLine and runs nothing. ParseConsoleLine trims the
 * text, splits off the first word and branches on it: a registered verb first, then the built-in
 * words, and last the name of a data source. The branches share one cursor, pos, which
 * NextArgument moves past each word it reads, so Rest gives what is still unread. A failing step
 * ends in a line of kind Invalid that carries the reason. Verbs are looked up during parsing, so
 * they must be registered before their lines are parsed.
 */
#include "Framework/ConsoleLine.h"

#include <cwctype>

#include "Framework/ConsoleVerbs.h"

namespace Framework {

namespace {

bool IsBlank(wchar_t ch) { return ch == L' ' || ch == L'\t' || ch == L'\r'; }

// Splits off the next blank-separated word; the rest keeps its inner blanks.
QvoString NextWord(const QvoString& text, size_t& pos) {
    while (pos < text.length() && IsBlank(text[pos])) ++pos;
    size_t start = pos;
    while (pos < text.length() && !IsBlank(text[pos])) ++pos;
    return text.Mid(start, pos - start);
}

QvoString Rest(const QvoString& text, size_t pos) { return text.Mid(pos).Trimmed(); }

// The one tokenizer of console lines: splits off the next word,
// blank-separated, or in double quotes (with \" and \\ escaped) so that it may hold blanks. False
// with the reason in `error` for a quote left open or text stuck to its end.
bool NextArgument(const QvoString& text, size_t& pos, QvoString& word, QvoString& error) {
    while (pos < text.length() && IsBlank(text[pos])) ++pos;
    word = QvoString();
    // Only a quote at the start of a word opens a quoted argument; in a"b the quote is an ordinary
    // character. At the end of the text the word comes back empty with success, so callers test
    // for a missing argument themselves.
    if (pos >= text.length() || text[pos] != L'"') {
        word = NextWord(text, pos);
        return true;
    }
    for (++pos; pos < text.length(); ++pos) {
        const wchar_t ch = text[pos];
        // A backslash before any other character is kept, so "C:\dir" reads as C:\dir. A quoted
        // path ending in a backslash needs it doubled, since \" would not close the quotes.
        if (ch == L'\\' && pos + 1 < text.length() && (text[pos + 1] == L'"' || text[pos + 1] == L'\\')) {
            word += text[++pos];
        } else if (ch == L'"') {
            ++pos;
            if (pos < text.length() && !IsBlank(text[pos])) {
                error = L"text after the closing quote";
                return false;
            }
            return true;
        } else {
            word += ch;
        }
    }
    error = L"missing closing quote";
    return false;
}

// A whole number of milliseconds, at most a thousand million seconds.
bool ParseMilliseconds(const QvoString& text, uint64_t& ms) {
    if (text.empty()) return false;
    uint64_t value = 0;
    for (wchar_t ch : text.view()) {
        if (ch < L'0' || ch > L'9') return false;
        value = value * 10 + static_cast<uint64_t>(ch - L'0');
        // Testing after each digit keeps value at 10^12 or less before the next multiplication, so
        // no length of input can overflow 64 bits. 1000000000000 passes, 1000000000001 does not.
        if (value > 1000000000000ull) return false;
    }
    ms = value;
    return true;
}

// Every word after pos, split by the tokenizer.
bool SplitArguments(const QvoString& text, size_t pos, std::vector<QvoString>& words, QvoString& error) {
    QvoString word;
    while (true) {
        while (pos < text.length() && IsBlank(text[pos])) ++pos;
        // Blanks are skipped before this test so that trailing ones add no empty word. A written
        // "" still adds one.
        if (pos >= text.length()) return true;
        if (!NextArgument(text, pos, word, error)) return false;
        words.push_back(word);
    }
}

// Starts from a fresh line, so fields filled before the error are not carried into the result.
ConsoleLine Invalid(const QvoString& error) {
    ConsoleLine line;
    line.kind = ConsoleLine::Kind::Invalid;
    line.error = error;
    return line;
}

// A value as written: the rest of the line as it stands, or one argument
// in double quotes, read by the same tokenizer as the verbs' arguments.
bool ParseValue(const QvoString& text, QvoString& value, QvoString& error) {
    // Without a leading quote nothing is unescaped: inner blanks, quotes and backslashes all stay
    // in the value.
    if (!text.StartsWith(L"\"")) {
        value = text;
        return true;
    }
    size_t pos = 0;
    if (!NextArgument(text, pos, value, error)) return false;
    // NextArgument accepts a blank after the closing quote, so input such as "a" b is only caught
    // here.
    if (!Rest(text, pos).empty()) {
        error = L"text after the closing quote";
        return false;
    }
    return true;
}


// Takes the trailing "check <id>=0|1" pairs off a file answer, in the order
// written. A path may hold blanks, so only whole pairs at the end count.
bool SplitFileAnswerChecks(QvoString& text, std::vector<std::pair<int, bool>>& checks, QvoString& error) {
    std::wstring rest(text.view());
    std::vector<std::pair<int, bool>> found;
    for (;;) {
        // Works from the end backwards: "a.txt check 12=1 check 13=0" gives up 13=0, then 12=1,
        // and leaves "a.txt".
        const size_t at = rest.rfind(L" check ");
        if (at == std::wstring::npos) break;
        const std::wstring pair = rest.substr(at + 7);
        const size_t equals = pair.find(L'=');
        // At least one digit and nothing else may stand before the equals sign, and at most nine
        // of them, so std::stoi below cannot overflow an int. In "my check list.txt" the tail is
        // no such pair, and it stays part of the path.
        const bool digits = equals != std::wstring::npos && equals > 0 && equals <= 9 &&
                            pair.find_first_not_of(L"0123456789") == equals;
        if (!digits) break;
        const std::wstring state = pair.substr(equals + 1);
        if (state != L"0" && state != L"1") {
            error = L"\"check\" needs <id>=0|1, not \"" + QvoString(pair) + L"\"";
            return false;
        }
        found.emplace_back(std::stoi(pair.substr(0, equals)), state == L"1");
        rest.erase(at);
    }
    // The pairs were found last to first, so reversing them restores the written order. Both
    // outputs are set only on success.
    checks.assign(found.rbegin(), found.rend());
    text = QvoString(rest);
    return true;
}

}  // namespace

ConsoleLine ParseConsoleLine(const QvoString& raw) {
    QvoString text = raw.Trimmed();
    ConsoleLine line;
    if (text.empty() || text.StartsWith(L"#")) return line;
    // Every word, of every kind of line, through the one tokenizer.
    size_t pos = 0;
    QvoString error;
    auto word = [&](QvoString& out) { return NextArgument(text, pos, out, error); };
    QvoString first;
    if (!word(first)) return Invalid(error);
    // Tested before the built-in words, so a verb registered as "quit" would take that line over,
    // and a data source sharing a verb's name cannot be reached by it.
    if (FindConsoleVerb(first)) {
        line.kind = ConsoleLine::Kind::Verb;
        line.source = first;
        if (!SplitArguments(text, pos, line.words, error)) return Invalid(L"\"" + first + L"\": " + error);
        return line;
    }

    if (first == L"help") {
        // "help", "help sources" or "help <source>".
        line.kind = ConsoleLine::Kind::Help;
        // At the end of the text the name stays empty, which stands for plain "help".
        if (!word(line.name)) return Invalid(L"\"help\": " + error);
        if (!Rest(text, pos).empty()) return Invalid(L"\"help\" takes at most one word");
        return line;
    }
    if (first == L"quit") {
        if (!Rest(text, pos).empty()) return Invalid(L"\"quit\" takes no argument");
        line.kind = ConsoleLine::Kind::Quit;
        return line;
    }
    if (first == L"tick") {
        QvoString ms;
        if (!word(ms)) return Invalid(L"\"tick\": " + error);
        if (ms.empty()) return Invalid(L"\"tick\" needs a number of milliseconds");
        if (!Rest(text, pos).empty()) return Invalid(L"\"tick\" takes one number");
        if (!ParseMilliseconds(ms, line.ms))
            return Invalid(L"\"tick\" needs a whole number of milliseconds up to 10^12, not \"" + ms + L"\"");
        line.kind = ConsoleLine::Kind::Tick;
        return line;
    }
    if (first == L"wait") {
        std::vector<QvoString> words;
        if (!SplitArguments(text, pos, words, error)) return Invalid(L"\"wait\": " + error);
        // The count is exact, so a value with blanks has to be quoted: wait doc Title "My file"
        // 500.
        if (words.size() != 4) return Invalid(L"\"wait\" needs <source> <property> <value> <ms>");
        if (!ParseMilliseconds(words[3], line.ms))
            return Invalid(L"\"wait\" needs a whole number of milliseconds up to 10^12, not \"" + words[3] + L"\"");
        line.kind = ConsoleLine::Kind::Wait;
        line.source = words[0];
        line.name = words[1];
        line.value = words[2];
        return line;
    }
    if (first == L"answer") {
        QvoString kind;
        if (!word(kind)) return Invalid(L"\"answer\": " + error);
        QvoString rest = Rest(text, pos);
        line.kind = ConsoleLine::Kind::Answer;
        if (kind == L"text") {
            QvoString value;
            // An empty rest is accepted here, so "answer text" alone answers with an empty text,
            // while file and menu refuse it.
            if (!ParseValue(rest, value, error)) return Invalid(L"\"answer text\": " + error);
            line.answer = {AnswerKind::Text, value, {}};
            return line;
        }
        if (kind == L"file" || kind == L"menu") {
            const bool file = kind == L"file";
            QvoString value;
            if (rest.empty()) return Invalid(file ? L"\"answer file\" needs a path" : L"\"answer menu\" needs an item");
            std::vector<std::pair<int, bool>> checks;
            // The pairs must come off before ParseValue, which would refuse them as text after the
            // closing quote of a quoted path. A menu item keeps any " check " it contains.
            if (file && !SplitFileAnswerChecks(rest, checks, error)) return Invalid(L"\"answer file\": " + error);
            if (!ParseValue(rest, value, error)) return Invalid(L"\"answer " + kind + L"\": " + error);
            line.answer = {file ? AnswerKind::File : AnswerKind::Menu, value, std::move(checks)};
            return line;
        }
        if (!rest.empty()) return Invalid(L"\"answer " + kind + L"\" takes nothing more");
        if (kind == L"yes") line.answer.kind = AnswerKind::Yes;
        else if (kind == L"no") line.answer.kind = AnswerKind::No;
        else if (kind == L"cancel") line.answer.kind = AnswerKind::Cancel;
        else if (kind == L"ok") line.answer.kind = AnswerKind::Ok;
        else return Invalid(L"\"answer\" takes yes, no, cancel, ok, file <path>, menu <item> or text <text>, not \"" + kind + L"\"");
        return line;
    }

    // Any other first word is taken as a data source; whether one of that name exists is not
    // checked here.
    line.source = first;
    QvoString second;
    if (!word(second)) return Invalid(error);
    if (second.empty()) return Invalid(L"\"" + first + L"\" needs a command, \"get\" or \"set\" after it");
    // These two words are reserved in second place, so a command named "get" or "set" cannot be
    // run by such a line.
    if (second == L"get" || second == L"set") {
        QvoString property;
        if (!word(property)) return Invalid(L"\"" + second + L"\": " + error);
        if (property.empty()) return Invalid(L"\"" + second + L"\" needs a property name");
        line.name = property;
        QvoString rest = Rest(text, pos);
        if (second == L"get") {
            if (!rest.empty()) return Invalid(L"\"get " + property + L"\" takes nothing more");
            line.kind = ConsoleLine::Kind::Get;
            return line;
        }
        // Tested on the raw text, before unquoting: set Name "" passes and stores an empty value,
        // while set Name alone is refused.
        if (rest.empty()) return Invalid(L"\"set " + property + L"\" needs a value");
        if (!ParseValue(rest, line.value, error)) return Invalid(L"\"set " + property + L"\": " + error);
        line.kind = ConsoleLine::Kind::Set;
        return line;
    }
    if (!Rest(text, pos).empty()) return Invalid(L"the command \"" + second + L"\" takes no argument");
    line.name = second;
    line.kind = ConsoleLine::Kind::Command;
    return line;
}

}  // namespace Framework
