// The command console of the headless framework: runs the lines of a script
// (or standard input) one at a time, each when the main loop is idle.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <vector>

#include "Framework/ConsoleLine.h"
#include "Binding/IDataSource.h"

namespace Framework {

// What the console acts on.
class IConsoleHost {
public:
    virtual ~IConsoleHost() = default;
    // The data source of that registered name in the active data contexts,
    // innermost first (created as a bound control would); null when unknown.
    virtual IDataSource* FindConsoleDataSource(const QvoString& registeredName) = 0;
    virtual void AdvanceClock(uint64_t ms) = 0;
    virtual void RequestQuit() = 0;
    // One idle period, as the main loop runs between messages (the work
    // other threads posted for idle time is delivered there).
    virtual void RunIdlePeriod() {}
};

class Console {
public:
    // No input: the console has nothing to run.
    Console() = default;
    // "-" reads standard input. False (with an error printed and counted)
    // when the file cannot be opened.
    bool Open(const QvoString& script);

    bool HasInput() const noexcept { return m_input != nullptr && !m_ended; }
    // A further line is there to read (standard input waits for one).
    bool HasMoreLines() const;
    // Reads and runs the next line; false at the end of the input.
    bool RunNextLine(IConsoleHost& host);
    // Runs one line as if read from the script (numbered as the next line).
    void RunLine(IConsoleHost& host, const QvoString& text);

    int GetErrorCount() const noexcept { return m_errors; }
    // Reads no further line (the script stops at its first failure).
    void StopInput() noexcept { m_ended = true; }
    // An error of the current line ("qzcore: line N: ...").
    void ReportError(const QvoString& message);
    // An error outside the script's lines (its command line, its file).
    void ReportGeneralError(const QvoString& message);

    // A data-bound modal dialog that the following lines act in: its data
    // source is found first, by its own registered name or the dialog's,
    // and an "answer ok|cancel" line closes it instead of being queued
    // ("yes" and "no" answer the dialog's questions). Dialogs nest; the
    // innermost is the last opened.
    void OpenDialog(const QvoString& name, IDataSource* source);
    bool InDialog() const noexcept { return !m_dialogs.empty(); }
    // The innermost dialog's result once it is closed (true: OK).
    std::optional<bool> GetDialogResult() const;
    // Closes the innermost open dialog (an answer line), or the innermost
    // open one of that name (its closing command).
    void CloseDialog(bool ok);
    void CloseDialog(const QvoString& name, bool ok);
    // Cancels every dialog still open (the application is closing).
    void CancelDialogs();
    // Forgets the innermost dialog after its run.
    void PopDialog();

private:
    void Execute(IConsoleHost& host, const ConsoleLine& line);
    // What a line can say, the data sources, or one source's properties and commands.
    void Help(IConsoleHost& host, const QvoString& topic);
    // A line's data source: an open dialog's first, then the host's.
    IDataSource* FindSource(IConsoleHost& host, const QvoString& name) const;
    // "wait": pumps the loop until the property reads the value.
    void Wait(IConsoleHost& host, const ConsoleLine& line);

    struct Dialog {
        QvoString name;
        IDataSource* source = nullptr;
        std::optional<bool> result;
    };
    std::vector<Dialog> m_dialogs;

    std::unique_ptr<std::ifstream> m_file;
    std::istream* m_input = nullptr;
    bool m_ended = false;
    int m_lineNumber = 0;
    int m_errors = 0;
};

}  // namespace Framework
