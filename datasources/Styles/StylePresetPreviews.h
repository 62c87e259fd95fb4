// Previews of style presets for the styles docker's lists: each preset
// drawn by the document's renderer as a rectangle on white, 200 by 100
// pixels with a 10-pixel margin.
#pragma once

#include <cstdint>
#include <vector>

#include "Strings/QvoString.h"

class CDrawlibDoc;

struct StylePresetRecord {
    QvoString name;      // the preset's name
    QvoString itemData;  // the list's own data of the item
};

struct StylePresetPreview {
    static constexpr int kWidth = 200, kHeight = 100, kMargin = 10;
    QvoString text;  // what the list shows
    QvoString name, itemData;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, top row first
};

// One preview per record, in order (a missing preset shows white); the
// records are left empty.
std::vector<StylePresetPreview> RenderPresetPreviews(const CDrawlibDoc& document, std::vector<StylePresetRecord>& records,
                                                     const QvoString& kind);
