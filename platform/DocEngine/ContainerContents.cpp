/*
 * Places a container's contents against its frame and keeps the switch that locks them to it.
 * Placement joins the drawn boxes of all contents, derives one scaling and move in document
 * coordinates, and applies it to every content node together, so their arrangement to each other
 * is kept. The lock is a text property on the container's node.
 */
#include "DocEngine/ContainerContents.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "DocEngine/Containers.h"
#include "DocEngine/ObjectBounds.h"

namespace {

// The scaling that takes a box of `from` to one of `to` in the given mode.
bool PlacementScale(int mode, double fromWidth, double fromHeight, double toWidth, double toHeight, double& sx,
                    double& sy) {
    // Contents of 200 by 100 in a frame of 100 by 100 give 0.5 and 1: fit takes 0.5 for both, fill
    // takes 1 for both, and stretch keeps the two apart.
    sx = toWidth / fromWidth;
    sy = toHeight / fromHeight;
    switch (mode) {
    case kContentsCenter: sx = sy = 1; return true;
    case kContentsFit: sx = sy = std::min(sx, sy); break;
    case kContentsStretch: break;
    case kContentsFill: sx = sy = std::max(sx, sy); break;
    default: return false;
    }
    return std::isfinite(sx) && std::isfinite(sy) && sx > 0 && sy > 0;
}

}  // namespace

bool PlaceContents(CDrawModel& model, const WNodeHandle& container, int mode) {
    const WNodeHandle frame = ContainerFrame(model, container);
    if (!frame || mode < kContentsCenter || mode > kContentsFill) return false;
    std::vector<WNodeHandle> contents = model.GetChildren(container);
    // ContainerFrame has just found this first child, so the list cannot be empty here.
    contents.erase(contents.begin());  // the frame
    if (contents.empty()) return false;
    Math::Rect box;
    for (const WNodeHandle& node : contents)
        if (const std::optional<Math::Rect> drawn = ObjectDrawnBounds(model, node)) box = box.Union(*drawn);
    const std::optional<Math::Rect> frameBox = ObjectDrawnBounds(model, frame);
    if (box.IsEmpty() || !frameBox || frameBox->IsEmpty()) return false;
    double sx = 1, sy = 1;
    // Centring needs no ratio, so it skips the test for a flat box, whose zero width or height
    // would be a divisor in the other modes.
    if (mode != kContentsCenter &&
        (box.Width() <= 0 || box.Height() <= 0 ||
         !PlacementScale(mode, box.Width(), box.Height(), frameBox->Width(), frameBox->Height(), sx, sy)))
        return false;
    const Math::Point from = box.Center(), to = frameBox->Center();
    // In document coordinates; the contents' matrices are below the container's.
    const MATRIX world = MATRIX::Scaling(sx, sy, from.x, from.y).Then(MATRIX::Translation(to.x - from.x, to.y - from.y));
    const MATRIX above = WorldMatrixOf(model, container);
    const std::optional<MATRIX> below = above.Inverse();
    if (!below) return false;
    // Takes the contents out to document coordinates, moves them there and comes back through the
    // inverse, which is why a container matrix without an inverse is refused above.
    return model.TransformMany(contents, above.Then(world).Then(*below)) > 0;
}

bool GetContentsLocked(const CDrawModel& model, const WNodeHandle& container) {
    const NodeData* data = model.GetData(container);
    if (!data || !IsContainer(*data)) return false;
    const auto& properties = data->properties.get();
    const auto found = properties.find(kContentsLockProperty);
    // A missing property counts as locked, so the first switch of a new container writes "0".
    return found == properties.end() || found->second != QvoString(L"0");
}

bool SwitchContentsLock(CDrawModel& model, const WNodeHandle& container) {
    if (!IsContainer(model, container)) return false;
    return model.SetProperty(container, kContentsLockProperty, GetContentsLocked(model, container) ? L"0" : L"1");
}
