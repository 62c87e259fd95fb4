// Which marker of the selection box lies under the pointer: the pick tool's
// hit test of the handles the view shows.
#pragma once

class IDrawViewComponent;

namespace PickTool {

// Marker numbers: 1 to 8 the frame handles (the box record's order), 9 the
// move (centre) handle, 0 none.
inline constexpr int kNoMarker = 0;
inline constexpr int kCentreMarker = 9;
// How far from a marker's point a pointer still hits it, in device pixels.
inline constexpr int kMarkerGracePixels = 4;

// The marker of the view's document's selection box at the device point
// (x, y); 0 when the box shows no marker there (or there is no box).
int CursorOnMarker(IDrawViewComponent* view, int x, int y);

}  // namespace PickTool
