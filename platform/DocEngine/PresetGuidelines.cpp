/*
 * Turns a description of margins, columns and rows into guideline nodes on the master page. Layout
 * works out positions along each axis from the active page's rectangle and returns node data
 * without touching the model; ApplyPresetGuidelines then creates those nodes in the guides layer.
 * The preset mark is a bit in a flag number stored as text among the node's properties.
 */
#include "DocEngine/PresetGuidelines.h"

#include <cmath>
#include <string>
#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageGeometry.h"

namespace {

// The guideline property's flag field, kept with the node's attached values.
const std::wstring kFlagsKey = L"guidelineFlags";

// NaN and infinity are caught here because the range tests in Layout would let NaN through, every
// comparison with it being false.
bool Finite(const PGINFO& d) {
    for (double v : {d.left, d.right, d.top, d.bottom, d.columnGutter, d.rowGutter})
        if (!std::isfinite(v)) return false;
    return true;
}

// The guide positions along one axis from `low` to `high`: the margins, then
// both sides of every gutter between `parts` equal parts.
void Divide(double low, double high, double lowMargin, double highMargin, int parts, double gutter,
            std::vector<double>& out) {
    // A margin of 0 still gives a guide, lying on the page edge; only a negative one gives none.
    if (lowMargin >= 0) out.push_back(low + lowMargin);
    if (highMargin >= 0) out.push_back(high - highMargin);
    if (parts < 2) return;
    const double from = low + (lowMargin >= 0 ? lowMargin : 0);
    const double to = high - (highMargin >= 0 ? highMargin : 0);
    // From 0 to 100 with margins of 10, 3 parts and a gutter of 4, a part is (80 - 8) / 3 = 24,
    // and the guides fall at 34, 38, 62 and 66.
    const double part = (to - from - gutter * (parts - 1)) / parts;
    // Gutters that use up the whole space leave just the margin guides.
    if (part <= 0) return;
    for (int i = 1; i < parts; ++i) {
        const double end = from + i * part + (i - 1) * gutter;
        out.push_back(end);
        // With no gutter both sides coincide, so one guide is enough.
        if (gutter > 0) out.push_back(end + gutter);
    }
}

NodeData Guideline(double x, double y, double angle) {
    NodeData data;
    data.treeType = TREE_OBJECT;
    data.objectType = OBJ_GUIDELINE;
    data.name = L"Guideline";
    data.geometry.x = x;
    data.geometry.y = y;
    data.geometry.angle = angle;
    SetGuidelineFlags(data, kGuidelinePresetFlag);
    return data;
}

}  // namespace

std::uint32_t GetGuidelineFlags(const NodeData& data) {
    const auto& values = data.properties.get();
    const auto found = values.find(kFlagsKey);
    if (found == values.end()) return 0;
    // stoul throws on text that is no number or is too large; either reads as no flags set.
    try {
        return static_cast<std::uint32_t>(std::stoul(std::wstring(found->second.view())));
    } catch (...) {
        return 0;
    }
}

void SetGuidelineFlags(NodeData& data, std::uint32_t flags) {
    // Replaces the whole number, so a caller that wants to keep other bits must read them first.
    data.properties.edit()[kFlagsKey] = QvoString(std::to_wstring(flags));
}

bool IsPresetGuideline(const NodeData& data) {
    return data.objectType == OBJ_GUIDELINE && (GetGuidelineFlags(data) & kGuidelinePresetFlag) != 0;
}

WNodeHandle GuidesLayerOf(const CDrawModel& model) {
    // The first layer among the children is taken, by type and not by name.
    for (const WNodeHandle& layer : model.GetChildren(model.GetMasterPage())) {
        const NodeData* data = model.GetData(layer);
        if (data && data->treeType == TREE_LAYER) return layer;
    }
    return WNodeHandle();
}

std::vector<NodeData> CPresetGuidelines::Layout(const CDrawModel& model, const PGINFO& d) {
    // One bad value refuses the whole description. Margins may be negative, since that means none,
    // but gutters may not.
    if (!Finite(d) || d.columns < 0 || d.rows < 0 || d.columns > kMaxDivisions || d.rows > kMaxDivisions ||
        d.columnGutter < 0 || d.rowGutter < 0)
        return {};
    const ZoomRect page = ActivePageRect(model);
    std::vector<double> xs, ys;
    Divide(page.left, page.right, d.left, d.right, d.columns, d.columnGutter, xs);
    Divide(page.bottom, page.top, d.bottom, d.top, d.rows, d.rowGutter, ys);
    std::vector<NodeData> guidelines;
    // Column guides stand at 90 degrees from the page's bottom edge; row guides lie at 0 degrees
    // from its left edge.
    for (double x : xs) guidelines.push_back(Guideline(x, page.bottom, 90.0));
    for (double y : ys) guidelines.push_back(Guideline(page.left, y, 0.0));
    return guidelines;
}

bool CPresetGuidelines::ApplyPresetGuidelines(const PGINFO& d, CDrawlibDoc* document) {
    CDrawModel* model = document ? document->GetDrawModel() : nullptr;
    if (!model) return false;
    const WNodeHandle layer = GuidesLayerOf(*model);
    if (!model->GetData(layer)) return false;
    bool made = false;
    // The call is on the right of |=, so it runs for every guideline even after one has succeeded;
    // true means at least one was made.
    for (const NodeData& guideline : Layout(*model, d)) made |= !model->CreateNode(layer, guideline).IsNull();
    return made;
}
