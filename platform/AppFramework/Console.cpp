/*
 * Runs a script line by line, from a file or standard input. Each line is counted, parsed and then
 * carried out: answers go to the queue, clock and quit requests to the host, verbs to the
 * registered functions, and the rest to a data source the host finds by name. Failures are printed
 * to the error stream and counted, and the next line can still run.
 */
#include "AppFramework/Console.h"
#include "AppFramework/ConsoleVerbs.h"

#include <filesystem>
#include <iostream>
#include <string>

#include "AppFramework/ConsoleOutput.h"
#include "Binding/DataSourceAccess.h"

namespace Framework {

bool Console::Open(const QvoString& script) {
    // The line count restarts with each script; the error count does not, so errors add up over
    // several scripts.
    m_ended = false;
    m_lineNumber = 0;
    if (script == L"-") {
        m_input = &std::cin;
        return true;
    }
    std::error_code ignored;
    // Checked first because on some platforms a folder opens as a stream and fails only on
    // reading, which would look like an empty script. The error code form keeps a failed check
    // from throwing; opening the file then decides.
    if (std::filesystem::is_directory(script.ToUtf8(), ignored)) {
        m_input = nullptr;
        ReportGeneralError(L"the script \"" + script + L"\" is a folder");
        return false;
    }
    m_file = std::make_unique<std::ifstream>(script.ToUtf8());
    if (!*m_file) {
        m_file.reset();
        m_input = nullptr;
        ReportGeneralError(L"cannot read the script \"" + script + L"\"");
        return false;
    }
    // m_input only borrows the stream that m_file owns, so the two must change together.
    m_input = m_file.get();
    return true;
}

bool Console::RunNextLine(IConsoleHost& host) {
    if (!HasInput()) return false;
    std::string bytes;
    // A last line without a line break is still read and run; the end is noticed on the call after
    // it.
    if (!std::getline(*m_input, bytes)) {
        m_ended = true;
        return false;
    }
    RunLine(host, QvoString::FromUtf8(bytes));
    return true;
}

void Console::RunLine(IConsoleHost& host, const QvoString& text) {
    // Counted before the line runs, so an error names the line that caused it, starting from 1.
    // Blank lines count as well.
    ++m_lineNumber;
    Execute(host, ParseConsoleLine(text));
}

void Console::ReportError(const QvoString& message) {
    ++m_errors;
    PrintLine(QvoString::Format(L"qzcore: line %d: ", m_lineNumber) + message, OutputStream::Error);
}

void Console::ReportGeneralError(const QvoString& message) {
    ++m_errors;
    PrintLine(L"qzcore: " + message, OutputStream::Error);
}

void Console::Execute(IConsoleHost& host, const ConsoleLine& line) {
    using Kind = ConsoleLine::Kind;
    switch (line.kind) {
    case Kind::Nothing: return;
    case Kind::Invalid: ReportError(line.error); return;
    case Kind::Answer: AnswerQueue::Push(line.answer); return;
    case Kind::Tick: host.AdvanceClock(line.ms); return;
    case Kind::Quit: host.RequestQuit(); return;
    case Kind::Verb: {
        const ConsoleVerb* verb = FindConsoleVerb(line.source);
        // A verb reports success with an empty text; other text is its error message.
        QvoString error = verb ? (*verb)(line.words) : QvoString(L"unknown verb");
        if (!error.empty()) ReportError(line.source + L": " + error);
        return;
    }
    case Kind::Command:
    case Kind::Get:
    // Only these three kinds need a data source and go on below the switch; the others have
    // returned by now.
    case Kind::Set: break;
    }
    IDataSource* source = host.FindConsoleDataSource(line.source);
    if (!source) {
        ReportError(L"unknown data source \"" + line.source + L"\"");
        return;
    }
    Binding::AccessResult result;
    if (line.kind == Kind::Command)
        result = Binding::InvokeCommand(*source, line.name);
    else if (line.kind == Kind::Get)
        result = Binding::GetProperty(*source, line.name);
    else
        result = Binding::SetProperty(*source, line.name, line.value);
    if (!result.ok) {
        ReportError(line.source + L": " + result.error);
        return;
    }
    if (line.kind == Kind::Get) PrintLine(line.source + L"." + line.name + L" = " + result.value);
}

}  // namespace Framework
