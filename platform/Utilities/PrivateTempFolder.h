// A folder of one task's temporary files: made private (mode 0700, an
// unguessable name) inside a parent folder, and removed with everything in
// it when the task's scope ends, whichever way it ends.
#pragma once

#include <string>

#include "Strings/QvoString.h"

namespace SystemIO {

class PrivateTempFolder {
public:
    // `prefix` starts the folder's name; the rest is random.
    PrivateTempFolder(const QvoString& parent, const char* prefix);
    ~PrivateTempFolder();
    PrivateTempFolder(const PrivateTempFolder&) = delete;
    PrivateTempFolder& operator=(const PrivateTempFolder&) = delete;

    // False when the folder could not be made.
    bool Made() const noexcept { return !m_path.empty(); }
    QvoString File(const QvoString& name) const;

private:
    std::string m_path;
};

}  // namespace SystemIO
