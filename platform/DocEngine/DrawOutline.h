// An object's outline: width and colour, and the rarer style of dashes,
// caps, joins, arrowheads, nib and how it sits with the fill.
#pragma once

#include <cstdint>
#include <vector>

#include "Colour/ColorSpec.h"
#include "DocEngine/CowPtr.h"
#include "DocEngine/CurvePath.h"

// An arrowhead's shape, in units of the outline's width: the tip at the
// origin, the line arriving along the negative x axis.
struct Arrowhead {
    QvoString name;
    CurvePath path;  // empty: no arrowhead
    double length = 0;  // how far back from the tip the line stops, in widths
    bool IsSet() const noexcept { return !path.IsEmpty(); }
    friend bool operator==(const Arrowhead&, const Arrowhead&) = default;
};

struct OutlineStyle {
    enum Cap : std::uint8_t { ButtCap = 0, RoundCap = 1, SquareCap = 2 };
    enum Join : std::uint8_t { MiterJoin = 0, RoundJoin = 1, BevelJoin = 2 };
    std::vector<double> dashes;  // dash and gap lengths in widths; empty: solid
    Cap cap = ButtCap;
    Join join = MiterJoin;
    double miterLimit = 5;       // as a ratio of the width
    bool behindFill = false;
    bool scaleWithObject = false;
    double nibStretch = 100;     // percent
    double nibAngle = 0;         // degrees
    Arrowhead start, end;
    friend bool operator==(const OutlineStyle&, const OutlineStyle&) = default;
};

struct Outline {
    double width = 0;  // document units; 0: no outline
    CLR_COLORSPEC color;
    CowPtr<OutlineStyle> style;

    // 0xRRGGBB.
    static Outline Solid(double width, std::uint32_t rgb) {
        Outline outline;
        outline.width = width;
        outline.color = MakeRgbColorSpec(rgb);
        return outline;
    }
    bool IsNone() const noexcept { return width <= 0; }
    friend bool operator==(const Outline&, const Outline&) = default;
};
