#include "Utilities/QvoLibrary.h"

#include <dlfcn.h>

#include "Utilities/File.h"
#include "Utilities/Path.h"

namespace QvoUtils {

bool QvoLibrary::Load() {
    if (m_handle) return true;
    const bool bare = m_path.Find(L'/') == QvoString::npos;
    std::vector<QvoString> candidates;
    if (bare) {
        for (const QvoString& folder : m_searchPaths) candidates.push_back(SystemIO::Path::Combine(folder, m_path));
        if (m_useSystemPaths) candidates.push_back(m_path);
    } else {
        candidates.push_back(m_path);
    }
    m_error = L"not found";
    for (const QvoString& candidate : candidates) {
        const bool systemLookup = candidate.Find(L'/') == QvoString::npos;
        if (!systemLookup && !SystemIO::File::Exists(candidate)) continue;
        m_handle = ::dlopen(candidate.ToUtf8().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (m_handle) {
            m_error = QvoString();
            return true;
        }
        if (const char* text = ::dlerror()) m_error = QvoString::FromUtf8(text);
    }
    return false;
}

void QvoLibrary::Unload() {
    if (!m_handle) return;
    ::dlclose(m_handle);
    m_handle = nullptr;
}

void* QvoLibrary::GetExport(const char* name) const {
    if (!m_handle || !name) return nullptr;
    return ::dlsym(m_handle, name);
}

}  // namespace QvoUtils
