// Who the application is: its texts, its main window, its module resources
// the count of automation clients holding it and the About box.
#include "AppFrameWork/QZApp/WQZApp.h"

#include <atomic>

#include "AppFrameWork/QZApp/StartupPreferenceStep.h"
#include "Framework/AboutBox.h"
#include "Framework/IAppFramework.h"
#include "Config/Settings.h"
#include "ResourceLib/Resources.h"
#include "Win32/Modules.h"

namespace {
std::atomic<long> g_externalConnections{0};
}  // namespace

long WQZApp::AddExternalConnection() { return ++g_externalConnections; }

long WQZApp::ReleaseExternalConnection() { return --g_externalConnections; }

long WQZApp::GetExternalConnectionCount() { return g_externalConnections.load(); }

HWND WQZApp::GetActiveWnd() const {
    // The document engine keeps no window of its own here: the main frame serves.
    return GetMainWindow();
}

QvoString WQZApp::GetProductNameText() const {
    return Framework::Resources::GetString(L"d6fc1f0f-664a-4932-ae3d-e9f86797914e");
}

bool WQZApp::QueryModuleResource(int kind, HMODULE& module, int& resourceKind) const {
    if (kind != 0 && kind != 1) return false;
    module = GetModuleHandleW(nullptr);
    resourceKind = kind + 1;
    return true;
}

QvoString WQZApp::GetPreferencesKey() const { return GetApplicationPreferencesKey(); }

QvoString WQZApp::GetAppTitle() { return ApplicationInfo::Settings::GetInstance().GetProductText(); }

void WQZApp::ShowAboutBox() {
    WAboutInfo info;
    info.applicationName = GetAppTitle();
    info.nameText = GetProductNameText();
    info.titleText = GetProductTitleText();
    Framework::ShowAboutBox(GetDataContext(), info);
}
