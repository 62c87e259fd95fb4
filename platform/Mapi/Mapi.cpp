/*
 * Finds the mail program on the PATH, turns a message into its argument list and runs it as a
 * child process whose exit status decides the result. MAPISendMail searches again on each call, so
 * it can fail even after MAPIIsAvailable returned true. Attachments are checked before the process
 * starts, so a bad one sends nothing.
 */
#include "Mapi/Mapi.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr const char* kMailProgram = "xdg-email";

// Returns the first executable match in PATH order, or an empty string when no folder has one.
std::string FindOnPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    while (start <= folders.size()) {
        const size_t end = folders.find(':', start);
        std::string folder = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // An empty entry, as in "/a::/b", is skipped and not taken as the current folder.
        if (!folder.empty()) {
            const std::string candidate = folder + "/" + program;
            if (::access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return {};
}

}  // namespace

bool MAPIIsAvailable() { return !FindOnPath(kMailProgram).empty(); }

ULONG_MAPI MAPISendMail(uintptr_t, uintptr_t, const MapiMessage* message, ULONG_MAPI, ULONG_MAPI) {
    if (!message) return MAPI_E_FAILURE;
    const std::string program = FindOnPath(kMailProgram);
    if (program.empty()) return MAPI_E_FAILURE;
    std::vector<std::string> arguments{program, "--utf8"};
    if (message->subject && *message->subject) arguments.insert(arguments.end(), {"--subject", message->subject});
    if (message->noteText && *message->noteText) arguments.insert(arguments.end(), {"--body", message->noteText});
    for (ULONG_MAPI i = 0; i < message->fileCount; ++i) {
        const char* path = message->files[i].pathName;
        struct stat info {};
        if (!path || ::stat(path, &info) != 0 || !S_ISREG(info.st_mode)) return MAPI_E_ATTACHMENT_NOT_FOUND;
        arguments.insert(arguments.end(), {"--attach", path});
    }
    std::vector<char*> argv;
    // These pointers lead into the strings of arguments, so that vector must not change until the
    // spawn is done.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawn(&child, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return MAPI_E_FAILURE;
    int status = 0;
    // A signal can interrupt the wait; only then is it repeated.
    while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return MAPI_E_FAILURE;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? SUCCESS_SUCCESS : MAPI_E_FAILURE;
}
