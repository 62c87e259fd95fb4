/*
 * Lays out text objects with Pango and answers questions about the result: extents, outlines,
 * caret places, baselines and the character at a point. Lay makes one Pango layout for each
 * paragraph and places its lines into columns; the other methods read the lines, paragraph starts
 * and byte offsets it leaves behind, so it has to succeed first. Positions pass from Pango units
 * to layout space, with y down, and from there to the object's coordinates, with y up. The
 * functions at the end work on a temporary layout, except TextFrameReach, which estimates without
 * one.
 */
#include "DocEngine/TextLayout.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "Math/Units.h"

namespace {

constexpr double kLargestSize = DocUnits::FromPoints(5000);

// Pango lays text out in screen pixels at 100 % (its integer units hold no
// more than about two million of them); lengths go in and out in document
// units.
constexpr double kLayoutPerUnit = DocUnits::ToScreenPixels(1);
double FromPango(int value) { return double(value) / PANGO_SCALE / kLayoutPerUnit; }
// The clamp keeps the result inside an int: 1e6 pixels times a scale of 1024 is about 1.02e9,
// under the limit of 2.1e9.
int ToPango(double units) { return int(std::lround(std::clamp(units * kLayoutPerUnit, -1e6, 1e6) * PANGO_SCALE)); }

// One context per thread, its glyph metrics unhinted so that layouts do not
// change with the scale they are drawn at.
PangoContext* Context() {
    // The holder is built on a thread's first call and drops its reference when the thread ends.
    // Callers borrow the context and must not unref it.
    struct Holder {
        PangoContext* context;
        Holder() {
            context = pango_font_map_create_context(pango_cairo_font_map_get_default());
            cairo_font_options_t* options = cairo_font_options_create();
            cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
            cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
            pango_cairo_context_set_font_options(context, options);
            cairo_font_options_destroy(options);
            pango_context_set_round_glyph_positions(context, FALSE);
        }
        ~Holder() { g_object_unref(context); }
    };
    thread_local Holder holder;
    return holder.context;
}

// The lower bound keeps the size above zero, so a size of 0 or less still yields a valid font.
double SizeOf(const CharAttributes& a) { return std::clamp(DocUnits::FromPoints(a.size), 0.01, kLargestSize); }

// The caller owns the description and has to free it.
PangoFontDescription* DescriptionOf(const CharAttributes& a) {
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, a.font.IsEmpty() ? "Sans" : a.font.ToUtf8().c_str());
    // An absolute size is taken in layout pixels, so no screen resolution enters into it.
    pango_font_description_set_absolute_size(font, SizeOf(a) * kLayoutPerUnit * PANGO_SCALE);
    pango_font_description_set_weight(font, a.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(font, a.italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    return font;
}

// The advance of a space in the attributes' font, for spacing given in spaces.
class SpaceWidths {
public:
    double Of(const CharAttributes& a) {
        // The key holds exactly the attributes DescriptionOf reads. If that function comes to use
        // another one, it belongs here too, or two fonts would share one width.
        const auto key = std::make_tuple(a.font.wstr(), a.size, a.bold, a.italic);
        auto found = m_widths.find(key);
        if (found != m_widths.end()) return found->second;
        PangoLayout* layout = pango_layout_new(Context());
        PangoFontDescription* font = DescriptionOf(a);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);
        pango_layout_set_text(layout, " ", 1);
        int width = 0;
        pango_layout_get_size(layout, &width, nullptr);
        g_object_unref(layout);
        return m_widths[key] = FromPango(width);
    }

private:
    std::map<std::tuple<std::wstring, double, bool, bool>, double> m_widths;
};

}  // namespace

// A stretch of characters [begin, end) with one set of attributes.
struct TextLayout::Span {
    // Indices count characters, not bytes. The attributes are borrowed from the TextContent, so a
    // span is good only as long as that text lives unchanged.
    size_t begin, end;
    const CharAttributes* attributes;
};

namespace {

using Span = TextLayout::Span;

// Runs follow each other without gaps and are cut at the text's length; characters after the last
// run take the base attributes. Ten characters with runs of 4 and 3 give [0, 4), [4, 7) and a base
// span [7, 10).
void SpansOf(const TextContent& text, std::vector<Span>& spans) {
    spans.clear();
    const size_t length = text.text.GetLength();
    size_t at = 0;
    for (const TextRun& run : text.runs) {
        if (at >= length) break;
        const size_t end = std::min<size_t>(length, at + run.length);
        if (end > at) spans.push_back({at, end, &run.attributes});
        at = end;
    }
    if (at < length) spans.push_back({at, length, &text.base});
}

// The list takes ownership of the attribute, so callers do not free it. The range is in bytes of
// the layout's own text, as Pango expects.
void Insert(PangoAttrList* list, PangoAttribute* attribute, guint begin, guint end) {
    attribute->start_index = begin;
    attribute->end_index = end;
    pango_attr_list_insert(list, attribute);
}

// The attributes of characters [first, last) of the text, as byte indices of
// the paragraph's UTF-8 that starts at character `first`.
PangoAttrList* AttributesFor(const TextContent& text, const std::vector<Span>& spans, const std::vector<size_t>& bytes,
                             size_t first, size_t last, const ColorConverter* colours, SpaceWidths& spaces) {
    // The caller owns the returned list and releases it with an unref.
    PangoAttrList* list = pango_attr_list_new();
    // Needs the end entry in `bytes`, because `last` may be the text's length.
    auto byteOf = [&](size_t character) { return guint(bytes[character] - bytes[first]); };
    for (const Span& span : spans) {
        // A span may reach over several paragraphs, so it is cut to this one; spans outside it
        // come out empty and are skipped.
        const size_t from = std::max(span.begin, first), to = std::min(span.end, last);
        if (from >= to) continue;
        const CharAttributes& a = *span.attributes;
        const guint b = byteOf(from), e = byteOf(to);
        PangoFontDescription* font = DescriptionOf(a);
        Insert(list, pango_attr_font_desc_new(font), b, e);
        pango_font_description_free(font);
        if (a.underline != CharAttributes::NoUnderline)
            Insert(list, pango_attr_underline_new(a.underline == CharAttributes::DoubleUnderline ? PANGO_UNDERLINE_DOUBLE
                                                                                                  : PANGO_UNDERLINE_SINGLE),
                   b, e);
        if (colours)
            if (auto rgb = colours->ToDisplayRgb(a.color)) {
                // Pango channels have 16 bits: multiplying by 257 maps 0 to 0 and 255 to exactly
                // 65535.
                auto channel = [&](int shift) { return guint16(((*rgb >> shift) & 0xFF) * 257); };
                Insert(list, pango_attr_foreground_new(channel(16), channel(8), channel(0)), b, e);
            }
        if (a.baselineShift != 0) Insert(list, pango_attr_rise_new(ToPango(DocUnits::FromPoints(a.baselineShift))), b, e);
        const bool spaced = a.charSpacing != 0, wordSpaced = a.wordSpacing != 100;
        if (!spaced && !wordSpaced) continue;
        // Both spacings are percentages of a space's width, which is measured only for spans that
        // need it.
        const double space = spaces.Of(a);
        const double letters = a.charSpacing / 100 * space;
        if (spaced) Insert(list, pango_attr_letter_spacing_new(ToPango(letters)), b, e);
        // A space gets a letter spacing of its own that takes the place of the span's, so it must
        // include `letters`. With a space 2 units wide, character spacing 10 and word spacing 150,
        // letters get 0.2 and spaces 0.2 + 1 = 1.2.
        if (wordSpaced)
            for (size_t i = from; i < to; ++i)
                if (text.text[i] == L' ')
                    Insert(list, pango_attr_letter_spacing_new(ToPango(letters + (a.wordSpacing - 100) / 100 * space)),
                           byteOf(i), byteOf(i + 1));
    }
    return list;
}

// Moves the glyphs of characters with a horizontal shift sideways after the
// layout placed them; the characters after them keep their places.
void ShiftGlyphs(PangoLayout* layout, const TextContent& text, const std::vector<Span>& spans,
                 const std::vector<size_t>& bytes, size_t first, size_t last) {
    // Most texts have no shift, and this test spares them the walk over all glyphs.
    const bool any = std::any_of(spans.begin(), spans.end(), [&](const Span& span) {
        return span.begin < last && first < span.end && span.attributes->horizontalShift != 0;
    });
    if (!any) return;
    PangoLayoutIter* iter = pango_layout_get_iter(layout);
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run(iter);
        // A null run marks the end of a line. In a do loop `continue` still evaluates the
        // condition, so the iterator moves on.
        if (!run) continue;
        for (int g = 0; g < run->glyphs->num_glyphs; ++g) {
            // The item's offset counts from the paragraph's start and the cluster's from the
            // item's start; adding bytes[first] makes the sum an offset into the whole text.
            const size_t byte = bytes[first] + size_t(run->item->offset + run->glyphs->log_clusters[g]);
            // The last entry not beyond the byte is the character that holds it. With offsets 0,
            // 1, 3 byte 1 belongs to character 1.
            const size_t character = size_t(std::upper_bound(bytes.begin(), bytes.end(), byte) - bytes.begin()) - 1;
            const double shift = text.AttributesAt(character).horizontalShift;
            // Only the drawing offset changes, not the glyph's width, so the line's length and its
            // neighbours are unaffected.
            if (shift != 0) run->glyphs->glyphs[g].geometry.x_offset += ToPango(DocUnits::FromPoints(shift));
        }
    } while (pango_layout_iter_next_run(iter));
    pango_layout_iter_free(iter);
}

// True when characters [first, last) lie in one span.
bool InOneSpan(const std::vector<Span>& spans, size_t first, size_t last) {
    for (const Span& span : spans)
        if (span.begin <= first && last <= span.end) return true;
    // An empty range counts as one span even when there are no spans at all, as in an empty text.
    return first == last;
}

// Attributes that need nothing beyond the layout's font and a colour.
bool IsPlain(const CharAttributes& a) {
    // Horizontal shift is left out of the test because ShiftGlyphs applies it without an attribute
    // list.
    return a.underline == CharAttributes::NoUnderline && a.baselineShift == 0 && a.charSpacing == 0 &&
           a.wordSpacing == 100;
}

void SetAlignment(PangoLayout* layout, ParagraphAttributes::Alignment alignment) {
    switch (alignment) {
    case ParagraphAttributes::AlignCenter: pango_layout_set_alignment(layout, PANGO_ALIGN_CENTER); break;
    case ParagraphAttributes::AlignRight: pango_layout_set_alignment(layout, PANGO_ALIGN_RIGHT); break;
    // Both stretch lines to the layout's width; only AlignForce stretches a paragraph's last line
    // as well.
    case ParagraphAttributes::AlignFull:
    case ParagraphAttributes::AlignForce:
        pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT);
        pango_layout_set_justify(layout, TRUE);
        pango_layout_set_justify_last_line(layout, alignment == ParagraphAttributes::AlignForce);
        break;
    default: pango_layout_set_alignment(layout, PANGO_ALIGN_LEFT); break;
    }
}

void SetTabs(PangoLayout* layout, const ParagraphAttributes& p) {
    // Without stops of its own the layout keeps Pango's default tabs.
    if (p.tabs.empty()) return;
    // FALSE means the positions are in Pango units, not pixels.
    PangoTabArray* tabs = pango_tab_array_new(int(p.tabs.size()), FALSE);
    for (size_t i = 0; i < p.tabs.size(); ++i) {
        const TabStop& tab = p.tabs[i];
        PangoTabAlign align = PANGO_TAB_LEFT;
        if (tab.kind == TabStop::Right) align = PANGO_TAB_RIGHT;
        else if (tab.kind == TabStop::Center) align = PANGO_TAB_CENTER;
        else if (tab.kind == TabStop::Decimal) align = PANGO_TAB_DECIMAL;
        // Stops are measured from the frame's edge, the layout from the left indent.
        pango_tab_array_set_tab(tabs, gint(i), align, std::max(0, ToPango(tab.position - p.leftIndent)));
        if (align == PANGO_TAB_DECIMAL) pango_tab_array_set_decimal_point(tabs, gint(i), '.');
    }
    pango_layout_set_tabs(layout, tabs);
    // The layout keeps its own copy of the array, so this one is freed here.
    pango_tab_array_free(tabs);
}

TextExtents::Box Unite(const TextExtents::Box& a, const TextExtents::Box& b) {
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

}  // namespace

// A shown line: its paragraph's layout, its index there, where its origin
// (the left end of its baseline) lies in layout space (x right, y down from
// the layout's origin), and its ink and logical boxes there.
struct TextLayout::Line {
    // An index into m_layouts, m_starts and m_colours alike, which grow together by one entry for
    // each paragraph.
    size_t layout;
    int index;
    double x, baseline;
    TextExtents::Box ink, logical;  // layout space, top < bottom
};

TextLayout::TextLayout() = default;
TextLayout::~TextLayout() { Clear(); }

// Releases the layouts this object owns and empties the four lists together, since lines refer to
// the others by index. The text buffers stay, and Lay refills them.
void TextLayout::Clear() {
    for (PangoLayout* layout : m_layouts) g_object_unref(layout);
    m_layouts.clear(), m_starts.clear(), m_colours.clear(), m_lines.clear();
}

std::unique_ptr<TextLayout> TextLayout::Make(const NodeData& data, const ColorConverter* colours) {
    auto made = std::make_unique<TextLayout>();
    // When Lay fails, the object is destroyed here and the caller gets null.
    return made->Lay(data, colours) ? std::move(made) : nullptr;
}

// Can be called again on the same object, since it starts by clearing the previous result. After
// false there are no lines, and Extents must not be called.
bool TextLayout::Lay(const NodeData& data, const ColorConverter* colours) {
    Clear();
    if (!IsTextObjectType(data.objectType) || !data.geometry.text.IsSet()) return false;
    TextLayout* made = this;
    const TextContent& text = data.geometry.text.get();
    const Geometry& g = data.geometry;
    const bool paragraph = data.objectType == OBJ_PARAGRAPH_TEXT;
    // Width and height may be negative for a mirrored frame, so only their sizes count here.
    // Artistic text has no frame, and the zeros switch off wrapping, columns and the height limit.
    const double frameW = paragraph ? std::abs(g.w) : 0, frameH = paragraph ? std::abs(g.h) : 0;
    const int columns = paragraph && frameW > 0 ? std::clamp(text.columns, 1, 100) : 1;
    // Limiting the gutter to a column's share keeps the columns wider than zero: with three
    // columns, two gutters take at most two thirds of the frame.
    const double gutter = columns > 1 ? std::clamp(text.gutter, 0.0, frameW / columns) : 0;
    // A frame 300 wide with three columns and gutters of 30 leaves (300 - 60) / 3 = 80 for each
    // column.
    const double columnW = columns > 1 ? (frameW - gutter * (columns - 1)) / columns : frameW;

    const std::wstring_view chars = text.text.view();
    // The UTF-8 offset of each character, and of the end.
    std::string& utf8 = m_utf8;
    utf8 = text.text.ToUtf8();
    std::vector<size_t>& bytes = m_bytes;
    bytes.clear();
    // Bytes of the form 10xxxxxx continue a character; any other byte starts one. A one-byte
    // character followed by a two-byte one gives offsets 0 and 1.
    for (size_t b = 0; b < utf8.size(); ++b)
        if ((static_cast<unsigned char>(utf8[b]) & 0xC0) != 0x80) bytes.push_back(b);
    // The counts differ when one character in the text is not one code point in UTF-8, as with
    // surrogate pairs. Converting each character by itself then restores one offset for each
    // index.
    if (bytes.size() != chars.size()) {
        bytes.clear(), utf8.clear();
        for (size_t i = 0; i < chars.size(); ++i) {
            bytes.push_back(utf8.size());
            utf8 += QvoString(chars.substr(i, 1)).ToUtf8();
        }
    }
    // The end entry lets a paragraph's end be looked up like any character, and makes
    // m_bytes.size() - 1 the text's length.
    bytes.push_back(utf8.size());
    SpansOf(text, m_spans);
    const std::vector<Span>& spans = m_spans;
    SpaceWidths spaces;

    double cursor = 0;  // layout space y of the current column's next line
    int column = 0;
    bool columnUsed = false, full = false;
    size_t first = 0;
    // `<=` lets an empty text, or the empty paragraph after a final newline, still get a layout
    // and so a line for the caret.
    for (size_t index = 0; first <= chars.size() && !full; ++index) {
        size_t last = chars.find(L'\n', first);
        if (last == std::wstring_view::npos) last = chars.size();
        const ParagraphAttributes& p = text.ParagraphAt(index);
        PangoLayout* layout = pango_layout_new(Context());
        // Stored at once, so Clear releases it however the layout ends.
        made->m_layouts.push_back(layout);
        // Starts are added in ascending order, which the binary search in CaretAt relies on.
        made->m_starts.push_back(first);
        made->m_colours.push_back(std::nullopt);
        // The first character's font is the layout's base font and gives an empty paragraph its
        // line height.
        const CharAttributes& lead = text.AttributesAt(first);
        PangoFontDescription* font = DescriptionOf(lead);
        pango_layout_set_font_description(layout, font);
        pango_font_description_free(font);
        pango_layout_set_text(layout, utf8.data() + bytes[first], int(bytes[last] - bytes[first]));
        if (InOneSpan(spans, first, last) && IsPlain(lead)) {
            // One plain span: the layout's font, the colour as the source.
            if (colours) made->m_colours.back() = colours->ToDisplayRgb(lead.color);
        } else {
            // Here colours travel as foreground attributes, so the paragraph's entry in m_colours
            // stays empty.
            PangoAttrList* attributes = AttributesFor(text, spans, bytes, first, last, colours, spaces);
            pango_layout_set_attributes(layout, attributes);
            pango_attr_list_unref(attributes);
        }
        // Artistic text is laid out from the left and has no width to align in; `place` shifts its
        // lines instead.
        SetAlignment(layout, paragraph ? p.alignment : ParagraphAttributes::AlignLeft);
        if (paragraph && columnW > 0) {
            // A negative width would turn wrapping off in Pango, so indents wider than the column
            // still leave a width of 1.
            pango_layout_set_width(layout, std::max(1, ToPango(columnW - p.leftIndent - p.rightIndent)));
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        }
        // Both indents count from the frame's edge, Pango's from the left indent: 50 against 30
        // becomes 20.
        if (paragraph) pango_layout_set_indent(layout, ToPango(p.firstIndent - p.leftIndent));
        if (p.lineSpacing > 0 && p.lineSpacing != 100) pango_layout_set_line_spacing(layout, float(p.lineSpacing / 100));
        SetTabs(layout, p);
        // Has to follow every setting above: changing a layout makes Pango compute its lines anew,
        // which would lose the shifts.
        ShiftGlyphs(layout, text, spans, bytes, first, last);

        // The text's very first paragraph gets no space above it.
        if (columnUsed || index > 0) cursor += DocUnits::FromPoints(p.spaceBefore);
        double offset = 0;  // layout space y of the paragraph's top
        bool firstLine = true;
        int lineIndex = 0;
        // Places one line from its boxes in the paragraph's layout; false
        // when no column has room for it.
        auto place = [&](const PangoRectangle& ink, const PangoRectangle& logical, int baseline, PangoLayoutLine* line) {
            PangoRectangle lineLogical;
            pango_layout_line_get_extents(line, nullptr, &lineLogical);
            const double top = FromPango(logical.y), height = FromPango(logical.height);
            // The first line fixes where the paragraph sits; the following lines share this offset
            // and so keep the distances Pango gave them.
            if (firstLine) offset = cursor - top;
            firstLine = false;
            // A column accepts its first line even if it is taller than the frame, so some line is
            // always shown. The small tolerance keeps rounding from pushing out a line that just
            // fits. In a frame 100 high, a line from 90 to 102 moves on.
            if (frameH > 0 && columnUsed && offset + top + height > frameH + 1e-6) {
                if (++column >= columns) return false;
                columnUsed = false;
                // Puts this line's top at the head of the next column, and the rest of the
                // paragraph follows from there.
                offset = -top;
            }
            // With columns 80 wide and a gutter of 10, the second column starts at 90.
            const double shiftX = (paragraph ? column * (columnW + gutter) + p.leftIndent : 0) - FromPango(lineLogical.x);
            Line placed{made->m_layouts.size() - 1, lineIndex++, shiftX + FromPango(logical.x), offset + FromPango(baseline),
                        {}, {}};
            if (!paragraph) {
                // Artistic text lines up on its x: left, centred or right of it.
                const double width = FromPango(logical.width);
                if (p.alignment == ParagraphAttributes::AlignCenter) placed.x -= width / 2;
                else if (p.alignment == ParagraphAttributes::AlignRight) placed.x -= width;
            }
            // The boxes move by the same distance as the line, including the shift for centred or
            // right-aligned artistic text.
            const double dx = placed.x - FromPango(logical.x), dy = offset;
            placed.ink = {FromPango(ink.x) + dx, FromPango(ink.y) + dy, FromPango(ink.x + ink.width) + dx,
                          FromPango(ink.y + ink.height) + dy};
            placed.logical = {FromPango(logical.x) + dx, top + dy, FromPango(logical.x + logical.width) + dx, top + height + dy};
            made->m_lines.push_back(placed);
            // The next paragraph starts below this line, whichever column it ended up in.
            cursor = offset + top + height;
            columnUsed = true;
            return true;
        };
        if (pango_layout_get_line_count(layout) == 1) {
            // One line: the layout's own boxes (no line iterator to make).
            PangoRectangle ink, logical;
            pango_layout_get_extents(layout, &ink, &logical);
            full = !place(ink, logical, pango_layout_get_baseline(layout), pango_layout_get_line_readonly(layout, 0));
        } else {
            PangoLayoutIter* iter = pango_layout_get_iter(layout);
            do {
                PangoRectangle ink, logical;
                pango_layout_iter_get_line_extents(iter, &ink, &logical);
                // No room is left in the last column: the remaining lines and paragraphs are not
                // placed, and CaretAt finds no line for them.
                if (!place(ink, logical, pango_layout_iter_get_baseline(iter), pango_layout_iter_get_line_readonly(iter))) {
                    full = true;
                    break;
                }
            } while (pango_layout_iter_next_line(iter));
            pango_layout_iter_free(iter);
        }
        cursor += DocUnits::FromPoints(p.spaceAfter);
        if (last == chars.size()) break;
        // Skips the newline, which belongs to no layout's text.
        first = last + 1;
    }
    // Extents reads the first line unchecked, so success has to mean there is at least one.
    if (m_lines.empty()) {
        Clear();
        return false;
    }
    if (paragraph) {
        // The origin is the frame's top left corner whatever the signs: x 100 with width -40 gives
        // 60.
        made->m_originX = std::min(g.x, g.x + g.w);
        made->m_originY = std::max(g.y, g.y + g.h);
    } else {
        made->m_originX = g.x;
        // Puts the first line's baseline exactly on the object's y, because the baseline is
        // subtracted again when positions are converted.
        made->m_originY = g.y + made->m_lines.front().baseline;
    }
    return true;
}

TextExtents TextLayout::Extents() const {
    // Layout space (y down) to the object's coordinates (y up).
    auto toObject = [this](const TextExtents::Box& b) {
        // The flip swaps the edges: with the origin at 100, layout y from 2 to 10 becomes 90 to
        // 98.
        return TextExtents::Box{m_originX + b.left, m_originY - b.top, m_originX + b.right, m_originY - b.bottom};
    };
    // Starts from a real line, because an empty box at zero would pull the coordinate origin into
    // the union.
    TextExtents extents{toObject(m_lines.front().ink), toObject(m_lines.front().logical)};
    for (const Line& line : m_lines) {
        extents.ink = Unite(extents.ink, toObject(line.ink));
        extents.logical = Unite(extents.logical, toObject(line.logical));
    }
    return extents;
}

// Calls `draw` once for each line, with the current point at the left end of its baseline. The
// context must be in the object's coordinates with y up; the flip here turns y down, as Pango
// draws. Saving and restoring does not affect the path, so outlines from successive lines add up.
template <class Draw>
void TextLayout::ForEachLine(cairo_t* cr, Draw draw) const {
    cairo_save(cr);
    cairo_translate(cr, m_originX, m_originY);
    cairo_scale(cr, 1, -1);
    for (const Line& line : m_lines) {
        cairo_save(cr);
        cairo_translate(cr, line.x, line.baseline);
        // Pango draws in its layout pixels, so this brings them back to document units.
        cairo_scale(cr, 1 / kLayoutPerUnit, 1 / kLayoutPerUnit);
        cairo_move_to(cr, 0, 0);
        draw(pango_layout_get_line_readonly(m_layouts[line.layout], line.index));
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

void TextLayout::Show(cairo_t* cr) const {
    cairo_save(cr);
    cairo_translate(cr, m_originX, m_originY);
    cairo_scale(cr, 1, -1);
    for (const Line& line : m_lines) {
        // Set for a paragraph of one plain span. Otherwise the colours come from the layout's
        // attributes; a layout made without a converter has none, and the caller's source is used.
        if (const auto& colour = m_colours[line.layout])
            cairo_set_source_rgb(cr, ((*colour >> 16) & 0xFF) / 255.0, ((*colour >> 8) & 0xFF) / 255.0,
                                 (*colour & 0xFF) / 255.0);
        cairo_save(cr);
        cairo_translate(cr, line.x, line.baseline);
        cairo_scale(cr, 1 / kLayoutPerUnit, 1 / kLayoutPerUnit);
        cairo_move_to(cr, 0, 0);
        pango_cairo_show_layout_line(cr, pango_layout_get_line_readonly(m_layouts[line.layout], line.index));
        cairo_restore(cr);
    }
    // Also gives the caller back the source it had before the line colours were set.
    cairo_restore(cr);
}

void TextLayout::AppendOutlines(cairo_t* cr) const {
    // Drops any path the context already holds, so that afterwards it contains this text alone.
    cairo_new_path(cr);
    ForEachLine(cr, [cr](PangoLayoutLine* line) { pango_cairo_layout_line_path(cr, line); });
}

std::optional<TextLayout::Caret> TextLayout::CaretAt(size_t index) const {
    if (m_layouts.empty() || m_bytes.empty()) return std::nullopt;
    // An index past the text means its end.
    index = std::min(index, m_bytes.size() - 1);
    // Finds the last paragraph starting at or before the index. With starts 0 and 6, index 5, the
    // newline, is the end of the first paragraph and index 6 opens the second.
    const size_t paragraph = size_t(std::upper_bound(m_starts.begin(), m_starts.end(), index) - m_starts.begin()) - 1;
    const int byte = int(m_bytes[index] - m_bytes[m_starts[paragraph]]);
    int lineNumber = 0, unused = 0;
    // Tells which line of the paragraph holds the byte. The x is measured anew below, relative to
    // the line as it was placed.
    pango_layout_index_to_line_x(m_layouts[paragraph], byte, 0, &lineNumber, &unused);
    for (const Line& line : m_lines) {
        if (line.layout != paragraph || line.index != lineNumber) continue;
        int x = 0;
        pango_layout_line_index_to_x(pango_layout_get_line_readonly(m_layouts[paragraph], line.index), byte, 0, &x);
        // A line's box in layout space keeps its smaller y (its visual top) in `bottom`.
        return Caret{m_originX + line.x + FromPango(x), m_originY - line.logical.top, m_originY - line.logical.bottom};
    }
    // The character is on a line for which no column had room.
    return std::nullopt;
}

std::vector<TextLayout::Baseline> TextLayout::Baselines() const {
    // Each line spans its logical box, so spaces at its ends count towards the width.
    std::vector<Baseline> baselines;
    baselines.reserve(m_lines.size());
    for (const Line& line : m_lines)
        baselines.push_back({m_originX + line.logical.left, m_originX + line.logical.right, m_originY - line.baseline});
    return baselines;
}

size_t TextLayout::IndexAt(double x, double y) const {
    if (m_lines.empty()) return 0;
    const double lx = x - m_originX, ly = m_originY - y;
    // The line whose box holds the point's height, else the nearest.
    const Line* best = &m_lines.front();
    // A negative distance means that no line has been measured yet; on a tie the earlier line
    // stays.
    double bestDistance = -1;
    for (const Line& line : m_lines) {
        const double above = line.logical.bottom, below = line.logical.top;  // layout space: y down
        const double distance = ly < above ? above - ly : ly > below ? ly - below : 0;
        if (bestDistance < 0 || distance < bestDistance) best = &line, bestDistance = distance;
    }
    int byte = 0, trailing = 0;
    // Points beside the line give its nearest end. `trailing` is above zero when the point lies on
    // the far half of a character.
    pango_layout_line_x_to_index(pango_layout_get_line_readonly(m_layouts[best->layout], best->index),
                                 ToPango(lx - best->x), &byte, &trailing);
    // Pango's byte counts from the paragraph's start, so the start's own offset is added before
    // searching the whole text.
    const size_t absolute = m_bytes[m_starts[best->layout]] + size_t(std::max(byte, 0));
    const size_t index = size_t(std::lower_bound(m_bytes.begin(), m_bytes.end(), absolute) - m_bytes.begin());
    // With offsets 0, 1, 3, a point on the far half of the second character gives byte 1 and
    // trailing 1, hence index 2, the text's end.
    return std::min(index + size_t(std::max(trailing, 0)), m_bytes.size() - 1);
}

// Gives a generous box from the frame and attributes alone, at far less cost than a layout.
std::optional<TextExtents::Box> TextFrameReach(const NodeData& data) {
    if (data.objectType != OBJ_PARAGRAPH_TEXT || !data.geometry.text.IsSet()) return std::nullopt;
    const Geometry& g = data.geometry;
    const TextContent& text = g.text.get();
    // With no width nothing wraps, and with no height nothing is cut off, so the frame would not
    // bound the text; neither does it for text that names a path object.
    if (g.w == 0 || g.h == 0 || text.pathObject != 0) return std::nullopt;
    // A glyph's ink stays within twice its size of where it is set.
    double points = 0;
    auto character = [&points](const CharAttributes& a) {
        // Size 12 with a baseline shift of 3 reaches 2 * 12 + 3 = 27 points. The largest sum over
        // the base and all runs counts.
        points = std::max(points, 2 * std::abs(a.size) + std::abs(a.baselineShift) + std::abs(a.horizontalShift));
    };
    character(text.base);
    for (const TextRun& run : text.runs) character(run.attributes);
    double units = 0;
    for (const ParagraphAttributes& p : text.paragraphs)
        units = std::max({units, std::abs(p.firstIndent), std::abs(p.leftIndent), std::abs(p.rightIndent)});
    // The points are converted first, because the indents are already in document units.
    const double reach = DocUnits::FromPoints(points) + units;
    return TextExtents::Box{std::min(g.x, g.x + g.w) - reach, std::min(g.y, g.y + g.h) - reach,
                            std::max(g.x, g.x + g.w) + reach, std::max(g.y, g.y + g.h) + reach};
}

std::optional<TextExtents> GetTextExtents(const NodeData& data) {
    // No converter is passed, since colours do not change the extents.
    const std::unique_ptr<TextLayout> layout = TextLayout::Make(data, nullptr);
    if (!layout) return std::nullopt;
    return layout->Extents();
}

Curves::Path TextOutlinePath(const NodeData& data) {
    Curves::Path path;
    const std::unique_ptr<TextLayout> layout = TextLayout::Make(data, nullptr);
    // Objects that are not text, or have none set, give an empty path.
    if (!layout) return path;
    // Only the path is wanted: a tiny surface carries the context.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(surface);
    // Glyphs are outlined at screen size (fonts refuse sizes of many
    // thousand pixels); the path comes back in the object's coordinates.
    cairo_scale(cr, kLayoutPerUnit, kLayoutPerUnit);
    layout->AppendOutlines(cr);
    cairo_path_t* outline = cairo_copy_path(cr);
    if (outline && outline->status == CAIRO_STATUS_SUCCESS) {
        // Each element is a header followed by its points, and header.length counts both, so it is
        // the step to the next header.
        for (int i = 0; i < outline->num_data; i += outline->data[i].header.length) {
            const cairo_path_data_t* at = &outline->data[i];
            // Points count from 1, because entry 0 is the header.
            auto point = [&](int k) { return Math::Point{at[k].point.x, at[k].point.y}; };
            switch (at->header.type) {
            case CAIRO_PATH_MOVE_TO: path.MoveTo(point(1)); break;
            case CAIRO_PATH_LINE_TO: path.LineTo(point(1)); break;
            case CAIRO_PATH_CURVE_TO: path.CurveTo(point(1), point(2), point(3)); break;
            case CAIRO_PATH_CLOSE_PATH: path.Close(); break;
            }
        }
    }
    // A copied path has to be destroyed even when its status is an error.
    if (outline) cairo_path_destroy(outline);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return path;
}
