#include "services/Preferences/PreferencesHost.h"

#include <cstdio>

#include "Preferences/PrefManagers.h"
#include "services/Preferences/WPreferences.h"

namespace {
WPreferencesHost g_defaultHost;
WPreferencesHost* g_host = nullptr;
}  // namespace

QvoString WPreferencesHost::GetWorkspacePreferencesFile() const { return WPreferences::GetIniPathName(); }

void WPreferencesHost::ShowError(const QvoString& text) {
    // INTEGRATE: show through QvoComponent::MessageMgr::ShowError once the
    // framework's message manager exists; the application's host may do so now.
    std::fprintf(stderr, "error: %s\n", text.ToUtf8().c_str());
}

QvoString WPreferencesHost::GetResourceString(const wchar_t* guid) const {
    // INTEGRATE: Framework::Resources::GetString(guid) once the resource layer exists.
    if (QvoString(guid) == kPreferencesFileLockedMessage)
        return L"The preferences file \"%s\" is read-only or in use by another program. Changes to settings may not be saved.";
    return QvoString();
}

QvoPref::GenericPrefs& WPreferencesHost::GetDefaultViewPrefs() {
    // INTEGRATE: CDrawlibApp::GetDefaultGenericViewPrefs once the document engine keeps view defaults.
    static QvoPref::GenericPrefs viewDefaults;
    return viewDefaults;
}

QvoPref::GenericPrefs& WPreferencesHost::GetDefaultDocPrefs() { return CDocPrefManager::GetInstance().GetStore(); }

WPreferencesHost& GetPreferencesHost() { return g_host ? *g_host : g_defaultHost; }

void SetPreferencesHost(WPreferencesHost* host) { g_host = host; }
