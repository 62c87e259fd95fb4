// The data source of the lens docker (one per document): it lists the lens
// kinds, shows the settings box of the chosen kind, previews the lens on
// the selection and applies it to the selected objects as one undo step.
// It reads the lens of the first selected object whenever the document or
// the selection changes, unless a setting made in the docker waits to be
// applied.
//
// The lens may look from a view point: the docker's X and Y edits
// ("SpinnerXEdit", "SpinnerYEdit", relative to the ruler origin) or the
// view-point states (CStateLensViewPoint), which place, drag and nudge it
// on the canvas. The view-point edit state is 0 off, 1 on and not being
// edited, 2 being edited; while it is edited the docker shows the
// view-point box (shown kind 13) and keeps the lens kind as the kind in
// force.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "Binding/DataSourceImpl.h"
#include "Colour/ColorSpec.h"
#include "DocEngine/EffectRecords.h"
#include "Framework/Events/AppEventListener.h"
#include "Framework/ImageList.h"
#include "ToolBase/IDrawViewComponent.h"
#include "Utilities/Any.h"
#include "Xml/WXmlDoc.h"
#include "datasources/PropertyValueTypes.h"
#include "dockers/ColorDocker/ColorSelectionHelper.h"
#include "dockers/Lens/LensKinds.h"

class CDrawlibDoc;
class IDataContext;
struct RIPImage;

class WLensDS : public AppEventListener, public DataSource<WLensDS> {
public:
    WLensDS();
    ~WLensDS() override;
    void InitEventMap() override;

    // The docker's source of the view's document (made on first need); null
    // without a document.
    static WLensDS* FromView(IDrawViewComponent* view);
    static WLensDS* FromDocument(CDrawlibDoc* document);

    // ---- the lens ----
    std::uint32_t GetShownKind() const noexcept { return m_shownKind; }
    std::uint32_t GetKindInForce() const noexcept { return m_kindInForce; }
    int GetRecordRate() const noexcept { return m_recordRate; }
    int GetPaletteType() const noexcept { return m_paletteType; }
    const CLR_COLORSPEC& GetFirstColor() const noexcept { return m_colors[0]; }
    const CLR_COLORSPEC& GetSecondColor() const noexcept { return m_colors[1]; }
    const CLR_COLORSPEC& GetPreviewBaseColor() const noexcept { return m_previewBase; }
    bool IsPreviewDirty() const noexcept { return m_previewDirty; }
    bool IsEditPending() const noexcept { return m_editPending; }
    // The record the docker's settings make (kinds 1 to 12; false otherwise
    // or without a document), completed with the view point and the flags.
    bool DefineLensRecord(KBN_LENS& lens);
    // Puts the settings on the selection ("ApplyEffect").
    void ApplyEffect();
    // Reads the first selected object's lens into the docker; true when the
    // preview must be rebuilt.
    bool ReadLensFromSelection();
    void RefreshFromDocument();
    void UpdatePreview();
    void NotifyEffectBox(std::uint32_t kind);
    void UpdateColorPickerEnables();
    void UpdateFreezeEnable();
    void UpdateControlStates(bool full);
    void StoreRateIntoRecord();
    void LoadRatesFromRecord();
    // The record rate of the kind in force's default.
    void SetLensTypeDefaults();
    // Runs the first-use set-up once (again after "OnDockerClose").
    void InitializeOnce();
    // Whether the docker's list is bound (it has read "LensEffectList").
    bool IsDockerBound();

    // ---- the view point ----
    DocumentPoint GetViewpoint() const noexcept { return m_viewpoint; }
    // Stores a point and shows it in the edits (less the ruler origin).
    void SetViewpoint(DocumentPoint point);
    DocumentPoint GetPageOrigin() const noexcept { return m_pageOrigin; }
    void SetPageOrigin(DocumentPoint origin) noexcept { m_pageOrigin = origin; }
    // The saved view point: where cancelling an edit puts the point back.
    DocumentPoint GetDefaultPoint() const noexcept { return m_defaultPoint; }
    void SetDefaultPoint(DocumentPoint point) noexcept { m_defaultPoint = point; }
    // The view point from the edits (rounded half away from zero) plus the ruler origin.
    void ComputeViewpointFromEdits();
    // Zeroes the edits when asked; always announces the units.
    void ResetViewpointEdits(bool reset);
    // Whether the edits were typed since the view point was last computed.
    bool IsEditingViewpoint() const noexcept { return m_editsTyped; }
    void SetEditingViewpoint(bool editing) noexcept { m_editsTyped = editing; }
    // The view-point state's flag: it sets it when it starts, clears it when it ends.
    bool IsViewpointStateActive() const noexcept { return m_stateActive; }
    void SetViewpointStateActive(bool active);
    int GetDecimalPlaces() const noexcept { return static_cast<int>(m_decimalPlaces); }
    // Announces "XYDecimalPlaces" when they change.
    void SetDecimalPlaces(int places);
    std::uint32_t GetViewpointEditState() const noexcept { return m_editState; }
    // Starts (edit state 1) or ends (edit state 2) editing the view point.
    void SetSelectedEffect();
    // The drag state's call: the edit state becomes `editState`, then as above.
    void SetSelectedEffect(int editState);
    void SetViewpointEditing(int on);
    void SetCheckViewpoint(int value);
    void ShowViewpointBox(bool on);
    void EnableViewpointControls();
    void SyncViewpointIcon();
    void ResetPreviewImage();
    // The preview raster image (owned; null when none was rendered).
    RIPImage* GetPreviewRaster() const noexcept { return m_previewRaster; }
    void SetPreviewRaster(RIPImage* image);
    std::shared_ptr<Framework::IImage> GetPreviewImage() const { return m_previewImage; }

    void OnEditViewPoint();

private:
    void BuildTable();
    void BuildLensTable();
    void BuildViewpointTable();
    void CacheDocumentAndView();
    IDrawViewComponent* CachedView();
    bool HasValidSelection();
    void RecomputeEnableApply(bool announceAlways);
    // Ends the running view-point state, puts the point back to the saved one.
    void EndViewpointState();
    void ConnectPicker(int which);
    WXmlNode BuildEffectList();
    int* RateSlot(LensKinds::RateSlot slot);
    void ResetKindRate(std::uint32_t kind);
    // The kind whose rate defaults were last loaded (255 before any).
    static std::uint32_t& LastDefaultsKind();
    void SetCheckWithPicker(int& check, int& enable, int value, const wchar_t* announce);
    void OnSelectionChange();
    void OnAppIdle();
    bool LogLens(const KBN_LENS* lens);

    // property accessors
    double GetColorRatePercent();
    void PutColorRatePercent(const double& value);
    WXmlNode GetEffectSelected();
    void PutEffectSelected(const WXmlNode& item);
    WXmlNode GetLensEffectList();
    QvoUtils::Any GetSelectedColorFirst();
    QvoUtils::Any GetSelectedColorSecond();
    void PutSelectedColorFirst(const QvoUtils::Any& value);
    void PutSelectedColorSecond(const QvoUtils::Any& value);
    void PutSelectedColor(int which, const QvoUtils::Any& value);
    QvoString GetCurrentColorPaletteType();
    void PutCurrentColorPaletteType(const QvoString& text);
    QvoString GetEditEndCaption();
    QvoString GetPrefix();
    QvoString GetSuffix();
    QvoString GetXYUnits();
    double GetEditLimit(double sign);
    void SwapColors();
    void OnDockerClose();
    void OnHelp();
    WCmnUI_ListItem GetItemPreview();

    CDrawlibDoc* m_document = nullptr;
    IDrawViewComponent* m_view = nullptr;

    std::uint32_t m_shownKind = 0x80000000u;
    std::uint32_t m_kindInForce = 0;
    int m_recordRate = 500;
    // Rates 1, 6, 2, 3, 10 and 5, in the order of LensKinds::RateSlot.
    std::array<int, 6> m_rates{};
    double m_magnify = 2.0;
    int m_paletteType = 0;
    std::array<CLR_COLORSPEC, 2> m_colors;
    CLR_COLORSPEC m_previewBase = MakeCmykColorSpec(0, 0, 0, 0);

    int m_checkViewpoint = 0, m_checkFrozen = 0, m_removeFace = 0, m_checkOutline = 0, m_checkFill = 0,
        m_checkAutoApply = 0;
    int m_enableApply = 1, m_enableCheckFrozen = 1, m_enableCheckViewpoint = 1, m_enableRemoveFace = 1,
        m_enableXEdit = 1, m_enableYEdit = 1, m_enableDocker = 1;
    int m_enableColorPicker1 = 0, m_enableColorPicker2 = 0, m_visibleViewpointEdit = 0;

    DocumentPoint m_viewpoint, m_pageOrigin, m_defaultPoint;
    double m_spinnerX = 0, m_spinnerY = 0;
    std::uint32_t m_editState = 0;
    bool m_editingStarted = false, m_stateActive = false, m_editsTyped = false;
    std::uint32_t m_decimalPlaces = 1;

    bool m_initialized = false, m_previewDirty = false, m_editPending = false, m_selectionChanged = false,
         m_refreshGuard = false, m_autoApplying = false, m_listBound = false;
    std::vector<WNodeHandle> m_lastSelection;
    WNodeHandle m_lastFirstSelected;

    RIPImage* m_previewRaster = nullptr;
    std::shared_ptr<Framework::IImage> m_previewImage;
    WXmlDoc m_xml;
    WXmlNode m_list;
    std::array<std::unique_ptr<ColorSelectionHelper>, 2> m_pickers;
    std::array<Framework::ImageList, 2> m_swatches;
};

// The record rate of a lens kind's default (kinds 1, 2, 3 and 10: 500;
// 5: 100; 6: 0; 8: 20; 12: 10); other kinds keep their rate.
struct LensRecord {
    int type = 0;
    int rate = 0;
};
void SetLensTypeDefaults(LensRecord& lens);
// The view point on the centre of the first selected object's box, or on
// the active page's origin when nothing is selected (which is also the
// ruler origin); 1 done, 0 without both.
int CenterLensViewPoint(CDrawlibDoc* document, WLensDS* lens);
// Renders the first selected object into the docker's preview raster
// image (none without a selection).
void BuildLensPreview(CDrawlibDoc* document, WLensDS* lens);
// The view-point feedback the drag state shows: the handle becomes current;
// a previous one goes back to its provider.
class ILensFeedbackProvider {
public:
    virtual ~ILensFeedbackProvider() = default;
    virtual void ReleaseFeedback(void* handle, bool flag) = 0;
};
void SetLensFeedbackProvider(ILensFeedbackProvider* provider, bool flag);
void SetLensViewpointFeedback(void* application, void* handle);
void* GetLensViewpointFeedback();
