// Enhanced and Windows metafiles of a drawing for other programs: the renderer's shapes
// as filled and stroked paths, and what has no shape of its own (texts,
// bitmaps, meshes) as the renderer's pixels of that object.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "DocEngine/DrawModel.h"

// Internal units, y up: left < right and bottom < top.
struct MetafileArea {
    std::int32_t left = 0, top = 0, right = 0, bottom = 0;
};

// The page's drawing (only the selected objects and what they hold when
// `selectionOnly`) within the area as EMF bytes: logical units are internal
// units, the frame is the area in hundredths of a millimetre from (0, 0).
// None for an area that is empty or whose frame does not fit 32 bits.
std::optional<std::vector<std::uint8_t>> WriteEnhancedMetafile(const CDrawModel& model, const WNodeHandle& page,
                                                               bool selectionOnly, const MetafileArea& area,
                                                               const char* description = "MavikEMF");

// The same drawing as a Windows metafile (no header of its own for the
// placement: the caller's picture record gives the size): an anisotropic
// window over the area, y down, curves as short lines.
std::optional<std::vector<std::uint8_t>> WriteWindowsMetafile(const CDrawModel& model, const WNodeHandle& page,
                                                              bool selectionOnly, const MetafileArea& area);

// The frame of the area in hundredths of a millimetre: its width and height.
struct MetafileFrame {
    std::int32_t width = 0, height = 0;
};
std::optional<MetafileFrame> FrameOfArea(const MetafileArea& area);
