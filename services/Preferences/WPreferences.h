// Reading and writing the application's preferences file.
//
// ReadPreferences runs at start-up and when a workspace is loaded;
// WritePreferences whenever settings changed. Both hold the workspace
// manager's inter-process mutex while they use the file, so two running
// instances never read and write it at once.
#pragma once

#include <string>

#include "Strings/QvoString.h"

class WQZApp;

// Resource message shown when the preferences file cannot be written.
inline constexpr const wchar_t* kPreferencesFileLockedMessage = L"6132769e-1752-4a3a-bedb-311878b7de86";

// Where the main window was, kept across the first write of a new file.
struct WINDOW_SAVE {
    bool valid = false;
    int left = 0, top = 0, right = 0, bottom = 0;
    int showCommand = 0;
};

class WPreferences {
public:
    // The preferences file: the one of the workspace in use (below the user's
    // configuration folder), or "QZCore.ini" there when no workspace folder
    // can be made.
    static QvoString GetIniPathName();
    // The section of that file in which dialog positions are tracked.
    static QvoString GetIniTrackingSection();
    static bool IniGetWindow(WINDOW_SAVE& placement);
    static bool IniWriteWindow(const WINDOW_SAVE& placement);
    // Writes the legacy resource strings firstId..lastId into the section,
    // under the keys numbered from firstKey; empty strings are skipped.
    static bool IniWriteRangeString(const QvoString& section, int firstId, int lastId, int firstKey);

    // The reason of the last failure of ReadPreferences or WritePreferences,
    // empty after a success.
    static const std::string& GetLastError();
    // Milliseconds to wait for the workspace mutex before giving up
    // (10000 unless changed).
    static unsigned GetMutexTimeout();
    static void SetMutexTimeout(unsigned milliseconds);
};

// Reads every preference; answers 1. A damaged or unreadable file is
// reported once and left untouched: the defaults stay in force and writes
// to it are refused.
int ReadPreferences(WQZApp* app);
// Writes every preference; answers 1, or 0 when the file could not be
// written (the reason in WPreferences::GetLastError; shown once per reason).
int WritePreferences(int full);
// Makes the engine's folder settings end in a separator.
void NormalizeFolderPreferences();
