// The parameter interfaces of the typed transactions: each kind that takes
// data offers one interface (its identifier) and takes one record, whose
// fields are the interface's values in their order. The performer that
// makes the kind's change registers itself for the pair (TransactionParameters.h).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Colour/ColorSpec.h"
#include "DocEngine/WNodeHandle.h"
#include "Strings/QvoString.h"
#include "Utilities/Any.h"
#include "Win32/Guid.h"

namespace TransactionIid {
inline constexpr GUID kOverprint{0x72577C06, 0xDFEF, 0x11D3, {0xB6, 0xB6, 0x00, 0x90, 0x27, 0x57, 0x5F, 0x64}};
inline constexpr GUID kUrlUpdate{0x72577C0D, 0xDFEF, 0x11D3, {0xB6, 0xB6, 0x00, 0x90, 0x27, 0x57, 0x5F, 0x64}};
inline constexpr GUID kObjectReplaceEx{0x72577C10, 0xDFEF, 0x11D3, {0xB6, 0xB6, 0x00, 0x90, 0x27, 0x57, 0x5F, 0x64}};
inline constexpr GUID kTextReplace{0x72577C12, 0xDFEF, 0x11D3, {0xB6, 0xB6, 0x00, 0x90, 0x27, 0x57, 0x5F, 0x64}};
inline constexpr GUID kObjectLock{0x72577C13, 0xDFEF, 0x11D3, {0xB6, 0xB6, 0x00, 0x90, 0x27, 0x57, 0x5F, 0x64}};
inline constexpr GUID kTextEdit{0xFB1BC67E, 0xDFC8, 0x11D3, {0xB6, 0xB6, 0x00, 0x90, 0x27, 0x57, 0x5F, 0x64}};
inline constexpr GUID kUngroupAll{0xFB1BC655, 0xDFC8, 0x11D3, {0xB6, 0xB6, 0x00, 0x90, 0x27, 0x57, 0x5F, 0x64}};
inline constexpr GUID kPageSetup{0xFB1BC66C, 0xDFC8, 0x11D3, {0xB6, 0xB6, 0x00, 0x90, 0x27, 0x57, 0x5F, 0x64}};
inline constexpr GUID kCloneRevertToMaster{0xD24E4B81, 0xF380, 0x11D3, {0xB6, 0xB6, 0x00, 0x90, 0x27, 0x57, 0x5F, 0x64}};
inline constexpr GUID kPageCopyTo{0x90BC8BD6, 0x4D17, 0x11D4, {0xB7, 0x1A, 0x00, 0x90, 0x27, 0x58, 0x6C, 0x74}};
inline constexpr GUID kPageFacing{0xE45C6568, 0x7CE4, 0x11D4, {0xB7, 0x3B, 0x00, 0x90, 0x27, 0x58, 0x6C, 0x74}};
inline constexpr GUID kLayerEdit{0xFB1BC65F, 0xDFC8, 0x11D3, {0xB6, 0xB6, 0x00, 0x90, 0x27, 0x57, 0x5F, 0x64}};
inline constexpr GUID kBitmapInflate{0xFB1BC682, 0xDFC8, 0x11D3, {0xB6, 0xB6, 0x00, 0x90, 0x27, 0x57, 0x5F, 0x64}};
inline constexpr GUID kObjectStepRepeat{0x141BFAF2, 0x1AE5, 0x49AC, {0xA1, 0x09, 0xA4, 0xDA, 0x99, 0xB5, 0x0E, 0x37}};
inline constexpr GUID kPageNumbering{0xD7E9AB9A, 0x778F, 0x48A5, {0x85, 0x60, 0x33, 0xF6, 0x9E, 0x4F, 0xE0, 0x87}};
inline constexpr GUID kDrawingProfile{0x8E2F4C17, 0x3B6A, 0x4D91, {0xA7, 0x0C, 0x52, 0xE8, 0x1F, 0x9D, 0x36, 0xB4}};
inline constexpr GUID kDuplicatePage{0x5C3A0E61, 0x2B7D, 0x4E0A, {0x9A, 0x51, 0x6E, 0x2D, 0x14, 0x42, 0x0B, 0x61}};
inline constexpr GUID kPageCleanupDesktop{0x3D7A52C4, 0x91E6, 0x4B0F, {0x8C, 0x2A, 0x6F, 0x15, 0xD0, 0x47, 0xB9, 0x8E}};
inline constexpr GUID kNudgeSettings{0xFB1BC670, 0xDFC8, 0x11D3, {0xB6, 0xB6, 0x00, 0x90, 0x27, 0x57, 0x5F, 0x64}};
}  // namespace TransactionIid

// Lock state 1 locks, 0 unlocks, the nodes or (none given) the selection.
struct ObjectLockValues {
    int lockState = 1;
    std::vector<WNodeHandle> nodes;
};

// Attribute 1 the fill, 0 the outline, of the selection; value nonzero: on.
struct OverprintValues {
    int attribute = 1;
    int value = 0;
};

// 1 before an ungroup-all runs, 0 after it: the marks around its steps.
struct UngroupAllValues {
    int phase = 0;
};

// Which clone properties return to the master's (1: reverted).
struct CloneUser {
    int fill = 0, outline = 0, shape = 0, transform = 0, bitmapColorMask = 0;
    friend bool operator==(const CloneUser&, const CloneUser&) = default;
};
struct CloneRevertValues {
    CloneUser record;
};

// An internet link: its address and region, and the name others link to.
struct UrlInfo {
    std::array<std::int32_t, 4> values{};
    QvoString url;
    std::array<CLR_COLORSPEC, 2> colors{};
};
struct UrlAltName {
    std::uint32_t flags = 0;  // bit 0: a name is set
    QvoString name;
};
// Selector 0: the address applies (and, when the first value has
// kUrlBoundaryGiven, the boundary held in the fourth); 1: the name applies
// (the bookmark); kUrlAltTextSelector: the name is the alternative text.
inline constexpr int kUrlAltTextSelector = 2;
inline constexpr std::int32_t kUrlBoundaryGiven = 0x1;
// With the address, the link's colours (UrlInfo::colors, front then back).
inline constexpr std::int32_t kUrlFrontColorGiven = 0x2;
inline constexpr std::int32_t kUrlBackColorGiven = 0x4;
// Only what else is given changes: each object keeps its own address.
inline constexpr std::int32_t kUrlAddressKept = 0x8;
struct UrlUpdateValues {
    int selector = 0;
    UrlInfo info;
    UrlAltName altName;
};

// The replacement takes the place of `replaced` (null: the first selected
// object); the options are the caller's and pass as they are.
struct ObjectReplaceValues {
    WNodeHandle replacement;
    QvoUtils::Any options;  // empty when none was given
    int first = 1;
    int second = 0;
    WNodeHandle replaced;   // the node the step is logged with
};

struct TextReplaceValues {
    QvoUtils::Any record;
};

// The selection is copied to the layer.
struct PageCopyToValues {
    WNodeHandle layer;
};

struct StepRepeatValues {
    int copies = 0;
    int horizontalMode = 0, horizontalDistance = 0, horizontalDirection = 0;
    int verticalMode = 0, verticalDistance = 0, verticalDirection = 0;
    friend bool operator==(const StepRepeatValues&, const StepRepeatValues&) = default;
};

// The page numbering of the document (CDocPrefs).
struct PageNumberingValues {
    int firstPageNumber = 1;
    int startOnPage = 1;
    int style = 0;
};

// Page `page` is copied before (or after) itself, with its layers, and
// their objects when `withContent` is set.
// The page made active (its top layer that takes objects the active layer).
struct PageActivationValues {
    WNodeHandle page;
    int number = 0;
};

struct DuplicatePageValues {
    int page = 0;
    int before = 0;
    int withContent = 0;
};

// The last value turns facing pages on (1) or off (0).
struct PageFacingValues {
    int first = 0, second = 0, on = 0;
};

// The page layout values this engine reads, by their place in the record.
namespace PageLayoutValue {
inline constexpr int kLayoutType = 0;
inline constexpr int kFacingPages = 1;
inline constexpr int kFacingStartOn = 2;
}  // namespace PageLayoutValue

// The page set-up in the interface's order. The flags are all set when a
// size is set, all clear when only the background changes.
struct PageSetupValues {
    std::array<std::uint8_t, 3> flags{};
    int paperType = 0;
    int orientation = 0;  // 1: landscape
    int width = 0, height = 0;  // internal units
    std::array<int, 8> layout{};
    QvoUtils::Any background;  // the page background, as the caller gives it
    int valueAfterBackground = 0;
    int extra1 = 0, extra2 = 0;
};

// The selected bitmaps grow by the amounts (pixels) on each side: left and
// right by the horizontal one, top and bottom by the vertical one, with
// transparent pixels.
struct BitmapInflateValues {
    int mode = 6;
    int horizontal = 0, vertical = 0;
};

// A layer's colour, name (empty: kept) and whether its objects take its
// colour in wireframe (override nonzero). 2 leaves a state as it is.
struct LayerEditValues {
    CLR_COLORSPEC color;
    QvoString name;
    int visible = 2, printable = 2, editable = 2;
    int overrideColor = 0;
    int master = 2;
    int masterLayer = 0;  // the layer's master-layer flag, as the caller read it
    std::vector<WNodeHandle> layers;
    int last = 1;
};
