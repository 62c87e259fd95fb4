#include "AppFrameWork/DocCommands/WAddBmpColorsDataSource.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "AppFrameWork/DocServices/GuidText.h"
#include "Binding/PropertyDelegates.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "ResourceLib/Resources.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

int s_maxColorsPerBitmap = 10;

std::shared_ptr<_IMAGELIST> NewSwatchList() {
    return std::shared_ptr<_IMAGELIST>(
        ImageList_Create(WAddBmpColorsDataSource::kSwatchSide, WAddBmpColorsDataSource::kSwatchSide, ILC_COLOR32, 0, 8),
        [](HIMAGELIST list) {
            if (list) ImageList_Destroy(list);
        });
}

// The embedded bitmaps under a node (a group's members too).
void CollectBitmaps(const CDrawModel& model, const WNodeHandle& node, std::vector<const BitmapContent*>& bitmaps) {
    const NodeData* data = model.GetData(node);
    if (data && data->treeType == TREE_OBJECT && data->objectType == OBJ_BITMAP_IMAGE) {
        bitmaps.push_back(&data->geometry.bitmap.get());
        return;
    }
    for (const WNodeHandle& child : model.GetChildren(node)) CollectBitmaps(model, child, bitmaps);
}

// The bitmap's most frequent opaque colours (0xRRGGBB), at most `most`.
std::vector<std::uint32_t> FrequentColors(const BitmapContent& bitmap, int most) {
    std::unordered_map<std::uint32_t, size_t> counts;
    for (std::uint32_t p : bitmap.pixels.get())
        if ((p & 0xFF) != 0) ++counts[p >> 8];
    std::vector<std::pair<std::uint32_t, size_t>> ranked(counts.begin(), counts.end());
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& a, const auto& b) { return a.second != b.second ? a.second > b.second : a.first < b.first; });
    std::vector<std::uint32_t> colors;
    for (size_t i = 0; i < ranked.size() && int(i) < most; ++i) colors.push_back(ranked[i].first);
    return colors;
}

}  // namespace

WAddBmpColorsDataSource::WAddBmpColorsDataSource() {
    m_swatchList.LoadFromText(L"<WAddBmpColorsDataSource/>");
    AddPostConstructCallback([this] { BuildTable(); });
}

int WAddBmpColorsDataSource::GetMaxColorsPerBitmap() { return s_maxColorsPerBitmap; }
void WAddBmpColorsDataSource::SetMaxColorsPerBitmap(int count) { s_maxColorsPerBitmap = std::max(count, 0); }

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
    m_bitmapCount = 0;
    const CDrawModel* model = m_document ? m_document->GetDrawModel() : nullptr;
    if (!model) return;
    std::vector<const BitmapContent*> bitmaps;
    if (m_selectedOnly)
        for (const WNodeHandle& node : model->GetSelection()) CollectBitmaps(*model, node, bitmaps);
    else
        CollectBitmaps(*model, model->GetRoot(), bitmaps);
    m_bitmapCount = int(bitmaps.size());
    std::set<std::uint32_t> seen;
    for (const BitmapContent* bitmap : bitmaps)
        for (std::uint32_t rgb : FrequentColors(*bitmap, s_maxColorsPerBitmap))
            if (seen.insert(rgb).second)
                m_unique.push_back({MakeRgbColorSpec(rgb), QvoString::Format(L"#%06x", rgb)});
}

void WAddBmpColorsDataSource::Fill() {
    m_swatchList.LoadFromText(L"<WAddBmpColorsDataSource/>");
    WXmlNode container = m_swatchList.GetRootElement().AppendChild(L"container");
    m_swatches.clear();
    m_imageList = NewSwatchList();
    if (m_bitmapCount == -1) CollectUniqueBitmapColors();
    for (auto entry = m_unique.rbegin(); entry != m_unique.rend(); ++entry) {
        const QvoString key = MakeGuidText();
        WXmlNode item = container.AppendChild(L"item");
        item.SetAttribute(L"text", QvoString());
        item.SetAttribute(L"guid", key);
        item.SetAttribute(L"icon", key);
        m_swatches[key] = ColorToRgb(entry->color);
        const std::vector<std::uint32_t> swatch(kSwatchSide * kSwatchSide, 0xFF000000u | ColorToRgb(entry->color));
        if (m_imageList) ImageList_AddPixels(m_imageList.get(), swatch.data());
    }
    NotifyPropertyChanged(L"BitmapColorsSample,BitmapColorImageList");
}

void WAddBmpColorsDataSource::SetNumberOfColorsPerBitmap(double value) {
    const int count = int(value);
    if (count == s_maxColorsPerBitmap) return;
    SetMaxColorsPerBitmap(count);
    m_bitmapCount = -1;
    Fill();
}

QvoString WAddBmpColorsDataSource::GetNumberOfColorsPerBitmapText() {
    if (m_bitmapCount == -1) CollectUniqueBitmapColors();
    return Framework::Resources::GetString(m_bitmapCount < 2 ? L"0cad4c75-dba7-4ec4-8289-36d662d630d7"
                                                             : L"cee7b626-8297-4336-be46-c7d30fb9eb8f");
}
