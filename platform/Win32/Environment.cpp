/*
 * Answers for the command line, the temporary folder, the key state and the code page. Arguments
 * come from an override when one is set, otherwise from /proc, and are joined into one quoted line
 * on request. The override, that line and the held keys share one state behind one lock. Keys
 * count as down just when SetKeyDown has recorded them.
 */
#include "Win32/Environment.h"

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>

#include "Utilities/Path.h"

namespace {

struct EnvironmentState {
    std::mutex lock;
    std::vector<QvoString> overridden;
    QvoString commandLine;
    std::set<int> keysDown;
};

EnvironmentState& State() {
    // Allocated once and never deleted, so calls made while other statics are being destroyed
    // still find it.
    static EnvironmentState* state = new EnvironmentState();
    return *state;
}

std::vector<QvoString> ReadProcCommandLine() {
    std::ifstream in("/proc/self/cmdline", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<QvoString> args;
    size_t start = 0;
    // Each argument ends with a zero byte, and empty ones are kept: the bytes a, 0, 0, b, 0 give
    // a, an empty string and b.
    while (start < bytes.size()) {
        size_t end = bytes.find('\0', start);
        if (end == std::string::npos) end = bytes.size();
        args.push_back(QvoString::FromUtf8(std::string_view(bytes).substr(start, end - start)));
        start = end + 1;
    }
    return args;
}

QvoString Quote(const QvoString& arg) {
    // An empty argument is quoted too, or it would vanish from the joined line.
    if (!arg.empty() && arg.Find(L' ') == QvoString::npos && arg.Find(L'\t') == QvoString::npos &&
        arg.Find(L'"') == QvoString::npos)
        return arg;
    QvoString quoted(L"\"");
    for (wchar_t ch : arg.view()) {
        if (ch == L'"') quoted += L'\\';
        quoted += ch;
    }
    return quoted + L"\"";
}

}  // namespace

LPCWSTR GetCommandLineW() {
    // Fetched before the lock is taken, because this call takes the same non-recursive lock.
    std::vector<QvoString> args = QvoWin32::GetCommandLineArguments();
    QvoString line;
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) line += L' ';
        line += Quote(args[i]);
    }
    EnvironmentState& s = State();
    std::lock_guard guard(s.lock);
    s.commandLine = line;
    return s.commandLine.c_str();
}

DWORD GetTempPathW(DWORD size, LPWSTR buffer) {
    QvoString path = SystemIO::Path::AddBackslash(SystemIO::Path::GetTempFolder());
    // The size counts the closing zero: a path of 5 characters needs 6. With less, the buffer is
    // left untouched and 6 is returned.
    if (!buffer || size <= path.length()) return static_cast<DWORD>(path.length() + 1);
    std::wmemcpy(buffer, path.c_str(), path.length() + 1);
    return static_cast<DWORD>(path.length());
}

short GetKeyState(int virtualKey) {
    EnvironmentState& s = State();
    std::lock_guard guard(s.lock);
    return s.keysDown.count(virtualKey) ? static_cast<short>(0x8000) : 0;
}

short GetAsyncKeyState(int virtualKey) { return GetKeyState(virtualKey); }

namespace QvoWin32 {

std::vector<QvoString> GetCommandLineArguments() {
    EnvironmentState& s = State();
    {
        std::lock_guard guard(s.lock);
        if (!s.overridden.empty()) return s.overridden;
    }
    // Outside the block above, so the file is read without holding the lock.
    return ReadProcCommandLine();
}

void SetCommandLineArguments(const std::vector<QvoString>& arguments) {
    EnvironmentState& s = State();
    std::lock_guard guard(s.lock);
    s.overridden = arguments;
}

void SetKeyDown(int virtualKey, bool down) {
    EnvironmentState& s = State();
    std::lock_guard guard(s.lock);
    if (down)
        s.keysDown.insert(virtualKey);
    else
        s.keysDown.erase(virtualKey);
}

void ReleaseAllKeys() {
    EnvironmentState& s = State();
    std::lock_guard guard(s.lock);
    s.keysDown.clear();
}

}  // namespace QvoWin32

UINT GetACP() { return 1252; }
