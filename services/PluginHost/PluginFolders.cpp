/*
 * Supplies the folders and file patterns for the plug-in search and picks matching files from a
 * folder. Lists set by a caller live in file-wide variables and take the place of the defaults
 * until they are reset.
 */
#include "services/PluginHost/PluginFolders.h"

#include <optional>

#include "Config/Folders.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"

namespace {

// Optional, so that an empty list that was set differs from none set: the former yields no
// folders, the latter the defaults.
std::optional<std::vector<QvoString>> g_searchPaths;
std::optional<std::vector<QvoString>> g_extensions;

// The core itself may sit beside the plug-ins; it is no plug-in.
const wchar_t* const kNeverLoaded[] = {L"libQZCore.so"};

}  // namespace

namespace PxaIUI {

std::vector<QvoString> GetPluginSearchPaths() {
    if (g_searchPaths) return *g_searchPaths;
    const QvoString appDir = INIGetAppDir();
    // Without an installation folder the defaults would become relative paths.
    if (appDir.empty()) return {};
    return {SystemIO::Path::Combine(appDir, L"Plugins64"), SystemIO::Path::Combine(appDir, L"Plugins")};
}

std::vector<QvoString> GetPluginFileExtensions() {
    if (g_extensions) return *g_extensions;
    return {L"*.so", L"*.8bf", L"*.8ba", L"*.8be", L"*.8bi", L"*.8bc", L"*.8bs", L"*.8li"};
}

void SetPluginSearchPaths(const std::vector<QvoString>& paths) { g_searchPaths = paths; }
void SetPluginFileExtensions(const std::vector<QvoString>& patterns) { g_extensions = patterns; }

void ResetPluginSearchSettings() {
    g_searchPaths.reset();
    g_extensions.reset();
}

}  // namespace PxaIUI

void FindPluginFiles(const QvoString& folder, const std::vector<QvoString>& patterns, std::vector<QvoString>& found) {
    std::vector<QvoString> all;
    if (!SystemIO::File::Find(folder, L"*", all, false)) return;
    for (const QvoString& path : all) {
        // Name and pattern are both lowered, so "Blur.8BF" matches "*.8bf".
        const QvoString name = SystemIO::Path::GetFileName(path).ToLower();
        for (const QvoString& pattern : patterns) {
            if (SystemIO::File::MatchesPattern(pattern.ToLower(), name)) {
                found.push_back(path);
                // One match is enough; going on would add a file twice when two patterns fit it.
                break;
            }
        }
    }
}

bool IsNeverLoadedPluginFile(const QvoString& fileName) {
    for (const wchar_t* name : kNeverLoaded) {
        if (fileName.EqualsNoCase(name)) return true;
    }
    return false;
}
