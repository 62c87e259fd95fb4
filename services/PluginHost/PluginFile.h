// Reading plug-in files as data: what kind of executable a file is, and the
// plug-in descriptions it carries.
//
// Nothing of a plug-in runs here. A Windows module (PE) is parsed from its
// bytes so that its plug-ins are listed; a shared object (ELF) carries its
// descriptions in sections named like the resource types ("PiPL", "INFOLINE",
// "FILTEROUTSIDE"), holding the same bytes as the resources (a "PiPL" section:
// two bytes, then the property list); its sections of one type are numbered
// from 1. Shortcuts and symbolic links are not resolved: the file read is
// the file that would run.
#pragma once

#include <cstdint>

#include "Strings/QvoString.h"

class PluginResourceSource;
struct PluginResourceName;

enum class PluginFileClass {
    NotExecutable,     // missing, unreadable, too short, unknown header
    WindowsModule,     // PE
    LegacyExecutable,  // "MZ" without a usable PE header
    SharedObject,      // ELF
};

// Results of LoadPluginFile and ReadPluginResources.
inline constexpr int kPluginFileHandled = 0;
inline constexpr int kPluginFileNoDescriptions = 2;

PluginFileClass ClassifyPluginFile(const QvoString& path);

// Classifies the file and reads its descriptions into the host's lists.
int LoadPluginFile(const QvoString& path);
// Reads the "PiPL" descriptions of the file, then (when there are none or
// their reading stopped) its "PiMI" descriptions.
int ReadPluginResources(const QvoString& path, PluginFileClass fileClass);

// Steps of the two enumerations: true goes on with the next resource.
bool ReadPiPLResource(const PluginResourceSource& source, const PluginResourceName& name, const QvoString& path);
bool ReadPiMIResource(const PluginResourceSource& source, const PluginResourceName& name, const QvoString& path);
