// The records that travel with a snap request: the request flags that the
// tools push and pop around their operations, and the options of an
// extended request.
#pragma once

#include <cstdint>

// Two 32-bit words of bit fields; only the first word carries meaning.
struct SNAPFLAG {
    static constexpr uint32_t kShowFeedback = 1u << 0;
    // Only the selection is snapped to: no grid, baseline grid or pixels.
    static constexpr uint32_t kSelectedOnly = 1u << 1;
    static constexpr uint32_t kStopOnPendingMotion = 1u << 2;
    static constexpr uint32_t kDynamicGuides = 1u << 3;
    static constexpr uint32_t kTreeWalkOption = 1u << 4;
    static constexpr uint32_t kIntelligentSpacing = 1u << 15;
    static constexpr uint32_t kIncludeHidden = 1u << 16;
    static constexpr uint32_t kDefaultFirst = kShowFeedback | kStopOnPendingMotion | kTreeWalkOption;

    // Drag modes the pixel snap treats specially.
    static constexpr uint32_t kDragModeCorner = 1;
    static constexpr uint32_t kDragModeRectangles = 3;
    static constexpr uint32_t kDragModeNearest = 4;
    // Outline sources of pixel snapping.
    static constexpr uint32_t kOutlineOfNewObjects = 0;
    static constexpr uint32_t kOutlineOfSelection = 1;

    uint32_t first = kDefaultFirst;
    uint32_t second = 0;

    bool Has(uint32_t bit) const noexcept { return (first & bit) != 0; }
    void Set(uint32_t bit, bool on) noexcept { first = on ? first | bit : first & ~bit; }
    // Bits 5 to 12.
    uint32_t DragMode() const noexcept { return (first >> 5) & 0xFFu; }
    void SetDragMode(uint32_t mode) noexcept { first = (first & ~(0xFFu << 5)) | ((mode & 0xFFu) << 5); }
    // Bits 13 and 14.
    uint32_t OutlineSource() const noexcept { return (first >> 13) & 3u; }
    void SetOutlineSource(uint32_t source) noexcept { first = (first & ~(3u << 13)) | ((source & 3u) << 13); }

    friend bool operator==(const SNAPFLAG&, const SNAPFLAG&) = default;
};
static_assert(sizeof(SNAPFLAG) == 8);

// Options of an extended request; a request without options uses zeros.
struct AnchorSnapProps {
    bool perpendicularAllowed = false;
    bool tangentAllowed = false;
    bool widthMatching = false;
    bool heightMatching = false;
    bool angleMatching = false;
    double value = 0;
};
