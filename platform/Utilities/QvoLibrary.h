// A loadable module (shared object) and lookup of its exports.
//
// Destroying the object does not unload the module; Unload does.
#pragma once

#include <vector>

#include "Strings/QvoString.h"

namespace QvoUtils {

class QvoLibrary {
public:
    QvoLibrary() = default;
    explicit QvoLibrary(const QvoString& path) : m_path(path) {}

    // With system search paths on (the default), a bare file name is looked up
    // the system's way; search folders given here are tried first.
    void UseSystemSearchPaths(bool use) { m_useSystemPaths = use; }
    void AddSearchPath(const QvoString& folder) { m_searchPaths.push_back(folder); }

    bool Load();
    bool Load(const QvoString& path) {
        m_path = path;
        return Load();
    }
    void Unload();
    bool IsLoaded() const noexcept { return m_handle != nullptr; }
    void* GetExport(const char* name) const;
    template <typename F>
    F GetFunction(const char* name) const {
        return reinterpret_cast<F>(GetExport(name));
    }
    const QvoString& GetPath() const noexcept { return m_path; }
    // The loader's last error text after a failed Load.
    const QvoString& GetLastError() const noexcept { return m_error; }
    // ".so" here.
    static QvoString GetStandardLibFileExtension() { return L".so"; }

private:
    QvoString m_path;
    QvoString m_error;
    std::vector<QvoString> m_searchPaths;
    bool m_useSystemPaths = true;
    void* m_handle = nullptr;
};

}  // namespace QvoUtils
