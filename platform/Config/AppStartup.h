// The start-up service: the command line as the application understands it,
// and the sink of the start-up status texts.
//
// Command-line syntax (arguments after the program name):
//   -NAME              a switch ("-MIN", "-FACTORY"; letter case ignored)
//   -NAME=value        one value of the named list NAME ("-DL_PARAMS=x");
//                      "-NAME:value" is the same
//   --script FILE|-    the console script ("-" reads standard input)
//   --strict           the console script stops at its first failed line
//   --help             prints the usage and ends
//   --                 every later argument is a file argument
//   anything else      a file argument (paths, "COMPSOURCE=...", "WATERMARK=...")
// "-Embedding" starts the application as an object server and "-Automation"
// as an automation server; either means the user does not control it.
#pragma once

#include <map>
#include <vector>

#include "Strings/QvoString.h"

namespace ApplicationInfo {

// Where start-up status texts go (the splash screen of a windowed start).
class IStatusSink {
public:
    virtual ~IStatusSink() = default;
    virtual void SetStatusText(const QvoString& text) = 0;
    // Ends the status display (before a message the user must see).
    virtual void Close() = 0;
};

class AppStartup {
public:
    // Parsed from the process's command line on first use.
    static AppStartup& GetInstance();

    // Parses a command line given as argv (the program name first).
    void Parse(const std::vector<QvoString>& argv);
    // Reads the process's command line again (tests change it).
    void Reload();

    // File arguments in command-line order.
    const std::vector<QvoString>& GetFileList() const noexcept { return m_files; }
    std::vector<QvoString> GetNamedList(const QvoString& name) const;
    bool HasSwitch(const QvoString& name) const;

    bool IsUserControl() const noexcept { return !m_embedding && !m_automation; }
    bool IsAutomationStart() const noexcept { return m_automation; }
    // The first server flag: started to serve embedded objects.
    bool IsEmbeddingServer() const noexcept { return m_embedding; }
    // The second server flag: started as an automation server.
    bool IsAutomationServer() const noexcept { return m_automation; }

    bool HasConsoleScript() const noexcept { return !m_script.empty(); }
    const QvoString& GetConsoleScript() const noexcept { return m_script; }
    bool IsStrict() const noexcept { return m_strict; }
    bool IsHelpRequested() const noexcept { return m_help; }
    // What the command line takes, as --help prints it.
    static const wchar_t* Usage();
    // Problems found while parsing ("--script" without a file, ...).
    const std::vector<QvoString>& GetErrors() const noexcept { return m_errors; }

    IStatusSink& GetStatusSink();
    // Replaces the sink (null restores the default one).
    void SetStatusSink(IStatusSink* sink) { m_sink = sink; }
    // The texts the default sink received, in order, and whether it was closed.
    const std::vector<QvoString>& GetStatusHistory() const noexcept;
    bool IsStatusClosed() const noexcept;

private:
    AppStartup();

    std::vector<QvoString> m_files;
    std::map<QvoString, std::vector<QvoString>, QvoStringLessNoCase> m_lists;
    std::vector<QvoString> m_switches;
    std::vector<QvoString> m_errors;
    QvoString m_script;
    bool m_strict = false;
    bool m_help = false;
    bool m_embedding = false;
    bool m_automation = false;
    IStatusSink* m_sink = nullptr;
};

}  // namespace ApplicationInfo
