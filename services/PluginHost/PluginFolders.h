// Where the host looks for plug-ins, and which files it takes.
#pragma once

#include <vector>

#include "Strings/QvoString.h"

namespace PxaIUI {

// The plug-in folders: "Plugins64" and "Plugins" in the installation folder,
// unless a list was set (tests point the host at their own folders).
std::vector<QvoString> GetPluginSearchPaths();
// The file patterns of plug-in files ("*.so", and the Windows plug-in
// extensions, whose files are listed but never run here).
std::vector<QvoString> GetPluginFileExtensions();

// Replaces the folders and patterns until reset; empty lists are kept as such.
void SetPluginSearchPaths(const std::vector<QvoString>& paths);
void SetPluginFileExtensions(const std::vector<QvoString>& patterns);
void ResetPluginSearchSettings();

}  // namespace PxaIUI

// Appends the files of the folder (not its subfolders) whose names match one
// of the patterns, ignoring letter case.
void FindPluginFiles(const QvoString& folder, const std::vector<QvoString>& patterns, std::vector<QvoString>& found);
// Files in plug-in folders that are never plug-ins of this host.
bool IsNeverLoadedPluginFile(const QvoString& fileName);
