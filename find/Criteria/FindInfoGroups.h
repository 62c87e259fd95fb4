// The groups of a criteria record. Where a group's memory layout is its
// layout in the criteria file, the struct is that layout (little-endian, the
// sizes checked below), so the file reader and writer move it whole. A
// switch is a 32-bit value: zero off, nonzero on.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

#include "Colour/ColorSpec.h"
#include "DocEngine/DrawTypes.h"

static_assert(std::endian::native == std::endian::little, "the criteria groups are their little-endian file form");

namespace FindCriteria {

// Characters of a fixed text field, its terminator included.
inline constexpr size_t kTextUnits = 256;

// Group 1: which fills are sought. Positions of `kinds`.
struct FillKinds {
    enum : int {
        NoFill = 0, Uniform = 1, Fountain = 2, TwoColorPattern = 3, BitmapPattern = 4, VectorPattern = 5,
        Texture = 6, PostScript = 7, Mesh = 8,
        ModelChoice = 9, FirstModel = 10, LastModel = 18,   // "CMY" ... "RegColor"
        PaletteChoice = 19, FirstPalette = 20, LastPalette = 53,
        ModelCriteria = 54, PaletteCriteria = 55, AnyModelOrPalette = 56,
        Count = 57,
    };
    std::uint32_t kinds[Count] = {};
};

// The replace options that ride with the uniform fill (six in memory, five
// in the file: the mesh switch is not saved).
struct ReplaceOptions {
    std::uint32_t target = 0;  // 0 fills, 1 outlines, 2 both
    std::uint32_t fountain = 1;
    std::uint32_t mesh = 1;
    std::uint32_t twoColor = 1;
    std::uint32_t bitmap = 1;
    std::uint32_t colorType = 0;  // a colour-model code
};

// Group 2.
struct UniformFill {
    std::uint32_t colorCheck = 0;       // "UniformColorFillCheck"
    std::uint32_t overprintCheck = 0;   // "OverprintFillCheck"
    std::uint32_t overprintChoice = 0;  // "OverprintFillColorItem"
    Fill fill;
    ReplaceOptions replace;
};

// Group 3: which outlines are sought. Positions of `kinds`.
struct OutlineKinds {
    enum : int {
        NoOutline = 0, PropertiesEnabled = 1, ModelChoice = 2, FirstModel = 3, LastModel = 11,
        PaletteChoice = 12, FirstPalette = 13, LastPalette = 46,
        ModelCriteria = 47, PaletteCriteria = 48, AnyModelOrPalette = 49, ByPalette = 50, ByModel = 51,
        Count = 52,
    };
    std::uint32_t kinds[Count] = {};
};

// Group 4: the 14 values, then the sought outline (its width and colour
// are the outline's own).
struct OutlineProperties {
    enum Comparison : std::uint32_t { Wider = 0, Narrower = 1, Equal = 2 };
    struct Values {
        std::uint32_t unused0 = 0;
        std::uint32_t behindFillCheck = 0;
        std::uint32_t colorCheck = 0;
        std::uint32_t scaleCheck = 0;
        std::uint32_t widthCheck = 0;
        std::uint32_t unused20 = 0;
        std::uint32_t capsCheck = 0;
        std::uint32_t overprintCheck = 0;
        std::uint32_t widthUnit = 0;
        std::uint32_t widthComparison = Equal;
        std::uint32_t overprintChoice = 0;  // 0 on, 1 off
        std::uint32_t behindFillChoice = 0;
        std::uint32_t scaleChoice = 0;      // 0 on, 1 off
        std::uint32_t capsChoice = 0;
    } values;
    Outline outline;
};

// Group 5.
struct SpecialEffects {
    enum : int {
        Envelope, Perspective, Blend, Extrude, Contour, Lens, Cradlet, BitmapColorMask, Transparency, Distortion,
        DropShadow, InnerShadow, RollOver, Count,
    };
    std::uint32_t effects[Count] = {};
    std::uint32_t searchType = 1;  // 0 every chosen effect, 1 any one
};

// Group 7.
struct NamesAndStyles {
    std::uint32_t byName = 0;
    std::uint32_t matchCase = 0;
    std::uint32_t byStyle = 0;
    std::uint32_t styleNameOrType = 0;  // 0 by style name, 1 by style type
    std::uint32_t further = 0;
    std::uint32_t colorStyle = 0;
    std::uint32_t styleTypeIndex = 0;
    char16_t objectName[kTextUnits] = {};
    char16_t styleName[kTextUnits] = {};
    char16_t styleType[kTextUnits] = {};
};

// Group 8.
struct EllipseCriteria {
    std::uint32_t typeCheck = 0;   // "TypeEnabled"
    std::uint32_t typeValue = 0;   // 0 whole ellipse, 1 and 2 the other two types
    std::uint32_t arcAngleCheck = 0;
    std::uint32_t widthCheck = 0;
    std::uint32_t heightCheck = 0;
    std::uint32_t unused20 = 0;
    double width = 254.0, height = 254.0;
    std::uint32_t direction = 1;   // 0 clockwise, 1 counter-clockwise
    std::int32_t startAngle = 0, endAngle = 0;  // millionths of a degree
    std::int32_t lowestAngle = 0, highestAngle = 360000000;
    std::uint32_t widthUnit = 0, heightUnit = 0;
    std::uint32_t unused68 = 0;
};

// Group 9.
struct CurveCriteria {
    std::uint32_t nodeCountCheck = 0;  // "NumberOfNodesChecked"
    std::uint32_t comparison = 2;      // 0 more, 1 fewer, 2 exactly
    std::uint32_t nodeCount = 2;
    std::uint32_t lowest = 2, highest = 0xFFFFFFFFu;
};

// Group 10.
struct RectangleCriteria {
    std::uint32_t editedCornersCheck = 0;
    std::uint32_t widthCheck = 0;
    std::uint32_t heightCheck = 0;
    std::uint32_t cornerComparison = 2;  // 0 more, 1 less, 2 equal
    double width = 254.0, height = 254.0;
    std::int32_t cornerValue = 0;
    std::int32_t defaultCorners[4] = {};
    std::uint32_t widthUnit = 0, heightUnit = 0;
    std::uint32_t allCorners = 1;  // "AllorOneCornerValKind"
};

// Groups 11 to 13: polygon (56 bytes in the file), star and complex star
// (64: the fourth criterion and its value).
struct PolygonCriteria {
    std::uint32_t checks[3] = {};
    std::uint32_t unused12 = 0;
    double first = 254.0, second = 254.0;
    std::uint32_t lowestPoints = 3, highestPoints = 500;
    std::uint32_t points = 0;  // the tool's default
    std::uint32_t firstUnit = 0, secondUnit = 0;
    std::uint32_t unused52 = 0;
    std::uint32_t fourthCheck = 0;
    std::uint32_t fourthValue = 0;
};
inline constexpr size_t kPolygonFileSize = 56;
inline constexpr size_t kStarFileSize = 64;

// Group 14.
struct BitmapCriteria {
    std::uint32_t typeCheck = 0;
    std::uint32_t type = 0;
};

// Group 15.
struct OleCriteria {
    std::uint32_t typeCheck = 0;
    char16_t typeName[kTextUnits] = {};
};

// Groups 16 to 18 (in memory; the file form drops the first run-time value).
struct TextCriteria {
    // Indexes into `attributes` (the byte position less 16, over 4).
    enum : int {
        TypefaceCheck = 0, WeightCheck = 1, SizeCheck = 7, FarEastCheck = 11, LatinTypeface = 12,
        FarEastTypeface = 13, RightToLeftTypeface = 14, LatinSize = 15, StyleBits = 18, Count = 22,
    };
    std::uint32_t searchText = 0;
    std::uint32_t comparison = 0;
    std::uint8_t sizeUnit = 0;
    std::uint8_t padding[3] = {};
    std::uint32_t value12 = 0;
    std::uint32_t attributes[Count] = {};
    std::uint64_t runtime[2] = {};  // not saved
    char16_t text[kTextUnits] = {};
};
inline constexpr size_t kTextFileSize = 624;

// Group 19.
struct EnvelopeCriteria {
    std::uint32_t typeCheck = 0;
    std::uint32_t type = 2;
};

// Group 20.
struct ContourCriteria {
    std::uint32_t styleCheck = 0, offsetCheck = 0, stepsCheck = 0, rainbowCheck = 0;
    std::uint32_t style = 1, offsetUnit = 0, rainbow = 0;
    std::uint32_t steps = 3, lowestSteps = 1, highestSteps = 999;
    double lowestOffset = 12.7, highestOffset = 76200000.0;
    double offset = 25400.0;
};

// Group 21.
struct BlendCriteria {
    std::uint32_t stepsCheck = 0, rotationCheck = 0, kindCheck = 0, rainbowCheck = 0;
    std::uint32_t kind = 0, rainbow = 0;
    std::uint32_t steps = 20;
    std::uint32_t rotation = 0;
};

// Group 22.
struct ExtrudeCriteria {
    std::uint32_t depthCheck = 0, styleCheck = 0, lightingCheck = 0, vanishingCheck = 0, bevelCheck = 0;
    std::uint32_t style = 0, lighting = 0, vanishing = 0, bevel = 0;
    std::uint32_t depth = 20;
};

// Group 23 (in memory; the file keeps the colours in 12 bytes each).
struct LensCriteria {
    std::uint32_t typeCheck = 0, frozenCheck = 0, rateCheck = 0, colorCheck = 0;
    double rate = 50.0;
    CLR_COLORSPEC color1 = MakeCmykColorSpec(0, 0, 0, 100);
    CLR_COLORSPEC color2 = MakeCmykColorSpec(0, 0, 0, 100);
    std::uint32_t type = 0, frozen = 0;
};
inline constexpr size_t kLensFileSize = 56;

// Group 24.
struct TransparencyCriteria {
    std::uint32_t typeCheck = 0;
    std::uint32_t type = 0;
};

// Group 25.
struct DistortionCriteria {
    std::uint32_t pushAndPull = 0, zipper = 0, random = 0, smooth = 0, local = 0, twister = 0;
};

static_assert(sizeof(FillKinds) == 228 && sizeof(OutlineKinds) == 208 && sizeof(SpecialEffects) == 56);
static_assert(sizeof(OutlineProperties::Values) == 56 && sizeof(NamesAndStyles) == 1564);
static_assert(sizeof(EllipseCriteria) == 72 && offsetof(EllipseCriteria, direction) == 40);
static_assert(sizeof(CurveCriteria) == 20 && sizeof(RectangleCriteria) == 64 && offsetof(RectangleCriteria, widthUnit) == 52);
static_assert(sizeof(PolygonCriteria) == kStarFileSize && offsetof(PolygonCriteria, fourthCheck) == kPolygonFileSize);
static_assert(sizeof(BitmapCriteria) == 8 && sizeof(OleCriteria) == 516);
static_assert(sizeof(TextCriteria) == 632 && offsetof(TextCriteria, attributes) == 16 &&
              offsetof(TextCriteria, runtime) == 104 && offsetof(TextCriteria, text) == 120);
static_assert(sizeof(EnvelopeCriteria) == 8 && sizeof(ContourCriteria) == 64 && offsetof(ContourCriteria, offset) == 56);
static_assert(sizeof(BlendCriteria) == 32 && sizeof(ExtrudeCriteria) == 40);
static_assert(sizeof(TransparencyCriteria) == 8 && sizeof(DistortionCriteria) == 24);

// The present flags by group number.
enum Group : int {
    ObjectKindsGroup = 0, FillKindsGroup = 1, UniformFillGroup = 2, OutlineKindsGroup = 3, OutlinePropertiesGroup = 4,
    EffectsGroup = 5, NamesOrStylesSwitchGroup = 6, NamesAndStylesGroup = 7, EllipseGroup = 8, CurveGroup = 9,
    RectangleGroup = 10, PolygonGroup = 11, StarGroup = 12, ComplexStarGroup = 13, BitmapGroup = 14, OleGroup = 15,
    ArtisticTextGroup = 16, ParagraphTextGroup = 17, PathTextGroup = 18, EnvelopeGroup = 19, ContourGroup = 20,
    BlendGroup = 21, ExtrudeGroup = 22, LensGroup = 23, TransparencyGroup = 24, DistortionGroup = 25,
    FirstPatternGroup = 26, GroupCount = 32,
};

// The six fill-pattern slots, in slot order, and the fill kind each holds.
enum PatternSlot : int { FountainSlot, TextureSlot, TwoColorSlot, BitmapPatternSlot, VectorPatternSlot, PostScriptSlot, SlotCount };
inline constexpr FillKind kSlotFillKinds[SlotCount] = {FILL_FOUNTAIN, FILL_TEXTURE, FILL_TWO_COLOR_PATTERN,
                                                       FILL_BITMAP_PATTERN, FILL_VECTOR_PATTERN, FILL_POSTSCRIPT};

// The built-in object kinds (indexes of the object-kind values).
enum ObjectKind : int {
    CurveKind = 0, RectangleKind = 1, EllipseKind = 2, PolygonKind = 3, StarKind = 4, ComplexStarKind = 5,
    ArtisticTextKind = 7, ParagraphTextKind = 8, PathTextKind = 9, BitmapKind = 11, OleKind = 12, ThreeDKind = 13,
    BuiltInKindCount = 14,
};

}  // namespace FindCriteria
