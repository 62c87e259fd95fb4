/*
 * Keeps one loaded library and the service taken from it for the whole process.
 * GetWritingToolsService goes through InitWritingTools, which makes the library object, loads it,
 * hands it the folders and asks for the service. Once the service is there these steps are
 * skipped; after a failure the next call tries again.
 */
#include "writingtools/WritingToolsLibrary.h"

#include "Config/Folders.h"
#include "Utilities/Path.h"
#include "Utilities/QvoLibrary.h"

namespace {

QvoString g_folder;
std::unique_ptr<WritingToolsLibrary> g_serviceLibrary;
IWtService* g_service = nullptr;

constexpr const wchar_t* kLibraryName = L"WritingToolsLib.so";
constexpr const wchar_t* kProductKey = L"QZCore";

}  // namespace

QvoString INIGetWTDir() {
    return g_folder.empty() ? SystemIO::Path::Combine(INIGetAppDir(), L"WritingTools") : g_folder;
}
QvoString INIGetWTDataDir() { return SystemIO::Path::Combine(INIGetWTDir(), L"Data"); }
void SetWritingToolsFolder(const QvoString& folder) { g_folder = folder; }

WritingToolsLibrary::WritingToolsLibrary(const QvoString& folder) {
    // A path that does not fit is refused rather than cut short.
    QvoString path = SystemIO::Path::Combine(folder, kLibraryName);
    // The limit includes the terminator: 259 characters fit, while 260 leave m_path empty and Load
    // then fails.
    if (!folder.empty() && path.length() < kWtMaxPath) m_path = path;
}

// Defined here because deleting the unique_ptr member needs QvoLibrary as a complete type.
WritingToolsLibrary::~WritingToolsLibrary() = default;

bool WritingToolsLibrary::Load() {
    if (m_interface) return true;
    if (m_path.empty()) return false;
    if (!m_library) {
        auto library = std::make_unique<QvoUtils::QvoLibrary>(m_path);
        library->UseSystemSearchPaths(false);  // only this file, never one found elsewhere
        if (!library->Load()) return false;
        // Kept only once loaded; if the entry is then missing or answers null, a later call asks
        // this same library again.
        m_library = std::move(library);
    }
    auto entry = m_library->GetFunction<GetLiInterfaceFunction>(kGetLiInterfaceEntry);
    if (!entry) return false;
    m_interface = entry();
    return m_interface != nullptr;
}

void WritingToolsLibrary::SetPaths() {
    if (!m_interface) return;
    const QvoString folder = INIGetWTDir(), data = INIGetWTDataDir();
    m_interface->SetPaths(kProductKey, folder.c_str(), data.c_str(), data.c_str());
}

bool InitWritingTools() {
    if (g_service) return true;
    // The library's path is fixed here, so a folder set later moves it only after
    // ShutdownWritingTools.
    if (!g_serviceLibrary) g_serviceLibrary = std::make_unique<WritingToolsLibrary>(INIGetWTDir());
    if (!g_serviceLibrary->Load()) return false;
    g_serviceLibrary->SetPaths();
    void* object = nullptr;
    if (g_serviceLibrary->Interface()->GetClassObject(CLSID_WtToolManager, IID_WtService, &object) == S_OK)
        g_service = static_cast<IWtService*>(object);
    return g_service != nullptr;
}

IWtService* GetWritingToolsService() { return InitWritingTools() ? g_service : nullptr; }

void ShutdownWritingTools() {
    // The service's code lives in the library, so it is released before the library goes.
    if (g_service) g_service->Release();
    g_service = nullptr;
    g_serviceLibrary.reset();
}
