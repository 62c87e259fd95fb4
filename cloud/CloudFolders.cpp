#include "cloud/CloudFolders.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "Utilities/UserFolders.h"

namespace CloudFolders {

QvoString LocalCloudFolder() {
    std::filesystem::path documents;
    const QvoString home = SystemIO::UserFolders::Home();
    if (!home.empty()) {
        documents = std::filesystem::path(home.ToUtf8()) / "Documents";
    } else if (const char* xdg = std::getenv("XDG_DOCUMENTS_DIR"); xdg && *xdg) {
        documents = xdg;
    } else {
        const char* user = std::getenv("HOME");
        documents = std::filesystem::path(user ? user : "/tmp") / "Documents";
    }
    return QvoString::FromUtf8((documents / "Mavik Cloud").string());
}

QvoString MakePrivateTempFolder() {
    std::error_code error;
    std::string pattern = (std::filesystem::temp_directory_path(error) / "QvoCloud_XXXXXX").string();
    if (error || !::mkdtemp(pattern.data())) return {};  // mkdtemp makes it 0700
    return QvoString::FromUtf8(pattern);
}

}  // namespace CloudFolders
