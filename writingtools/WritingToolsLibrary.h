// The writing-tools library, loaded from the writing-tools folder below the
// installation folder, its entry "GetLiInterface" and the process-wide
// service it offers.
#pragma once

#include <memory>

#include "Strings/QvoString.h"
#include "WritingToolsApi/WritingToolsApi.h"

namespace QvoUtils {
class QvoLibrary;
}

// "WritingTools" in the installation folder, and "Data" below it; tests
// move the folder (an empty path restores the default).
QvoString INIGetWTDir();
QvoString INIGetWTDataDir();
void SetWritingToolsFolder(const QvoString& folder);

inline constexpr size_t kWtMaxPath = 260;  // with the terminator

class WritingToolsLibrary {
public:
    explicit WritingToolsLibrary(const QvoString& folder);
    ~WritingToolsLibrary();
    WritingToolsLibrary(const WritingToolsLibrary&) = delete;
    WritingToolsLibrary& operator=(const WritingToolsLibrary&) = delete;

    // Loads the library and takes its interface; false when the path does
    // not fit, the file does not load or has no entry, or the entry answers
    // nothing. A later call after a success does nothing.
    bool Load();
    ILiInterface* Interface() const { return m_interface; }
    const QvoString& Path() const { return m_path; }
    // SetPaths with the product key and the writing-tools folders.
    void SetPaths();

private:
    std::unique_ptr<QvoUtils::QvoLibrary> m_library;
    ILiInterface* m_interface = nullptr;
    QvoString m_path;  // empty when folder and name do not fit kWtMaxPath
};

// The process-wide service; true when it exists (made on first call).
bool InitWritingTools();
IWtService* GetWritingToolsService();
// Releases the service and its library (application exit).
void ShutdownWritingTools();
