// Files: existence, wildcard find, whole-file reads and writes.
#pragma once

#include <string>
#include <vector>

#include "Strings/QvoString.h"

namespace SystemIO {

class File {
public:
    static bool Exists(const QvoString& path);
    // True when the file exists and this process may write it.
    static bool IsWritable(const QvoString& path);
    // True when another open file holds an exclusive or shared lock on it
    // (the way our processes mark files they are working on).
    static bool IsOpenElsewhere(const QvoString& path);
    static bool Delete(const QvoString& path);

    // "*" matches any run of characters, "?" exactly one; case-sensitive.
    static bool MatchesPattern(const QvoString& pattern, const QvoString& name);
    // Full paths of the regular files of the folder whose names match the
    // pattern, sorted by name; with recursive set, subfolders are searched too.
    static bool Find(const QvoString& folder, const QvoString& pattern, std::vector<QvoString>& result,
                     bool recursive = false);
    static std::vector<QvoString> Find(const QvoString& folder, const QvoString& pattern);

    // Whole-file byte access. Read fails for a missing or unreadable file.
    static bool ReadAll(const QvoString& path, std::string& bytes, std::string* error = nullptr);
    static bool WriteAll(const QvoString& path, const std::string& bytes, std::string* error = nullptr);
    // Writes a temporary file beside the target ("<name>.tmp-" and six
    // letters or digits, locked while it is written), flushes it and
    // renames it over the target: a failure or a kill at any point leaves
    // the previous file as it was. Leftovers of that naming beside the
    // target, from writes that were killed, are removed first. A target
    // this process may not write is refused.
    static bool WriteAtomic(const QvoString& path, const std::string& bytes, std::string* error = nullptr);
    // Removes the leftover temporary files of WriteAtomic from the folder
    // (and its subfolders when recursive): this user's regular files of
    // that naming that no process holds locked. Answers how many went.
    static int RemoveLeftoverTemporaries(const QvoString& folder, bool recursive = false);

    // The steps of WriteAtomic, for tests that stop a write part way.
    enum class WriteStep { Created, Wrote, Flushed, Renamed, Done };
    using WriteStepHook = void (*)(WriteStep step);
    static void SetWriteStepHook(WriteStepHook hook) noexcept;

    // Moves a damaged file out of the way, whole: to `path` + `suffix`, or
    // with ".2", ".3"... added when that name is taken. Its new path, or
    // empty when it could not be moved.
    static QvoString SetAside(const QvoString& path, const QvoString& suffix);
};

class Folder {
public:
    static bool Exists(const QvoString& path);
    // Creates the folder and its missing parents.
    static bool Create(const QvoString& path, unsigned mode = 0755);
    // Full paths of the direct subfolders, sorted by name.
    static std::vector<QvoString> GetSubFolders(const QvoString& path);
};

}  // namespace SystemIO
