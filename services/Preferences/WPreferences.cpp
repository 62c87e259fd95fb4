/*
 * Loads and saves the application's settings in one INI file. ReadPreferences binds the preference
 * stores to that file, sets a damaged one aside, and then either creates a new file through
 * WritePreferences or loads the stores under a lock shared between processes. WritePreferences
 * binds the stores again and writes them under the same lock, gathering the changes so the file is
 * rewritten once. Both clear the last error at the start and report failures through ReportOnce.
 */
#include "services/Preferences/WPreferences.h"

#include <set>

#include "CommonUtil/WorkspaceManager.h"
#include "Preferences/IniIoPolicy.h"
#include "Preferences/IniProfile.h"
#include "Preferences/PrefManagers.h"
#include "Utilities/CallJournal.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "Utilities/UserFolders.h"
#include "services/Preferences/PreferencesHost.h"
#include "services/Preferences/WorkspaceMutex.h"

namespace {

std::string g_lastError;
std::set<std::string> g_shownErrors;
unsigned g_mutexTimeoutMs = 10000;

constexpr const wchar_t* kIniFileName = L"QZCore.ini";
constexpr const wchar_t* kWindowSection = L"Main Window";

// Reports a failure once per distinct reason: settings are written after
// many commands, and the same message each time would only be noise.
void ReportOnce(const std::string& reason) {
    // The last error is recorded even when the message has been shown before, so GetLastError
    // still tells of a repeated failure.
    g_lastError = reason;
    if (!g_shownErrors.insert(reason).second) return;
    GetPreferencesHost().ShowError(QvoString::FromUtf8(reason));
}

// The stores keep their own storage in the preferences file, so what one
// run writes the next one reads, workspace exchange or not. A store whose
// storage is something else (set up by the document engine) keeps it.
void BindStoresToFile(const QvoString& path) {
    auto bind = [&](QvoPref::GenericPrefs& store) {
        QvoPref::IoPolicy* current = store.GetIoPolicy();
        auto* ini = dynamic_cast<QvoPref::IniIoPolicy*>(current);
        // A store is bound again when it has no storage or its INI storage names another file, as
        // after a change of workspace.
        if (!current || (ini && !(ini->GetFilePath() == path)))
            store.SetIoPolicy(std::make_unique<QvoPref::IniIoPolicy>(path, QvoString()));
    };
    bind(CAppPrefManager::GetInstance().GetStore());
    bind(CBoxPrefManager::GetInstance().GetStore());
    bind(GetPreferencesHost().GetDefaultDocPrefs());
    bind(GetPreferencesHost().GetDefaultViewPrefs());
}

QvoString FormatMessage(const QvoString& format, const QvoString& path) {
    QvoString text = format;
    // A format without "%s" gets the path appended in brackets, so the message names the file
    // either way.
    if (text.Replace(L"%s", path.view()) == 0) text += L" (" + path + L")";
    return text;
}

bool SaveStore(QvoPref::GenericPrefs& store, QvoPref::Writer& writer) { return store.SaveAll(writer); }

// Saves a store through its own storage; on failure the storage's reason
// goes to `reason` unless one is known already.
bool SaveOwn(QvoPref::GenericPrefs& store, std::string& reason) {
    // A store without storage counts as saved, and the order of the tests keeps SaveOwn from being
    // called on it.
    if (!store.GetIoPolicy() || store.SaveOwn()) return true;  // no storage: nothing to write
    if (auto* ini = dynamic_cast<QvoPref::IniIoPolicy*>(store.GetIoPolicy()); ini && reason.empty()) reason = ini->GetLastError();
    return false;
}

}  // namespace

QvoString WPreferences::GetIniPathName() {
    // One file per workspace: the workspace in use holds the settings.
    const QvoString workspaceFile = GetWorkspaceManager().GetPreferencesFilePath();
    // Asking for the name also creates the workspace folder. When there is no workspace file or
    // its folder cannot be made, the file in the user's configuration folder is used instead.
    if (!workspaceFile.empty() && SystemIO::Folder::Create(SystemIO::Path::GetFolderName(workspaceFile))) return workspaceFile;
    return SystemIO::Path::Combine(SystemIO::UserFolders::Config(), kIniFileName);
}

QvoString WPreferences::GetIniTrackingSection() { return L"Dialog Tracking"; }

const std::string& WPreferences::GetLastError() { return g_lastError; }

unsigned WPreferences::GetMutexTimeout() { return g_mutexTimeoutMs; }

void WPreferences::SetMutexTimeout(unsigned milliseconds) { g_mutexTimeoutMs = milliseconds; }

bool WPreferences::IniGetWindow(WINDOW_SAVE& placement) {
    QvoPref::IniIoPolicy ini(GetIniPathName(), QvoString());
    const QvoString section = kWindowSection;
    int values[5] = {};
    const wchar_t* names[5] = {L"Left", L"Top", L"Right", L"Bottom", L"Show"};
    for (int i = 0; i < 5; ++i) {
        QvoString text;
        if (!ini.Read(section + L"/" + names[i], text)) return placement.valid = false;
        try {
            values[i] = QvoPref::Detail::ConversionPolicy<int>::FromText(text);
        } catch (const QvoPref::Detail::BadConversion&) {
            return placement.valid = false;
        }
    }
    placement = {true, values[0], values[1], values[2], values[3], values[4]};
    return true;
}

bool WPreferences::IniWriteWindow(const WINDOW_SAVE& placement) {
    if (!placement.valid) return false;
    QvoPref::IniIoPolicy ini(GetIniPathName(), QvoString());
    const QvoString section = kWindowSection;
    const int values[5] = {placement.left, placement.top, placement.right, placement.bottom, placement.showCommand};
    const wchar_t* names[5] = {L"Left", L"Top", L"Right", L"Bottom", L"Show"};
    bool ok = true;
    // The write stands before "&& ok" so that one failed value does not keep the others from being
    // written.
    for (int i = 0; i < 5; ++i) ok = ini.Write(section + L"/" + names[i], QvoPref::Detail::ConversionPolicy<int>::ToText(values[i])) && ok;
    return ok;
}

// Keys follow the ids: ids 30423 to 30424 with firstKey 5 go to keys 5 and 6. An empty string is
// skipped without shifting the numbers after it.
bool WPreferences::IniWriteRangeString(const QvoString& section, int firstId, int lastId, int firstKey) {
    QvoPref::IniIoPolicy ini(GetIniPathName(), QvoString());
    bool ok = true;
    for (int id = firstId; id <= lastId; ++id) {
        const QvoString text = GetPreferencesHost().GetLegacyResourceString(id);
        if (text.empty()) continue;
        ok = ini.Write(section + L"/" + QvoPref::Detail::ConversionPolicy<int>::ToText(firstKey + id - firstId), text) && ok;
    }
    return ok;
}

void NormalizeFolderPreferences() {
    for (const WPreferencesHost::FolderSetting& folder : GetPreferencesHost().GetFolderSettings()) {
        if (!folder.get || !folder.set) continue;
        QvoString text = folder.get();
        if (text.empty()) continue;  // no folder chosen: nothing to end
        // The cut comes before the backslash is added; the other way round it could remove the
        // ending again.
        if (text.length() > 259) text = text.Left(259);
        folder.set(SystemIO::Path::AddBackslash(text));
    }
}

// Returns 1 on every path. Trouble with the file or the lock is reported, and the program goes on
// with the settings it has.
int ReadPreferences(WQZApp* /*app*/) {
    QvoUtils::JournalStep("ReadPreferences");
    WPreferencesHost& host = GetPreferencesHost();
    g_lastError.clear();

    const QvoString registryPath = host.GetPreferencesRegistryPath();
    // An empty registry path means the product has no key, which does not count as missing.
    const bool registryMissing = !registryPath.empty() && !host.IsRegistryPathValid(registryPath);
    const QvoString path = WPreferences::GetIniPathName();
    BindStoresToFile(path);

    // A damaged file is set aside whole and the defaults start a new one, so
    // the program starts and the user's old file is still there to mend.
    std::string damage;
    const bool damaged = SystemIO::File::Exists(path) && !QvoPref::IniProfile::Check(path, &damage);
    if (damaged) {
        const QvoString aside = SystemIO::File::SetAside(path, L".damaged");
        QvoPref::IniProfile::Forget(path);
        // An empty name means the file could not be moved. It is then still in place, so the
        // first-run branch below is passed over.
        if (aside.empty())
            ReportOnce(damage + "; the default settings are used and the file is left as it is");
        else
            ReportOnce(damage + "; it is kept as " + aside.ToUtf8() + " and the default settings are used");
    }

    if (!SystemIO::File::Exists(path)) {
        // First run: make the file and put every setting worth keeping in it.
        WINDOW_SAVE placement;
        // Sets placement.valid in either case, so with no stored window the later IniWriteWindow
        // writes nothing.
        WPreferences::IniGetWindow(placement);
        std::string error;
        if (!QvoPref::IniProfile::CreateEmptyFile(path, &error)) ReportOnce(error);
        // WritePreferences takes the interprocess lock itself, and this branch runs before the
        // lock further down is taken.
        WritePreferences(1);
        WPreferences::IniWriteWindow(placement);
        NormalizeFolderPreferences();
        return 1;
    }

    // A damaged file has already been reported, so it gets no second message. Without a user in
    // control no message is shown, and in no case does the warning stop the loading.
    if (!damaged && host.IsUserControl() &&
               (!SystemIO::File::IsWritable(path) || SystemIO::File::IsOpenElsewhere(path))) {
        host.ShowError(FormatMessage(host.GetResourceString(kPreferencesFileLockedMessage), host.GetWorkspacePreferencesFile()));
    }

    {
        QvoUtils::InterProcessLock lock(WSManagerMutex(), WPreferences::GetMutexTimeout());
        // Failing to get the lock in time skips only the loading of the stores; the engine steps
        // after this block still run.
        if (!lock.Owns()) {
            ReportOnce("the preferences are in use by another instance; the default settings are used");
        } else if (!host.IsSyncingWorkspace() && registryMissing) {
            host.GetDefaultViewPrefs().LoadOwn(false);
            host.GetDefaultDocPrefs().LoadOwn(false);
            CAppPrefManager::GetInstance().LoadPreferences();
            CBoxPrefManager::GetInstance().LoadPreferences();
        } else {
            const QvoString workspaceFile = host.GetWorkspacePreferencesFile();
            QvoPref::IniProfile::CreateEmptyFile(workspaceFile);
            const QvoPref::IniIoPolicy ini(workspaceFile, QvoString());
            host.GetDefaultViewPrefs().LoadAll(ini);
            host.GetDefaultDocPrefs().LoadAll(ini);
            CAppPrefManager::GetInstance().LoadPreferences(ini);
            CBoxPrefManager::GetInstance().LoadPreferences();
        }
    }

    host.ReadEnginePreferences();
    host.ApplyDialogDefaults();
    host.ReadRecentTextLists();
    return 1;
}

// A full value of 1 also writes the two legacy string ranges and shows the wait cursor. Returns 1
// when everything was saved, else 0 after reporting the reason.
int WritePreferences(int full) {
    QvoUtils::JournalStep("WritePreferences");
    WPreferencesHost& host = GetPreferencesHost();
    g_lastError.clear();
    const QvoString path = WPreferences::GetIniPathName();
    BindStoresToFile(path);

    bool ok = true;
    std::string reason;
    {
        QvoUtils::InterProcessLock lock(WSManagerMutex(), WPreferences::GetMutexTimeout());
        if (!lock.Owns()) {
            ok = false;
            reason = "the preferences are in use by another instance and were not saved";
        } else {
            // Every key of one file is collected and the file rewritten once.
            QvoPref::IniProfile::DeferredWrites batch(path);
            if (full == 1) {
                WPreferences::IniWriteRangeString(L"Comments", 30416, 30417, 1);
                WPreferences::IniWriteRangeString(L"Search Tool", 30423, 30424, 5);
                host.SetWaitCursor(true);
            }
            if (host.ApplicationExists()) host.WriteEnginePreferences(full);

            if (host.IsSyncingWorkspace()) {
                const QvoString workspaceFile = host.GetWorkspacePreferencesFile();
                QvoPref::IniProfile::DeferredWrites workspaceBatch(workspaceFile);
                QvoPref::IniIoPolicy ini(workspaceFile, QvoString());
                // Each save is called before ok is tested, so a store that fails does not keep the
                // next from being saved.
                ok = SaveStore(host.GetDefaultViewPrefs(), ini) && ok;
                ok = SaveStore(host.GetDefaultDocPrefs(), ini) && ok;
                ok = CAppPrefManager::GetInstance().SavePreferences(ini) && ok;
                if (!ok) reason = ini.GetLastError();
                if (!workspaceBatch.Commit(&reason)) ok = false;
            } else {
                ok = SaveOwn(host.GetDefaultViewPrefs(), reason) && ok;
                ok = SaveOwn(host.GetDefaultDocPrefs(), reason) && ok;
                ok = SaveOwn(CAppPrefManager::GetInstance().GetStore(), reason) && ok;
            }
            // A reason already known is the earlier cause, so Commit gets null and cannot replace
            // it.
            if (!batch.Commit(reason.empty() ? &reason : nullptr)) ok = false;
        }
    }

    // From here on the lock is released, so these steps do not hold up other instances.
    if (host.IsFarEastWindow()) host.WriteFarEastOptions();
    NormalizeFolderPreferences();
    if (full == 1) host.SetWaitCursor(false);
    if (!ok) {
        ReportOnce("the settings could not be saved: " + (reason.empty() ? std::string("write failed") : reason));
        return 0;
    }
    return 1;
}
