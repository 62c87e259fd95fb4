// What reading and writing the preferences needs of the application, the
// workspace manager and the document engine. The default host asks the
// application object, the workspace manager and the message manager; tests
// and later engine parts install their own (SetPreferencesHost). The
// document defaults live in the document preference manager's store, the
// view defaults in a store of this module.
#pragma once

#include <functional>
#include <vector>

#include "Strings/QvoString.h"
#include "Preferences/GenericPrefs.h"

class WPreferencesHost {
public:
    // One folder setting of the engine's application preferences.
    struct FolderSetting {
        std::function<QvoString()> get;
        std::function<void(const QvoString&)> set;
    };

    virtual ~WPreferencesHost() = default;

    // Whether the application object exists.
    virtual bool ApplicationExists() const;
    // The application's registry path followed by "\Application Preferences"
    // (empty when the product has no registry key), and whether it is valid.
    virtual QvoString GetPreferencesRegistryPath() const;
    virtual bool IsRegistryPathValid(const QvoString& path) const;
    // True while a workspace load or save exchanges the preferences.
    virtual bool IsSyncingWorkspace() const;
    // The workspace's preferences file.
    virtual QvoString GetWorkspacePreferencesFile() const;
    // Started by the user, not for automation.
    virtual bool IsUserControl() const;
    virtual void ShowError(const QvoString& text);
    // Text of a resource string by GUID.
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
