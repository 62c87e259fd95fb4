// One drawing, three targets: the view's raster, a PNG export and a PDF
// export rendered back to pixels with pdftoppm. The same probes read each:
// what the renderer must draw (curves, holes, corners, strokes, dashes,
// text, master layers, fountains, pies) and leave blank.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "AppFrameWork/QZApp/TempHome.h"
#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DisplayClasses.h"
#include "DocEngine/LensCalls.h"
#include "DocEngine/TextLayout.h"
#include "Filter/BitmapCodec.h"
#include "Filter/FilterExport.h"
#include "Raster/RIPImage.h"

namespace {

// The pixels of every target per inch.
constexpr double kDpi = 100;

// The value lies above the 0xRRGGBB range, so it can't collide with a real colour; Object turns it
// into Fill::None().
constexpr std::uint32_t kNoFill = 0xFFFFFFFF;

double In(double inches) { return DocUnits::FromInches(inches); }

// Colours go in as 0xRRGGBB. Without a second argument the object is filled black, while kNoFill
// leaves it unfilled.
NodeData Object(ObjectType type, std::uint32_t fill = 0x000000) {
    NodeData data;
    data.objectType = type;
    data.fill = fill == kNoFill ? Fill::None() : Fill::Uniform(fill);
    return data;
}
// Takes inches and stores document units. x and y name the lower left corner, as y runs up:
// Box(0.5, 3, 1, 1) spans 3 to 4 vertically.
NodeData Box(double x, double y, double w, double h, std::uint32_t fill) {
    NodeData data = Object(OBJ_RECTANGLE, fill);
    data.geometry.x = In(x), data.geometry.y = In(y), data.geometry.w = In(w), data.geometry.h = In(h);
    return data;
}

// An open curve through inch points, stroked.
NodeData Line(std::vector<CurveNode> nodes, double width) {
    // Each node is scaled, control points included, so a curve keeps its shape. The nodes came by
    // value, so the caller's list stays in inches.
    for (CurveNode& n : nodes) n.x = In(n.x), n.y = In(n.y);
    NodeData data = Object(OBJ_CURVE, kNoFill);
    data.geometry.path = std::move(nodes);
    data.outline = Outline::Solid(In(width), 0x000000);
    return data;
}

// Returns four corners with no closing mark. The caller must close the path itself, which lets two
// squares be joined into one path first.
NodeData Square(double x, double y, double side) {
    return Line({CurveNode::MoveTo(x, y), CurveNode::LineTo(x + side, y), CurveNode::LineTo(x + side, y + side),
                 CurveNode::LineTo(x, y + side)},
                0);
}

// Rendered pixels, 0xRRGGBB, top row first, at kDpi over the page's area.
struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;
    // Indexes row by row with no bounds check, so callers must keep x and y inside the image. The
    // cast makes the product size_t rather than int.
    std::uint32_t At(int x, int y) const { return rgb[size_t(y) * width + x]; }
};

// Decoded pixels carry the colour in their upper three bytes; the shift drops the lowest one, so
// 0x123456FF becomes 0x123456.
Pixels FromDecoded(const DecodedBitmap& image) {
    Pixels out{image.width, image.height, {}};
    for (std::uint32_t p : image.pixels) out.rgb.push_back(p >> 8);
    return out;
}

enum class Target { View, Png, Pdf };

// Builds the whole drawing afresh for each test and target, then Render turns its page into
// pixels. A test may add objects between the two steps, as the lens test does.
class RenderProbes : public ::testing::TestWithParam<Target> {
protected:
    void SetUp() override {
        document.OnNewDocument();
        model = document.GetDrawModel();
        ASSERT_TRUE(model->BeginChanges());
        // The drawing goes on this inserted page, which the exports address as page 2:
        // options.pages for the PNG, -f 2 -l 2 for pdftoppm.
        page = model->InsertPage(1);
        const WNodeHandle layer = model->GetFirstChild(page);
        // A layer of the master page, not of the drawn page: a shape put here reaches the pixels
        // only if the renderer also draws master layers.
        const WNodeHandle master = model->CreateLayer(model->GetMasterPage(), L"Master shapes");
        // A failed ASSERT inside the lambda returns from the lambda alone, so SetUp goes on to the
        // next object with the failure recorded.
        auto add = [&](const WNodeHandle& parent, const NodeData& data) { ASSERT_TRUE(model->CreateNode(parent, data)); };

        // A Bézier arch from (-3.5, 3) to (-2.5, 3): its middle is 0.75 up.
        add(layer, Line({CurveNode::MoveTo(-3.5, 3), CurveNode::ControlAt(-3.5, 4), CurveNode::ControlAt(-2.5, 4),
                         CurveNode::CurveTo(-2.5, 3)},
                        0.05));
        // A square with a square hole: two subpaths, each closed on its own.
        NodeData holed = Square(-1.5, 3, 1);
        // The hole spans -1.2 to -0.8 by 3.3 to 3.7, inside the outer square's -1.5 to -0.5 by 3
        // to 4. That leaves a ring 0.3 inch wide for the probe at x = -1.4.
        const NodeData hole = Square(-1.2, 3.3, 0.4);
        std::vector<CurveNode>& nodes = holed.geometry.path.edit();
        // The outer square must be closed before the hole's nodes are appended. Afterwards the
        // last node belongs to the hole, and CloseLast deals with that one.
        nodes.back().closes = true;
        nodes.insert(nodes.end(), hole.geometry.path.nodes().begin(), hole.geometry.path.nodes().end());
        holed.geometry.path.CloseLast();
        holed.fill = Fill::Uniform(0x000000);
        add(layer, holed);
        // A rounded square: its corners are notched.
        NodeData rounded = Box(0.5, 3, 1, 1, 0x000000);
        // With a radius of 0.4 the lower left arc is centred at (0.9, 3.4). The notch probe at
        // (0.54, 3.04) is about 0.51 from there, so it falls outside the arc and must be blank.
        rounded.geometry.radii.fill(In(0.4));
        add(layer, rounded);
        // A level stroke 0.1 inch wide, and a dashed one (dash and gap of four widths).
        add(layer, Line({CurveNode::MoveTo(2.5, 3.5), CurveNode::LineTo(3.5, 3.5)}, 0.1));
        NodeData dashed = Line({CurveNode::MoveTo(-3.5, 1), CurveNode::LineTo(-2, 1)}, 0.05);
        // In inches a dash and a gap are each 4 x 0.05 = 0.2 long. The probes 0.1 and 0.3 from the
        // start thus hit the middle of the first dash and of the first gap.
        dashed.outline.style.edit().dashes = {4, 4};
        add(layer, dashed);
        // Text at a baseline.
        text = Object(OBJ_ARTISTIC_TEXT, kNoFill);
        // The node is kept in a fixture member because the test later measures the same text with
        // GetTextExtents and compares the result with the drawn ink.
        text.geometry.x = In(-1.5), text.geometry.y = In(1);
        text.geometry.text.edit().text = L"Hg";
        text.geometry.text.edit().base.size = 48;
        add(layer, text);
        // A fountain from red to blue along x.
        FountainFill fountain;
        // Stops run from 0 to 1 across the box. The probes sit 0.03 inch from either end of a 2
        // inch ramp, 1.5 percent in, so the colour there has barely moved from pure red or blue.
        fountain.stops = {{0, MakeRgbColorSpec(0xFF0000)}, {1, MakeRgbColorSpec(0x0000FF)}};
        NodeData ramp = Box(0.5, 1, 2, 0.5, 0);
        ramp.fill = Fill::Fountain(fountain);
        add(layer, ramp);
        // A pie from 0 to 270 degrees: the lower right quarter is missing.
        NodeData pie = Object(OBJ_ELLIPSE, 0x000000);
        pie.geometry.x = In(-3.5), pie.geometry.y = In(-2), pie.geometry.w = In(1), pie.geometry.h = In(1);
        // Angles grow counterclockwise from the right. About the centre (-3, -1.5), the probe at
        // (-3.2, -1.2) lies up and left, inside the pie; (-2.8, -1.8) lies down and right, past
        // 270 degrees.
        pie.geometry.arcKind = Geometry::Pie, pie.geometry.startAngle = 0, pie.geometry.endAngle = 270;
        add(layer, pie);
        // A master-layer square, half covered by a square of the page's own.
        add(master, Box(-1.5, -2, 1, 1, 0x00A000));
        // The two squares share x from -1 to -0.5. The probe at -1.25 sees the master square
        // alone, and the one at -0.75 must show this square's colour, so the page's layer has to
        // be drawn over the master's.
        add(layer, Box(-1, -2, 1, 1, 0xA000A0));
        model->EndChanges();
    }

    // Gives every target the same pixel grid, so one set of inch coordinates serves all three.
    // Steps are checked with EXPECT because ASSERT can't be used in a function that returns a
    // value; a failed step is recorded and the function runs on.
    Pixels Render(Target target) {
        const PageArea area = GetPageArea(*model, page);
        const double perUnit = DocUnits::ToDots(1, kDpi);
        const int width = int(std::lround((area.right - area.left) * perUnit));
        const int height = int(std::lround((area.top - area.bottom) * perUnit));
        if (target == Target::View) {
            WOffScreenViewImage image;
            image.SetImageAttributes({{area.left, area.top, area.right, area.bottom}, width, height, 1});
            EXPECT_TRUE(image.ConvertToType(1));
            CNormalDisplay display(model, nullptr, nullptr, &image);
            // The page and start node are set before StartDisplay, and DoDisplay then has to
            // report 1 for the drawing to count as done.
            display.SetPage(page);
            display.SetStartNode(page);
            EXPECT_TRUE(display.StartDisplay(nullptr));
            EXPECT_EQ(display.DoDisplay(nullptr), 1);
            Pixels out{width, height, {}};
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x) {
                    // The raster's row 0 is the bottom of the page, while Pixels starts at the
                    // top, so y = 0 reads row height - 1. COLORREF keeps red in its low byte,
                    // hence the repacking into 0xRRGGBB.
                    const COLORREF c = RIPGetPixel(image.GetRaster(), x, height - 1 - y);
                    out.rgb.push_back((GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c));
                }
            return out;
        }
        FilterExportOptions options;
        // The scale is the same one that sized the view's raster, so the PNG comes out with
        // matching dimensions.
        options.pixelsPerUnit = perUnit;
        DecodedBitmap image;
        std::string error;
        if (target == Target::Png) {
            options.pages = {2};
            const QvoString path = home.Wide("page.png");
            EXPECT_TRUE(FLTExportFile(&document, path, options).ok());
            EXPECT_TRUE(DecodeBitmapFile(path, image, error)) << error;
            return FromDecoded(image);
        }
        // No page list is set here; pdftoppm picks page 2 out of the exported file instead.
        const QvoString path = home.Wide("pages.pdf");
        EXPECT_TRUE(FLTExportFile(&document, path, options).ok());
        // pdftoppm comes with poppler-utils (scripts/packages.txt).
        const std::string command = "pdftoppm -png -r " + std::to_string(int(kDpi)) + " -f 2 -l 2 -singlefile '" +
                                    home.Path() + "/pages.pdf' '" + home.Path() + "/back' 2>&1";
        // With -singlefile the output is named back.png, without a page number, which is the name
        // decoded next. The quotes in the command keep a path with spaces in one piece for the
        // shell.
        EXPECT_EQ(std::system(command.c_str()), 0) << "pdftoppm (poppler-utils) must be installed: " << command;
        EXPECT_TRUE(DecodeBitmapFile(home.Wide("back.png"), image, error)) << error;
        return FromDecoded(image);
    }

    // Holds the exported files. It is declared before the document, so it is destroyed after it.
    TempHome home;
    CDrawlibDoc document;
    CDrawModel* model = nullptr;
    WNodeHandle page;
    NodeData text;
};

bool Inked(std::uint32_t rgb) {
    // The sum is under 480 when the channels average below 160, so an edge pixel of black on white
    // counts as ink once roughly 38 percent is covered.
    return ((rgb >> 16) & 0xFF) + ((rgb >> 8) & 0xFF) + (rgb & 0xFF) < 3 * 160;
}
// Only pure white passes. A light grey is neither Blank nor Inked, so faint stray marks fail a
// blank probe.
bool Blank(std::uint32_t rgb) { return rgb == 0xFFFFFF; }
// Compares channel by channel, and a difference equal to the tolerance still passes. One channel
// too far off is enough to fail.
bool Near(std::uint32_t rgb, std::uint32_t want, int tolerance) {
    for (int shift : {16, 8, 0})
        if (std::abs(int((rgb >> shift) & 0xFF) - int((want >> shift) & 0xFF)) > tolerance) return false;
    return true;
}

TEST_P(RenderProbes, EveryTargetShowsTheSameDrawing) {
    const Pixels pixels = Render(GetParam());
    const PageArea area = GetPageArea(*model, page);
    // The sizes must match before any probe is read: At doesn't check its bounds, and another
    // width or height would put the probes on the wrong spots.
    ASSERT_EQ(pixels.width, int(std::lround(DocUnits::ToDots(area.right - area.left, kDpi))));
    ASSERT_EQ(pixels.height, int(std::lround(DocUnits::ToDots(area.top - area.bottom, kDpi))));
    // The pixel at a point in inches (y up, from the page's centre).
    auto at = [&](double x, double y) {
        // Truncation picks the pixel that contains the point: 1.256 inches from the left edge
        // gives column 125. Subtracting y from the top edge turns y up into rows counted down.
        return pixels.At(int(DocUnits::ToDots(In(x) - area.left, kDpi)), int(DocUnits::ToDots(area.top - In(y), kDpi)));
    };
    struct Probe {
        const char* what;
        double x, y;
        std::function<bool(std::uint32_t)> holds;
    };
    const auto inked = Inked, blank = Blank;
    // The wanted colour is captured by value, so the returned predicate stays valid after this
    // call.
    auto near = [](std::uint32_t want) { return [want](std::uint32_t rgb) { return Near(rgb, want, 48); }; };
    // Points are chosen close to edges to catch wrong sizes as well as missing shapes. The level
    // stroke covers y from 3.45 to 3.55, so 3.54 must be inked and 3.6 blank.
    const Probe probes[] = {
        {"the Bézier's middle", -3, 3.75, inked},
        {"the middle of its chord", -3, 3.0, blank},
        {"the hole", -1.0, 3.5, blank},
        {"the ring round the hole", -1.4, 3.5, inked},
        {"a rounded corner's notch", 0.54, 3.04, blank},
        {"the rounded square", 1.0, 3.5, inked},
        {"the stroke within half its width", 3, 3.5 + 0.04, inked},
        {"beside the stroke", 3, 3.5 + 0.1, blank},
        {"a dash", -3.5 + 0.1, 1, inked},
        {"the gap after it", -3.5 + 0.3, 1, blank},
        {"the fountain's start", 0.53, 1.25, near(0xFF0000)},
        {"the fountain's end", 2.47, 1.25, near(0x0000FF)},
        {"the pie", -3.2, -1.2, inked},
        {"the pie's missing wedge", -2.8, -1.8, blank},
        {"the master-layer square on page 2", -1.25, -1.5, near(0x00A000)},
        {"the page's square over it", -0.75, -1.5, near(0xA000A0)},
    };
    for (const Probe& probe : probes) {
        const std::uint32_t rgb = at(probe.x, probe.y);
        EXPECT_TRUE(probe.holds(rgb)) << probe.what << ": 0x" << std::hex << rgb;
    }

    // The text's ink lies within its layout's ink extents, a pixel either way.
    const auto extents = GetTextExtents(text);
    // The extents are dereferenced in the loop below, so the test has to stop here if there are
    // none.
    ASSERT_TRUE(extents);
    const double pad = DocUnits::FromDots(1, kDpi);
    int inside = 0, outside = 0;
    // The window surrounds the text and keeps clear of its neighbours: the dashes end at x = -2,
    // the fountain starts at 0.5, and the shapes above and below begin at y = 3 and -1. Any ink
    // found here is therefore the text's.
    for (double x = In(-1.6); x < In(0.2); x += pad)
        for (double y = In(0.6); y < In(2.0); y += pad) {
            if (!Inked(pixels.At(int(DocUnits::ToDots(x - area.left, kDpi)), int(DocUnits::ToDots(area.top - y, kDpi)))))
                continue;
            const bool within = x >= extents->ink.left - pad && x <= extents->ink.right + pad &&
                                y >= extents->ink.bottom - pad && y <= extents->ink.top + pad;
            (within ? inside : outside)++;
        }
    // Without this lower bound a page with no text at all would pass, as it has no ink outside the
    // extents either.
    EXPECT_GT(inside, 100) << "the text is drawn";
    EXPECT_EQ(outside, 0) << "no ink outside the layout's ink extents";
}

// Lenses over what lies beneath them: a PDF page shows them as the view
// does (the objects beneath drawn into an image there).
TEST_P(RenderProbes, LensesShowWhatLiesBeneathOnEveryTarget) {
    // Works on its own copy of the node, so a lens can be put on a Box within the list of objects.
    auto lensed = [](NodeData data, KBN_LENS lens) {
        LNS_SetLens(data, lens);
        return data;
    };
    KBN_LENS invert, greenWithoutFace, magnify, transparency25, transparency75;
    LENSDefineTintLens(invert, 0, LENS_TINT_INVERT, nullptr);
    const CLR_COLORSPEC green = MakeRgbColorSpec(0x00FF00);
    LENSDefineTintLens(greenWithoutFace, 1000, LENS_TINT_TRANSPARENCY, &green);
    // With the face off, the lens changes objects beneath it but not bare page: the black box
    // turns green at x = 3.25, while at 3.7, past the box's edge, the page stays white.
    LENSSetFace(greenWithoutFace, false);
    LENSDefineMagnifyLens(magnify, 40);  // four times, about the lens's centre
    transparency25.kind = transparency75.kind = LENS_TRANSPARENCY;
    // The rate is the percentage of what lies beneath that shows through. Red at 25 over white
    // gives 0.25 x 255, or 0x40, in green and blue; over black it leaves 0.75 x 255, or 0xBF, in
    // red.
    transparency25.rate = 25, transparency75.rate = 75;
    ASSERT_TRUE(model->BeginChanges());
    const WNodeHandle layer = model->GetFirstChild(page);
    // Each lens comes after the box it covers, so it is created later and lies above it. They
    // overlap only in part: the first box spans 0.5 to 1.5 and its lens 1 to 2, which leaves box
    // alone, both, and lens alone to probe.
    for (const NodeData& data : {
             Box(0.5, -4, 1, 1, 0x000000), lensed(Box(1, -4.25, 1, 1.5, 0x0000FF), invert),
             Box(2.5, -4, 1, 1, 0x000000), lensed(Box(3, -4.25, 0.9, 1.5, 0x0000FF), greenWithoutFace),
             Box(-2.02, -5.2, 0.04, 2.6, 0x000000), lensed(Box(-3, -4.5, 2, 1.5, 0x0000FF), magnify),
             Box(0.5, -5.3, 3, 0.3, 0x000000), lensed(Box(0.75, -5.3, 1, 0.7, 0xFF0000), transparency25),
             lensed(Box(2.25, -5.3, 1, 0.7, 0xFF0000), transparency75),
         })
        ASSERT_TRUE(model->CreateNode(layer, data));
    model->EndChanges();

    const Pixels pixels = Render(GetParam());
    const PageArea area = GetPageArea(*model, page);
    auto at = [&](double x, double y) {
        return pixels.At(int(DocUnits::ToDots(In(x) - area.left, kDpi)), int(DocUnits::ToDots(area.top - In(y), kDpi)));
    };
    // The magnified bar can be traced: it runs from -2.02 to -1.98, and four times about the
    // lens's centre at -2 makes that -2.08 to -1.92. So -1.95 and -2.05 turn black inside the
    // lens, while -1.93 above the lens stays white.
    const struct {
        const char* what;
        double x, y;
        std::uint32_t rgb;
    } probes[] = {
        {"the box beside the invert lens", 0.75, -3.5, 0x000000},
        {"the box inverted", 1.25, -3.5, 0xFFFFFF},
        {"the page inverted", 1.75, -3.5, 0x000000},
        {"the page beside the lens", 2.25, -3.5, 0xFFFFFF},
        {"the box tinted by the lens without its face", 3.25, -3.5, 0x00FF00},
        {"nothing beneath the lens without its face", 3.7, -3.5, 0xFFFFFF},
        {"the bar outside the magnify lens", -2, -2.8, 0x000000},
        {"beside the bar outside", -1.93, -2.8, 0xFFFFFF},
        {"the bar four times wider inside", -1.95, -3.75, 0x000000},
        {"and on its other side", -2.05, -3.75, 0x000000},
        {"the page beside it inside", -1.8, -3.75, 0xFFFFFF},
        {"a quarter see-through over the page", 1.25, -4.8, 0xFF4040},
        {"a quarter see-through over black", 1.25, -5.15, 0xBF0000},
        {"three quarters see-through over the page", 2.75, -4.8, 0xFFBFBF},
        {"three quarters see-through over black", 2.75, -5.15, 0x400000},
    };
    for (const auto& probe : probes) {
        const std::uint32_t rgb = at(probe.x, probe.y);
        // The tolerance of 48 per channel leaves room for rounding and blending, yet is below the
        // 0x40 steps that tell the see-through results from opaque ones.
        EXPECT_TRUE(Near(rgb, probe.rgb, 48)) << probe.what << ": 0x" << std::hex << rgb;
    }
}

// Runs both tests once for each target. The names must be unique and made of letters, digits or
// underscores, as they become part of the test names.
INSTANTIATE_TEST_SUITE_P(Targets, RenderProbes, ::testing::Values(Target::View, Target::Png, Target::Pdf),
                         [](const auto& info) {
                             return std::string(info.param == Target::View  ? "ViewRaster"
                                                : info.param == Target::Png ? "PngExport"
                                                                            : "PdfExport");
                         });

}  // namespace
