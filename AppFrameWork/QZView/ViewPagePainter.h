// Paints a view's page through the document engine's normal display. Kept
// apart from the window so that the engine's headers never meet the
// drawing layer's (both name OBJ_BITMAP).
#pragma once

#include <cstdint>

class WQZView;

// Draws the objects of the view's active page, at the view's zoom, over
// `pixels`: width × height 32-bit pixels in B, G, R, unused byte order, top
// row first, whose current content (pasteboard and page) stays under the
// drawing. False, with `pixels` untouched, when the view has no document
// or the raster cannot be made.
bool PaintViewPage(const WQZView& view, int width, int height, std::uint32_t* pixels);
