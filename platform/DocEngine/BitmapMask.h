// A bitmap's colour mask: up to a few colours, each with a tolerance, that
// the bitmap hides (or, in show mode, alone keeps) when drawn. The mask is a
// property of the bitmap, kept in the native file, set by a step of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Colour/ColorSpec.h"
#include "DocEngine/EnginePerformers.h"
#include "Raster/RIPSampleImage.h"
#include "Win32/Guid.h"

class CDrawlibDoc;
struct NodeData;

struct BMPMASKPROP {
    struct Entry {
        CLR_COLORSPEC color;
        std::uint8_t enabled = 0;
        std::uint16_t tolerance = 0;  // 0 to 256
        friend bool operator==(const Entry&, const Entry&) = default;
    };
    static constexpr int kMaxColors = 32;

    // Entries beyond the count go; new ones are disabled black.
    void SetNumColors(int count);
    int GetNumColors() const noexcept { return static_cast<int>(entries.size()); }

    std::uint8_t flags = 0;
    std::uint8_t mode = 0;  // 1: only the masked colours show; 0: they are hidden
    std::vector<Entry> entries;
    friend bool operator==(const BMPMASKPROP&, const BMPMASKPROP&) = default;
};

namespace TransactionIid {
inline constexpr GUID kBitmapMask{0x6A1D52E0, 0x3C4B, 0x4F8E, {0x9B, 0x27, 0x51, 0xC0, 0x8E, 0x44, 0x1D, 0x93}};
}

// Gives the one selected embedded bitmap the mask (no colours: removes it),
// as one step of the bitmap-mask kind. 0 when nothing changed.
int LogBitmapMaskTransaction(CDrawlibDoc* document, const BMPMASKPROP& mask);
// The bitmap's mask; none when it has none (or its stored form is damaged).
std::optional<BMPMASKPROP> GetBitmapMask(const NodeData& data);

// A mask made ready for drawing: whether a pixel (0xRRGGBB) stays visible.
class BitmapMaskTest {
public:
    explicit BitmapMaskTest(const BMPMASKPROP& mask);
    bool Keeps(std::uint32_t rgb) const noexcept;
    // No enabled colour: the mask changes nothing.
    bool IsEmpty() const noexcept { return m_colors.empty(); }

private:
    struct Colour {
        int r, g, b, tolerance;
    };
    std::vector<Colour> m_colors;
    bool m_show = false;
};

// The object property of a bitmap drawn through a colour mask that hides
// something: it keeps an original bitmap with mask, its pixels as drawn.
inline constexpr int kOriginalBitmapWithMaskProperty = 40212;
bool HasOriginalBitmapWithMask(const NodeData& data);
// The bitmap's pixels as its mask draws them: a new RGB image and, in
// `mask`, a new alpha mask with the hidden colours cleared; both clipped to
// the pixels that show. Null (and a null mask) for a bitmap without the
// property.
RIPSampleImage* BMPGetOriginalBitmapWithMask(const NodeData& data, RIPSampleImage** mask);

// Registers the mask kind's performer.
void AddBitmapMaskPerformer(const PerformerSink& add);
