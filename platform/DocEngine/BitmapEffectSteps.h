// The steps of bitmap effects: a stack of non-destructive effects set on
// objects, an effect's result committed into a bitmap's pixels, and the
// turn an effect gives an object. Each is one undo step, or joins the
// transaction open on the document.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "DocEngine/BitmapEffects.h"
#include "DocEngine/EnginePerformers.h"
#include "DocEngine/WNodeHandle.h"
#include "Math/Point.h"
#include "Raster/RIPSampleImage.h"
#include "Win32/Guid.h"

class CDrawlibDoc;

namespace TransactionIid {
inline constexpr GUID kBmpFx{0x3E8B0C71, 0x5A2D, 0x4C19, {0x8F, 0x60, 0x2B, 0xD4, 0x71, 0x9E, 0x05, 0xC3}};
}

// Whether the category's styles apply to the object: stacked bitmap
// effects to an embedded bitmap kept without separate inks. No other
// category is known to the engine.
bool IsStyleCategoryApplicable(CDrawlibDoc* document, const WNodeHandle& node, const Styles::PropertyKey& key, bool strict);
// The object's style of the category (stacked bitmap effects: its stack);
// none when the category does not apply.
std::optional<Styles::Style> GetObjectStyle(CDrawlibDoc* document, const WNodeHandle& node, const Styles::PropertyKey& key,
                                            bool flag);
// Gives each node to which the stacked effects apply the stack of the style
// (a stacked-effects style), then lets the category's registered object
// callback bring it up to date; `name` names the step (empty: the kind's).
// Answers how many objects changed (0: nothing logged).
int LogNonDestructiveEffect(CDrawlibDoc* document, const QvoString& name, const Styles::Style& style,
                            const std::vector<WNodeHandle>& nodes);
// As LogNonDestructiveEffect, each node's style taking from `style` only
// the properties the paths name (no paths: all of them).
int LogModifyStyle(CDrawlibDoc* document, const Styles::Style& style, const std::vector<Styles::PropertyPath>& paths,
                   const std::vector<WNodeHandle>& nodes);

using RasterHandle = std::shared_ptr<RIPSampleImage>;
// Owns a copy of the image (null stays null).
RasterHandle CopyRaster(const RIPSampleImage* image);

// An effect's result for a bitmap: the result's pixels replace the bitmap's
// (an RGB or grey raster), its alpha from `alpha` when that has the
// result's size, else the bitmap's own when the size is unchanged, else
// opaque. With a position the result's bottom-left pixel lies that many of
// the bitmap's pixels from its bottom-left corner, and the box follows the
// result's size. The source images are kept with the step as its record.
struct BmpFxRecord {
    QvoString identifier;  // the effect's
    QvoString name;        // the step's undo name; empty: the kind's
    bool inTransaction = false;
    bool hasPosition = false;
    int left = 0, bottom = 0;
    WNodeHandle node;  // null: the one selected bitmap
    RasterHandle source, alpha, result;
};
// 0 when nothing changed (no embedded bitmap, no usable result).
int LogBmpFxTransaction(CDrawlibDoc* document, BmpFxRecord record);
// Turns the selected objects about the centre by millionths of a degree
// (counter-clockwise), in the open transaction or as a step of its own.
// False when nothing turned.
bool LogDistortRotate(CDrawlibDoc* document, long long millionths, Math::Point centre, bool flag);

// Registers the bitmap-effect kind's performer.
void AddBitmapEffectPerformer(const PerformerSink& add);
