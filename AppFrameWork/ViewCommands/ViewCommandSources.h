// The view commands' data source ("WViewCommandsDS"): the commands and
// states that act on the active view and its document at the moment of each
// call (rulers, page sorter, previews, page steps, the pick-tool toggle,
// nudges, the text caret keys, the drawing plane). It is also a dial item:
// turning the dial steps through the pages. Its names are one table
// (ViewCommandTable.cpp).
#pragma once

#include "AppFrameWork/Radial/BaseRadialCtlItem.h"
#include "AppFrameWork/ViewCommands/WViewDataSource.h"
#include "Binding/DataSourceImpl.h"
#include "DocEngine/DrawTypes.h"
#include "Raster/BitmapModes.h"
#include "Framework/Events/AppEventListener.h"
#include "Strings/QvoString.h"
#include "Win32/Guid.h"

class WQZView;

class WViewCommandsDS : public DataSource<WViewCommandsDS>, public AppEventListener, public BaseRadialCtlItem {
public:
    // "PageSorterView" values: the user-interface items that show the state.
    static constexpr const wchar_t* kInSorterItem = L"d3e19aee-b41b-e099-41d7-29804917d033";
    static constexpr const wchar_t* kOutsideSorterItem = L"651a8d13-d3e1-faa7-41a3-ab8bf088299f";
    // "ProjectPlane" values: the default plane, then the profile's third,
    // first and second projection plane.
    static constexpr const wchar_t* kDefaultPlane = L"EF5D0676-04C6-4369-8D76-1EA848CEED1E";
    static constexpr const wchar_t* kThirdPlane = L"32CCC377-2602-4324-BDB1-ABCBE324CED6";
    static constexpr const wchar_t* kFirstPlane = L"BA478831-D044-4328-A663-D6E1A9634A00";
    static constexpr const wchar_t* kSecondPlane = L"E8430C5D-CE95-4225-A788-4D9C73E4C4B1";
    // Relative page codes of the page steps.
    static constexpr int kPreviousPage = -3, kNextPage = -4;
    // The bitmap states re-announced after a selection change.
    static constexpr const wchar_t* kBitmapStates =
        L"IsBitmapConvertToRGBEnabled,IsBitmapConvertToCMYKEnabled,IsBitmapConvertToLABEnabled,"
        L"IsBitmapConvertToGrayScaleEnabled,IsBitmapDuotoneEnabled,IsBitmapConvertToPALEnabled,"
        L"IsBitmapConvertToBWEnabled,IsBitmapUpdateResolveLinkEnabled";

    WViewCommandsDS();

    void InitEventMap() override;

    // ---- rulers and page sorter ----
    // "ShowRulers": the active view's rulers shown (0 without a view or for an
    // in-place active document). Writing a different value flips them.
    int GetShowRulers();
    void SetShowRulers(int value);
    // "TogglePageSorterView": 1 while the active view shows the page sorter.
    // Writing a different value enters or leaves the page-sorter state.
    int GetTogglePageSorterView();
    void SetTogglePageSorterView(int value);
    QvoString GetPageSorterView();
    void SetPageSorterView(QvoString value);

    // ---- previews and refresh ----
    // Starts the full-screen preview of the active view, or ends it.
    void OnPreviewFullScreen();
    void OnPreviewCurrent() { OnPreviewFullScreen(); }
    void OnRefreshScreen();

    // ---- clones ----
    // 1 when a selected object of the active view's document is a clone.
    int GetIsSelectMastersEnabled();
    // 1 when a selected master has a clone on the current page.
    int GetIsSelectClonesEnabled();
    void OnSelectMasters();
    void OnSelectClones();

    // ---- pages ----
    void OnPrevPage() { StepPage(kPreviousPage, true); }
    void OnNextPage() { StepPage(kNextPage, true); }
    // Moves the active view's document a page back (-3) or on (-4). While a
    // full-screen preview shows, the preview follows, and a step that fails
    // beeps; otherwise a failed step falls back, when asked, to the
    // document's own page step. Never while a container's contents are
    // edited on their page. Answers whether the page changed.
    bool StepPage(int code, bool fallBack);

    // ---- tools ----
    int GetIsTogglePickStateEnabled();
    // In the pick tool: back to the tool before; elsewhere: the pick tool.
    // Nothing while text is edited on the canvas.
    void OnTogglePickState();
    void OnNavigatorPopUp();
    // The nudge commands go to the active view's state machine, whose state
    // moves the selection.
    void OnNudgeLeft() { Dispatch(34732); }
    void OnNudgeRight() { Dispatch(34733); }
    void OnNudgeUp() { Dispatch(34734); }
    void OnNudgeDown() { Dispatch(34735); }
    void OnSuperNudgeLeft() { Dispatch(34737); }
    void OnSuperNudgeRight() { Dispatch(34738); }
    void OnSuperNudgeUp() { Dispatch(34739); }
    void OnSuperNudgeDown() { Dispatch(34740); }
    void OnMicroNudgeLeft() { Dispatch(34741); }
    void OnMicroNudgeRight() { Dispatch(34742); }
    void OnMicroNudgeUp() { Dispatch(34743); }
    void OnMicroNudgeDown() { Dispatch(34744); }
    // Sends a command code to the active state machine (the text caret and
    // kerning commands reach the text-editing state this way).
    void Dispatch(unsigned code);

    // ---- states of the view ----
    int GetRollOverLivePreview();
    void SetRollOverLivePreview(int value);
    int GetIsTextRangeKernEnabled();
    int GetIsCloseWindowEnabled();

    // ---- drawing plane ----
    // The string of the plane the active view shows; empty without a view.
    QvoString GetProjectPlane();
    // Shows the plane the string names (nothing for another string), then
    // broadcasts "ActiveDrawingPlaneChanged".
    void SetProjectPlane(QvoString value);
    void OnActiveDrawingPlaneChanged();

    // ---- bitmaps (BitmapCommands.cpp) ----
    // 1 when one embedded bitmap is selected and it is not kept in the
    // mode (BitmapModes number; 0: any mode). A duotone may become paletted.
    int BitmapModeEnabled(int type);
    // Takes the selected embedded bitmap to a mode without settings.
    void ConvertBitmap(int mode);
    // Ask their settings first; a cancel changes nothing.
    void OnBitmapConvertToBW();
    void OnBitmapConvertToPAL();
    void OnBitmapDuotone();
    void OnBitmapResample();
    // The resample settings the dialog starts from: the pixel size, the
    // resolution as sized on the page, the "ImageResample" preferences.
    static BitmapModes::ResampleRecord ResampleRecordFor(const NodeData& data);
    int GetIsBitmapUpdateResolveLinkEnabled();
    // Embeds the one selected linked bitmap (one undo step).
    void OnBitmapResolveLink();
    // Reads the one selected linked bitmap from its file again (one undo
    // step); a file that cannot be read is reported.
    void OnBitmapUpdateFromLink();

    // ---- objects of other programs' servers (InsertCommands.cpp) ----
    // Without an active view nothing happens; a cancelled insert dialog
    // ends the command; a declined creation is reported, nothing changes.
    void OnInsertObject();
    void OnInsertBarcode();
    void OnInsertEquation();
    void InsertServerObject(const GUID& clsid);

    // A name of the table whose operation this program does not have.
    void NotBuilt() {}
    int Zero() { return 0; }

    // The dial: forward steps to the next page, back (or 0) to the previous.
    int GetFirstIntAttribute() override { return 1; }
    Framework::RadialIcon GetIcon() override { return {L"Segoe MDL2 Assets", L"\xE7C3"}; }
    QvoString GetCaption() override;
    bool GetFirstBoolAttribute() override { return true; }
    int GetSecondIntAttribute() override { return 4; }
    double GetRealAttribute() override { return 20.0; }
    void OnRadialRotate(double delta) override;

private:
    void BuildTable();
    void AddBitmapNames();
    void OnActiveViewChange() { NotifyPropertyChanged(L"*"); }
    void OnSelectionChange();
    void OnBaseStateChange() { NotifyPropertyChanged(L"IsTogglePickStateEnabled"); }
    void OnUpdateShowRulers() { NotifyPropertyChanged(L"ShowRulers"); }
    void OnRadialCtlMgrReady() { JoinRadialController(); }
};
