// The installation's and the user's folders. Paths have no trailing separator.
//
// The installation folder is the one that holds the core's module; the user's
// folders are below the user's data folder (QZCORE_HOME moves them).
#pragma once

#include "Strings/QvoString.h"

// The installation folder.
QvoString INIGetAppDir();
// The programs folder (outside libraries loaded by name): the installation folder.
QvoString INIGetProgramsDir();
// Add-on packages: "Addons" in the user's data folder.
QvoString INIGetAddonsDir();
// Installed extensions: "Extensions" in the installation folder.
QvoString INIGetExtensionsDir();
// Help: "Help" in the installation folder, and the application's own below it.
QvoString INIGetHelpFileDir();
QvoString INIGetHelpFileAppDir();
// Language data ("StringMap.xml"): the resource folder.
QvoString INIGetLangRelDataDir();
// The user's application data folder and the unpacked extensions below it.
QvoString GetUserProfileAppDir();
QvoString GetUserProfileExtensionsUnpackedDir();
