/*
 * Maps module calls onto the dynamic loader: a handle is what dlopen returns, cast to HMODULE.
 * Lookups by name go through CandidateNames, which turns a ".dll" name into shared-object names,
 * and the first one the loader accepts wins. The main program is a special case, recognised by an
 * empty loader name or by its executable path. A handle from LoadLibraryW holds a loader reference
 * that FreeLibrary gives back.
 */
#include "Win32/Modules.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

QvoString ExecutablePath() {
    char buffer[PATH_MAX];
    // readlink writes no terminating null, so the text is built from the returned length. A failed
    // or empty read gives an empty path.
    ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer - 1);
    return n > 0 ? QvoString::FromUtf8(std::string_view(buffer, static_cast<size_t>(n))) : QvoString();
}

// "Name.dll" also as "libName.so", "Name.so".
std::vector<std::string> CandidateNames(const QvoString& name) {
    // The name as given is tried first. "plugins/Foo.dll" yields "plugins/Foo.dll",
    // "plugins/libFoo.so" and "plugins/Foo.so"; the folder is split off so that "lib" lands before
    // the file name and not before the path.
    std::vector<std::string> names{name.ToUtf8()};
    if (name.length() > 4 && name.Right(4).EqualsNoCase(L".dll")) {
        QvoString stem = name.Left(name.length() - 4);
        size_t slash = stem.ReverseFind(L'/');
        QvoString folder = slash == QvoString::npos ? QvoString() : stem.Left(slash + 1);
        QvoString base = slash == QvoString::npos ? stem : stem.Mid(slash + 1);
        names.push_back((folder + L"lib" + base + L".so").ToUtf8());
        names.push_back((folder + base + L".so").ToUtf8());
    }
    return names;
}

}  // namespace

HMODULE GetModuleHandleW(LPCWSTR name) {
    if (!name) return reinterpret_cast<HMODULE>(::dlopen(nullptr, RTLD_NOW));
    // RTLD_NOLOAD finds only modules that are already loaded, so asking does not load one.
    for (const std::string& candidate : CandidateNames(name))
        if (void* h = ::dlopen(candidate.c_str(), RTLD_NOW | RTLD_NOLOAD)) {
            ::dlclose(h);  // GetModuleHandle does not count a reference
            return reinterpret_cast<HMODULE>(h);
        }
    return nullptr;
}

BOOL GetModuleHandleExW(DWORD flags, LPCWSTR name, HMODULE* module) {
    if (!module) return FALSE;
    *module = nullptr;
    if (!(flags & GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS)) {
        *module = GetModuleHandleW(name);
        return *module ? TRUE : FALSE;
    }
    Dl_info info{};
    // dladdr finds the module whose mapped range holds the address; an address outside all loaded
    // modules fails here.
    if (!::dladdr(reinterpret_cast<const void*>(name), &info) || !info.dli_fname) return FALSE;
    char resolved[PATH_MAX];
    QvoString file = QvoString::FromUtf8(::realpath(info.dli_fname, resolved) ? resolved : info.dli_fname);
    // The main program's own entry in the loader has no name to open again.
    if (!*info.dli_fname || file == ExecutablePath()) {
        *module = GetModuleHandleW(nullptr);
        return TRUE;
    }
    // A successful open adds a reference even with RTLD_NOLOAD. It is dropped again if the caller
    // asked for an unchanged count; otherwise the caller must release it with FreeLibrary.
    void* h = ::dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD);
    if (!h) return FALSE;
    if (flags & GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT) ::dlclose(h);
    *module = reinterpret_cast<HMODULE>(h);
    return TRUE;
}

HMODULE LoadLibraryW(LPCWSTR fileName) {
    if (!fileName || !*fileName) return nullptr;
    // RTLD_NOW resolves undefined symbols at once, so a library lacking a needed function fails
    // here and the next candidate is tried, instead of failing at a later call.
    for (const std::string& candidate : CandidateNames(fileName))
        if (void* h = ::dlopen(candidate.c_str(), RTLD_NOW)) return reinterpret_cast<HMODULE>(h);
    return nullptr;
}

BOOL FreeLibrary(HMODULE module) {
    if (!module) return FALSE;
    return ::dlclose(reinterpret_cast<void*>(module)) == 0 ? TRUE : FALSE;
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
    if (!module || !name) return nullptr;
    return reinterpret_cast<FARPROC>(::dlsym(reinterpret_cast<void*>(module), name));
}

QvoString GetModuleFileName(HMODULE module) {
    if (!module) return ExecutablePath();
    link_map* map = nullptr;
    // The loader's entry for the main program has an empty name, so that case falls back to the
    // executable's path.
    if (::dlinfo(reinterpret_cast<void*>(module), RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name ||
        !*map->l_name)
        return ExecutablePath();
    return QvoString::FromUtf8(map->l_name);
}

DWORD GetModuleFileNameW(HMODULE module, LPWSTR buffer, DWORD size) {
    if (!buffer || size == 0) return 0;
    QvoString name = GetModuleFileName(module);
    // One place is kept for the terminator: with size 5, "module" is cut to "modu" and 4 is
    // returned.
    size_t n = std::min<size_t>(name.length(), size - 1);
    std::wmemcpy(buffer, name.c_str(), n);
    buffer[n] = L'\0';
    return static_cast<DWORD>(n);
}
