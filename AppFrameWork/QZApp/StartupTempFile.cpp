/*
 * Reserves a name by creating the file empty and closing it at once, so the caller receives a path
 * and not an open descriptor.
 */
#include "AppFrameWork/QZApp/StartupTempFile.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <unistd.h>

#include "Utilities/Path.h"

bool CreateStartupTempFile(QvoString& path) {
    const QvoString folder = SystemIO::Path::GetTempFolder();
    if (folder.IsEmpty()) return false;
    for (int attempt = 0; attempt < 100; ++attempt) {
        QvoString candidate =
            SystemIO::Path::Combine(folder, QvoString::Format(L"StartupDlgTempfile%d.tmp", std::abs(std::rand())));
        int fd = ::open(candidate.ToUtf8().c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            path = candidate;
            return true;
        }
        // Only a taken name is worth another random number; other errors end the search.
        if (errno != EEXIST) return false;
    }
    return false;
}
