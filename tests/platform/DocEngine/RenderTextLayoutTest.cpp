// Text layout in the object's coordinates (y up): where artistic text sits
// on its point, and how paragraph text fills its frame.
#include <gtest/gtest.h>

#include <functional>

#include "Curves/Bounds.h"
#include "DocEngine/TextLayout.h"
#include "Math/Units.h"
#include "UnitLiterals.h"

namespace {

using namespace unit_literals;

// Every other attribute keeps its default, so a case built on this differs from plain text in its
// alignment and nothing else.
ParagraphAttributes Aligned(ParagraphAttributes::Alignment alignment) {
    ParagraphAttributes p;
    p.alignment = alignment;
    return p;
}

// The position is left at its default; cases that care where artistic text sits set geometry.x and
// geometry.y themselves. The size goes into the base attributes, which hold wherever no run
// overrides them.
NodeData Text(ObjectType type, const wchar_t* text, double size = 12) {
    NodeData data;
    data.objectType = type;
    data.geometry.text.edit().text = text;
    data.geometry.text.edit().base.size = size;
    return data;
}

// A paragraph text in the frame 0..200 x 0..100 (its top at y = 100).
NodeData Frame(const wchar_t* text) {
    // The frame is given by its lower left corner and its size. With y up, the top that text
    // starts from is y + h = 100, not y.
    NodeData data = Text(OBJ_PARAGRAPH_TEXT, text);
    data.geometry.x = 0_px, data.geometry.y = 0_px, data.geometry.w = 200_px, data.geometry.h = 100_px;
    return data;
}

// Two cases lean on this length: it has to wrap in a frame 200 wide, and to overflow a frame split
// into two columns. A much shorter text would leave the second column empty and fail the column
// case.
const wchar_t* const kLong =
    L"Many words of text that fill more than one line of the frame, so that the lines wrap and keep on going "
    L"until they have filled the first column and spill over into the next one, and further still, line after line "
    L"after line, with words and more words until every column is full to the bottom and the rest has no room left.";

// Each case builds a node, measures it once and judges the result by its own predicate. The
// logical box tells where the layout put the text, the ink box where the drawn shapes reach, so
// baseline and descender cases look at ink and alignment cases at logical edges. Tolerances of
// half a pixel absorb rounding.
TEST(TextLayout, ArtisticAndParagraphTextTakeTheirPlaces) {
    struct Case {
        const char* what;
        std::function<NodeData()> make;
        // Takes both boxes, so that a case can choose the one its claim is about.
        std::function<bool(const TextExtents&)> holds;
    };
    const Case cases[] = {
        {"artistic text starts at its point with its baseline there",
         [] { NodeData t = Text(OBJ_ARTISTIC_TEXT, L"Hx"); t.geometry.x = 50_px, t.geometry.y = 20_px; return t; },
         [](const TextExtents& e) { return std::abs(e.logical.left - 50_px) < 0.5_px && e.ink.bottom >= 19.5_px && e.ink.top > 25_px; }},
        {"a descender reaches below the baseline",
         [] { NodeData t = Text(OBJ_ARTISTIC_TEXT, L"gy"); t.geometry.y = 20_px; return t; },
         [](const TextExtents& e) { return e.ink.bottom < 18_px; }},
        {"right-aligned artistic text ends at its point",
         [] {
             NodeData t = Text(OBJ_ARTISTIC_TEXT, L"Hx");
             t.geometry.x = 50_px;
             // One paragraph entry is enough for a text of one paragraph. The point at x = 50 then
             // becomes the right end of the line instead of its start.
             t.geometry.text.edit().paragraphs = {Aligned(ParagraphAttributes::AlignRight)};
             return t;
         },
         [](const TextExtents& e) { return std::abs(e.logical.right - 50_px) < 0.5_px; }},
        {"a second paragraph of artistic text lies below the first",
         [] { return Text(OBJ_ARTISTIC_TEXT, L"One\nTwo"); },
         [](const TextExtents& e) { return e.logical.bottom < -12_px; }},
        {"paragraph text starts at the frame's top left",
         [] { return Frame(L"Hx"); },
         [](const TextExtents& e) { return std::abs(e.logical.left) < 0.5_px && std::abs(e.logical.top - 100_px) < 0.5_px; }},
        {"centred paragraph text is centred in the frame",
         [] {
             NodeData t = Frame(L"Hx");
             // The middle of a frame from 0 to 200 is 100, which the mean of the left and right
             // logical edges has to meet.
             t.geometry.text.edit().paragraphs = {Aligned(ParagraphAttributes::AlignCenter)};
             return t;
         },
         [](const TextExtents& e) { return std::abs((e.logical.left + e.logical.right) / 2 - 100_px) < 0.5_px; }},
        {"a left indent and space before move the text in and down",
         [] {
             NodeData t = Frame(L"Hx");
             ParagraphAttributes p;
             // Both indents are set because the single line is also the paragraph's first line.
             // The expected left edge is 30, not 60, so the two are not added together.
             p.leftIndent = p.firstIndent = 30_px;
             t.geometry.text.edit().paragraphs = {p};
             return t;
         },
         [](const TextExtents& e) { return std::abs(e.logical.left - 30_px) < 0.5_px; }},
        {"long text wraps within the frame's width",
         [] { return Frame(kLong); },
         [](const TextExtents& e) { return e.logical.right <= 200.5_px && e.logical.bottom < 60_px; }},
        {"two columns: the text goes on in the second and stops at the bottom",
         [] {
             NodeData t = Frame(kLong);
             // A gutter of 20 leaves (200 - 20) / 2 = 90 for each column, so the second one runs
             // from 110 to 200. A right edge beyond 110 shows that the text reached it, and a
             // bottom no lower than the frame's shows that the overflow is left out rather than
             // laid below.
             t.geometry.text.edit().columns = 2, t.geometry.text.edit().gutter = 20_px;
             return t;
         },
         [](const TextExtents& e) { return e.logical.right > 110_px && e.logical.right <= 200.5_px && e.logical.bottom >= -0.5_px; }},
        {"a tab stop moves what follows the tab to it",
         [] {
             NodeData t = Frame(L"a\tb");
             ParagraphAttributes p;
             // The letter after the tab has to begin at 120. Its ink must therefore end past 120,
             // but before 135, as one letter of size 12 is narrow.
             p.tabs = {TabStop{120_px, TabStop::Left}};
             t.geometry.text.edit().paragraphs = {p};
             return t;
         },
         [](const TextExtents& e) { return e.ink.right > 120_px && e.ink.right < 135_px; }},
    };
    for (const Case& c : cases) {
        const auto extents = GetTextExtents(c.make());
        // The extents are optional, and the next statement dereferences them, so a case without
        // any must end the test here.
        ASSERT_TRUE(extents) << c.what;
        EXPECT_TRUE(c.holds(*extents)) << c.what << ": ink " << extents->ink.left << "," << extents->ink.bottom << " - "
                                       << extents->ink.right << "," << extents->ink.top << "; logical " << extents->logical.left
                                       << "," << extents->logical.bottom << " - " << extents->logical.right << ","
                                       << extents->logical.top;
    }
}

// Variants are copies of one plain text with a single change, and the comparisons are relative
// because absolute widths depend on the font. Editing a copy must leave the plain text as it was,
// or both would measure the same.
TEST(TextLayout, RunsChangeTheCharactersTheyCover) {
    NodeData plain = Frame(L"wide wide wide");
    NodeData bold = plain;
    // The run covers the first 4 characters, the word "wide", at 24 instead of 12. The ten
    // characters after it fall back to the base attributes.
    bold.geometry.text.edit().runs = {TextRun{4, [] { CharAttributes a; a.bold = true; a.size = 24; return a; }()}};
    const auto a = GetTextExtents(plain), b = GetTextExtents(bold);
    ASSERT_TRUE(a && b);
    EXPECT_GT(b->logical.right - b->logical.left, a->logical.right - a->logical.left) << "a bigger bold first word";
    EXPECT_GT(b->logical.top - b->logical.bottom, a->logical.top - a->logical.bottom) << "a taller line";
    NodeData spaced = plain;
    // Spacing is set on the base, so it applies along all 14 characters. The check asks for more
    // than 20 px of growth in total rather than an exact width.
    spaced.geometry.text.edit().base.charSpacing = 100;
    EXPECT_GT(GetTextExtents(spaced)->logical.right, a->logical.right + 20_px) << "a space between characters";
    // Empty text still has a place and a line, so it yields extents of almost no width. A node
    // that is not text yields no extents at all, and callers have to tell the two apart.
    const auto empty = GetTextExtents(Frame(L""));
    ASSERT_TRUE(empty) << "an empty line";
    EXPECT_LT(empty->logical.right - empty->logical.left, 0.5_px);
    EXPECT_FALSE(GetTextExtents(NodeData())) << "not text";
}

TEST(TextLayout, AShiftedCharacterMovesAloneAndTheOthersKeepTheirPlaces) {
    // The two spaces keep the letters apart, so a small shift of the first cannot carry it past
    // the second. The left edge of the whole outline then belongs to the first letter and the
    // right edge to the second.
    const NodeData plain = Text(OBJ_ARTISTIC_TEXT, L"I  I");
    NodeData shifted = plain;
    CharAttributes moved;
    moved.horizontalShift = 5, moved.baselineShift = 3;  // points
    shifted.geometry.text.edit().runs = {TextRun{1, moved}};
    // Outline bounds show where the glyphs are drawn. Both letters are equally tall, so once the
    // first one rises by 3 points the top edge is its own, and the difference of the tops is the
    // shift.
    const Math::Rect before = Curves::Bounds(TextOutlinePath(plain)), after = Curves::Bounds(TextOutlinePath(shifted));
    EXPECT_NEAR(after.left - before.left, DocUnits::FromPoints(5), 0.5_px) << "the first glyph moved right";
    EXPECT_NEAR(after.right, before.right, 0.5_px) << "the second glyph stayed";
    EXPECT_NEAR(after.top - before.top, DocUnits::FromPoints(3), 0.5_px) << "and the first rose";
    // A shift moves the drawn glyph but not the position from which the next one is set, so the
    // logical end of the line stays.
    EXPECT_NEAR(GetTextExtents(shifted)->logical.right, GetTextExtents(plain)->logical.right, 0.5_px);
}

}  // namespace
