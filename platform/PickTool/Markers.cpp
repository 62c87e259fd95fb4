/*
 * Hit-tests the selection box in document coordinates, using a tolerance fixed in device pixels.
 */
#include "PickTool/Markers.h"

#include <cmath>

#include "PickTool/SelectionBoxShape.h"
#include "ToolBase/IDrawViewComponent.h"

namespace PickTool {

int CursorOnMarker(IDrawViewComponent* view, int x, int y) {
    if (!view) return kNoMarker;
    SelectionBoxShape shape;
    if (!ReadSelectionBox(view->GetDrawlibDocument(), shape) || shape.kind == 0 || shape.mode == 4) return kNoMarker;
    const DocumentPoint at = view->DeviceToDocument(x, y);
    // Mapping a second point 4 pixels away gives the tolerance at the current zoom: if that spans
    // 20 units, a handle at x = 100 is hit from 80 to 120. fabs covers axes that run the other
    // way.
    const DocumentPoint aside = view->DeviceToDocument(x + kMarkerGracePixels, y + kMarkerGracePixels);
    const double graceX = std::fabs(aside.x - at.x), graceY = std::fabs(aside.y - at.y);
    auto hits = [&](const SelectionBoxShape::Point& p) {
        return p.Exists() && std::fabs(p.x - at.x) <= graceX && std::fabs(p.y - at.y) <= graceY;
    };
    // Handles go before the centre and lower numbers first, which settles overlaps.
    for (int i = 0; i < 8; ++i)
        if (shape.active[size_t(i)] && hits(shape.handles[size_t(i)])) return i + 1;
    return hits(shape.centre) ? kCentreMarker : kNoMarker;
}

}  // namespace PickTool
