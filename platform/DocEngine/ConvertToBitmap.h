// Converting objects to a bitmap: the objects are drawn by the one renderer
// at a resolution, in a colour mode, and the bitmap takes their place in
// the drawing as one undoable step.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "DocEngine/DrawGeometry.h"
#include "DocEngine/ObjectWorldBounds.h"
#include "DocEngine/RenderPath.h"
#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;
class CDrawlibView;
class CDrawModel;
struct NodeData;

namespace PxaCore {

// The settings of one conversion and the objects it converts.
class ConvertToBitmap {
public:
    enum ColorMode : int {
        kBlackWhite = 0,
        kSixteenColors = 1,
        kGrayscale = 2,
        kPaletted = 3,  // 256 colours
        kRgb = 4,
        kCmyk = 5,
    };
    // A bitmap's own pixels show only through its matrix when it is turned,
    // skewed or mirrored on the page; pixel effects and colour conversions
    // need such a bitmap redrawn upright first.
    static bool NeedsResampling(const CDrawModel& model, const WNodeHandle& node);

    // Takes the objects to convert: the specific targets when set, else the
    // document's selection (objects and groups, each once: a member of a
    // selected group goes with its group). False when there is nothing to
    // convert.
    bool Prepare(CDrawlibDoc* document, CDrawlibView* view, const WNodeHandle& page, int flags);
    void SetSpecificTargetNodes(std::vector<WNodeHandle> nodes) { m_specific = std::move(nodes); }
    const std::vector<WNodeHandle>& Targets() const noexcept { return m_targets; }
    CDrawlibDoc* Document() const noexcept { return m_document; }

    // Only objects that need it are converted: bitmaps that need no
    // resampling are left as they are.
    bool onlyWhereNeeded = false;
    int colorMode = kRgb;
    // Dots per inch; with the ratio locked the vertical follows the horizontal.
    double dpiX = 300, dpiY = 300;
    bool ratioLocked = true;
    bool antiAliasing = true;
    // Otherwise what the objects leave uncovered is white.
    bool transparentBackground = true;
    // Black and white and the few-colour modes are dithered rather than
    // cut at a threshold.
    bool dithered = false;

private:
    CDrawlibDoc* m_document = nullptr;
    std::vector<WNodeHandle> m_specific, m_targets;
};

// The settings' hard limits: a conversion larger than this many pixels is
// refused rather than exhausting memory.
inline constexpr double kLargestConvertedPixels = 64.0 * 1024 * 1024;

// The objects drawn as one bitmap: its pixels and where it lies on the page.
struct ConvertedBitmap {
    BitmapContent bitmap;
    DrawBox box;
};
// Where a conversion draws, in page coordinates: a box of its own rather
// than the objects', and a shape outside which nothing shows (none when
// empty).
struct RenderArea {
    DrawBox box;
    ShapePath clip;
};
// None when the objects draw nothing, the resolution is not positive or
// the bitmap would be too large.
std::optional<ConvertedBitmap> RenderAsBitmap(const CDrawModel& model, const std::vector<WNodeHandle>& nodes,
                                              const ConvertToBitmap& settings, const RenderArea* area = nullptr);
// The bitmap as an object to create under `parent`, lying where its box
// says on the page.
NodeData ConvertedBitmapObject(const CDrawModel& model, const WNodeHandle& parent, ConvertedBitmap converted);

}  // namespace PxaCore

// Converts the prepared objects, as one step of the convert-to-bitmap kind
// (or inside the open transaction): with `each` every target becomes a
// bitmap of its own, otherwise all become one, placed where the topmost
// was. The new bitmaps are selected. Objects the validator refuses, locked
// ones and guidelines are left alone. False when nothing was converted.
bool LogConvertToBitmap(CDrawlibDoc* document, PxaCore::ConvertToBitmap& settings, bool each,
                        const std::function<bool(const WNodeHandle&)>& validator);
