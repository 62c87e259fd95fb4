// The rows' images: fixed icons for layers, pseudo rows and some kinds of
// object, pictures of the others drawn by the one renderer, made when a row
// is first shown and dropped when a change touches what they show.
#include <cmath>
#include <cwchar>

#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectWorldBounds.h"
#include "objectmanager/QZObjectManager.h"

using namespace ObjectManager;

namespace {

// The docker's background and the colour that stands out on it.
constexpr std::uint32_t kThemeBackground = 0xFFFFFF, kThemeContrast = 0x000000;
// An outline this many points wide per million units of the object's size
// makes a picture of a background-coloured object visible.
constexpr double kContrastOutlinePoints = 10, kUnitsPerPoint = 254000.0 / 72.0;

ThumbnailPtr Icon(const wchar_t* guid) {
    auto image = std::make_shared<ThumbnailImage>();
    image->icon = guid;
    return image;
}

const wchar_t* IconOf(const RowRecord& record) {
    if (record.IsPseudo()) {
        switch (record.objectType) {
            case 43: return L"guid://83fd9e41-1b4e-4195-a223-84e9f02d682e";
            case 44: return L"guid://e88bf0c2-f827-4d13-a64a-456fe9c5df6f";
            case 45: return L"guid://5d1b99d8-4e51-4373-9bda-47a128446913";
            default: return nullptr;
        }
    }
    if (record.IsLayer()) return L"guid://0aff81b4-758e-4ebf-ad5a-bc3c118c2817";
    switch (record.objectType) {
        case OBJ_ARTISTIC_TEXT: return L"guid://4193b0a0-5b57-4486-b331-950bf196a4d5";
        case OBJ_PARAGRAPH_TEXT: return L"guid://c309c47b-c203-4b66-9642-99ae05346cf8";
        case 11: return L"guid://47a47ee5-fb2c-46d4-be07-93bf097a4d42";
        case 12:
        case OBJ_GUIDELINE: return L"guid://c32103dc-1283-4341-9dde-3d685786eccf";
        case 17: return L"guid://8974cb58-7607-4a5b-9c91-20bbeec3aa08";
        default: return nullptr;
    }
}

// Distance of two colours, 0 (equal) to 1 (black and white).
double Distance(std::uint32_t a, std::uint32_t b) {
    double sum = 0;
    for (int shift : {16, 8, 0}) {
        const double d = (int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) / 255.0;
        sum += d * d;
    }
    return std::sqrt(sum / 3);
}

// The colour the object mostly shows: its uniform fill (with no outline or
// one of the same colour), else its outline's.
std::optional<std::uint32_t> MainColour(const NodeData& data) {
    const bool outline = !data.outline.IsNone() && data.outline.style->dashes.empty();
    if (data.fill.kind == FILL_UNIFORM && (data.outline.IsNone() || (outline && data.outline.color == data.fill.color)))
        return ColorToRgb(data.fill.color);
    if (outline) return ColorToRgb(data.outline.color);
    return std::nullopt;
}

}  // namespace

ThumbnailPtr QZObjectManager::GetRowImage(std::size_t row) {
    const RowRecord* record = GetRowData(row);
    if (!record) return nullptr;
    return m_images.GetItem(ThumbnailKey(row, record->node, record->IsPseudo() ? record->pseudoText : record->name));
}

ThumbnailPtr QZObjectManager::GetThumbnail(const QvoString& rowText) const {
    const RowRecord* record = GetRowData(static_cast<std::size_t>(std::wcstoull(rowText.c_str(), nullptr, 10)));
    CDrawModel* model = Model();
    if (!record || record->IsPage() || !model) return nullptr;
    if (const wchar_t* icon = IconOf(*record)) return Icon(icon);
    if (record->IsPseudo() || !model->Contains(record->node)) return nullptr;
    ThumbnailLook look;
    const NodeData& data = *model->GetData(record->node);
    if (const auto colour = MainColour(data); colour && Distance(*colour, kThemeBackground) < 0.1) {
        if (const auto box = ObjectWorldBounds(*model, record->node)) {
            const double size = (box->maxX - box->minX + box->maxY - box->minY) / 2;
            look.outline = Outline::Solid(std::round(kContrastOutlinePoints * kUnitsPerPoint * size / 1e6), kThemeContrast);
        }
    }
    auto image = std::make_shared<ThumbnailImage>();
    image->raster = RenderObjectThumbnail(*model, record->node, look);
    return image->raster ? image : nullptr;
}

void QZObjectManager::InvalidateThumbnails(const std::vector<WNodeHandle>& nodes) {
    CDrawModel* model = Model();
    if (!model) return;
    for (const WNodeHandle& node : nodes) {
        if (!model->Contains(node)) {
            m_images.RemoveNode(node);
            continue;
        }
        for (WNodeHandle inside = node; inside; inside = model->GetNextInTree(inside, node)) m_images.RemoveNode(inside);
        for (WNodeHandle up = model->GetParent(node); up && !up.IsStructuralObject(); up = model->GetParent(up))
            m_images.RemoveNode(up);
    }
}
