// Application-wide state the menus, toolbars and the snapping flyout bind
// to: whether a document is open and the toolbox usable, the snapping modes
// and alignment-guide switches, and the fixed limits of nudge and duplicate
// offsets (in internal units). It keeps nothing: every property reads the
// application, the active document or the preferences at each request.
#pragma once

#include <array>

#include "Binding/DataSourceImpl.h"
#include "Framework/DropData.h"
#include "Framework/Events/AppEventListener.h"

struct PRNSAVEFILEINFO;

class WAppDataSource : public DataSource<WAppDataSource>, public AppEventListener {
public:
    WAppDataSource();

    int GetToolboxEnable();
    int GetDocumentAvailable();
    QvoString GetUnitsComboLabel();
    int GetTextObjectEnable();
    // Whether the first selected object that is not text is drawn aligned
    // to device pixels, and whether there is one; cached until the
    // selection changes. A put aligns the selection as one undo step.
    int GetAlignToPixel();
    void SetAlignToPixel(const int& on);
    int GetAlignToPixelEnable();
    // Switches the node tool's preview colours between their two sets.
    void OnTogglePreviewColors();
    QvoString GetTogglePreviewColorsIconState();
    int GetCustomizingUI();
    int GetIsPatternDocument();
    int GetDisplayNonPrintingChars();
    // Opens the content dockers the first time, toggles the first after.
    void OnSearchMavikContent();
    int GetShowImageMap();
    void SetShowImageMap(const int& on);
    // Whether the links docker probes the web and ftp addresses of a drawing.
    int GetVerifyInternetLinks();
    void SetVerifyInternetLinks(const int& on);
    // File drops on a bound drop target: taken when they hold an importable
    // file; a drop opens each importable file as a document.
    QvoUtils::Any GetDropHolder();
    void SetOnDragOver(const QvoUtils::Any& holder);
    void SetOnDrop(const QvoUtils::Any& holder);
    void OnNewDocument();
    int GetSnapToPage();
    void SetSnapToPage(const int& on);
    int GetAlignmentGuides();
    void SetAlignmentGuides(const int& on);
    int GetUseAlignmentGuideMargins();
    void SetUseAlignmentGuideMargins(const int& on);
    // The alignment guides' margins in internal units, of the metric or the
    // inch pair as the active document's ruler unit is metric or not. With
    // the ratio locked, a put keeps the other margin in the same ratio.
    double GetAlignmentGuideMarginsX();
    void SetAlignmentGuideMarginsX(const double& value);
    double GetAlignmentGuideMarginsY();
    void SetAlignmentGuideMarginsY(const double& value);
    int GetMarginsLocked();
    void SetMarginsLocked(const int& on);

    // ---- snapping (AppDataSourceSnapping.cpp) ----
    // Snapping to objects is the application's; to pixels, the grid and the
    // guidelines the active document's (or the new documents' defaults).
    int GetSnapToObjects();
    void SetSnapToObjects(const int& on);
    int GetSnapToGrid();
    void SetSnapToGrid(const int& on);
    int GetSnapToGuidelines();
    void SetSnapToGuidelines(const int& on);
    // Only while the active view previews pixels; else 0.
    int GetSnapToPixel();
    void SetSnapToPixel(const int& on);
    int GetSnapToPixelEnable();
    int GetSnapOff();
    void SetSnapOff(const int& value);
    // A put toggles gravity snapping whatever it carries: the flyout's
    // button writes on every click.
    int GetGravitySnap();
    void SetGravitySnap(const int& ignored);
    int GetDynamicGuides();
    void SetDynamicGuides(const int& on);
    // Whether "all" has a mode left to switch on, "none" one to switch off.
    int GetIsAllSnapEnabled();
    int GetIsNoneSnapEnabled();
    void OnAllSnap();
    void OnNoneSnap();
    int GetCloseSnapToFlyout() { return 0; }
    void SetCloseSnapToFlyout(const int& close);
    // Show the object-snapping docker at its alignment or dynamic guides.
    void OnAlignmentGuidesSetup();
    void OnDynamicGuidesSetup();

private:
    void InitEventMap() override;
    void BuildTable();
    void OnDocumentOpenedOrClosed();
    void OnSelectionChange();
    void RefreshPixelAlignment();
    void OnActiveViewChange();
    void OnPageSorterViewStateChanged();
    // "SBWizardSaveFile": the output-preparation wizard's save request.
    void OnWizardSaveFile(PRNSAVEFILEINFO* record);
    void OnViewQualityChange();
    // The five switchable modes, in their order: page, pixel, grid,
    // guidelines, objects.
    std::array<bool, 5> SnapModes();
    void SwitchAllSnapModes(bool on);
    void ShowObjectSnapSection(const wchar_t* section);
    void SetMargin(bool x, double value);

    bool m_pixelAlignmentStale = true;
    int m_alignToPixel = 0;
    int m_alignToPixelEnable = 0;
};
