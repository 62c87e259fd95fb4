#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "DocEngine/CDrawlibDoc.h"
#include "Utilities/CallJournal.h"

bool CDrawlibDoc::LockFile(const QvoString& path) {
    UnlockFile();
    if (path.IsEmpty() || QvoUtils::FailurePoint("CDrawlibDoc::LockFile")) return false;
    const int fd = ::open(path.ToUtf8().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // A shared lock: other readers may open the file, and our processes see
    // it as in use.
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    m_lockFd = fd;
    m_lockedPath = path;
    return true;
}

bool CDrawlibDoc::UnlockFile() {
    if (m_lockFd < 0) return false;
    ::flock(m_lockFd, LOCK_UN);
    ::close(m_lockFd);
    m_lockFd = -1;
    m_lockedPath.Empty();
    return true;
}
