// The document engine's application preferences (the part the program
// reads so far): automatic backup, background saving, the print folder,
// the node size, what views and texts show, and the application-wide
// snapping switches.
#pragma once

#include "Strings/QvoString.h"

class WAppPrefs {
public:
    bool GetAutoBackup() const noexcept { return m_autoBackup; }
    void SetAutoBackup(bool on) noexcept { m_autoBackup = on; }
    // Minutes between automatic backups.
    unsigned GetAutoBackupInterval() const noexcept { return m_autoBackupMinutes; }
    void SetAutoBackupInterval(unsigned minutes) noexcept { m_autoBackupMinutes = minutes ? minutes : 1; }
    // Run a backup when the full-screen preview closes.
    bool GetBackupAfterPreview() const noexcept { return m_backupAfterPreview; }
    // The full-screen preview leaves the task bar visible.
    bool GetPreviewWorkArea() const noexcept { return m_previewWorkArea; }
    void SetPreviewWorkArea(bool on) noexcept { m_previewWorkArea = on; }
    void SetBackupAfterPreview(bool on) noexcept { m_backupAfterPreview = on; }

    // Long document operations (saves) may run in the background.
    bool GetMultiTasking() const noexcept { return m_multiTasking; }
    void SetMultiTasking(bool on) noexcept { m_multiTasking = on; }

    // Decimals of the lengths and angles the status bar shows; 0 asks for
    // whole numbers.
    int GetDecimalPlaces() const noexcept { return m_decimalPlaces; }
    void SetDecimalPlaces(int places) noexcept { m_decimalPlaces = places < 0 ? 0 : places > 10 ? 10 : places; }

    // Changes of object properties may go into the default styles (the
    // style commands then ask which).
    bool GetApplyToDefaultStyles() const noexcept { return m_applyToDefaultStyles; }
    void SetApplyToDefaultStyles(bool on) noexcept { m_applyToDefaultStyles = on; }

    // The folder prints write their files to by default, ending in "/"
    // (empty: none chosen yet).
    const QvoString& GetPrintOutputFolder() const noexcept { return m_printOutputFolder; }
    void SetPrintOutputFolder(const QvoString& folder) { m_printOutputFolder = folder; }

    // The size nodes are drawn at, by preset number.
    int GetNodeSizePreset() const noexcept { return m_nodeSizePreset; }
    void SetNodeSizePreset(int preset) noexcept { m_nodeSizePreset = preset; }

    // Snapping to objects, gravity snapping and the dynamic guides.
    bool GetSnapToObjects() const noexcept { return m_snapToObjects; }
    void SetSnapToObjects(bool on) noexcept { m_snapToObjects = on; }
    bool GetGravitySnap() const noexcept { return m_gravitySnap; }
    void SetGravitySnap(bool on) noexcept { m_gravitySnap = on; }
    bool GetDynamicGuides() const noexcept { return m_dynamicGuides; }
    void SetDynamicGuides(bool on) noexcept { m_dynamicGuides = on; }
    // Non-zero while snapping is off as a whole, whatever the modes say.
    int GetSnapOff() const noexcept { return m_snapOff; }
    void SetSnapOff(int value) noexcept { m_snapOff = value; }

    // Text shows its non-printing characters (spaces, tabs, ends of paragraphs).
    bool GetShowNonPrintingChars() const noexcept { return m_showNonPrintingChars; }
    void SetShowNonPrintingChars(bool on) noexcept { m_showNonPrintingChars = on; }
    // Views mark the objects that carry links (the image map).
    bool GetShowImageMap() const noexcept { return m_showImageMap; }
    void SetShowImageMap(bool on) noexcept { m_showImageMap = on; }

private:
    QvoString m_printOutputFolder;
    int m_nodeSizePreset = 1;
    bool m_showNonPrintingChars = false;
    bool m_showImageMap = false;
    bool m_snapToObjects = true;
    bool m_gravitySnap = false;
    bool m_dynamicGuides = false;
    int m_snapOff = 0;
    bool m_applyToDefaultStyles = false;
    int m_decimalPlaces = 3;
    bool m_multiTasking = false;
    bool m_autoBackup = true;
    unsigned m_autoBackupMinutes = 20;
    bool m_backupAfterPreview = false;
    bool m_previewWorkArea = false;
};
