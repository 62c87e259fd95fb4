/*
 * Makes empty temporary files with mkstemps, which picks a unique name and creates the file in one
 * step; the file stays on disk until it is unlinked, which TMPDeleteTmpFile does.
 */
#include "DocEngine/TmpFiles.h"

#include <unistd.h>

#include <cstdlib>
#include <string>

#include "Utilities/CallJournal.h"
#include "Utilities/Path.h"

QvoString TMPCreateTmpFile(const QvoString& extension) {
    if (QvoUtils::FailurePoint("TMPCreateTmpFile")) return QvoString();
    const QvoString folder = SystemIO::Path::GetTempFolder();
    if (folder.IsEmpty()) return QvoString();
    const std::string suffix = extension.IsEmpty() ? std::string()
                               : extension[0] == L'.' ? extension.ToUtf8()
                                                       : "." + extension.ToUtf8();
    std::string pattern = SystemIO::Path::Combine(folder, L"qzXXXXXX").ToUtf8() + suffix;
    // Overwrites the six X's in place and needs the suffix length in bytes: "txt" and ".txt" both
    // become ".txt", so 4.
    const int fd = ::mkstemps(pattern.data(), static_cast<int>(suffix.size()));
    if (fd < 0) return QvoString();
    ::close(fd);
    return QvoString::FromUtf8(pattern);
}

QvoString TMPGetTmpFileName(const QvoString& extension) { return TMPCreateTmpFile(extension); }

bool TMPDeleteTmpFile(const QvoString& path) {
    if (path.IsEmpty()) return false;
    return ::unlink(path.ToUtf8().c_str()) == 0;
}

QvoString TMPGetErrorText() { return L"A temporary file could not be created."; }
