// The geometry of an object in its own coordinates (before its matrix).
// Only the fields of the object's kind are meaningful; the rarer and larger
// parts (paths, text, pixels, effect records) are shared until changed.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "DocEngine/CowPtr.h"
#include "DocEngine/CurvePath.h"
#include "DocEngine/DrawText.h"
#include "DocEngine/PixelData.h"
#include "Strings/QvoString.h"

struct BitmapContent {
    int pixelWidth = 0, pixelHeight = 0;
    PixelData pixels;            // 0xRRGGBBAA, row by row from the top
    double dpiX = 0, dpiY = 0;   // the image's own resolution; 0: unknown
    QvoString linkedFile;        // an externally linked image's file; empty: embedded
    // The colour mode the image is kept in (BitmapModes.h numbers); the
    // pixels always hold how it looks. A duotone is paletted with two inks.
    int colorMode = 1;
    bool duotone = false;
    friend bool operator==(const BitmapContent&, const BitmapContent&) = default;
};

// A link group: the effect that joins its controls to its dependents, and
// the effect's settings. The engine keeps it; the subsystems that edit the
// effect compute its result.
struct LinkRecord {
    enum Kind : std::uint8_t { Blend = 1, Contour = 2, Extrude = 3, DropShadow = 4, Envelope = 5, Bevel = 6, PluginEffect = 7 };
    Kind kind = Blend;
    std::vector<std::uint32_t> controls, dependents;  // object identifiers
    std::map<std::wstring, QvoString> settings;
    friend bool operator==(const LinkRecord&, const LinkRecord&) = default;
};

// Fields are ordered by size so that a node wastes no padding; each one's
// comment names the kinds it serves.
struct Geometry {
    // Rectangles, ellipses (the box they fill), polygons, paragraph-text
    // frames and bitmaps: the box's corner at (x, y) and its size.
    double x = 0, y = 0, w = 0, h = 0;
    // Rectangles: the corner radii from the corner at (x, y) round the box
    // (x, y), (x + w, y), (x + w, y + h), (x, y + h).
    std::array<double, 4> radii{};
    // Ellipses: the pie's or arc's ends (degrees from the x axis).
    double startAngle = 0, endAngle = 0;
    // Guidelines: a line through (x, y) at `angle` degrees.
    double angle = 0;
    // Curves; `nonZeroWinding` below picks the fill rule (even-odd otherwise).
    CurvePath path;
    CowPtr<TextContent> text;      // artistic and paragraph text
    CowPtr<BitmapContent> bitmap;  // bitmaps
    CowPtr<LinkRecord> link;       // link groups
    // Symbol instances: the definition they show; clones: their master
    // (object identifiers, 0: none).
    std::uint32_t symbol = 0, cloneOf = 0;
    // Polygons and stars.
    std::uint16_t sides = 0;
    std::uint8_t sharpness = 0;  // stars: percent
    bool star = false;
    // Rectangles: how the corners are cut.
    enum CornerKind : std::uint8_t { RoundCorner = 0, ScallopCorner = 1, ChamferCorner = 2 };
    CornerKind cornerKind = RoundCorner;
    bool relativeCorners = false;  // radii scale with the rectangle
    // Ellipses: a full ellipse, a pie or an open arc from `startAngle` to
    // `endAngle`, counter-clockwise unless `clockwise`.
    enum ArcKind : std::uint8_t { FullEllipse = 0, Pie = 1, Arc = 2 };
    ArcKind arcKind = FullEllipse;
    bool clockwise = false;
    bool nonZeroWinding = false;  // curves
    friend bool operator==(const Geometry&, const Geometry&) = default;
};

