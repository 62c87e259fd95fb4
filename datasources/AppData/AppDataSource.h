// Application-wide state the menus, toolbars and the snapping flyout bind
// to: whether a document is open and the toolbox usable, the alignment-guide
// switches, and the fixed limits of nudge and duplicate offsets (in internal
// units). It keeps nothing: every property reads the application, the active
// document or the preferences at each request.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "Framework/Events/AppEventListener.h"

struct PRNSAVEFILEINFO;

class WAppDataSource : public DataSource<WAppDataSource>, public AppEventListener {
public:
    WAppDataSource();

    int GetToolboxEnable();
    int GetDocumentAvailable();
    QvoString GetUnitsComboLabel();
    int GetTextObjectEnable();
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

private:
    void InitEventMap() override;
    void BuildTable();
    void OnDocumentOpenedOrClosed();
    void OnActiveViewChange();
    void OnPageSorterViewStateChanged();
    // "SBWizardSaveFile": the output-preparation wizard's save request.
    void OnWizardSaveFile(PRNSAVEFILEINFO* record);
    void SetMargin(bool x, double value);
};
