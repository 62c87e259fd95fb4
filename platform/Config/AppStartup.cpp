#include "Config/AppStartup.h"

#include "Utilities/CallJournal.h"
#include "Win32/Environment.h"

namespace ApplicationInfo {

namespace {

class RecordingSink final : public IStatusSink {
public:
    void SetStatusText(const QvoString& text) override {
        QvoUtils::JournalStep("StatusText");
        history.push_back(text);
    }
    void Close() override {
        QvoUtils::JournalStep("StatusClose");
        closed = true;
    }
    std::vector<QvoString> history;
    bool closed = false;
};

RecordingSink& DefaultSink() {
    static RecordingSink sink;
    return sink;
}

}  // namespace

AppStartup& AppStartup::GetInstance() {
    static AppStartup startup;
    return startup;
}

AppStartup::AppStartup() { Reload(); }

void AppStartup::Reload() { Parse(QvoWin32::GetCommandLineArguments()); }

const wchar_t* AppStartup::Usage() {
    return L"usage: qzcore [FILE...] [--script FILE|-] [--strict] [-SWITCH] [-NAME=value] [--] [FILE...]\n"
           L"  FILE               a drawing to open (or COMPSOURCE=..., WATERMARK=...)\n"
           L"  --script FILE|-    run the console lines of FILE, or of standard input\n"
           L"  --strict           stop the script at its first failed line\n"
           L"  -SWITCH            a start-up switch, such as -MIN\n"
           L"  -NAME=value        a value of the named list NAME\n"
           L"  --                 every later argument is a file\n"
           L"  --help             print this and end\n"
           L"In the console, \"help\" lists what a line can say.";
}

void AppStartup::Parse(const std::vector<QvoString>& argv) {
    m_files.clear();
    m_lists.clear();
    m_switches.clear();
    m_errors.clear();
    m_script.Empty();
    m_strict = false;
    m_help = false;
    m_embedding = false;
    m_automation = false;
    bool filesOnly = false;
    for (size_t i = 1; i < argv.size(); ++i) {
        const QvoString& arg = argv[i];
        if (filesOnly || arg.length() < 2 || arg[0] != L'-') {
            if (!arg.empty()) m_files.push_back(arg);
            continue;
        }
        if (arg == L"--") {
            filesOnly = true;
        } else if (arg == L"--strict") {
            m_strict = true;
        } else if (arg == L"--help") {
            m_help = true;
        } else if (arg == L"--script" || arg.StartsWith(L"--script=")) {
            QvoString value;
            if (arg.length() > 8) {
                value = arg.Mid(9);
            } else if (i + 1 < argv.size()) {
                value = argv[++i];
            }
            if (value.empty())
                m_errors.push_back(L"--script needs a file (or - for standard input)");
            else
                m_script = value;
        } else if (arg.StartsWith(L"--")) {
            m_errors.push_back(L"unknown option " + arg);
        } else {
            QvoString body = arg.Mid(1);
            size_t sep = body.Find(L'=');
            size_t colon = body.Find(L':');
            if (colon < sep) sep = colon;
            if (sep != QvoString::npos && sep > 0) {
                m_lists[body.Left(sep)].push_back(body.Mid(sep + 1));
            } else {
                m_switches.push_back(body);
                if (body.EqualsNoCase(L"Embedding")) m_embedding = true;
                if (body.EqualsNoCase(L"Automation")) m_automation = true;
            }
        }
    }
}

std::vector<QvoString> AppStartup::GetNamedList(const QvoString& name) const {
    auto it = m_lists.find(name);
    return it == m_lists.end() ? std::vector<QvoString>() : it->second;
}

bool AppStartup::HasSwitch(const QvoString& name) const {
    for (const QvoString& s : m_switches)
        if (s.EqualsNoCase(name)) return true;
    return false;
}

IStatusSink& AppStartup::GetStatusSink() { return m_sink ? *m_sink : DefaultSink(); }

const std::vector<QvoString>& AppStartup::GetStatusHistory() const noexcept { return DefaultSink().history; }

bool AppStartup::IsStatusClosed() const noexcept { return DefaultSink().closed; }

}  // namespace ApplicationInfo
