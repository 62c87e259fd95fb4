/*
 * Builds the sentence that tells why a file did not open, and delivers it either to the user or to
 * the innermost living Capture. Captures nest through the shared g_capture pointer, so they must
 * end in the reverse order of their creation.
 */
#include "AppFrameWork/OpenImport/OpenFailure.h"

#include <unistd.h>

#include "AppFrameWork/DocServices/UserMessages.h"
#include "Utilities/File.h"

namespace OpenFailure {

namespace {
Capture* g_capture = nullptr;  // user-interface thread only
}  // namespace

// The first check that fails decides the answer, so a folder is named as one instead of being
// called missing or unreadable.
QvoString ReasonBeforeReading(const QvoString& path) {
    if (path.IsEmpty()) return L"no file was named";
    if (SystemIO::Folder::Exists(path)) return L"it is a folder";
    if (!SystemIO::File::Exists(path)) return L"the file does not exist";
    if (::access(path.ToUtf8().c_str(), R_OK) != 0) return L"the file cannot be read";
    return QvoString();
}

QvoString NotNativeReason() { return L"it is not a drawing of this program, and no import filter reads it"; }

QvoString DamagedReason(const QvoString& readerReason) {
    return readerReason.IsEmpty() ? QvoString(L"it is damaged") : L"it is damaged: " + readerReason;
}

QvoString Message(const QvoString& path, const QvoString& reason) {
    return L"The file \"" + path + L"\" could not be opened: " + reason + L".";
}

void Report(const QvoString& path, const QvoString& reason) {
    const QvoString message = Message(path, reason);
    if (g_capture)
        g_capture->m_message = message;
    else
        ShowUserError(message);
}

// Remembers the capture in force before it, which the destructor puts back.
Capture::Capture() : m_outer(g_capture) { g_capture = this; }
Capture::~Capture() { g_capture = m_outer; }

}  // namespace OpenFailure
