// Guidelines as the engine describes them: each one's entry (its angle in
// millionths of a degree, two points on it and its flag word), its kind, the
// document's guidelines in list order, the line style and colour of the
// guides layer and the guideline-modify step (kind 254) that moves, turns
// and restyles the selected guidelines.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "DocEngine/WNodeHandle.h"
#include "Math/Point.h"
#include "Utilities/Any.h"
#include "Win32/Guid.h"

class CDrawlibDoc;
class CDrawModel;


struct GuidePoint {
    std::int32_t x = 0, y = 0;
    friend bool operator==(const GuidePoint&, const GuidePoint&) = default;
};

// A guideline's entry (its object property 16000).
struct GUIDEENTRY {
    std::int32_t angle = 0;  // millionths of a degree
    GuidePoint first;        // where it passes through
    GuidePoint second;       // an inch further along it
    std::uint32_t flags = 0;
};

enum GUIDELINE_TYPE : int { GUIDELINE_HORIZONTAL = 0, GUIDELINE_VERTICAL = 1, GUIDELINE_SLANTED = 2 };

bool IsGuidelineNode(const CDrawModel& model, const WNodeHandle& node);
// The entry of a live guideline, where it lies in the document; none for
// any other node.
std::optional<GUIDEENTRY> GetGuideEntry(const CDrawModel& model, const WNodeHandle& node);
// Multiples of 180° are horizontal, other multiples of 90° vertical.
GUIDELINE_TYPE GUIGetGuidelineType(std::int32_t angleMillionths);
GUIDELINE_TYPE GUIGetGuidelineType(const CDrawModel& model, const WNodeHandle& node);

// The guidelines of the master page's layers, then of the current page's,
// each layer's in stacking order: the order the guidelines list counts in.
std::vector<WNodeHandle> GetAllGuidelines(const CDrawModel& model);

// Moves both points to where the line through them crosses the edges of the
// current page; false (points kept) when the line misses the page.
bool GUIClipPointsToPageSize(const CDrawModel& model, Math::Point& first, Math::Point& second);

// ---- line style and colour ----
// Guidelines are drawn in their layer's pattern unless they have their own.
inline constexpr int kDefaultGuidelinePattern = 0;  // solid
inline constexpr std::uint32_t kDefaultGuidelineColor = 0x0000FF;  // 0xRRGGBB

int GetGuidelinePenPattern(const CDrawModel& model, const WNodeHandle& guideline);
// The guides layer of the master page (null when the drawing has none).
WNodeHandle GetGuidesLayer(const CDrawModel& model);
// The guides layer's pattern and colour; the engine's defaults (or the
// document's own colour) without a guides layer.
int GetDefaultLineStyleForGuidelineLayer(const CDrawlibDoc* document);
std::uint32_t GetDefaultGuidelineColor(const CDrawlibDoc* document);
// The colour guidelines take while the document has no guides layer.
void SetDefaultGuidelineColor(CDrawlibDoc* document, std::uint32_t rgb);
// One undo step each; an equal value logs none and answers true. False
// when the node is no layer of the document or no step could be made.
bool LogLayerStyle(CDrawlibDoc* document, const WNodeHandle& layer, bool master, int pattern);
bool LogLayerColor(CDrawlibDoc* document, const WNodeHandle& layer, bool master, std::uint32_t rgb);

// ---- the guideline-modify step ----
namespace TransactionIid {
inline constexpr GUID kGuidelineModify{0x72577C0C, 0xDFEF, 0x11D3, {0xB6, 0xB6, 0x00, 0x90, 0x27, 0x57, 0x5F, 0x64}};
}  // namespace TransactionIid

// The pen pattern of the selected guidelines.
struct GuidelinePenPatternValues {
    int pattern = 0;
};
// The selected objects turned by `radians` about `centre`, then moved by `offset`.
struct GuidelineTransformValues {
    Math::Point offset;
    GuidePoint centre;
    double radians = 0;
};

// Takes either record; the step changes the selection as it is.
struct TRANSACTION;
bool PerformGuidelineModify(TRANSACTION& transaction, QvoUtils::Any&& data);
