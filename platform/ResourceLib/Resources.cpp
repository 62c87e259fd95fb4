/*
 * Serves texts by GUID and maps the numbers of named components to those GUIDs. Library files are
 * parsed into maps held in one shared state, and a library's address serves as its module handle.
 * A numbered lookup goes from component to GUID, first in the component's own map and then in its
 * library, and the text is then sought through the loaded libraries in load order. Public
 * functions that touch the shared state take its lock, and libraries are counted, so each
 * successful load needs a matching free.
 */
#include "ResourceLib/Resources.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <set>

#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "Win32/Modules.h"

namespace Framework::Resources {

namespace {

// The object's address is the handle given to callers, so it must not move while loaded. Holding
// it by unique_ptr keeps it in place when the vector grows.
struct ResourceLibrary {
    QvoString name;
    QvoString path;  // empty for the libraries of the resource folder
    int uses = 0;
    std::map<QvoString, QvoString> strings;  // lower-case GUID text -> text
    std::map<int, QvoString> legacy;         // legacy number -> GUID text
};

// The module is neither owned nor counted here; FreeResourceLibrary resets it to null when that
// library goes away.
struct Component {
    HMODULE module = nullptr;
    std::map<int, QvoString> legacy;
    std::set<QvoString> icons;
};

struct State {
    // Recursive because GetString calls LoadResourceLibrary while already holding it.
    std::recursive_mutex lock;
    std::vector<std::unique_ptr<ResourceLibrary>> libraries;
    std::map<QvoString, Component, QvoStringLessNoCase> components;
    bool triedDefault = false;
};

State& Resources() {
    // Never deleted, so lookups made while other static objects are being destroyed still find it.
    static State* state = new State();
    return *state;
}

QvoString NormaliseGuid(const QvoString& text) {
    QvoString t = text.Trimmed();
    // Braces go only as a pair: " {AB-1} " becomes "ab-1". Stored keys and looked-up ids both pass
    // through here, which is what makes them match.
    if (t.StartsWith(L"{") && t.EndsWith(L"}")) t = t.Mid(1, t.length() - 2);
    return t.ToLower();
}

QvoString Unescape(const QvoString& text) {
    QvoString out;
    for (size_t i = 0; i < text.length(); ++i) {
        wchar_t ch = text[i];
        // An unlisted escape yields the character itself, so a doubled backslash gives one. A
        // single backslash at the very end is kept.
        if (ch == L'\\' && i + 1 < text.length()) {
            wchar_t next = text[++i];
            // "\s": a blank that the trimming of the line keeps.
            out += next == L'n' ? L'\n' : next == L't' ? L'\t' : next == L's' ? L' ' : next;
        } else {
            out += ch;
        }
    }
    return out;
}

// "QZCoreIntl.dll" or "QZCoreIntl" -> "QZCoreIntl".
QvoString LibraryStem(const QvoString& fileName) {
    QvoString name = SystemIO::Path::GetFileName(fileName);
    // Cuts at the last dot only, so "a.b.dll" gives "a.b". A name such as ".dll" leaves an empty
    // stem, which both loaders refuse.
    size_t dot = name.ReverseFind(L'.');
    return dot == QvoString::npos ? name : name.Left(dot);
}

// Fails only when the file cannot be read; a malformed line is reported or skipped and the rest
// still loads.
bool Parse(const QvoString& path, ResourceLibrary& library) {
    std::string bytes;
    if (!SystemIO::File::ReadAll(path, bytes)) return false;
    QvoString text = QvoString::FromUtf8(bytes);
    int lineNumber = 0;
    for (const QvoString& raw : text.Tokenize(L"\n")) {
        ++lineNumber;
        QvoString line = raw.Trimmed();
        if (line.empty() || line.StartsWith(L"#")) continue;
        // The first "=" separates, so a text may contain more of them: "k = a=b" stores "a=b".
        size_t eq = line.Find(L'=');
        if (eq == QvoString::npos) {
            std::fprintf(stderr, "resources: %s: line without \"=\" ignored: %s\n", path.ToUtf8().c_str(),
                         line.ToUtf8().c_str());
            continue;
        }
        QvoString key = line.Left(eq).Trimmed();
        QvoString value = line.Mid(eq + 1).Trimmed();
        if (key.StartsWith(L"legacy ")) {
            // "legacy 12 = {AB}" stores "ab" under 12. Text that is not a number becomes 0 through
            // atoi.
            int number = std::atoi(key.Mid(7).Trimmed().ToUtf8().c_str());
            library.legacy[number] = NormaliseGuid(value);
        } else {
            // A repeated GUID keeps its last text. Unescaping follows the trimming, so escaped
            // blanks at the ends survive.
            library.strings[NormaliseGuid(key)] = Unescape(value);
        }
    }
    (void)lineNumber;
    return true;
}

// Compares addresses without dereferencing the module, so handles of ordinary modules can be
// passed. The caller must hold the lock.
ResourceLibrary* FindLibrary(State& s, HMODULE module) {
    for (auto& library : s.libraries)
        if (reinterpret_cast<HMODULE>(library.get()) == module) return library.get();
    return nullptr;
}

// Exists for its address, by which GetResourceFolder finds the module holding this code rather
// than the main program.
void AnchorInModule() {}

}  // namespace

QvoString GetResourceFolder() {
    if (const char* env = std::getenv("QZCORE_RESOURCES"); env && *env) return QvoString::FromUtf8(env);
    HMODULE self = nullptr;
    // The handle is only borrowed for its file name; the reference count is unchanged, so nothing
    // has to be released.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&AnchorInModule), &self);
    QvoString folder = SystemIO::Path::GetFolderName(GetModuleFileName(self));
    QvoString beside = SystemIO::Path::Combine(folder, L"resources");
    if (SystemIO::Folder::Exists(beside)) return beside;
    QvoString above = SystemIO::Path::Combine(SystemIO::Path::GetFolderName(folder), L"resources");
    // With neither folder present the result is the path beside the module, which then does not
    // exist.
    return SystemIO::Folder::Exists(above) ? above : beside;
}

HMODULE LoadResourceLibrary(const QvoString& fileName) {
    State& s = Resources();
    std::lock_guard guard(s.lock);
    QvoString stem = LibraryStem(fileName);
    if (stem.empty()) return nullptr;
    // Names are compared without the folder, so a library loaded from its own path also answers
    // for its stem.
    for (auto& library : s.libraries)
        if (library->name.EqualsNoCase(stem)) {
            ++library->uses;
            return reinterpret_cast<HMODULE>(library.get());
        }
    auto library = std::make_unique<ResourceLibrary>();
    library->name = stem;
    library->uses = 1;
    // On failure the new library is dropped before it reaches the list, so a later call tries the
    // file again.
    if (!Parse(SystemIO::Path::Combine(GetResourceFolder(), stem + L".strings"), *library)) return nullptr;
    s.libraries.push_back(std::move(library));
    return reinterpret_cast<HMODULE>(s.libraries.back().get());
}

HMODULE LoadResourceLibraryFromPath(const QvoString& path) {
    State& s = Resources();
    std::lock_guard guard(s.lock);
    const QvoString stem = LibraryStem(SystemIO::Path::GetFileName(path));
    if (stem.empty()) return nullptr;
    const QvoString file = SystemIO::Path::Combine(SystemIO::Path::GetFolderName(path), stem + L".strings");
    // Compares the full file path. Libraries loaded by name have an empty path and never match, so
    // the same file can be held once by each route.
    for (auto& library : s.libraries)
        if (library->path == file) {
            ++library->uses;
            return reinterpret_cast<HMODULE>(library.get());
        }
    auto library = std::make_unique<ResourceLibrary>();
    library->name = stem;
    library->path = file;
    library->uses = 1;
    if (!Parse(file, *library)) return nullptr;
    s.libraries.push_back(std::move(library));
    return reinterpret_cast<HMODULE>(s.libraries.back().get());
}

void FreeResourceLibrary(HMODULE module) {
    State& s = Resources();
    std::lock_guard guard(s.lock);
    for (auto it = s.libraries.begin(); it != s.libraries.end(); ++it)
        if (reinterpret_cast<HMODULE>(it->get()) == module) {
            // After two loads the first free leaves one use and the handle stays valid; the second
            // removes the library.
            if (--(*it)->uses <= 0) {
                // Components must let go before the erase, since a later library could be
                // allocated at the same address and be taken for this one.
                for (auto& [name, component] : s.components)
                    if (component.module == module) component.module = nullptr;
                s.libraries.erase(it);
            }
            return;
        }
}

bool IsResourceLibrary(HMODULE module) {
    State& s = Resources();
    std::lock_guard guard(s.lock);
    return FindLibrary(s, module) != nullptr;
}

QvoString GetString(const QvoString& guidText) {
    State& s = Resources();
    std::lock_guard guard(s.lock);
    if (s.libraries.empty() && !s.triedDefault) {
        // Set before the attempt, so a missing default file is not read again at every lookup.
        s.triedDefault = true;
        LoadResourceLibrary(L"QZCoreIntl.dll");
    }
    QvoString key = NormaliseGuid(guidText);
    // When several libraries hold the same GUID, the one loaded first wins.
    for (auto& library : s.libraries) {
        auto it = library->strings.find(key);
        if (it != library->strings.end()) return it->second;
    }
    return {};
}

QvoString GetLegacyGuid(const QvoString& component, int legacyId) {
    State& s = Resources();
    std::lock_guard guard(s.lock);
    auto it = s.components.find(component);
    if (it == s.components.end()) return {};
    auto own = it->second.legacy.find(legacyId);
    // Numbers added through AddLegacyResources take precedence over those of the component's
    // library.
    if (own != it->second.legacy.end()) return own->second;
    if (ResourceLibrary* library = FindLibrary(s, it->second.module)) {
        auto entry = library->legacy.find(legacyId);
        if (entry != library->legacy.end()) return entry->second;
    }
    return {};
}

QvoString GetLegacyString(const QvoString& component, int legacyId) {
    QvoString guid = GetLegacyGuid(component, legacyId);
    // Stopping at an empty GUID also avoids loading the default library for an unknown number.
    return guid.empty() ? QvoString() : GetString(guid);
}

bool AddLegacyComponent(const QvoString& name, HMODULE module) {
    if (name.empty() || !module) return false;
    State& s = Resources();
    std::lock_guard guard(s.lock);
    // Adding a known name replaces only its module; numbers and icons registered earlier stay.
    s.components[name].module = module;
    return true;
}

void RemoveLegacyComponent(const QvoString& name) {
    State& s = Resources();
    std::lock_guard guard(s.lock);
    // Drops the component's maps as well, but releases no use of its library.
    s.components.erase(name);
}

bool HasLegacyComponent(const QvoString& name) {
    State& s = Resources();
    std::lock_guard guard(s.lock);
    return s.components.count(name) != 0;
}

HMODULE GetLegacyComponent(const QvoString& name) {
    State& s = Resources();
    std::lock_guard guard(s.lock);
    auto it = s.components.find(name);
    // Null also comes back for a component that exists without a module; HasLegacyComponent tells
    // the two apart.
    return it == s.components.end() ? nullptr : it->second.module;
}

bool AddLegacyResources(const QvoString& name, const RegistrarMapEntry* entries, size_t count, ResourceType type) {
    if (name.empty() || (!entries && count)) return false;
    State& s = Resources();
    std::lock_guard guard(s.lock);
    // Creates the component even when count is 0, which is also the one case where entries may be
    // null.
    Component& component = s.components[name];
    for (size_t i = 0; i < count; ++i) {
        if (!entries[i].id || !*entries[i].id) continue;
        if (type == ResourceType::String)
            component.legacy[entries[i].number] = NormaliseGuid(entries[i].id);
        else
            component.icons.insert(QvoString(entries[i].id));
    }
    return true;
}

HICON GetIcon(const QvoString& id) {
    State& s = Resources();
    std::lock_guard guard(s.lock);
    // The handle is a position counted from 1 over all components in order, not a pointer. With
    // two icons in the first component, the first icon of the next gets 3. Adding or removing
    // icons can shift these numbers.
    uintptr_t n = 1;
    for (auto& [name, component] : s.components) {
        for (const QvoString& icon : component.icons) {
            if (icon.EqualsNoCase(id)) return reinterpret_cast<HICON>(n);
            ++n;
        }
    }
    return nullptr;
}

void ResetForTesting() {
    State& s = Resources();
    std::lock_guard guard(s.lock);
    // Libraries go whatever their use counts, so handles given out earlier must not be used again.
    s.libraries.clear();
    s.components.clear();
    // Lets the next GetString try the default library once more.
    s.triedDefault = false;
}

}  // namespace Framework::Resources
