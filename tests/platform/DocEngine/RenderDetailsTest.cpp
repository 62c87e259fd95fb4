// The renderer's parts on a small view raster (document units are device
// pixels here, y down): outlines, fills, transparency, what is left out, and
// interrupted drawing across the master layers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "DocEngine/Containers.h"
#include "DocEngine/DisplayClasses.h"
#include "DocEngine/DrawRenderer.h"
#include "DocEngine/LensCalls.h"
#include "Raster/RIPDraw.h"

namespace {

constexpr int kSize = 100;

// Places a box by its upper left corner, black unless told otherwise. A test that needs an outline
// sets it itself.
NodeData Rect(double x, double y, double w, double h, Fill fill = Fill::Uniform(0x000000)) {
    NodeData data;
    data.objectType = OBJ_RECTANGLE;
    data.geometry.x = x, data.geometry.y = y, data.geometry.w = w, data.geometry.h = h;
    data.fill = std::move(fill);
    return data;
}

// A stroke between two path nodes, centred on the line: width 4 at y 50 covers 48 to 52.
NodeData Line(double x0, double y0, double x1, double y1, double width) {
    NodeData data;
    data.objectType = OBJ_CURVE;
    data.geometry.path = std::vector<CurveNode>{CurveNode::MoveTo(x0, y0), CurveNode::LineTo(x1, y1)};
    data.outline = Outline::Solid(width, 0x000000);
    return data;
}

// Red at position 0 and blue at position 1, so a probe's colour tells which end of the fountain it
// hit.
Fill TwoStops(FountainFill::Type type, double angle = 0) {
    FountainFill f;
    f.type = type;
    f.angle = angle;
    f.stops = {{0, MakeRgbColorSpec(0xFF0000)}, {1, MakeRgbColorSpec(0x0000FF)}};
    return Fill::Fountain(f);
}

class RenderDetails : public ::testing::Test {
protected:
    void SetUp() override {
        image.SetImageAttributes({{0, 0, kSize, kSize}, kSize, kSize, 1});
        ASSERT_TRUE(image.ConvertToType(1));
        Clear();
        page = model.GetPage(1);
        layer = model.GetActiveLayer();
    }
    void Clear() { RIPFastSolidRect(image.GetRaster(), RIPGetBounds(image.GetRaster()), 0xFFFFFF); }

    // Model changes go between BeginChanges and EndChanges. A null parent means the page's active
    // layer. EXPECT is used because a fatal ASSERT cannot stand in a function that returns a
    // value.
    WNodeHandle Add(const NodeData& data, WNodeHandle parent = WNodeHandle()) {
        EXPECT_TRUE(model.BeginChanges());
        const WNodeHandle made = model.CreateNode(parent ? parent : layer, data);
        model.EndChanges();
        return made;
    }

    // Draws over whatever the raster holds, so a test that draws twice calls Clear in between.
    // With screen false, objects without NODE_PRINTABLE are left out.
    void Draw(bool screen = true) {
        CNormalDisplay display(&model, nullptr, nullptr, &image);
        display.SetPage(page);
        display.SetIncludeNonPrintables(screen);
        ASSERT_TRUE(display.StartDisplay(nullptr));
        ASSERT_EQ(display.DoDisplay(nullptr), 1);
    }

    // 0xRRGGBB of device pixel (x, y), rows from the top.
    std::uint32_t At(int x, int y) const {
        // RIPGetPixel counts rows from the bottom, hence the flip: y 0 reads row 99. COLORREF
        // keeps red in its low byte, so the channels are put together anew.
        const COLORREF c = RIPGetPixel(image.GetRaster(), x, kSize - 1 - y);
        return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }

    CDrawModel model;
    WOffScreenViewImage image;
    WNodeHandle page, layer;
};

// The channels have to add up to less than 300. White half covered by black, about 384, is not
// dark, but pure red or blue, 255, is, so colours are told apart with Near.
bool Dark(std::uint32_t rgb) { return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF) < 3 * 100; }
// Every channel may differ by at most the tolerance; 0 asks for the exact colour.
bool Near(std::uint32_t rgb, std::uint32_t want, int tolerance = 40) {
    for (int shift : {16, 8, 0})
        if (std::abs(int((rgb >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > tolerance) return false;
    return true;
}

TEST_F(RenderDetails, APixelAlignedObjectStartsOnAWholePixel) {
    // A box starting half-way into a pixel column blurs that column, unless aligned.
    const WNodeHandle box = Add(Rect(10.5, 10, 20, 20));
    Draw();
    EXPECT_FALSE(Dark(At(10, 20))) << "half covered";
    ASSERT_TRUE(model.BeginChanges());
    model.ModifyData(box, [](NodeData& d) { d.flags |= NODE_PIXEL_ALIGNED; });
    model.EndChanges();
    Clear();
    Draw();
    // Alignment may round either way, so the box may start at column 10 or 11. What counts is that
    // the edge columns are pure black or pure white; column 30 holds the right edge, at 30.5
    // before alignment.
    const bool leftColumn = Dark(At(10, 20)), rightColumn = Dark(At(11, 20));
    EXPECT_TRUE(leftColumn || rightColumn);
    EXPECT_TRUE(At(10, 20) == 0xFFFFFF || At(10, 20) == 0x000000) << std::hex << At(10, 20) << ": a whole pixel";
    EXPECT_TRUE(At(30, 20) == 0xFFFFFF || At(30, 20) == 0x000000) << std::hex << At(30, 20);
}

TEST_F(RenderDetails, EachPartDrawsWhereItShould) {
    struct Probe {
        int x, y;
        std::function<bool(std::uint32_t)> holds;
    };
    const auto dark = Dark;
    const auto blank = [](std::uint32_t rgb) { return rgb == 0xFFFFFF; };
    // Captures by value, as the predicate outlives the call that makes it.
    auto near = [](std::uint32_t want, int tolerance = 40) {
        return [want, tolerance](std::uint32_t rgb) { return Near(rgb, want, tolerance); };
    };
    struct Case {
        const char* what;
        std::function<NodeData()> make;
        std::vector<Probe> probes;
    };
    const Case cases[] = {
        {"an arrowhead at the end only",
         [] {
             // The line covers y 48 to 52, so the dark pixels at y 53 and 46 have to come from the
             // head. Its points count in line widths: 3 back and 2 aside become 12 and 8 at width
             // 4, so at x 52 the head reaches from about y 45 to 55.
             NodeData line = Line(10, 50, 60, 50, 4);
             line.outline.style.edit().end.path =
                 std::vector<CurveNode>{CurveNode::MoveTo(0, 0), CurveNode::LineTo(-3, 2), CurveNode::LineTo(-3, -2)};
             line.outline.style.edit().end.path.CloseLast();
             line.outline.style.edit().start = {};
             return line;
         },
         {{52, 53, dark}, {52, 46, dark}, {15, 53, blank}, {63, 50, blank}}},
        {"a width scaled with the object",
         [] {
             NodeData line = Line(10, 10, 30, 10, 2);
             // Tripled, the line runs from x 30 to 90 at y 30. Its width grows from 2 to 6 and
             // covers y 27 to 33; without scaleWithObject it stays 2, and y 33 is blank in the
             // next case.
             line.matrix = MATRIX::Scaling(3, 3);
             line.outline.style.edit().scaleWithObject = true;
             return line;
         },
         {{60, 32, dark}, {60, 27, dark}, {60, 36, blank}}},
        {"a width kept when the object is scaled",
         [] { NodeData line = Line(10, 10, 30, 10, 2); line.matrix = MATRIX::Scaling(3, 3); return line; },
         {{60, 30, dark}, {60, 33, blank}}},
        {"round caps reach past the end",
         [] { NodeData line = Line(20, 50, 60, 50, 10); line.outline.style.edit().cap = OutlineStyle::RoundCap; return line; },
         {{62, 50, dark}, {18, 50, dark}, {66, 50, blank}}},
        {"a scalloped corner bends inwards",
         [] {
             // The corner loses a circle of radius 20 about (20, 20): (25, 25) lies about 8 from
             // that point and is cut, (36, 36) about 23 and is filled.
             NodeData box = Rect(20, 20, 60, 60);
             box.geometry.radii.fill(20);
             box.geometry.cornerKind = Geometry::ScallopCorner;
             return box;
         },
         {{25, 25, blank}, {36, 36, dark}, {50, 22, dark}}},
        {"a chamfered corner is cut straight",
         [] {
             // The cut joins (40, 20) and (20, 40), where x + y is 60: (24, 24) falls outside it
             // and (32, 32) inside, though a scallop of the same radius would leave that pixel
             // blank.
             NodeData box = Rect(20, 20, 60, 60);
             box.geometry.radii.fill(20);
             box.geometry.cornerKind = Geometry::ChamferCorner;
             return box;
         },
         {{24, 24, blank}, {32, 32, dark}}},
        {"a clockwise arc leaves the pie's other side",
         [] {
             NodeData pie = Rect(20, 20, 60, 60);
             pie.objectType = OBJ_ELLIPSE;
             pie.geometry.arcKind = Geometry::Pie, pie.geometry.startAngle = 0, pie.geometry.endAngle = 90;
             pie.geometry.clockwise = true;
             return pie;
         },
         // y grows downwards here: the first quarter (0 to 90 degrees) is the lower right.
         {{65, 65, blank}, {35, 35, dark}, {35, 65, dark}, {65, 35, dark}}},
        {"a star's points and notches",
         [] {
             NodeData star = Rect(0, 0, 100, 100);
             star.objectType = OBJ_POLYGON;
             // An odd number of points puts a notch opposite a point: here the point is at large y
             // and the notch at small y, hence (50, 95) dark and (50, 5) blank.
             star.geometry.sides = 5, star.geometry.star = true, star.geometry.sharpness = 60;
             return star;
         },
         {{50, 95, dark}, {50, 50, dark}, {50, 5, blank}}},
        {"a radial fountain: the start outside, the end at the centre",
         [] { return Rect(0, 0, 100, 100, TwoStops(FountainFill::Radial)); },
         {{50, 50, near(0x0000FF)}, {1, 1, near(0xFF0000)}}},
        {"a square fountain: the end at the centre, the start at the edge",
         [] { return Rect(0, 0, 100, 100, TwoStops(FountainFill::Square)); },
         {{50, 50, near(0x0000FF)}, {50, 1, near(0xFF0000)}, {1, 50, near(0xFF0000)}}},
        {"a conical fountain turns from its start to its end round the centre",
         [] { return Rect(0, 0, 100, 100, TwoStops(FountainFill::Conical)); },
         // Just past the angle (counter-clockwise: y up, so above on a y-up page,
         // below here) the start colour; just before it the end colour.
         {{90, 52, near(0xFF0000)}, {90, 48, near(0x0000FF)}}},
        {"an edge pad holds the end colours",
         [] {
             Fill fill = TwoStops(FountainFill::Linear);
             // On a box 100 wide the pad holds pure red up to x 30 and pure blue from x 70, so the
             // probes at 20 and 80 ask for exact colours. Without it x 20 would already be a fifth
             // of the way to blue.
             fill.details.edit().fountain.edgePad = 30;
             return Rect(0, 0, 100, 20, fill);
         },
         {{20, 10, near(0xFF0000, 0)}, {80, 10, near(0x0000FF, 0)}}},
        {"two-colour pattern tiles",
         [] {
             Fill fill;
             fill.kind = FILL_TWO_COLOR_PATTERN;
             PatternFill& p = fill.details.edit().pattern;
             // Two pixels share a tile 10 wide, 5 units each: the 1 gives black at x 2, the 0
             // green at x 7, and the next tile starts again with black at x 12.
             p.tileWidth = 10, p.tileHeight = 10, p.pixelWidth = 2, p.pixelHeight = 1;
             p.pixels = std::vector<std::uint32_t>{1, 0};
             p.foreground = MakeRgbColorSpec(0x000000), p.background = MakeRgbColorSpec(0x00FF00);
             return Rect(0, 0, 40, 20, fill);
         },
         {{2, 5, near(0x000000, 0)}, {7, 5, near(0x00FF00, 0)}, {12, 5, near(0x000000, 0)}}},
        {"half transparency, the outline's outer half included",
         [] {
             NodeData box = Rect(20, 20, 30, 30);
             box.transparency = 50;
             // Half of the outline's width of 8 lies outside the box, from x 16 to 20, where the
             // pixel at 17 must be as grey as the middle: black at 50 % on white is 0x808080.
             box.outline = Outline::Solid(8, 0x000000);
             return box;
         },
         {{35, 35, near(0x808080, 2)}, {17, 35, near(0x808080, 2)}, {13, 35, blank}}},
        {"a CMYK fill through the colour context",
         [] { return Rect(10, 10, 30, 30, Fill::Uniform(MakeCmykColorSpec(100, 0, 0, 0))); },
         {{25, 25, near(0x00FFFF, 24)}}},
    };
    for (const Case& c : cases) {
        Clear();
        const WNodeHandle node = Add(c.make());
        Draw();
        for (const Probe& p : c.probes) EXPECT_TRUE(p.holds(At(p.x, p.y))) << c.what << " at " << p.x << "," << p.y << ": 0x" << std::hex << At(p.x, p.y);
        // Taken away again, or it would show in the next case's picture.
        ASSERT_TRUE(model.BeginChanges());
        model.DeleteNode(node);
        model.EndChanges();
    }
}

TEST_F(RenderDetails, HiddenLayersAndNonPrintablesAreLeftOutWhereTheyShould) {
    const WNodeHandle hidden = [&] {
        EXPECT_TRUE(model.BeginChanges());
        const WNodeHandle made = model.CreateLayer(page, L"Hidden");
        model.ModifyData(made, [](NodeData& d) { d.flags |= NODE_HIDDEN; });
        model.EndChanges();
        return made;
    }();
    Add(Rect(10, 10, 20, 20), hidden);
    NodeData draft = Rect(60, 10, 20, 20);
    draft.flags &= ~NODE_PRINTABLE;
    Add(draft);
    Draw(true);
    EXPECT_EQ(At(20, 20), 0xFFFFFFu) << "a hidden layer's object";
    EXPECT_TRUE(Dark(At(70, 20))) << "a non-printable object on screen";
    Clear();
    Draw(false);
    EXPECT_EQ(At(70, 20), 0xFFFFFFu) << "left out where non-printables are";
}

// Objects a file may hold that cannot be drawn as they are: each is drawn
// as far as it can be, quickly, and the drawing goes on after it.
TEST_F(RenderDetails, UndrawableObjectsDoNotStopTheDrawing) {
    // Squashed to no width by a matrix that has no inverse, with an outline whose width follows
    // that matrix.
    NodeData flat = Rect(10, 10, 20, 20);
    flat.matrix = MATRIX::Scaling(0, 1);
    flat.outline = Outline::Solid(1, 0x000000);
    flat.outline.style.edit().scaleWithObject = true;
    Add(flat);
    NodeData text;
    text.objectType = OBJ_ARTISTIC_TEXT;
    text.geometry.text.edit().text = L"x";
    text.matrix = MATRIX::Scaling(0, 0);
    Add(text);
    NodeData dotted = Line(0, 5, 100, 5, 1);
    dotted.outline.style.edit().dashes = {1e-9, 1e-9};
    Add(dotted);
    Fill banded = TwoStops(FountainFill::Square);
    banded.details.edit().fountain.steps = 2000000000;
    Add(Rect(0, 60, 40, 40, banded));
    NodeData farOff = Line(-1e15, 50, 1e15, 50, 2);
    Add(farOff);
    NodeData broken = Rect(0, 0, 10, 10);
    broken.geometry.x = std::nan("");
    Add(broken);
    // Added last and clear of the others, so its exact colour proves the drawing got this far.
    Add(Rect(60, 60, 20, 20, Fill::Uniform(0x00A000)));
    Draw();
    EXPECT_TRUE(Dark(At(50, 5))) << "dashes too fine to see draw solid";
    EXPECT_TRUE(Dark(At(20, 50))) << "a line reaching far off each way";
    EXPECT_TRUE(Near(At(70, 70), 0x00A000, 0)) << "the object after them";
}

// Master-layer objects lie under the page's own; an interrupted drawing
// goes on from the master layers into the page and ends as a whole one does.
TEST_F(RenderDetails, AnInterruptedDrawingCrossesFromTheMasterLayersIntoThePage) {
    WNodeHandle master;
    ASSERT_TRUE(model.BeginChanges());
    master = model.CreateLayer(model.GetMasterPage(), L"Master shapes");
    model.EndChanges();
    for (int i = 0; i < 3; ++i) Add(Rect(i * 10, 0, 40, 40, Fill::Uniform(0x00A000)), master);
    // Three objects on the master layer and four here make seven. The colours on the page differ
    // by one step each, so drawing them in another order would change some pixels.
    for (int i = 0; i < 4; ++i) Add(Rect(i * 10 + 20, 20, 30, 30, Fill::Uniform(0x0000A0 + i)));
    Draw();
    const std::vector<uint32_t> whole = [&] {
        std::vector<uint32_t> pixels;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) pixels.push_back(At(x, y));
        return pixels;
    }();
    EXPECT_TRUE(Near(At(5, 5), 0x00A000, 0)) << "the master layer's object";
    EXPECT_TRUE(Near(At(25, 25), 0x0000A0, 0)) << "the page's object over it";

    Clear();
    // Starting at the page itself means starting from the beginning, master layers included.
    WNodeHandle resume = page;
    int slices = 0;
    for (;;) {
        // Each slice has a display of its own; what passes from one to the next is the raster and
        // the node to go on from.
        CNormalDisplay part(&model, nullptr, nullptr, &image);
        part.SetPage(page);
        part.SetStartNode(resume);
        part.SetAllowAbort(true);
        part.SetNodesPerSlice(2);
        ASSERT_TRUE(part.StartDisplay(nullptr));
        ++slices;
        // Non-zero means all is drawn. Zero means the slice stopped early, and the next one starts
        // at the node after the last one drawn.
        if (part.DoDisplay(nullptr)) break;
        resume = CScreenDisplay2::GetNodeToDisplayAfter(part.GetLastNodeDrawn());
        ASSERT_TRUE(resume) << "slice " << slices;
        // Ends the loop if the slices make no headway.
        ASSERT_LT(slices, 10);
    }
    // Seven objects at two a slice: 2, 2, 2 and 1. The second slice holds the last master object
    // and the first one of the page.
    EXPECT_EQ(slices, 4);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) ASSERT_EQ(At(x, y), whole[size_t(y) * kSize + x]) << x << "," << y;
}

TEST_F(RenderDetails, AContainersContentsShowOnlyInsideItsFrame) {
    NodeData container;
    container.treeType = TREE_GROUP;
    container.objectType = OBJ_GROUP;
    // This property makes the group a container; without it the same group clips nothing.
    container.properties.edit()[kContainerProperty] = L"1";
    const WNodeHandle group = Add(container);
    // The ellipse spans 10 to 50 and the content 30 to 90, so (40, 40) lies in both, (70, 70) in
    // the content alone and (15, 30) in the frame alone.
    NodeData frame = Rect(10, 10, 40, 40, Fill::Uniform(0x0000FF));
    frame.objectType = OBJ_ELLIPSE;
    Add(frame, group);
    const WNodeHandle content = Add(Rect(30, 30, 60, 60, Fill::Uniform(0xFF0000)), group);
    // Drawn whole, then from the content on, as an interrupted drawing resumes.
    for (bool resumed : {false, true}) {
        SCOPED_TRACE(resumed ? "resumed" : "whole");
        Clear();
        if (resumed) {
            CNormalDisplay display(&model, nullptr, nullptr, &image);
            display.SetPage(page);
            // The frame comes before this node and is not painted, yet it still has to clip the
            // content.
            display.SetStartNode(content);
            ASSERT_TRUE(display.StartDisplay(nullptr));
            ASSERT_EQ(display.DoDisplay(nullptr), 1);
        } else {
            Draw();
        }
        EXPECT_TRUE(Near(At(40, 40), 0xFF0000));  // the content inside the frame
        EXPECT_EQ(At(70, 70), 0xFFFFFFu);          // the content outside it
        EXPECT_EQ(At(15, 30), resumed ? 0xFFFFFFu : 0x0000FFu);  // the frame where no content lies
    }
    // The same shapes without the mark: the content shows whole.
    model.BeginChanges();
    model.ModifyData(group, [](NodeData& data) { data.properties.edit().clear(); });
    model.EndChanges();
    Clear();
    Draw();
    EXPECT_TRUE(Near(At(70, 70), 0xFF0000));
}

}  // namespace

// Lenses change what is drawn beneath them, inside their shape only; the
// lens's own fill is not drawn.
TEST_F(RenderDetails, TintLensesChangeWhatLiesBeneathInsideTheirShape) {
    struct Case {
        const char* name;
        // A rate of 1000 takes the effect all the way: brighten turns black to white, -1000 turns
        // white to black, and transparency leaves nothing but the lens colour.
        int subKind, rate;
        std::uint32_t under, colour, inside;
    } cases[] = {
        {"invert", LENS_TINT_INVERT, 0, 0x000000, 0x000000, 0xFFFFFF},
        {"brighten", LENS_TINT_BRIGHTEN, 1000, 0x000000, 0x000000, 0xFFFFFF},
        {"darken", LENS_TINT_BRIGHTEN, -1000, 0xFFFFFF, 0x000000, 0x000000},
        {"transparency", LENS_TINT_TRANSPARENCY, 1000, 0x000000, 0x00FF00, 0x00FF00},
        {"tinted grey", LENS_TINT_GRAYSCALE, 0, 0xFFFFFF, 0xFF0000, 0xFF0000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        model.BeginChanges();
        for (const WNodeHandle& node : model.GetChildren(layer)) model.DeleteNode(node);
        model.EndChanges();
        Clear();
        Add(Rect(0, 0, 100, 100, Fill::Uniform(c.under)));
        // Blue, which no case expects inside, so a lens painted with its own fill would fail.
        NodeData lens = Rect(20, 20, 40, 40, Fill::Uniform(0x0000FF));
        KBN_LENS record;
        const CLR_COLORSPEC colour = MakeRgbColorSpec(c.colour);
        LENSDefineTintLens(record, c.rate, c.subKind, &colour);
        LNS_SetLens(lens, record);
        Add(lens);
        Draw();
        EXPECT_TRUE(Near(At(40, 40), c.inside)) << std::hex << At(40, 40);
        EXPECT_TRUE(Near(At(10, 10), c.under)) << "outside the lens";
        EXPECT_TRUE(Near(At(70, 70), c.under)) << "outside the lens";
    }
}

TEST_F(RenderDetails, AMagnifyLensEnlargesAboutItsViewPoint) {
    // A black bar 4 pixels wide at x 48..52 under a lens from 20 to 80.
    Add(Rect(48, 0, 4, 100));
    NodeData lens = Rect(20, 20, 60, 60, Fill::Uniform(0x0000FF));
    KBN_LENS record;
    // The bar's 4 pixels grow to 16 about the lens centre at x 50, from 42 to 58: 44 and 56 are
    // dark, 30 is not.
    LENSDefineMagnifyLens(record, 40);  // four times
    LNS_SetLens(lens, record);
    Add(lens);
    Draw();
    EXPECT_TRUE(Dark(At(50, 10))) << "the bar outside the lens";
    EXPECT_FALSE(Dark(At(46, 10)));
    EXPECT_TRUE(Dark(At(44, 50))) << "the bar four times wider inside";
    EXPECT_TRUE(Dark(At(56, 50)));
    EXPECT_FALSE(Dark(At(30, 50)));
}

TEST_F(RenderDetails, AFishEyeGrowsTheMiddleAndKeepsTheRim) {
    Add(Rect(48, 0, 4, 100));
    NodeData lens = Rect(20, 20, 60, 60, Fill::Uniform(0x0000FF));
    KBN_LENS record;
    // Columns 46 and 54 lie beside the bar's own 48 to 52 and turn dark only if the middle grows;
    // 30 and 60 stay clear, which bounds the growth.
    LENSDefineFisheyeLens(record, 300);
    LNS_SetLens(lens, record);
    Add(lens);
    Draw();
    EXPECT_TRUE(Dark(At(50, 10))) << "the bar outside the lens";
    EXPECT_TRUE(Dark(At(54, 50))) << "the bar wider in the middle";
    EXPECT_TRUE(Dark(At(46, 50)));
    EXPECT_FALSE(Dark(At(30, 50)));
    EXPECT_FALSE(Dark(At(60, 50)));
}

TEST_F(RenderDetails, AWireframeLensShowsTheObjectsBeneathInItsColours) {
    Add(Rect(0, 0, 50, 100));  // black, left half
    NodeData lens = Rect(20, 20, 60, 60, Fill::Uniform(0x0000FF));
    KBN_LENS record;
    // The black half reaches x 50, so inside the lens (30, 50) hits an object and takes the fill
    // colour, green, while (65, 50) hits bare page and stays white.
    LENSDefineWireframeLens(record, 2, MakeRgbColorSpec(0xFF0000), 2, MakeRgbColorSpec(0x00FF00));
    LNS_SetLens(lens, record);
    Add(lens);
    Draw();
    EXPECT_TRUE(Near(At(30, 50), 0x00FF00)) << "the object's fill in the lens's fill colour";
    EXPECT_TRUE(Near(At(65, 50), 0xFFFFFF)) << "the page inside the lens";
    EXPECT_TRUE(Near(At(10, 50), 0x000000)) << "outside the lens";
}

// On a vector target a lens draws what lies beneath into an image at the
// target's fallback resolution, at most 4096 pixels a side: past what an
// image can hold, the lens still shows.
TEST_F(RenderDetails, AHugeLensOnAVectorTargetStillShowsWhatLiesBeneath) {
    Add(Rect(0, 0, 50, 100));  // black, left half
    NodeData lens = Rect(20, 20, 60, 60, Fill::Uniform(0x0000FF));
    KBN_LENS record;
    LENSDefineTintLens(record, 0, LENS_TINT_INVERT, nullptr);
    LNS_SetLens(lens, record);
    Add(lens);
    const cairo_rectangle_t extents{0, 0, kSize, kSize};
    // A recording surface keeps drawing commands instead of pixels. With 72 device units to the
    // inch, the lens's 60 units at 300000 pixels an inch come to 60 / 72 * 300000 = 250000 pixels.
    cairo_surface_t* recording = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    // 60 device units at this resolution would be 250000 pixels.
    cairo_surface_set_fallback_resolution(recording, 300000, 300000);
    cairo_t* cr = cairo_create(recording);
    // The recording starts out transparent; the white ground gives the lens a page to invert,
    // which (70, 50) expects to find black.
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    DrawRenderer(model, RenderOptions()).DrawPage(cr, page);
    cairo_destroy(cr);
    cairo_surface_t* back = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSize, kSize);
    cr = cairo_create(back);
    cairo_set_source_surface(cr, recording, 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Cairo asks for a flush before the pixel memory is read directly.
    cairo_surface_flush(back);
    auto at = [&](int x, int y) {
        // Rows are stride bytes apart, so the step is made in bytes before the cast. RGB24 leaves
        // the top byte of each 32-bit pixel unused, hence the mask. Rows run from the top, so the
        // flip made in At is not needed.
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(back) +
                                                                 y * cairo_image_surface_get_stride(back));
        return row[x] & 0xFFFFFF;
    };
    EXPECT_TRUE(Near(at(30, 50), 0xFFFFFF)) << std::hex << at(30, 50) << ": the black half inverted";
    EXPECT_TRUE(Near(at(70, 50), 0x000000)) << std::hex << at(70, 50) << ": the page inverted";
    EXPECT_TRUE(Near(at(10, 50), 0x000000)) << "outside the lens";
    EXPECT_TRUE(Near(at(90, 50), 0xFFFFFF)) << "outside the lens";
    // The probes above read this surface's own memory, so it is released after the last of them.
    cairo_surface_destroy(back);
    cairo_surface_destroy(recording);
}
