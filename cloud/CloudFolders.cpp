/*
 * Works out the download folder as a path only, taking the first source that is set, without
 * touching the disk.
 */
#include "cloud/CloudFolders.h"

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
        // This variable names the documents folder itself, so no "Documents" is added.
        documents = xdg;
    } else {
        const char* user = std::getenv("HOME");
        // With HOME unset the result is /tmp/Documents/Mavik Cloud.
        documents = std::filesystem::path(user ? user : "/tmp") / "Documents";
    }
    return QvoString::FromUtf8((documents / "Mavik Cloud").string());
}

}  // namespace CloudFolders
