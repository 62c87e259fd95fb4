#include "Config/Folders.h"

#include "ResourceLib/Resources.h"
#include "Utilities/Path.h"
#include "Utilities/UserFolders.h"
#include "Win32/Modules.h"

namespace {
void AnchorInModule() {}
}  // namespace

QvoString INIGetAppDir() {
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&AnchorInModule), &self);
    return SystemIO::Path::GetFolderName(GetModuleFileName(self));
}

QvoString INIGetProgramsDir() { return INIGetAppDir(); }
QvoString INIGetAddonsDir() { return SystemIO::Path::Combine(SystemIO::UserFolders::Data(), L"Addons"); }
QvoString INIGetExtensionsDir() { return SystemIO::Path::Combine(INIGetAppDir(), L"Extensions"); }
QvoString INIGetHelpFileDir() { return SystemIO::Path::Combine(INIGetAppDir(), L"Help"); }
QvoString INIGetHelpFileAppDir() { return SystemIO::Path::Combine(INIGetHelpFileDir(), L"QZCore"); }
QvoString INIGetLangRelDataDir() { return Framework::Resources::GetResourceFolder(); }
QvoString GetUserProfileAppDir() { return SystemIO::UserFolders::Data(); }
QvoString GetUserProfileExtensionsUnpackedDir() {
    return SystemIO::Path::Combine(GetUserProfileAppDir(), L"Extensions");
}
