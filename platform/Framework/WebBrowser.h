// Opening web addresses in the user's browser. Only absolute http and https
// addresses reach the browser; anything else (files, scripts, other
// schemes) is refused. The headless framework prints each launch on the
// console; with a display it hands the address to the desktop's opener as
// one argument (never through a shell).
#pragma once

#include <functional>
#include <string>

#include "Strings/QvoString.h"

namespace Framework::WebBrowser {

// An absolute http or https address with a host, without spaces or control
// characters, of at most 8192 characters.
bool IsWebAddress(const QvoString& address);

// Who opens an accepted address (UTF-8); true when it was opened. Tests
// set one to watch; an empty one restores the desktop's opener.
using Launcher = std::function<bool(const std::string& address)>;
void SetLauncher(Launcher launcher);

// A browser can be asked for: always, since the console stands in for it.
bool IsAvailable();
// Refuses (false, nothing launched) anything but a web address.
bool Launch(const QvoString& address);

// Besides web addresses: "ftp://" addresses with a host, "mail" + "to:"
// addresses and "file:///" URLs of absolute paths, under the same limits.
bool IsDesktopAddress(const QvoString& address);
// Hands such an address to the desktop's opener (through the same launcher);
// opening a file may run it, so callers ask the user first.
bool OpenWithDesktop(const QvoString& address);

}  // namespace Framework::WebBrowser
