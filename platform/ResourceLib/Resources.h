// Resource texts and the legacy resource components.
//
// A resource library is a text file "<name>.strings" in the resource folder
// (UTF-8, one entry per line):
//     <guid> = <text>            a string, "\n", "\t" and "\\" escaped
//     legacy <number> = <guid>   the string a legacy number stands for
//     # comment
// "QZCoreIntl.dll" names the library "QZCoreIntl.strings". A missing id is
// an empty text, never an error.
#pragma once

#include <cstddef>
#include <vector>

#include "Strings/QvoString.h"
#include "Win32/Types.h"

namespace Framework::Resources {

enum class ResourceType { Icon = 0, Cursor = 1, String = 2 };

// One entry of a resource map: identifier text, resource number, text.
struct RegistrarMapEntry {
    const wchar_t* id = nullptr;
    int number = 0;
    const wchar_t* text = nullptr;
};

// The string of a GUID text (braces and letter case do not matter), looked up
// in every loaded resource library; the core's library is loaded on first
// need when none is.
QvoString GetString(const QvoString& guidText);
// The GUID text a legacy number of a component stands for, or empty.
QvoString GetLegacyGuid(const QvoString& component, int legacyId);
QvoString GetLegacyString(const QvoString& component, int legacyId);

// Makes a module known under a component name; a resource library's legacy
// numbers become the component's. False for an empty name or null module.
bool AddLegacyComponent(const QvoString& name, HMODULE module);
void RemoveLegacyComponent(const QvoString& name);
bool HasLegacyComponent(const QvoString& name);
HMODULE GetLegacyComponent(const QvoString& name);
// Adds a map of resources to a component (created when missing): strings map
// number to id; icons and cursors make their id known.
bool AddLegacyResources(const QvoString& name, const RegistrarMapEntry* entries, size_t count, ResourceType type);
// A handle for a known icon id, else null.
HICON GetIcon(const QvoString& id);

// The folder the resource libraries are read from: QZCORE_RESOURCES when set,
// else "resources" beside the core's module (or one folder up).
QvoString GetResourceFolder();
// Loads (or counts one more use of) a resource library; null when its file is
// missing or unreadable.
HMODULE LoadResourceLibrary(const QvoString& fileName);
// The library at a path of its own: the ".strings" file of the path's stem
// in the path's folder ("res/AddOnIntl.dll" reads "res/AddOnIntl.strings").
HMODULE LoadResourceLibraryFromPath(const QvoString& path);
void FreeResourceLibrary(HMODULE library);
bool IsResourceLibrary(HMODULE module);

// Forgets every library, component and map (tests).
void ResetForTesting();

}  // namespace Framework::Resources
