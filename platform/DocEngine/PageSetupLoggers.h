// The page set-up and facing pages as undo steps: the paper, the default
// page's size and orientation, the page layout and facing pages are values
// of the drawing (CDocPrefs), so undo gives each back exactly.
#pragma once

#include <array>
#include <cstdint>

#include "Colour/ColorSpec.h"
#include "Utilities/Any.h"

class CDrawlibDoc;

// What the page set-up pages fill in. Lengths are internal units.
struct PageSetupRecord {
    int paperType = 0;
    int orientation = 0;  // 1: landscape (given when the width exceeds the height)
    int width = 0, height = 0;
    CLR_COLORSPEC backgroundColor;  // not part of the step
    // The page layout: the layout type, facing pages (1 on), and the side
    // facing pages start on (1 left); the others pass as they are.
    std::array<int, 8> layout{};
    QvoUtils::Any background;
    int valueAfterBackground = 0;
    std::array<std::uint8_t, 3> flags{};  // all 1 when a size is set
    int extra1 = 0, extra2 = 0;
};

// Sets the size, orientation, paper and layout when the flags say a size is
// set; false (nothing changed) for a size that is not positive.
int LogPageSetupTransaction(CDrawlibDoc* document, const PageSetupRecord& record);
int LogPageFacingOnTransaction(CDrawlibDoc* document);
int LogPageFacingOffTransaction(CDrawlibDoc* document);
