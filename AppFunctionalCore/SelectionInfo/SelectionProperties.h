// The property records the selection analysis fills from the selection and
// the property bars copy, edit and apply. Each keeps change bits that say
// which of its fields were set; a holder the selection cannot fill keeps
// its previous content.
#pragma once

#include <cstdint>

#include "DocEngine/DrawOutline.h"
#include "DocEngine/DrawText.h"
#include "Strings/QvoString.h"

// The outline of the selection's outline object.
struct WPropOutline {
    std::uint32_t changeBits = 0;
    bool valid = false;
    Outline outline;
};

// Bits of the outline flags: the selected objects share the first one's
// outline width, colour, style.
inline constexpr std::uint32_t kOutlineSameWidth = 1, kOutlineSameColor = 2, kOutlineSameStyle = 4;

// The uniform transparency of the first selected object, in percent.
struct WPropTransparency {
    std::uint32_t changeBits = 0;
    bool valid = false;
    int percent = 0;
};

// Text on a path: where along the path the text starts. The engine's text
// on a path has that one fit parameter.
inline constexpr std::uint32_t kFitChangeOffset = 1;
struct WPropFittedText {
    std::uint32_t changeBits = 0;
    double offset = 0;          // document units
    bool offsetMixed = false;   // texts fitted to the path start at different places
};

// The character attributes of the selected text. Mode 2: one set for all
// selected texts; 3: they differ (the first text's are held); 1: none.
struct WPropText {
    std::uint32_t changeBits = 0;
    int mode = 1;
    std::uint32_t validity = 0;
    CharAttributes attributes;
};

struct WPropEnvelope {
    std::uint32_t changeBits = 0;
    int editMode = 3;
    int mode = 1;
    int mapMode = 2;
    bool keepLines = false;
};

// An object's link, its bookmark (anchor name) and the frame its link opens in.
struct WPropURLInfo {
    std::uint32_t changeBits = 0;  // 0x1 boundary, 0x2 url, 0x4 front colour, 0x8 back colour
    QvoString url;
    int boundaryType = 0;  // 0 the default, 1 the object's box, 2 its shape
    // The colours a page shows the link's region in; no model: none.
    CLR_COLORSPEC frontColor, backColor;
};
struct WPropURLAltName {
    std::uint32_t changeBits = 0;
    QvoString altName;
};
struct WPropAnchorName {
    std::uint32_t changeBits = 0;
    QvoString name;
};
struct WPropTargetFrameInfo {
    std::uint32_t changeBits = 0;
    QvoString frame;
};

// A roll-over's state (0 none) and name.
struct WPropROInfo {
    std::uint32_t changeBits = 0;
    int state = 0;
    QvoString name;
};

// Artistic media, symbols and curves: kept for the property bars that edit
// them; the selection analysis never fills them.
struct WPropNMedia {
    std::uint32_t changeBits = 0;
};
struct WPropSymbol {
    std::uint32_t changeBits = 0;
};
struct WPropCurve {
    std::uint32_t changeBits = 0;
};

// A page-size item: change bits 1 paper type, 2 size, 4 orientation.
inline constexpr std::uint32_t kPageChangeType = 1, kPageChangeSize = 2, kPageChangeOrientation = 4;
struct WPropPage {
    std::uint32_t changeBits = 0;
    std::int32_t paperType = 0;
    std::int16_t orientation = 0;  // 0 portrait, 1 landscape
    std::int32_t width = 0, height = 0;
};
