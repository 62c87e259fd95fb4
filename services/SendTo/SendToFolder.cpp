/*
 * Turns the entries of the Send To folder into targets and sends a file to one of them.
 * ReadSendToFolder sorts and numbers the entries, and TargetOf resolves each one to a folder or to
 * an argument vector, using ParseDesktopExec for desktop files. The vector carries kFileMark where
 * the file belongs, and SendFileToTarget swaps in the real path just before it starts the program.
 * A folder target gets a copy of the file instead.
 */
#include "services/SendTo/SendToFolder.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <thread>

#include "Utilities/Path.h"
#include "Utilities/UserFolders.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

// Marks where the file goes in a program's argument vector.
const std::string kFileMark("\x01" "file");

// Name= and Exec= of the [Desktop Entry] group; false when unreadable.
bool ReadDesktopFile(const fs::path& path, std::string& name, std::string& exec, std::string& type) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    bool inEntry = false;
    while (std::getline(in, line)) {
        // Files with CRLF line ends leave a carriage return that would spoil the group name and
        // the values.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            inEntry = line == "[Desktop Entry]";
            continue;
        }
        if (!inEntry) continue;
        const size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string key = line.substr(0, equals), value = line.substr(equals + 1);
        while (!key.empty() && key.back() == ' ') key.pop_back();
        while (!value.empty() && value.front() == ' ') value.erase(value.begin());
        // The whole key is compared, so a translated "Name[de]" is passed over. If a key is
        // repeated, the last one wins.
        if (key == "Name") name = value;
        else if (key == "Exec") exec = value;
        else if (key == "Type") type = value;
    }
    // The loop normally ends with the end-of-file and fail bits set, so only the bad bit tells of
    // a read error.
    return !in.bad();
}

// There are two kinds of failure: nullopt means the desktop file could not be read and makes
// ReadSendToFolder give up the whole list, while a target with an empty command only drops this
// entry.
std::optional<SendToTarget> TargetOf(const fs::directory_entry& entry, QvoString& displayName) {
    std::error_code error;
    const fs::path path = entry.path();
    displayName = QvoString::FromUtf8(path.filename().string());
    // A link is not parsed even if its own name ends in ".desktop"; it is resolved below like the
    // other entries.
    if (path.extension() == ".desktop" && !entry.is_symlink(error)) {
        std::string name, exec, type;
        if (!ReadDesktopFile(path, name, exec, type)) return std::nullopt;
        if (!name.empty()) displayName = QvoString::FromUtf8(name);
        else displayName = QvoString::FromUtf8(path.stem().string());
        SendToTarget target;
        target.command = ParseDesktopExec(exec);
        if ((type.empty() || type == "Application") && !target.command.empty()) return target;
        return SendToTarget{SendToTarget::Kind::Program, {}, {}};  // no target
    }
    const fs::path resolved = fs::canonical(path, error);
    // A link whose destination is gone ends here and is left out of the list.
    if (error) return SendToTarget{SendToTarget::Kind::Program, {}, {}};
    if (fs::is_directory(resolved, error)) return SendToTarget{SendToTarget::Kind::Folder, {}, resolved.string()};
    if (fs::is_regular_file(resolved, error) && ::access(resolved.c_str(), X_OK) == 0)
        return SendToTarget{SendToTarget::Kind::Program, {resolved.string(), kFileMark}, {}};
    return SendToTarget{SendToTarget::Kind::Program, {}, {}};
}

bool HasTarget(const SendToTarget& target) {
    return target.kind == SendToTarget::Kind::Folder ? !target.folder.empty() : !target.command.empty();
}

}  // namespace

QvoString GetSendToFolder() {
    const QvoString folder = SystemIO::Path::Combine(SystemIO::UserFolders::Data(), L"SendTo");
    std::error_code ignored;
    fs::create_directories(folder.ToUtf8(), ignored);
    return folder;
}

// Splits the line into arguments without a shell. For example, view -t "a b" %f gives view, -t, a
// b and the mark.
std::vector<std::string> ParseDesktopExec(const std::string& exec) {
    std::vector<std::string> arguments;
    std::string current;
    bool inWord = false, quoted = false, placed = false;
    for (size_t i = 0; i < exec.size(); ++i) {
        const char ch = exec[i];
        // Inside quotes, blanks and percent signs are ordinary characters, and a backslash takes
        // the next character as it is.
        if (quoted) {
            if (ch == '"') quoted = false;
            else if (ch == '\\' && i + 1 < exec.size()) current += exec[++i];
            else current += ch;
            continue;
        }
        if (ch == '"') {
            // Setting inWord here lets an empty pair of quotes count as an empty argument.
            quoted = inWord = true;
        } else if (ch == ' ' || ch == '\t') {
            if (inWord) arguments.push_back(current);
            current.clear();
            inWord = false;
        } else if (ch == '%' && i + 1 < exec.size()) {
            const char code = exec[++i];
            if (code == '%') {
                current += '%';
                inWord = true;
            } else if (std::string("fFuU").find(code) != std::string::npos && !inWord) {
                // A field code that is a whole argument: the file goes here.
                arguments.push_back(kFileMark);
                placed = true;
                // Text directly after the code, as in %fx, would make the file only part of an
                // argument, so the line is refused.
                if (i + 1 < exec.size() && exec[i + 1] != ' ' && exec[i + 1] != '\t') return {};
            }
            // Other field codes (icon, name, location) are dropped.
        } else {
            current += ch;
            inWord = true;
        }
    }
    if (quoted) return {};
    if (inWord) arguments.push_back(current);
    // The first argument is the program to start, so a line with no program, or with the file in
    // its place, is refused.
    if (arguments.empty() || arguments.front() == kFileMark) return {};
    // A line without a file code still gets the file, as its last argument: view -t becomes view,
    // -t and the mark.
    if (!placed) arguments.push_back(kFileMark);
    return arguments;
}

std::optional<std::vector<SendToItem>> ReadSendToFolder(const QvoString& folder, unsigned limit) {
    std::error_code error;
    std::vector<fs::directory_entry> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.ToUtf8(), error)) {
        std::error_code ignored;
        // Real subfolders are skipped before numbering and use up no index; links to folders stay.
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored)) continue;  // subfolders are not items
        entries.push_back(entry);
    }
    // A folder that cannot be opened counts as empty, unlike an unreadable entry, which gives
    // nullopt.
    if (error) return std::vector<SendToItem>();
    // Directory order is unspecified, so sorting by path makes the indexes repeatable.
    std::sort(entries.begin(), entries.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
    std::vector<SendToItem> items;
    // The limit counts entries looked at, not items kept. If the second of three entries has no
    // target, the items have indexes 0 and 2, and a limit of 2 leaves only index 0.
    for (unsigned index = 0; index < entries.size() && index < limit; ++index) {
        SendToItem item;
        item.index = index;
        std::optional<SendToTarget> target = TargetOf(entries[index], item.displayName);
        if (!target) return std::nullopt;
        if (!HasTarget(*target)) continue;
        item.target = std::move(*target);
        items.push_back(std::move(item));
    }
    // Only the display order changes here; each item keeps its index from the path order.
    std::stable_sort(items.begin(), items.end(), [](const SendToItem& a, const SendToItem& b) {
        return a.displayName.CompareNoCase(b.displayName.view()) < 0;
    });
    return items;
}

bool SendFileToTarget(const SendToTarget& target, const QvoString& file) {
    const std::string path = file.ToUtf8();
    if (target.kind == SendToTarget::Kind::Folder) {
        std::error_code error;
        const fs::path destination = fs::path(target.folder) / fs::path(path).filename();
        // With copy_options::none an existing file of that name is an error, so the copy fails and
        // the old file stays.
        return fs::copy_file(path, destination, fs::copy_options::none, error) && !error;
    }
    // Works on a copy, so the target keeps its mark and can be used again.
    std::vector<std::string> arguments = target.command;
    for (std::string& argument : arguments)
        if (argument == kFileMark) argument = path;
    // These pointers lead into arguments, which must not change from here to the spawn; the
    // closing null ends the vector.
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // The program is looked up in PATH and gets its arguments directly, so blanks in the file path
    // need no quoting.
    if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    // The program runs on its own; someone must still collect it when it ends.
    std::thread([child] {
        int status = 0;
        // A signal can interrupt the wait, which is then started again; other failures end the
        // thread.
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
