// A group of bitmaps on its way to the external editor and back: the group
// tree (one BrmGroup per group, numbered from the root's 1), the bitmaps
// collected with their boxes and groups, the layered image written from
// them, and the objects made from the image the editor gives back.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "DocEngine/DrawTypes.h"
#include "DocEngine/ObjectWorldBounds.h"
#include "DocEngine/WNodeHandle.h"
#include "Filter/OpenRaster.h"
#include "Strings/QvoString.h"

class CDrawModel;

struct BrmGroup {
    explicit BrmGroup(std::uint32_t groupId, BrmGroup* up = nullptr) : parent(up), id(groupId) {}
    BrmGroup* parent;
    std::vector<std::unique_ptr<BrmGroup>> children;
    std::uint32_t id;
    WNodeHandle node;     // the group (or the lone bitmap) it stands for
    QvoString name;       // at most kMaxBrmGroupName characters
    int opacity = 100;    // percent
    int blend = 39;       // the editor's normal mode
    bool visible = true;
};
inline constexpr int kMaxBrmGroupName = 255;

// One bitmap handed in: its node, box (document units) and its group's id.
struct BitmapExportEntry {
    WNodeHandle node;
    DrawBox box;
    std::uint32_t groupId = 1;
};

// The bitmap, or the group of bitmaps and groups of them, as the root group
// 1 and the collected bitmaps in stacking order (bottom first). False when
// the node is neither, or a group holds anything else.
bool CollectBitmapsForEditing(const CDrawModel& model, const WNodeHandle& node, BrmGroup& root,
                              std::vector<BitmapExportEntry>& entries);

// A bitmap's place in the image: its box stretched by its pixels per unit.
struct LayerPlacement {
    double left = 0, top = 0, right = 0, bottom = 0;  // pixels, y up as the box
};
LayerPlacement PlacementOf(const BitmapExportEntry& entry, int pixelWidth, int pixelHeight);
// The layer opacity (percent) of an object's transparency (percent).
int LayerOpacityPercent(int transparency);

// The layered image of the collected bitmaps, the layers placed on a canvas
// that spans them all. `unitsPerPixel` out: the scale the image came in.
bool BuildEditorImage(const CDrawModel& model, const BrmGroup& root, const std::vector<BitmapExportEntry>& entries,
                      OpenRasterImage& image, double& unitsPerPixel);

// The objects of an image that came back, inside the model's open change
// set: a group of bitmaps (and groups of them) whose canvas' top-left corner
// lies at (left, top) in document units, under `parent` before `before`.
// None when the image holds no layer.
WNodeHandle CreateEditorImageObjects(CDrawModel& model, const OpenRasterImage& image, double unitsPerPixel,
                                     double left, double top, const WNodeHandle& parent, const WNodeHandle& before);
