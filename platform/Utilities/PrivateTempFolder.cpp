#include "Utilities/PrivateTempFolder.h"

#include <stdlib.h>

#include <filesystem>
#include <system_error>

namespace SystemIO {

PrivateTempFolder::PrivateTempFolder(const QvoString& parent, const char* prefix) {
    if (parent.empty()) return;
    std::string pattern = (std::filesystem::path(parent.ToUtf8()) / (std::string(prefix) + "XXXXXX")).string();
    if (::mkdtemp(pattern.data())) m_path = pattern;  // mkdtemp makes it 0700
}

PrivateTempFolder::~PrivateTempFolder() {
    std::error_code ignored;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ignored);
}

QvoString PrivateTempFolder::File(const QvoString& name) const {
    return QvoString::FromUtf8((std::filesystem::path(m_path) / name.ToUtf8()).string());
}

}  // namespace SystemIO
