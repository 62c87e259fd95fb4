// The content of artistic and paragraph text: the characters, runs of
// character attributes, paragraphs, the frame and text on a path.
#pragma once

#include <cstdint>
#include <vector>

#include "Colour/ColorSpec.h"
#include "Strings/QvoString.h"

struct CharAttributes {
    enum Underline : std::uint8_t { NoUnderline = 0, SingleUnderline = 1, DoubleUnderline = 2 };
    QvoString font = L"DejaVu Sans";
    double size = 12;  // points
    bool bold = false, italic = false;
    Underline underline = NoUnderline;
    CLR_COLORSPEC color = MakeRgbColorSpec(0, 0, 0);
    double charSpacing = 0;  // percent of a space
    double wordSpacing = 100;
    double baselineShift = 0;    // points, upwards
    double horizontalShift = 0;  // points, to the right; the characters after stay put
    friend bool operator==(const CharAttributes&, const CharAttributes&) = default;
};

// Attributes for `length` characters, following the run before.
struct TextRun {
    std::uint32_t length = 0;
    CharAttributes attributes;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct TabStop {
    enum Kind : std::uint8_t { Left = 0, Right = 1, Center = 2, Decimal = 3 };
    double position = 0;  // document units from the frame's left edge
    Kind kind = Left;
    friend bool operator==(const TabStop&, const TabStop&) = default;
};

struct ParagraphAttributes {
    enum Alignment : std::uint8_t { AlignNone = 0, AlignLeft = 1, AlignCenter = 2, AlignRight = 3, AlignFull = 4, AlignForce = 5 };
    Alignment alignment = AlignLeft;
    double firstIndent = 0, leftIndent = 0, rightIndent = 0;  // document units
    double spaceBefore = 0, spaceAfter = 0;                   // points
    double lineSpacing = 100;                                  // percent of the character height
    std::vector<TabStop> tabs;
    friend bool operator==(const ParagraphAttributes&, const ParagraphAttributes&) = default;
};

// A field of a text: `length` characters from `start` that stand for
// something else. A merge field (kind 0) shows its name until merging puts
// a record's value in its place; a page-number field (kind 100) shows one
// placeholder character that the renderer draws as the number of the page
// being drawn (always one character).
struct TextField {
    std::uint32_t start = 0;
    std::uint32_t length = 0;
    std::uint32_t kind = 0;
    QvoString name;
    friend bool operator==(const TextField&, const TextField&) = default;
};

struct TextContent {
    QvoString text;                    // paragraphs end at L'\n'
    CharAttributes base;               // what characters beyond the runs take
    std::vector<TextRun> runs;         // from the first character on
    std::vector<ParagraphAttributes> paragraphs;  // by paragraph; beyond them the last (or the default)
    // Paragraph text: the frame is the object's box; its columns, and the
    // frames the text flows on to and comes from (object identifiers, 0: none).
    int columns = 1;
    double gutter = 0;  // document units between columns
    std::uint32_t nextFrame = 0, previousFrame = 0;
    // Text on a path: the curve it follows (object identifier) and where it
    // starts; paragraph text inside a shape: that shape.
    std::uint32_t pathObject = 0;
    double pathOffset = 0;
    // In the order of the text, none overlapping another.
    std::vector<TextField> fields;

    // The attributes of the character at `index`.
    const CharAttributes& AttributesAt(size_t index) const;
    // The attributes of paragraph `index` (0-based).
    const ParagraphAttributes& ParagraphAt(size_t index) const;
    friend bool operator==(const TextContent&, const TextContent&) = default;
};
