// The view data source ("WViewDataSource"): the view-quality controls of the
// active view (mode buttons and combo box, the toggle between two modes, the
// simulate-overprints, limit-effect-resolution and pixel-preview switches)
// and the page sorter's zoom buttons.
#pragma once

#include "Binding/DataSourceImpl.h"
#include "Framework/Events/AppEventListener.h"
#include "Strings/QvoString.h"
#include "Xml/WXmlDoc.h"
#include "Xml/WXmlNode.h"

class WViewDataSource : public DataSource<WViewDataSource>, public AppEventListener {
public:
    WViewDataSource();

    void InitEventMap() override;

    // The "ViewMode" string of a view quality (empty for one without), and
    // the quality a string names (4, enhanced, for any other string).
    static QvoString ViewModeOfQuality(int quality);
    static int QualityOfViewMode(const QvoString& mode);
    // The zoom string of a level (the level-2 string outside 1 to 3), and
    // the level a string names (2 for any other string).
    static QvoString ZoomStringOfLevel(int level);
    static int LevelOfZoomString(const QvoString& text);

    QvoString GetViewMode();
    void SetViewMode(QvoString mode);
    int GetViewModeEnabled();
    int GetToggleViewEnabled();
    int GetSimulateOverprintsMode();
    void SetSimulateOverprintsMode(int on);
    int GetLimitEffectResolutionMode();
    void SetLimitEffectResolutionMode(int on);
    int GetPixelPreviewMode();
    void SetPixelPreviewMode(int on);
    int GetSimulateOverprintsEnabled();
    int GetLimitEffectResolutionEnabled();
    // The quality the view had before its current one.
    void OnToggleView();
    QvoString GetPageSorterZoomLevel() { return ZoomStringOfLevel(m_sorterZoomLevel); }
    // A new level resizes the thumbnails of the active view's page sorter.
    void SetPageSorterZoomLevel(QvoString text);
    int GetSorterZoomLevel() const noexcept { return m_sorterZoomLevel; }
    int GetPageSorterZoomBtnsEnabled();
    // The combo box's four qualities (wireframe, normal, enhanced, pixels),
    // made on the first read.
    WXmlNode GetViewQualityComboBoxItems();
    WXmlNode GetViewQualityComboCurrentItem();
    void SetViewQualityComboCurrentItem(WXmlNode item);

private:
    void BuildTable();
    // The item container, its four items made when it has none.
    WXmlNode Items();
    WXmlNode FindItem(const QvoString& id);
    void OnActiveViewChange() { NotifyPropertyChanged(L"*,-PageSorterZoomLevel"); }
    void OnViewQualityChange() { NotifyPropertyChanged(L"ViewQualityComboCurrentItem,ViewMode"); }
    void OnColorDisplayChange();

    int m_sorterZoomLevel = 2;
    WXmlDoc m_itemData;
    WXmlNode m_currentItem;
};
