/*
 * Collects the unique colours of a document's bitmaps and presents them to a dialog as an XML list
 * of items with a matching image list. Fill rebuilds both from the collected colours and announces
 * the change. A bitmap count of -1 marks the colours as stale, and Fill and the text getter
 * collect first when they meet it. The limit per bitmap lives in the shared WDocPaletteData, not
 * in this object.
 */
#include "AppFrameWork/DocCommands/WAddBmpColorsDataSource.h"

#include <algorithm>

#include "AppFrameWork/DocCommands/WDocPaletteData.h"
#include "AppFrameWork/DocServices/GuidText.h"
#include "Binding/PropertyDelegates.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "ResourceLib/Resources.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

std::shared_ptr<_IMAGELIST> NewSwatchList() {
    return std::shared_ptr<_IMAGELIST>(
        ImageList_Create(WAddBmpColorsDataSource::kSwatchSide, WAddBmpColorsDataSource::kSwatchSide, ILC_COLOR32, 0, 8),
        [](HIMAGELIST list) {
            // A shared_ptr calls its deleter even for a null pointer, which is what a failed
            // ImageList_Create returns.
            if (list) ImageList_Destroy(list);
        });
}

}  // namespace

WAddBmpColorsDataSource::WAddBmpColorsDataSource() {
    // Gives the sample a root element before the first Fill, as its getter may be read earlier.
    m_swatchList.LoadFromText(L"<WAddBmpColorsDataSource/>");
    AddPostConstructCallback([this] { BuildTable(); });
}

int WAddBmpColorsDataSource::GetMaxColorsPerBitmap() {
    return WDocPaletteData::Instance().GetBitmapMaxNumColorsToExtract();
}
void WAddBmpColorsDataSource::SetMaxColorsPerBitmap(int count) {
    WDocPaletteData::Instance().SetBitmapMaxNumColorsToExtract(count);
}

void WAddBmpColorsDataSource::BuildTable() {
    using namespace DataSourcePropertyTable;
    using D = WAddBmpColorsDataSource;
    auto& table = Table();
    RegisterCommand(table, L"OnOk", this, &D::OnOk);
    RegisterCommand(table, L"OnCancel", this, &D::OnCancel);
    RegisterDoubleAccessors(table, L"NumberOfColorsPerBitmap",
                            Binding::Getter<double>::FromMember(this, &D::GetNumberOfColorsPerBitmap),
                            Binding::Setter<double>::FromMember(this, &D::SetNumberOfColorsPerBitmap));
    RegisterStringAccessors(table, L"NumberOfColorsPerBitmapText",
                            Binding::Getter<QvoString>::FromMember(this, &D::GetNumberOfColorsPerBitmapText));
    RegisterXmlNodeAccessors(table, L"BitmapColorsSample",
                             Binding::Getter<WXmlNode>::FromMember(this, &D::GetBitmapColorsSample));
    Binding::AddProperty<std::shared_ptr<_IMAGELIST>>(
        table, L"BitmapColorImageList",
        Binding::Getter<std::shared_ptr<_IMAGELIST>>::FromMember(this, &D::GetBitmapColorImageList), {});
    Binding::AddProperty<SIZE>(table, L"BitmapColorsSampleCellSize",
                               Binding::Getter<SIZE>::FromMember(this, &D::GetBitmapColorsSampleCellSize), {});
}

void WAddBmpColorsDataSource::CollectUniqueBitmapColors() {
    m_unique.clear();
    const CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr;
    // No nodes stand for the whole document.
    const std::vector<WNodeHandle> nodes = m_selectedOnly && model ? model->GetSelection() : std::vector<WNodeHandle>();
    // Must return here, because an empty node list would make GetAllBitmapsColors read the whole
    // document. The count becomes 0 rather than -1, so the empty result counts as collected.
    if (m_selectedOnly && nodes.empty()) {
        m_bitmapCount = 0;
        return;
    }
    for (std::uint32_t rgb : WDocPaletteData::Instance().GetAllBitmapsColors(m_document, nodes, m_bitmapCount))
        m_unique.push_back({MakeRgbColorSpec(rgb), QvoString::Format(L"#%06x", rgb)});
}

void WAddBmpColorsDataSource::Fill() {
    m_swatchList.LoadFromText(L"<WAddBmpColorsDataSource/>");
    WXmlNode container = m_swatchList.GetRootElement().AppendChild(L"container");
    m_swatches.clear();
    m_imageList = NewSwatchList();
    if (m_bitmapCount == -1) CollectUniqueBitmapColors();
    // Walks backwards so that the colour found last comes first. Item and image are added in the
    // same pass, which keeps the two lists in the same order.
    for (auto entry = m_unique.rbegin(); entry != m_unique.rend(); ++entry) {
        const QvoString key = MakeGuidText();
        WXmlNode item = container.AppendChild(L"item");
        item.SetAttribute(L"text", QvoString());
        item.SetAttribute(L"guid", key);
        item.SetAttribute(L"icon", key);
        m_swatches[key] = ColorToRgb(entry->color);
        // The top byte is set to full over the 0xRRGGBB colour: 0x336699 becomes 0xFF336699 in all
        // 17 x 17 = 289 pixels.
        const std::vector<std::uint32_t> swatch(kSwatchSide * kSwatchSide, 0xFF000000u | ColorToRgb(entry->color));
        if (m_imageList) ImageList_AddPixels(m_imageList.get(), swatch.data());
    }
    NotifyPropertyChanged(L"BitmapColorsSample,BitmapColorImageList");
}

void WAddBmpColorsDataSource::SetNumberOfColorsPerBitmap(double value) {
    // The fraction is cut off, so 5.9 counts as 5; an unchanged count then skips the new
    // collection.
    const int count = int(value);
    if (count == GetMaxColorsPerBitmap()) return;
    SetMaxColorsPerBitmap(count);
    // Without this, Fill would reuse the colours collected under the old limit.
    m_bitmapCount = -1;
    Fill();
}

QvoString WAddBmpColorsDataSource::GetNumberOfColorsPerBitmapText() {
    // An uncollected count of -1 is also below 2 and would pick the first string whatever the
    // bitmaps are.
    if (m_bitmapCount == -1) CollectUniqueBitmapColors();
    return Framework::Resources::GetString(m_bitmapCount < 2 ? L"0cad4c75-dba7-4ec4-8289-36d662d630d7"
                                                             : L"cee7b626-8297-4336-be46-c7d30fb9eb8f");
}
