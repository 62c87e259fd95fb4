// The data source of the dialog that adds the colours found in the
// document's bitmaps to its palette: the unique colours as swatches (each
// keyed by a new identifier, newest first) and how many colours are taken
// from each bitmap (shared by the whole application).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "Binding/DataSourceImpl.h"
#include "Colour/ColorSpec.h"
#include "Strings/QvoString.h"
#include "Win32/GdiTypes.h"
#include "Win32/ImageList.h"
#include "Xml/WXmlDoc.h"
#include "Xml/WXmlNode.h"

class CDrawlibDoc;

class WAddBmpColorsDataSource : public DataSource<WAddBmpColorsDataSource> {
public:
    struct PaletteEntry {
        CLR_COLORSPEC color;
        QvoString name;
    };
    static constexpr int kSwatchSide = 17;
    static constexpr int kCellSide = 16;

    WAddBmpColorsDataSource();

    // The most colours taken from one bitmap (most frequent first).
    static int GetMaxColorsPerBitmap();
    static void SetMaxColorsPerBitmap(int count);

    void SetDocument(CDrawlibDoc* document) { m_document = document; }
    void SetSelectedOnly(bool on) { m_selectedOnly = on; }
    bool GetResult() const noexcept { return m_result; }
    int GetBitmapCount() const noexcept { return m_bitmapCount; }
    // Collect again on the next read.
    void Invalidate() { m_bitmapCount = -1; }
    const std::vector<PaletteEntry>& GetUniqueColors() const noexcept { return m_unique; }
    // The swatch images by key: 0xRRGGBB over kSwatchSide x kSwatchSide pixels.
    const std::map<QvoString, std::uint32_t>& GetSwatches() const noexcept { return m_swatches; }

    // Reads the bitmaps (the selected ones, or all of the document's).
    void CollectUniqueBitmapColors();
    // Rebuilds the swatch list and images, collecting first when needed.
    void Fill();

    void OnOk() { m_result = true; }
    void OnCancel() { m_result = false; }
    double GetNumberOfColorsPerBitmap() { return GetMaxColorsPerBitmap(); }
    void SetNumberOfColorsPerBitmap(double value);
    QvoString GetNumberOfColorsPerBitmapText();
    WXmlNode GetBitmapColorsSample() { return m_swatchList.GetRootElement(); }
    // The swatch images (kSwatchSide square), in the order of the sample's
    // items; a refill makes a new list, so a holder keeps the one it took.
    std::shared_ptr<_IMAGELIST> GetBitmapColorImageList() { return m_imageList; }
    SIZE GetBitmapColorsSampleCellSize() { return SIZE{kCellSide, kCellSide}; }

private:
    void BuildTable();

    CDrawlibDoc* m_document = nullptr;
    bool m_result = false;
    bool m_selectedOnly = false;
    std::vector<PaletteEntry> m_unique;
    int m_bitmapCount = -1;
    std::map<QvoString, std::uint32_t> m_swatches;
    WXmlDoc m_swatchList;
    std::shared_ptr<_IMAGELIST> m_imageList;
};
