/*
 * Answers small questions about a node's data, such as its bit depth, for the matcher and the
 * replace steps. The two bitmap rules share ReplaceReachesBitmaps, so for a bitmap under
 * replaceForm exactly one of them holds; otherwise both are false.
 */
#include "find/Engine/FindMatchRules.h"

#include "DocEngine/EffectRecords.h"
#include "Raster/BitmapModes.h"
#include "find/Criteria/FindInfo.h"
#include "find/Engine/CFRWFindPage.h"

namespace FindMatcher {

bool HasFillAndOutline(const NodeData& data) { return data.treeType == TREE_OBJECT && data.objectType != OBJ_GUIDELINE; }

bool IsMeshObject(const NodeData& data) {
    // IsSet must come first, as the mesh rows are read through details.
    return data.objectType == OBJ_MESH || (data.fill.details.IsSet() && data.fill.details->mesh.rows > 0);
}

int BitsPerPixel(const NodeData& data) {
    if (data.objectType != OBJ_BITMAP_IMAGE) return 0;
    switch (data.geometry.bitmap->colorMode) {
        case BitmapModes::kBlackWhite: return 1;
        case BitmapModes::kGrey: return 8;
        // A palette of 16 entries gives 4 bits; other sizes, even 2, give 8.
        case BitmapModes::kPaletted: return GetBitmapPaletteEntries(data) == 16 ? 4 : 8;
        case BitmapModes::kRgb: case BitmapModes::kLab: return 24;
        case BitmapModes::kCmyk: return 32;
        default: return 0;
    }
}

namespace {
bool ReplaceReachesBitmaps() {
    const CFindInfo* replace = CFindInfo::ReplaceInstance();
    // Without a replace record the answer is false, so BitmapsLeftOut then excludes bitmaps.
    return replace && replace->uniformFill.replace.bitmap != 0;
}
}  // namespace

bool BitmapColourRule(const CFRWFindPage& engine, const NodeData& data) {
    return engine.replaceForm && data.objectType == OBJ_BITMAP_IMAGE && ReplaceReachesBitmaps();
}

bool BitmapsLeftOut(const CFRWFindPage& engine, const NodeData& data) {
    return engine.replaceForm && data.objectType == OBJ_BITMAP_IMAGE && !ReplaceReachesBitmaps();
}

}  // namespace FindMatcher
