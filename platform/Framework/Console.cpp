/*
 * Runs lines of text as commands on the application's data sources. RunNextLine reads a line,
 * RunLine counts and parses it, and Execute carries it out through a verb, the host, or a source
 * that FindSource looks up. Open dialogs form a stack that is searched before the host, newest
 * first, and each holds an optional result until PopDialog removes it. A failing line is reported
 * and counted, but it does not stop the lines after it.
 */
#include "Framework/Console.h"
#include "Framework/ConsoleVerbs.h"

#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "Colour/ColorSpec.h"
#include "Framework/ConsoleOutput.h"
#include "Binding/DataSourceAccess.h"
#include "Binding/DataSourceRegistrar.h"

namespace Framework {

// Line numbers restart with each script, while the error count carries on from one script to the
// next.
bool Console::Open(const QvoString& script) {
    m_ended = false;
    m_lineNumber = 0;
    if (script == L"-") {
        m_input = &std::cin;
        return true;
    }
    std::error_code ignored;
    // Opening a folder as a file stream can succeed on some platforms, so folders are turned away
    // first. The error code keeps the test from throwing; a missing path counts as no folder and
    // fails at the open below.
    if (std::filesystem::is_directory(script.ToUtf8(), ignored)) {
        m_input = nullptr;
        ReportGeneralError(L"the script \"" + script + L"\" is a folder");
        return false;
    }
    m_file = std::make_unique<std::ifstream>(script.ToUtf8());
    if (!*m_file) {
        m_file.reset();
        // The stream opened before was freed when m_file was replaced, so the pointer must not
        // keep its old value.
        m_input = nullptr;
        ReportGeneralError(L"cannot read the script \"" + script + L"\"");
        return false;
    }
    m_input = m_file.get();
    return true;
}

bool Console::HasMoreLines() const {
    // Peeking removes nothing, but on standard input it blocks until a character or the end
    // arrives.
    return HasInput() && m_input->peek() != std::char_traits<char>::eof();
}

bool Console::RunNextLine(IConsoleHost& host) {
    if (!HasInput()) return false;
    std::string bytes;
    // This fails only when nothing at all could be read: an empty line still runs, and so does a
    // last line without a line break.
    if (!std::getline(*m_input, bytes)) {
        m_ended = true;
        return false;
    }
    RunLine(host, QvoString::FromUtf8(bytes));
    return true;
}

void Console::RunLine(IConsoleHost& host, const QvoString& text) {
    // Counted before it runs, so that errors name this line. The first line is 1, and blank lines
    // count too.
    ++m_lineNumber;
    Execute(host, ParseConsoleLine(text));
}

void Console::ReportError(const QvoString& message) {
    ++m_errors;
    PrintLine(QvoString::Format(L"qzcore: line %d: ", m_lineNumber) + message, OutputStream::Error);
}

// For failures that belong to no line, such as a script that cannot be opened; they add to the
// same error count.
void Console::ReportGeneralError(const QvoString& message) {
    ++m_errors;
    PrintLine(L"qzcore: " + message, OutputStream::Error);
}

void Console::Execute(IConsoleHost& host, const ConsoleLine& line) {
    using Kind = ConsoleLine::Kind;
    // Answer lines and empty ones do not start a command, so several answers can pile up for the
    // next real line. An invalid line does start one and uses up its turn.
    if (line.kind != Kind::Nothing && line.kind != Kind::Answer) {
        for (const Answer& unused : AnswerQueue::BeginCommand()) {
            QvoString text = AnswerKindName(unused.kind);
            if (unused.kind == AnswerKind::File || unused.kind == AnswerKind::Menu || unused.kind == AnswerKind::Text) text += L" " + unused.path;
            // The number printed is that of the line now starting, not of the line that left the
            // answer unused.
            PrintLine(QvoString::Format(L"qzcore: line %d: warning: the answer \"", m_lineNumber) + text +
                          L"\" was not asked for by the line it came before; dropped",
                      OutputStream::Error);
        }
    }
    switch (line.kind) {
    case Kind::Nothing: return;
    case Kind::Invalid: ReportError(line.error); return;
    case Kind::Answer:
        // "ok" and "cancel" close an open dialog; "yes" and "no" answer a
        // question the dialog's next line asks.
        if (InDialog() && !m_dialogs.back().result &&
            (line.answer.kind == AnswerKind::Ok || line.answer.kind == AnswerKind::Cancel)) {
            // The dialog takes the answer directly and nothing is queued. Once it has a result, a
            // further "ok" or "cancel" goes into the queue like other answers.
            CloseDialog(line.answer.kind == AnswerKind::Ok);
            return;
        }
        AnswerQueue::Push(line.answer);
        return;
    case Kind::Wait: Wait(host, line); return;
    case Kind::Tick: host.AdvanceClock(line.ms); return;
    case Kind::Quit: host.RequestQuit(); return;
    case Kind::Help: Help(host, line.name); return;
    case Kind::Verb: {
        const ConsoleVerb* verb = FindConsoleVerb(line.source);
        // A verb reports success with an empty text; anything else is its error message.
        QvoString error = verb ? (*verb)(line.words) : QvoString(L"unknown verb");
        if (!error.empty()) ReportError(line.source + L": " + error);
        return;
    }
    case Kind::Command:
    case Kind::Get:
    case Kind::Set: break;
    }
    // Only the command, get and set lines come this far, and all three need a source.
    IDataSource* source = FindSource(host, line.source);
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

// Searches from the newest dialog to the oldest, then asks the host. A name known both to a dialog
// and to the main window therefore means the dialog's source while that dialog is on the stack.
IDataSource* Console::FindSource(IConsoleHost& host, const QvoString& name) const {
    for (auto dialog = m_dialogs.rbegin(); dialog != m_dialogs.rend(); ++dialog) {
        // A dialog opened without a source cannot be addressed by name, so the search moves on to
        // the one below.
        if (!dialog->source) continue;
        if (dialog->name == name || dialog->source->GetDataSourceName() == name) return dialog->source;
        // The dialog's panels bind to the data sources of the dialog's own context.
        if (IDataSourceProvider* provider = dialog->source->GetDataSourceProvider())
            if (IDataSource* found = provider->GetDataSource(name)) return found;
    }
    return host.FindConsoleDataSource(name);
}

// The entry starts without a result, which is what marks the dialog as open.
void Console::OpenDialog(const QvoString& name, IDataSource* source) { m_dialogs.push_back({name, source, {}}); }

// No value means either that no dialog is on the stack or that the newest one is still undecided.
std::optional<bool> Console::GetDialogResult() const {
    return m_dialogs.empty() ? std::nullopt : m_dialogs.back().result;
}

// Gives undecided dialogs a cancel result but leaves them on the stack; results already set stay
// as they are.
void Console::CancelDialogs() {
    for (Dialog& dialog : m_dialogs)
        if (!dialog.result) dialog.result = false;
}

// The first result wins: a second close changes nothing, and dialogs below the newest are not
// touched.
void Console::CloseDialog(bool ok) {
    if (!m_dialogs.empty() && !m_dialogs.back().result) m_dialogs.back().result = ok;
}

// With two open dialogs of the same name, the newer is closed first and the next call reaches the
// older. Without a match nothing happens.
void Console::CloseDialog(const QvoString& name, bool ok) {
    for (auto dialog = m_dialogs.rbegin(); dialog != m_dialogs.rend(); ++dialog)
        if (dialog->name == name && !dialog->result) {
            dialog->result = ok;
            return;
        }
}

// The result goes with the entry, so it has to be read before this call.
void Console::PopDialog() {
    if (!m_dialogs.empty()) m_dialogs.pop_back();
}

// Polls a property until its text equals the wanted value. The text is the one "get" prints, so
// "1" and "1.0" differ.
void Console::Wait(IConsoleHost& host, const ConsoleLine& line) {
    IDataSource* source = FindSource(host, line.source);
    if (!source) {
        ReportError(L"wait: unknown data source \"" + line.source + L"\"");
        return;
    }
    // The clock moves in small steps, each delivering its timers, posted
    // messages and idle work, with a moment of real time for work on other
    // threads.
    constexpr uint64_t kStepMs = 10;
    uint64_t waited = 0;
    for (;;) {
        // Read before the clock moves, so a value that is already right costs no time and a limit
        // of 0 still gets one check.
        const Binding::AccessResult read = Binding::GetProperty(*source, line.name);
        if (!read.ok) {
            ReportError(L"wait: " + line.source + L": " + read.error);
            return;
        }
        if (read.value == line.value) return;
        // Tested after the read, so the property gets a last look at the full limit. With 25 ms it
        // is read at 0, 10, 20 and 25.
        if (waited >= line.ms) {
            ReportError(QvoString::Format(L"wait: %s.%s is \"%s\", not \"%s\", after %llu ms", line.source.c_str(),
                                          line.name.c_str(), read.value.c_str(), line.value.c_str(),
                                          static_cast<unsigned long long>(line.ms)));
            return;
        }
        // The limit is not yet reached here, so the subtraction cannot wrap, and the last step is
        // cut to fit: 10, 10, then 5 for 25 ms.
        const uint64_t step = std::min(kStepMs, line.ms - waited);
        // Real time runs apart from the host's clock: a failed wait of 1000 ms takes 100 steps and
        // so sleeps at least 100 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        host.AdvanceClock(step);
        host.RunIdlePeriod();
        waited += step;
    }
}

namespace {

// A property's value type as a person reads it.
QvoString TypeName(const runtime_type_base* type) {
    // An empty name makes Help leave out the brackets.
    if (!type) return L"";
    const std::type_info& info = type->Info();
    if (info == typeid(int) || info == typeid(const int) || info == typeid(long) || info == typeid(const long))
        return L"integer";
    if (info == typeid(unsigned) || info == typeid(const unsigned)) return L"integer";
    if (info == typeid(bool) || info == typeid(const bool)) return L"0 or 1";
    if (info == typeid(double) || info == typeid(const double) || info == typeid(float)) return L"number";
    if (info == typeid(QvoString) || info == typeid(const QvoString)) return L"text";
    if (info == typeid(CLR_COLORSPEC) || info == typeid(const CLR_COLORSPEC)) return L"colour";
    int status = 0;
    // The demangler allocates its result with malloc, hence the free below, which accepts null. If
    // it fails, the raw type name is shown.
    char* name = abi::__cxa_demangle(info.name(), nullptr, nullptr, &status);
    QvoString text = QvoString::FromUtf8(status == 0 && name ? name : info.name());
    std::free(name);
    return text;
}

}  // namespace

void Console::Help(IConsoleHost& host, const QvoString& topic) {
    if (topic.empty()) {
        PrintLine(L"Console lines (words are split at blanks; one in double quotes keeps its blanks, with \\\" and \\\\):");
        PrintLine(L"  <Source> <Command>            run a data source's command");
        PrintLine(L"  <Source> get <Property>       print a property");
        PrintLine(L"  <Source> set <Property> <v>   set a property (the rest of the line, or one quoted word)");
        PrintLine(L"  answer yes|no|ok|cancel|file <path>   answer a question of the next line");
        PrintLine(L"  answer menu <item>   choose a pop-up menu's item (its text or number) on the next line");
        PrintLine(L"  tick <ms>                     move the clock on");
        PrintLine(L"  wait <Source> <Property> <v> <ms>   run the loop until the property reads v; fails after ms");
        PrintLine(L"  quit                          close the main window");
        PrintLine(L"  help [sources|<Source>]       this, the data sources, or one source's names");
        PrintLine(L"A dialog bound to a data source that no answer was queued for takes the lines after it");
        PrintLine(L"(its source named by the dialog's name) until its OK or Cancel command, or answer ok|cancel.");
        PrintLine(L"Colours: #RRGGBB, rgb R G B, cmyk C M Y K, gray N, lab L a b, or model,c1,c2,c3,c4,c5.");
        PrintLine(L"Verbs:");
        for (const auto& [name, usage] : ConsoleVerbUsages()) PrintLine(L"  " + name + L" " + usage);
        return;
    }
    if (topic == L"sources") {
        std::vector<QvoString> names;
        // Lists the registered factories, whether or not a source of that kind exists at the
        // moment.
        for (IDataSourceFactory* factory : IDataSourceRegistrar::GetInstance().GetFactories())
            names.push_back(QvoString(factory->GetName()) + L" (" + factory->GetContextName() + L")");
        std::sort(names.begin(), names.end());
        for (const QvoString& name : names) PrintLine(L"  " + name);
        return;
    }
    // Asks the host alone, so sources known only to an open dialog are not found here.
    IDataSource* source = host.FindConsoleDataSource(topic);
    if (!source) {
        ReportError(L"help: unknown data source \"" + topic + L"\"");
        return;
    }
    const auto& table = source->GetReflectionTable();
    std::vector<QvoString> properties, commands;
    for (const auto& entry : table.Entries()) {
        const QvoString& name = entry.name;
        // Must come before the "get_" test, which would match these names as well. The 10 is the
        // length of the prefix.
        if (name.StartsWith(L"get_arged_")) {
            properties.push_back(name.Mid(10) + L":<arg>");
        } else if (name.StartsWith(L"get_")) {
            const QvoString property = name.Mid(4);
            // An entry "get_Size" is listed as "Size", and as read-only unless "put_Size" exists
            // too.
            const bool writable = table.Find(L"put_" + property) != nullptr;
            const QvoString type = TypeName(table._GetType(property));
            properties.push_back(property + (type.empty() ? L"" : L" (" + type + L")") + (writable ? L"" : L", read-only"));
        } else if (!name.StartsWith(L"put_") && entry.delegate.has_value()) {
            // What has a delegate and no accessor prefix is a command. A "put_" entry without its
            // "get_" partner appears in neither list.
            commands.push_back(name);
        }
    }
    PrintLine(topic + L" properties:");
    for (const QvoString& p : properties) PrintLine(L"  " + p);
    PrintLine(topic + L" commands:");
    for (const QvoString& c : commands) PrintLine(L"  " + c);
}

}  // namespace Framework
