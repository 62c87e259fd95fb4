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

// Splits off the next word of a verb's arguments: blank-separated, or in
// double quotes (with \" and \\ escaped) so that it may hold blanks. False
// with the reason in `error` for a quote left open or text stuck to its end.
bool NextArgument(const QvoString& text, size_t& pos, QvoString& word, QvoString& error) {
    while (pos < text.length() && IsBlank(text[pos])) ++pos;
    word = QvoString();
    if (pos >= text.length() || text[pos] != L'"') {
        word = NextWord(text, pos);
        return true;
    }
    for (++pos; pos < text.length(); ++pos) {
        const wchar_t ch = text[pos];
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

ConsoleLine Invalid(const QvoString& error) {
    ConsoleLine line;
    line.kind = ConsoleLine::Kind::Invalid;
    line.error = error;
    return line;
}

// A value as written: plain, or in double quotes with \" and \\ escaped.
bool ParseValue(const QvoString& text, QvoString& value, QvoString& error) {
    if (!text.StartsWith(L"\"")) {
        value = text;
        return true;
    }
    QvoString out;
    for (size_t i = 1; i < text.length(); ++i) {
        wchar_t ch = text[i];
        if (ch == L'\\' && i + 1 < text.length() && (text[i + 1] == L'"' || text[i + 1] == L'\\')) {
            out += text[++i];
        } else if (ch == L'"') {
            if (i + 1 != text.length()) {
                error = L"text after the closing quote";
                return false;
            }
            value = out;
            return true;
        } else {
            out += ch;
        }
    }
    error = L"missing closing quote";
    return false;
}

}  // namespace

ConsoleLine ParseConsoleLine(const QvoString& raw) {
    QvoString text = raw.Trimmed();
    ConsoleLine line;
    if (text.empty() || text.StartsWith(L"#")) return line;
    size_t pos = 0;
    QvoString first = NextWord(text, pos);
    if (FindConsoleVerb(first)) {
        line.kind = ConsoleLine::Kind::Verb;
        line.source = first;
        QvoString word, error;
        while (true) {
            while (pos < text.length() && IsBlank(text[pos])) ++pos;
            if (pos >= text.length()) break;
            if (!NextArgument(text, pos, word, error)) return Invalid(L"\"" + first + L"\": " + error);
            line.words.push_back(word);
        }
        return line;
    }

    if (first == L"help") {
        // "help", "help sources" or "help <source>".
        line.kind = ConsoleLine::Kind::Help;
        line.name = NextWord(text, pos);
        if (!Rest(text, pos).empty()) return Invalid(L"\"help\" takes at most one word");
        return line;
    }
    if (first == L"quit") {
        if (!Rest(text, pos).empty()) return Invalid(L"\"quit\" takes no argument");
        line.kind = ConsoleLine::Kind::Quit;
        return line;
    }
    if (first == L"tick") {
        QvoString ms = NextWord(text, pos);
        if (ms.empty()) return Invalid(L"\"tick\" needs a number of milliseconds");
        if (!Rest(text, pos).empty()) return Invalid(L"\"tick\" takes one number");
        uint64_t value = 0;
        for (wchar_t ch : ms.view()) {
            if (ch < L'0' || ch > L'9') return Invalid(L"\"tick\" needs a whole number of milliseconds, not \"" + ms + L"\"");
            value = value * 10 + static_cast<uint64_t>(ch - L'0');
            if (value > 1000000000000ull) return Invalid(L"\"tick\" " + ms + L" is too long");
        }
        line.kind = ConsoleLine::Kind::Tick;
        line.ms = value;
        return line;
    }
    if (first == L"answer") {
        QvoString word = NextWord(text, pos);
        QvoString rest = Rest(text, pos);
        line.kind = ConsoleLine::Kind::Answer;
        if (word == L"file") {
            QvoString path, error;
            if (rest.empty()) return Invalid(L"\"answer file\" needs a path");
            if (!ParseValue(rest, path, error)) return Invalid(L"\"answer file\": " + error);
            line.answer = {AnswerKind::File, path};
            return line;
        }
        if (!rest.empty()) return Invalid(L"\"answer " + word + L"\" takes nothing more");
        if (word == L"yes") line.answer.kind = AnswerKind::Yes;
        else if (word == L"no") line.answer.kind = AnswerKind::No;
        else if (word == L"cancel") line.answer.kind = AnswerKind::Cancel;
        else if (word == L"ok") line.answer.kind = AnswerKind::Ok;
        else return Invalid(L"\"answer\" takes yes, no, cancel, ok or file <path>, not \"" + word + L"\"");
        return line;
    }

    line.source = first;
    QvoString second = NextWord(text, pos);
    if (second.empty()) return Invalid(L"\"" + first + L"\" needs a command, \"get\" or \"set\" after it");
    if (second == L"get" || second == L"set") {
        QvoString property = NextWord(text, pos);
        if (property.empty()) return Invalid(L"\"" + second + L"\" needs a property name");
        line.name = property;
        QvoString rest = Rest(text, pos);
        if (second == L"get") {
            if (!rest.empty()) return Invalid(L"\"get " + property + L"\" takes nothing more");
            line.kind = ConsoleLine::Kind::Get;
            return line;
        }
        if (rest.empty()) return Invalid(L"\"set " + property + L"\" needs a value");
        QvoString error;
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
