// What reading and writing the preferences needs of the application and the
// document engine. The application installs its own host (SetPreferencesHost);
// until then the default host answers: no application, no workspace
// exchange, user control, errors to standard error, the document defaults in
// the document preference manager's store and the view defaults in a store
// of this module.
#pragma once

#include <functional>
#include <vector>

#include "Platform/QvoString.h"
#include "Preferences/GenericPrefs.h"

class WPreferencesHost {
public:
    // One folder setting of the engine's application preferences.
    struct FolderSetting {
        std::function<QvoString()> get;
        std::function<void(const QvoString&)> set;
    };

    virtual ~WPreferencesHost() = default;

    virtual bool ApplicationExists() const { return false; }
    // The application's registry path followed by "\Application Preferences"
    // (empty when the product has no registry key), and whether it is valid.
    virtual QvoString GetPreferencesRegistryPath() const { return QvoString(); }
    virtual bool IsRegistryPathValid(const QvoString& /*path*/) const { return true; }
    // True while a workspace load or save exchanges the preferences.
    virtual bool IsSyncingWorkspace() const { return false; }
    // The workspace's preferences file; the default is the application's own.
    virtual QvoString GetWorkspacePreferencesFile() const;
    // Started by the user, not for automation.
    virtual bool IsUserControl() const { return true; }
    virtual void ShowError(const QvoString& text);
    // Text of a resource string by GUID; empty when unknown.
    virtual QvoString GetResourceString(const wchar_t* guid) const;
    virtual QvoString GetLegacyResourceString(int /*id*/) const { return QvoString(); }

    virtual QvoPref::GenericPrefs& GetDefaultViewPrefs();
    virtual QvoPref::GenericPrefs& GetDefaultDocPrefs();

    // The engine's application, default view and default document preferences
    // reading and writing their own settings.
    virtual void ReadEnginePreferences() {}
    virtual void WriteEnginePreferences(int /*full*/) {}
    // Constrain angle and fountain steps handed to the fill and outline dialogs.
    virtual void ApplyDialogDefaults() {}
    // The recently-used text lists of "Internet Toolbar Settings".
    virtual void ReadRecentTextLists() {}
    virtual std::vector<FolderSetting> GetFolderSettings() { return {}; }
    virtual void SetWaitCursor(bool /*on*/) {}
    virtual bool IsFarEastWindow() const { return false; }
    virtual void WriteFarEastOptions() {}
};

// The host in use (never null); a null argument restores the default host.
WPreferencesHost& GetPreferencesHost();
void SetPreferencesHost(WPreferencesHost* host);
