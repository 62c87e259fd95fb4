// Guidelines laid out from a description (margins, columns, rows) and
// marked as presets, so that a later preset can replace them.
#pragma once

#include <cstdint>
#include <vector>

#include "DocEngine/DrawTypes.h"
#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;
class CDrawModel;

// What a guideline preset lays out on the active page, in document units.
struct PGINFO {
    // Guides this far inside each page edge; negative: none on that edge.
    double left = -1, right = -1, top = -1, bottom = -1;
    // Columns and rows between the margins (the page edges where a margin
    // has none): a guide pair at every gutter between two of them.
    int columns = 0, rows = 0;
    double columnGutter = 0, rowGutter = 0;
};

// The bits of a guideline's property (OBJPROP_GUIDELINE) flag field.
inline constexpr std::uint32_t kGuidelinePresetFlag = 8;

std::uint32_t GetGuidelineFlags(const NodeData& data);
void SetGuidelineFlags(NodeData& data, std::uint32_t flags);
bool IsPresetGuideline(const NodeData& data);

// The layer of the master page that holds the guides; null when none.
WNodeHandle GuidesLayerOf(const CDrawModel& model);

class CPresetGuidelines {
public:
    virtual ~CPresetGuidelines() = default;
    // Creates the description's guidelines in the guides layer, inside the
    // open transaction (or unlogged). Refuses counts above kMaxDivisions and
    // lengths that are not finite; false when nothing could be made.
    bool ApplyPresetGuidelines(const PGINFO& description, CDrawlibDoc* document);
    // The guidelines the description lays out on the active page; none for
    // a description it refuses.
    static std::vector<NodeData> Layout(const CDrawModel& model, const PGINFO& description);

    static constexpr int kMaxDivisions = 1000;
};
