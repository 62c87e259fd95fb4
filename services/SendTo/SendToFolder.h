// The user's Send To folder ("SendTo" in the user's data folder): each entry
// is a desktop file that names a program, or a link to a program or a
// folder; sending a file to it runs the program with the file, or copies the
// file into the folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Strings/QvoString.h"

struct SendToTarget {
    enum class Kind { Program, Folder };
    Kind kind = Kind::Program;
    std::vector<std::string> command;  // for a program: its argument vector, "%f" where the file goes
    std::string folder;                // for a folder
};

struct SendToItem {
    QvoString displayName;
    unsigned index = 0;  // among every entry of the folder, in name order
    SendToTarget target;
};

// The Send To folder (created when missing).
QvoString GetSendToFolder();

// Reads the folder's entries; at most `limit` of them are looked at, entries
// that name no target are left out. None (not even a partial list) when an
// entry cannot be read.
std::optional<std::vector<SendToItem>> ReadSendToFolder(const QvoString& folder, unsigned limit);

// The argument vector of a desktop file's Exec line with the file's place
// marked "%f"; empty for an Exec line it cannot read.
std::vector<std::string> ParseDesktopExec(const std::string& exec);

// Sends the file: starts the program (not waited for) or copies the file
// into the folder, never over an existing file. False when it could not.
bool SendFileToTarget(const SendToTarget& target, const QvoString& file);
