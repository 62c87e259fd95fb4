// The document engine's application preferences (the part the program
// reads so far): automatic backup, background saving, the print folder,
// the node size, what views and texts show, and snapping. The snapping
// values live in the application's preference store (section "Snapping"),
// so the preference file carries them; the others are the engine's own.
#pragma once

#include "Preferences/PrefObject.h"
#include "Strings/QvoString.h"

// The engine's snapping preferences as objects, for code that reads them by
// object (nonzero PrefSnapOff switches snapping off).
namespace AppPrefs {
extern CAppPrefObject<int> PrefSnapOff;
extern CAppPrefObject<int> PrefGravityRadius;
extern CAppPrefObject<bool> PrefGravitySnap;
extern CAppPrefObject<bool> PrefSnapToObjects;
extern CAppPrefObject<bool> PrefDynamicGuides;
extern CAppPrefObject<bool> PrefSnapToGrid;
extern CAppPrefObject<bool> PrefHighlightSnapNodes;
extern CAppPrefObject<bool> PrefShowSnapScreenTip;
}  // namespace AppPrefs

// The kinds of point the object snap may snap to, each switched on and off
// on its own.
enum class ObjectSnapMode : int {
    Nodes, Intersections, Midpoints, Edges, Centers, Tangents, Perpendiculars, Quadrants, TextBaselines,
    Count
};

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

    // Snapping. Off wins over everything; the gravity radius is in screen
    // pixels (never below 0).
    int GetSnapOff() const { return AppPrefs::PrefSnapOff.GetValue(); }
    void SetSnapOff(int value) { AppPrefs::PrefSnapOff.SetValue(value); }
    int GetGravityRadius() const;
    void SetGravityRadius(int pixels) { AppPrefs::PrefGravityRadius.SetValue(pixels < 0 ? 0 : pixels); }
    bool GetGravitySnap() const { return AppPrefs::PrefGravitySnap.GetValue(); }
    void SetGravitySnap(bool on) { AppPrefs::PrefGravitySnap.SetValue(on); }
    bool GetDynamicGuides() const { return AppPrefs::PrefDynamicGuides.GetValue(); }
    void SetDynamicGuides(bool on) { AppPrefs::PrefDynamicGuides.SetValue(on); }
    bool GetSnapToObjects() const { return AppPrefs::PrefSnapToObjects.GetValue(); }
    void SetSnapToObjects(bool on) { AppPrefs::PrefSnapToObjects.SetValue(on); }
    bool GetSnapToGrid() const { return AppPrefs::PrefSnapToGrid.GetValue(); }
    void SetSnapToGrid(bool on) { AppPrefs::PrefSnapToGrid.SetValue(on); }
    bool GetHighlightSnapNodes() const { return AppPrefs::PrefHighlightSnapNodes.GetValue(); }
    void SetHighlightSnapNodes(bool on) { AppPrefs::PrefHighlightSnapNodes.SetValue(on); }
    bool GetShowSnapScreenTip() const { return AppPrefs::PrefShowSnapScreenTip.GetValue(); }
    void SetShowSnapScreenTip(bool on) { AppPrefs::PrefShowSnapScreenTip.SetValue(on); }
    // The object snap's modes (all on by default).
    bool GetObjectSnapMode(ObjectSnapMode mode) const;
    void SetObjectSnapMode(ObjectSnapMode mode, bool on);

    // Text shows its non-printing characters (spaces, tabs, ends of paragraphs).
    bool GetShowNonPrintingChars() const noexcept { return m_showNonPrintingChars; }
    void SetShowNonPrintingChars(bool on) noexcept { m_showNonPrintingChars = on; }
    // Views mark the objects that carry links (the image map).
    bool GetShowImageMap() const noexcept { return m_showImageMap; }
    void SetShowImageMap(bool on) noexcept { m_showImageMap = on; }

    // A right click with the zoom (or pan) tool zooms out instead of
    // opening the tool's context menu.
    bool GetZoomRightClickZoomsOut() const noexcept { return m_zoomRightClickZoomsOut; }
    void SetZoomRightClickZoomsOut(bool on) noexcept { m_zoomRightClickZoomsOut = on; }
    bool GetPanRightClickZoomsOut() const noexcept { return m_panRightClickZoomsOut; }
    void SetPanRightClickZoomsOut(bool on) noexcept { m_panRightClickZoomsOut = on; }

    // The links docker probes the web and ftp addresses a drawing names
    // only when asked to (a drawing's links are outside input), and keeps
    // each answer this many minutes.
    bool GetVerifyInternetLinks() const noexcept { return m_verifyInternetLinks; }
    void SetVerifyInternetLinks(bool on) noexcept { m_verifyInternetLinks = on; }
    unsigned GetLinkCheckCacheMinutes() const noexcept { return m_linkCheckCacheMinutes; }
    void SetLinkCheckCacheMinutes(unsigned minutes) noexcept { m_linkCheckCacheMinutes = minutes; }
    // The lens docker applies every lens change at once.
    bool GetLensAutoApply() const noexcept { return m_lensAutoApply; }
    void SetLensAutoApply(bool on) noexcept { m_lensAutoApply = on; }

    // Effects may change colours of every colour model (otherwise RGB ones only).
    bool GetAllowAllColorModels() const noexcept { return m_allowAllColorModels; }
    void SetAllowAllColorModels(bool on) noexcept { m_allowAllColorModels = on; }

private:
    QvoString m_printOutputFolder;
    int m_nodeSizePreset = 1;
    bool m_showNonPrintingChars = false;
    bool m_showImageMap = false;
    bool m_applyToDefaultStyles = false;
    int m_decimalPlaces = 3;
    bool m_multiTasking = false;
    bool m_allowAllColorModels = false;
    bool m_autoBackup = true;
    unsigned m_autoBackupMinutes = 20;
    bool m_backupAfterPreview = false;
    bool m_previewWorkArea = false;
    bool m_zoomRightClickZoomsOut = false;
    bool m_panRightClickZoomsOut = false;
    bool m_verifyInternetLinks = false;
    unsigned m_linkCheckCacheMinutes = 10;
    bool m_lensAutoApply = false;
};
