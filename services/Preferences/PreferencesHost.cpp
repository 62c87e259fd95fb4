/*
 * Answers the preference code's questions about the application by asking the application object,
 * the workspace manager, the registry and the message manager. GetPreferencesHost picks the host
 * anew on each call, so one installed by SetPreferencesHost serves from the next call on.
 */
#include "services/Preferences/PreferencesHost.h"

#include "AppFrameWork/QZApp/WQZApp.h"
#include "CommonUtil/WorkspaceManager.h"
#include "Component/MessageMgr.h"
#include "MFC/ModuleState.h"
#include "Preferences/PrefManagers.h"
#include "ResourceLib/Resources.h"
#include "Win32/Registry.h"
#include "services/Preferences/WPreferences.h"

namespace {
WPreferencesHost g_defaultHost;
WPreferencesHost* g_host = nullptr;
}  // namespace

bool WPreferencesHost::ApplicationExists() const { return WQZApp::Get() != nullptr; }

QvoString WPreferencesHost::GetPreferencesRegistryPath() const { return GetWorkspaceManager().GetStartupInfo().preferencesKey; }

// A path is valid when its key opens for reading, so a key that exists but denies read access
// counts as invalid.
bool WPreferencesHost::IsRegistryPathValid(const QvoString& path) const {
    HKEY root = nullptr;
    QvoString subKey;
    if (!QvoWin32::SplitRegistryPath(path, root, subKey)) return false;
    HKEY key = nullptr;
    if (RegOpenKeyExW(root, subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

bool WPreferencesHost::IsSyncingWorkspace() const {
    // Without an application object the answer is false.
    const WQZApp* app = WQZApp::Get();
    return app && app->IsWorkspaceBusy();
}

// The application's own file is the workspace's file, so reading and writing
// always meet in one place.
QvoString WPreferencesHost::GetWorkspacePreferencesFile() const { return WPreferences::GetIniPathName(); }

bool WPreferencesHost::IsUserControl() const { return AfxOleGetUserCtrl() != FALSE; }

void WPreferencesHost::ShowError(const QvoString& text) { QvoComponent::MessageMgr::ShowError(text); }

QvoString WPreferencesHost::GetResourceString(const wchar_t* guid) const {
    QvoString text = Framework::Resources::GetString(guid);
    // Only this message has a built-in text; its "%s" is where the caller puts the file path.
    if (text.empty() && QvoString(guid) == kPreferencesFileLockedMessage)
        text = L"The preferences file \"%s\" is read-only or in use by another program. Changes to settings may not be saved.";
    return text;
}

QvoPref::GenericPrefs& WPreferencesHost::GetDefaultViewPrefs() {
    // TODO: CDrawlibApp::GetDefaultGenericViewPrefs once the document engine keeps view defaults.
    static QvoPref::GenericPrefs viewDefaults;
    return viewDefaults;
}

QvoPref::GenericPrefs& WPreferencesHost::GetDefaultDocPrefs() { return CDocPrefManager::GetInstance().GetStore(); }

WPreferencesHost& GetPreferencesHost() { return g_host ? *g_host : g_defaultHost; }

// The pointer is kept without ownership, so the host must outlive its use or be replaced with null
// first.
void SetPreferencesHost(WPreferencesHost* host) { g_host = host; }
