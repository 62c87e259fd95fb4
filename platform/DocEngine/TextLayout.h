// The layout of artistic and paragraph text through pango: runs of
// character attributes (font, size, bold, italic, underline, colour,
// character and word spacing, baseline shift), and by paragraph its
// alignment, indents, spacing before and after, line spacing and tabs.
//
// Artistic text sets its first baseline at the object's (x, y), left,
// centred or right of x by its alignment. Paragraph text fills the frame
// (the object's box) from its top, in its columns; lines that do not fit
// the last column are not shown. A frame of no width does not wrap; one of
// no height does not end.
//
// Everything is in the object's own coordinates (document units, y up), the
// same on screen, in thumbnails and in exports (glyph positions are not
// hinted to pixels).
#pragma once

#include <cairo.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Colour/ColorConverter.h"
#include "Curves/Path.h"
#include "DocEngine/DrawTypes.h"

typedef struct _PangoLayout PangoLayout;

struct TextExtents {
    struct Box {
        double left = 0, bottom = 0, right = 0, top = 0;
    };
    Box ink;      // where glyphs put ink
    Box logical;  // the lines' boxes: advance widths and line heights
};

// The extents of a text object's layout in its own coordinates; null for an
// object that is not text or shows no line.
std::optional<TextExtents> GetTextExtents(const NodeData& data);

// The outlines of a text object's glyphs in its own coordinates, as the
// renderer lays them out; empty for an object that is not text or shows no
// line.
Curves::Path TextOutlinePath(const NodeData& data);

// Where a paragraph text's ink can lie, known without laying it out: its
// frame grown by what characters reach beyond it (their size, shifts and
// the indents), in its own coordinates. Null for other objects,
// for text in a shape or on a path and for frames of no width or height
// (those do not bound their text).
std::optional<TextExtents::Box> TextFrameReach(const NodeData& data);

class TextLayout {
public:
    // Null for an object that is not text or shows no line. Without
    // colours, every character is drawn in the context's source colour.
    static std::unique_ptr<TextLayout> Make(const NodeData& data, const ColorConverter* colours);
    TextLayout();
    ~TextLayout();
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;
    // Lays out an object's text anew, reusing this layout's storage; false
    // for an object that is not text or shows no line (Make's null).
    bool Lay(const NodeData& data, const ColorConverter* colours);

    TextExtents Extents() const;
    // Draws the glyphs; the context's matrix maps the object's coordinates
    // onto the device.
    void Show(cairo_t* cr) const;
    // Makes the glyphs' outlines the context's current path.
    void AppendOutlines(cairo_t* cr) const;

    // The caret before character `index` of the text: its x and the
    // bottom and top of its line, in the object's coordinates; null when
    // that character's line is not shown.
    struct Caret {
        double x = 0, bottom = 0, top = 0;
    };
    std::optional<Caret> CaretAt(size_t index) const;
    // The character index nearest the point (object coordinates): the
    // caret position a click there puts.
    size_t IndexAt(double x, double y) const;
    // Each shown line's baseline, from the start of its box to its end at
    // the baseline's height, in the object's coordinates, in reading order.
    struct Baseline {
        double startX = 0, endX = 0, y = 0;
    };
    std::vector<Baseline> Baselines() const;

    struct Line;

    struct Span;

private:
    void Clear();
    template <class Draw>
    void ForEachLine(cairo_t* cr, Draw draw) const;

    std::vector<PangoLayout*> m_layouts;  // one per paragraph
    std::vector<size_t> m_starts;         // each paragraph's first character
    // A paragraph's one colour, drawn as the source (no colour attributes).
    std::vector<std::optional<std::uint32_t>> m_colours;
    std::vector<Line> m_lines;
    // Scratch of the last layout, kept for the next.
    std::string m_utf8;
    std::vector<size_t> m_bytes;
    std::vector<Span> m_spans;
    double m_originX = 0, m_originY = 0;  // the layout's origin in the object's coordinates
};
