// The document palette's data shared by the whole application: how many
// colours are taken from one bitmap, and the colours of a document's
// bitmaps.
#pragma once

#include <cstdint>
#include <vector>

#include "DocEngine/WNodeHandle.h"

class CDrawlibDoc;

class WDocPaletteData {
public:
    static WDocPaletteData& Instance();

    // The most colours taken from one bitmap (most frequent first); never below 0.
    int GetBitmapMaxNumColorsToExtract() const noexcept { return m_maxColors; }
    void SetBitmapMaxNumColorsToExtract(int count) noexcept { m_maxColors = count < 0 ? 0 : count; }

    // The colours (0xRRGGBB) of the embedded bitmaps under the nodes (every
    // bitmap of the document for none), each bitmap's most frequent first,
    // each colour once; `bitmaps` is how many bitmaps were read.
    std::vector<std::uint32_t> GetAllBitmapsColors(const CDrawlibDoc* document, const std::vector<WNodeHandle>& nodes,
                                                   int& bitmaps) const;

private:
    int m_maxColors = 10;
};
