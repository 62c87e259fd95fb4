// The data source of the bitmap colour mask docker: ten colour slots, each
// checked or not, with a colour (edited in the modal colour selector or
// picked from the screen) and a tolerance; the checked colours are shown or
// hidden on the one selected bitmap as an undoable mask, and the slots are
// saved to and read from mask files.
#pragma once

#include <memory>

#include "Binding/DataSourceImpl.h"
#include "CustomUi/WCuiEyedropper.h"
#include "Framework/Events/AppEventListener.h"
#include "Framework/ImageList.h"
#include "Xml/WXmlDoc.h"
#include "dockers/BitmapColorMask/ColorBoxImage.h"
#include "dockers/BitmapColorMask/MaskFile.h"

class CDrawlibDoc;

class WBitmapColorMaskDS : public DataSource<WBitmapColorMaskDS>, public AppEventListener {
public:
    static constexpr unsigned kPreviewPeriodMs = 300;

    WBitmapColorMaskDS();
    ~WBitmapColorMaskDS() override;
    void InitEventMap() override;

    double GetThreshold() { return m_threshold; }
    void PutThreshold(const double& value);
    QvoString GetShowColors() { return m_mode; }
    void PutShowColors(const QvoString& mode);
    int GetHideColors() { return m_showColorsFlag ? 0 : 1; }
    void PutHideColors(const int& hide);
    WXmlNode GetCheckedObjectList() { return m_checkedItems.Clone(); }
    void PutCheckedObjectList(const WXmlNode& list);
    WXmlNode GetColumnActiveItem() { return m_activeItem.Clone(); }
    void PutColumnActiveItem(const WXmlNode& item);
    WXmlNode GetTextColumnsHeader();
    WXmlNode GetColumnsList() { return m_items.Clone(); }
    Framework::ImageList GetImageList() { return m_imageList; }
    int GetDeleteEnable() { return m_deleteEnabled; }
    int GetApplyEnable();

    void OnColorEdit();
    void OnColorPick();
    void OnApply();
    void OnDelete();
    void OnSave();
    void OnOpen();

    // The slots as a mask file holds them, and back (keeping the slots'
    // identity, replacing swatches, tolerances, checks and mode).
    MaskSlots GetSlots() const;
    void SetSlots(const MaskSlots& slots);
    void SaveMaskFile(CDrawlibDoc* document, const QvoString& path);
    // False (the slots as they were, the reason shown) for a file that does not read.
    bool LoadMaskFile(CDrawlibDoc* document, const QvoString& path);

    std::vector<WXmlNode> GetSlotItems() const { return m_items.GetChildren(L"itemData"); }
    const QvoString& GetLastFolder() const noexcept { return m_lastFolder; }
    WCuiEyedropper& GetEyedropper() noexcept { return *m_eyedropper; }
    bool IsPreviewRunning() const noexcept { return m_previewTimer != 0; }
    // The timer's tick: the active slot follows the colour under the cursor.
    void OnPreviewTick();

private:
    void BuildTable();
    void OnSelectionChange();
    std::shared_ptr<ColorBoxImage> SwatchOf(const WXmlNode& slot) const;
    // Gives the active slot a new swatch of the colour, in the active document's colours.
    void SetActiveSlotColor(const CLR_COLORSPEC& colour);
    bool IsChecked(const WXmlNode& slot) const;
    void StartPreview();
    void StopPreview();

    int m_showColorsFlag = 1;
    int m_deleteEnabled = 0;
    QvoString m_mode = L"ShowColors";
    WXmlDoc m_itemDocument;
    WXmlNode m_items;
    WXmlNode m_checkedItems;
    std::shared_ptr<Framework::ImageListBase> m_imageList;
    WXmlNode m_activeItem;
    QvoString m_lastFolder;
    double m_threshold = 0;
    std::unique_ptr<WCuiEyedropper> m_eyedropper;
    UINT_PTR m_previewTimer = 0;
};
