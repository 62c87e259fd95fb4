// An object's fill: none, uniform, fountain, pattern, texture, hatch or
// PostScript, numbered as the graphics engine numbers its fill kinds. A
// mesh object keeps its mesh here too (its fill kind stays none).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Colour/ColorSpec.h"
#include "DocEngine/CowPtr.h"
#include "DocEngine/PixelData.h"

enum FillKind : int {
    FILL_NONE = 0,
    FILL_UNIFORM = 1,
    FILL_FOUNTAIN = 2,
    FILL_POSTSCRIPT = 6,
    FILL_TWO_COLOR_PATTERN = 7,
    FILL_TWO_COLOR_PATTERN_ALT = 8,  // the second two-colour form
    FILL_BITMAP_PATTERN = 9,
    FILL_VECTOR_PATTERN = 10,
    FILL_TEXTURE = 11,
    FILL_HATCH = 12,
};

struct ColorStop {
    double position = 0;  // 0 at the start, 1 at the end
    CLR_COLORSPEC color;
    friend bool operator==(const ColorStop&, const ColorStop&) = default;
};

struct FountainFill {
    enum Type : int { Linear = 1, Radial = 2, Conical = 3, Square = 4 };
    Type type = Linear;
    double angle = 0;                  // degrees, counter-clockwise from the x axis
    double centerX = 0, centerY = 0;   // offset of the centre from the object's centre, percent of its size
    int edgePad = 0;                   // percent of the length held at the end colours on each side
    int steps = 0;                     // 0: smooth
    std::vector<ColorStop> stops;      // at least two, by position
    friend bool operator==(const FountainFill&, const FountainFill&) = default;
};

// Two-colour, bitmap and vector patterns.
struct PatternFill {
    double tileWidth = 0, tileHeight = 0;  // document units
    double offsetX = 0, offsetY = 0;       // percent of a tile
    CLR_COLORSPEC foreground, background;  // two-colour patterns
    int pixelWidth = 0, pixelHeight = 0;   // the tile's pixels (two-colour: 0 background, else foreground)
    PixelData pixels;
    QvoString name;                        // a vector pattern's preset
    friend bool operator==(const PatternFill&, const PatternFill&) = default;
};

struct TextureFill {
    QvoString library, name;
    std::map<std::wstring, QvoString> parameters;
    double tileWidth = 0, tileHeight = 0;
    int resolution = 0;  // dots per inch
    friend bool operator==(const TextureFill&, const TextureFill&) = default;
};

struct HatchFill {
    QvoString name;
    double angle = 0, spacing = 0, lineWidth = 0;
    CLR_COLORSPEC color, background;
    friend bool operator==(const HatchFill&, const HatchFill&) = default;
};

struct PostScriptFill {
    QvoString name;
    std::vector<double> parameters;
    friend bool operator==(const PostScriptFill&, const PostScriptFill&) = default;
};

struct MeshPatch {
    double x = 0, y = 0;  // the grid point, in the object's coordinates
    CLR_COLORSPEC color;
    friend bool operator==(const MeshPatch&, const MeshPatch&) = default;
};

struct MeshFill {
    int rows = 0, columns = 0;      // grid points: (rows + 1) * (columns + 1)
    std::vector<MeshPatch> points;  // row by row
    friend bool operator==(const MeshFill&, const MeshFill&) = default;
};

// The parts of a fill other than its uniform colour; only the kind's part
// is meaningful.
struct FillDetails {
    FountainFill fountain;
    PatternFill pattern;
    TextureFill texture;
    HatchFill hatch;
    PostScriptFill postScript;
    MeshFill mesh;
    friend bool operator==(const FillDetails&, const FillDetails&) = default;
};

struct Fill {
    FillKind kind = FILL_NONE;
    CLR_COLORSPEC color;  // uniform fills
    CowPtr<FillDetails> details;

    static Fill None() { return Fill(); }
    static Fill Uniform(const CLR_COLORSPEC& color) {
        Fill fill;
        fill.kind = FILL_UNIFORM;
        fill.color = color;
        return fill;
    }
    // 0xRRGGBB.
    static Fill Uniform(std::uint32_t rgb) { return Uniform(MakeRgbColorSpec(rgb)); }
    static Fill Fountain(FountainFill fountain) {
        Fill fill;
        fill.kind = FILL_FOUNTAIN;
        fill.details.edit().fountain = std::move(fountain);
        return fill;
    }
    bool IsNone() const noexcept { return kind == FILL_NONE; }
    const FountainFill& fountain() const { return details->fountain; }
    friend bool operator==(const Fill&, const Fill&) = default;
};
