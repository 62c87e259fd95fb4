#include "Framework/WebBrowser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cwctype>
#include <vector>

#include "Framework/ConsoleOutput.h"

extern char** environ;

namespace Framework::WebBrowser {

namespace {

constexpr size_t kMaxAddressLength = 8192;

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// The desktop's opener, given the address as its one argument.
bool OpenOnDesktop(const std::string& address) {
    if (!HasDisplay()) return true;  // nowhere to show it: the console line is the launch
    std::string program = "xdg-open", argument = address;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

Launcher& CurrentLauncher() {
    static Launcher launcher;
    return launcher;
}

bool StartsWithNoCase(const std::wstring& text, const wchar_t* prefix) {
    size_t i = 0;
    for (; prefix[i]; ++i)
        if (i >= text.size() || std::towlower(text[i]) != wint_t(prefix[i])) return false;
    return true;
}

}  // namespace

bool IsWebAddress(const QvoString& address) {
    const std::wstring text = address.c_str();
    if (text.empty() || text.size() > kMaxAddressLength) return false;
    for (wchar_t c : text)
        if (c <= 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) || std::iswspace(c)) return false;
    size_t hostStart = 0;
    if (StartsWithNoCase(text, L"https://")) hostStart = 8;
    else if (StartsWithNoCase(text, L"http://")) hostStart = 7;
    else return false;
    const size_t hostEnd = text.find_first_of(L"/?#", hostStart);
    const std::wstring authority = text.substr(hostStart, hostEnd == std::wstring::npos ? std::wstring::npos : hostEnd - hostStart);
    // The host after any user part, before any port.
    const size_t at = authority.rfind(L'@');
    const std::wstring host = authority.substr(at == std::wstring::npos ? 0 : at + 1);
    return !host.empty() && host[0] != L':';
}

void SetLauncher(Launcher launcher) { CurrentLauncher() = std::move(launcher); }

bool IsAvailable() { return true; }

bool Launch(const QvoString& address) {
    if (!IsWebAddress(address)) {
        PrintLine(L"browser: refused an address that is not an http or https address", OutputStream::Error);
        return false;
    }
    PrintLine(QvoString(L"browser: ") + address);
    const std::string utf8 = address.ToUtf8();
    const Launcher& launcher = CurrentLauncher();
    return launcher ? launcher(utf8) : OpenOnDesktop(utf8);
}

bool IsDesktopAddress(const QvoString& address) {
    if (IsWebAddress(address)) return true;
    const std::wstring text = address.c_str();
    if (text.empty() || text.size() > kMaxAddressLength) return false;
    for (wchar_t c : text)
        if (c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F)) return false;
    if (StartsWithNoCase(text, L"ftp://")) {
        const size_t hostEnd = text.find_first_of(L"/?#", 6);
        return hostEnd != 6 && text.size() > 6 && text.find(L' ') == std::wstring::npos;
    }
    if (StartsWithNoCase(text, L"mailto:")) return text.size() > 7 && text.find(L' ') == std::wstring::npos;
    return StartsWithNoCase(text, L"file:///");
}

bool OpenWithDesktop(const QvoString& address) {
    if (!IsDesktopAddress(address)) {
        PrintLine(L"desktop: refused an address it does not open", OutputStream::Error);
        return false;
    }
    PrintLine(QvoString(L"desktop: ") + address);
    const std::string utf8 = address.ToUtf8();
    const Launcher& launcher = CurrentLauncher();
    return launcher ? launcher(utf8) : OpenOnDesktop(utf8);
}

}  // namespace Framework::WebBrowser
