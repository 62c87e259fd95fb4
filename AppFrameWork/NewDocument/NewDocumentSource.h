// The data source of the New Document dialog and its Add Preset dialog: the
// destinations (presets of "DocDestinations.xml"), the recently used ones,
// the recently used paper sizes of the chosen destination, page size, unit,
// orientation, colour mode, resolution, preview, page count and title, kept
// consistent with one another; OK stores the choices back into the file.
#pragma once

#include <map>

#include "AppFrameWork/NewDocument/DocDestinations.h"
#include "Binding/DataListener.h"
#include "Binding/DataSourceImpl.h"
#include "CommonUtil/Units.h"
#include "Colour/ColorContext.h"
#include "CustomUi/WCuiColorSystemDS.h"
#include "datasources/PropertyValueTypes.h"
#include "Xml/WXmlDoc.h"

class CDocPrefs;

class WNewDocumentDataSource : public DataSource<WNewDocumentDataSource>, public DataListener {
public:
    WNewDocumentDataSource();

    // ---- the dialog's run ----
    // Reads the destinations file (a damaged one is reported and left alone).
    bool LoadDestinations(const QvoString& path, QvoString* error = nullptr);
    // Prepares the dialog: the initial preset, lists, colour settings.
    void Start();
    bool GetDialogResult() const noexcept { return m_dialogResult; }
    bool GetShowDialog() const noexcept { return m_showDialog; }
    DocDestinations& Destinations() noexcept { return m_destinations; }
    // The built-in default preset, made from the application's default
    // document settings.
    static DocumentPresetRecord MakeDefaultPreset();
    static QvoString CustomPresetName();
    static QvoString DefaultPresetName();
    // The modal dialogs bound to this source, by the names they run under.
    static const wchar_t* DialogName() { return L"NewDocumentDialog"; }
    static const wchar_t* AddPresetDialogName() { return L"36a7a6ee-4887-41ee-b3d7-8cf89ba72d07"; }

    // ---- what the dialog leaves for the new document ----
    const QvoString& GetTitle() const noexcept { return m_title; }
    double GetWidth() const noexcept { return m_width; }
    double GetHeight() const noexcept { return m_height; }
    int GetUnitId() const noexcept { return m_unit; }
    int GetColorModeId() const noexcept { return m_colorMode; }
    double GetResolution() const noexcept { return m_resolution; }
    int GetPreviewModeId() const noexcept { return m_previewMode; }
    double GetScale() const noexcept { return m_scale; }
    double GetNumOfPages() const noexcept { return m_numOfPages; }
    const ColorContext& GetColorContext() const noexcept { return m_colorContext; }
    // The chosen paper type (the size item's "colId").
    int GetPaperTypeId() const;
    WCuiColorSystemDS& ColorSystem() noexcept { return m_colorSystem; }

    // ---- properties ----
    QvoString GetTitleText() { return m_title; }
    void SetTitle(const QvoString& title) { m_title = title; }
    double GetWidthValue() { return m_width; }
    double GetHeightValue() { return m_height; }
    double GetNumOfPagesValue() { return m_numOfPages; }
    double GetResolutionValue() { return m_resolution; }
    double GetScaleValue() { return m_scale; }
    WCmnUI_List GetUnits() { return m_units; }
    WCmnUI_List GetColorModes() { return m_colorModes; }
    WCmnUI_List GetResolutions() { return m_resolutions; }
    WCmnUI_List GetPreviewModes() { return m_previewModes; }
    WCmnUI_List GetAddPresetNames() { return m_addPresetNames; }
    WXmlNode GetDestination() { return m_destination; }
    void SetDestination(const WXmlNode& node);
    WXmlNode GetDestinationHotTrack() { return m_destinationHotTrack; }
    void SetDestinationHotTrack(const WXmlNode& node);
    WXmlNode GetSize();
    void SetSize(const WXmlNode& node);
    void SetWidth(const double& width);
    void SetHeight(const double& height);
    WCmnUI_ListItem GetUnit();
    void SetUnitItem(const WCmnUI_ListItem& item);
    QvoString GetColorMode();
    void SetColorMode(const QvoString& text);
    int GetPortraitMode();
    void SetPortraitMode(const int& portrait);
    WCmnUI_ListItem GetResolutionItem() { return m_resolutionItem; }
    void SetResolutionItem(const WCmnUI_ListItem& item);
    WCmnUI_ListItem GetPreviewMode();
    void SetPreviewModeItem(const WCmnUI_ListItem& item);
    WCmnUI_ListItem GetAddPresetName() { return m_addPresetName; }
    void SetAddPresetName(const WCmnUI_ListItem& item) { m_addPresetName = item; }
    int GetUseTheseSettings() { return m_showDialog ? 0 : 1; }
    void SetUseTheseSettings(const int& use);
    void SetNumOfPages(const double& pages);
    WXmlNode GetMRUDestinations();
    WXmlNode GetDestinations();
    int GetRemovePresetEnable();
    WXmlNode GetMRUSizes();
    int GetPreviewModeEnable() { return m_unit == UNIT_PIXELS ? 0 : 1; }
    QvoString GetHintString();

    // Takes the unit; pixels switch the preview to pixels, leaving pixels
    // switches it to enhanced.
    void SetUnit(int unit);

    // ---- commands ----
    void OnDestinationSelected();
    void OnAddPreset();
    void OnRemovePreset();
    void OnSizeSelected();
    void OnOK();
    void OnCancel();
    void OnHelp();
    void OnAddPresetOK();

    // Selects the destination of that GUID in the destinations list.
    void SelectDestination(const QvoString& guid);

private:
    void RegisterProperties();
    void BuildLists();
    void SelectCustom() { SelectDestination(DocDestinationNames::CustomGuid); }
    void RebuildDestinations();
    void RebuildRecentDestinations();
    void RebuildRecentSizes();
    void MatchSize(bool byName);
    void SyncResolutionItem();
    void CopyPresetIn(const DocumentPresetRecord& preset);
    void TakeProfiles(const DocumentPresetRecord& preset);
    void SetUpColorSystem();
    WXmlNode MakeItem(WXmlNode parent, const QvoString& guid, const QvoString& text, int colId);
    QvoString SelectedGuid() const;
    void SaveDestinations(bool presetsOnly);
    void OnTooltipItemChanged();

    DocDestinations m_destinations;
    DocumentPresetRecord m_defaultPreset;
    bool m_dialogResult = false;
    WXmlDoc m_items;
    WXmlNode m_destinationsList, m_recentDestinations, m_sizeItem, m_recentSizes;
    WXmlNode m_destination, m_destinationHotTrack;
    bool m_destinationsValid = false, m_recentDestinationsValid = false, m_recentSizesValid = false;
    std::map<QvoString, QvoString> m_hintMap;
    QvoString m_hintText;
    QvoString m_title, m_sizeName;
    double m_width = 0, m_height = 0;
    int m_unit = 0;
    int m_colorMode = kColorModeCmyk;
    double m_resolution = 0;
    int m_previewMode = 4;
    double m_scale = 1.0;
    double m_numOfPages = 1;
    ColorContext m_colorContext;
    WCuiColorSystemDS m_colorSystem;
    bool m_showDialog = true;
    WCmnUI_List m_units, m_colorModes, m_resolutions, m_previewModes, m_addPresetNames;
    WCmnUI_ListItem m_resolutionItem, m_addPresetName;
    bool m_addPresetConfirmed = false;  // OnAddPresetOK ran while its dialog was open
};

namespace NewDocumentPrefs {
// The application's default settings of new documents.
CDocPrefs& GetDefaultDocPrefs();
// Whether the New Document dialog is shown.
bool GetShowDialog();
void SetShowDialog(bool show);
// The setting "AlternateDefaultPresetTexts": the alternative name and hint
// of the built-in default preset.
bool GetAlternateDefaultPresetTexts();
void SetAlternateDefaultPresetTexts(bool on);
}  // namespace NewDocumentPrefs
