/*
 * Finds the most frequent colours of the bitmaps in a document and merges them into one list
 * without duplicates. GetAllBitmapsColors gathers the bitmaps by walking the node tree, ranks the
 * colours of each one and keeps the first occurrence of a colour. The limit per bitmap is kept in
 * the single shared instance.
 */
#include "AppFrameWork/DocCommands/WDocPaletteData.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"

namespace {

// The embedded bitmaps under a node (a group's members too).
void CollectBitmaps(const CDrawModel& model, const WNodeHandle& node, std::vector<const BitmapContent*>& bitmaps) {
    const NodeData* data = model.GetData(node);
    if (data && data->treeType == TREE_OBJECT && data->objectType == OBJ_BITMAP_IMAGE) {
        // Points into the model's own data, so the list holds only while the model is unchanged.
        bitmaps.push_back(&data->geometry.bitmap.get());
        return;
    }
    for (const WNodeHandle& child : model.GetChildren(node)) CollectBitmaps(model, child, bitmaps);
}

// The bitmap's most frequent opaque colours (0xRRGGBB), at most `most`.
std::vector<std::uint32_t> FrequentColors(const BitmapContent& bitmap, int most) {
    // The low byte decides whether a pixel counts and the upper three are its colour: 0x336699FF
    // counts for 0x336699, 0x33669900 not at all.
    std::unordered_map<std::uint32_t, size_t> counts;
    for (std::uint32_t p : bitmap.pixels.get())
        if ((p & 0xFF) != 0) ++counts[p >> 8];
    std::vector<std::pair<std::uint32_t, size_t>> ranked(counts.begin(), counts.end());
    // Equal counts go by the smaller colour value, since the map's own order is unspecified.
    std::sort(ranked.begin(), ranked.end(),
              [](const auto& a, const auto& b) { return a.second != b.second ? a.second > b.second : a.first < b.first; });
    std::vector<std::uint32_t> colors;
    for (size_t i = 0; i < ranked.size() && int(i) < most; ++i) colors.push_back(ranked[i].first);
    return colors;
}

}  // namespace

WDocPaletteData& WDocPaletteData::Instance() {
    static WDocPaletteData data;
    return data;
}

std::vector<std::uint32_t> WDocPaletteData::GetAllBitmapsColors(const CDrawlibDoc* document,
                                                                const std::vector<WNodeHandle>& nodes,
                                                                int& bitmaps) const {
    bitmaps = 0;
    std::vector<std::uint32_t> colors;
    const CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return colors;
    std::vector<const BitmapContent*> found;
    if (nodes.empty())
        CollectBitmaps(*model, model->GetRoot(), found);
    else
        for (const WNodeHandle& node : nodes) CollectBitmaps(*model, node, found);
    bitmaps = int(found.size());
    // The limit applies to each bitmap before duplicates go: with a limit of 2, {red, blue} and
    // {blue, green} give red, blue, green.
    std::set<std::uint32_t> seen;
    for (const BitmapContent* bitmap : found)
        for (std::uint32_t rgb : FrequentColors(*bitmap, m_maxColors))
            if (seen.insert(rgb).second) colors.push_back(rgb);
    return colors;
}
