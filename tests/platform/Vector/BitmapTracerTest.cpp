/*
 * Traces small images computed in code and checks the outlines, first on the tracer alone and then
 * through the document command that turns a selected bitmap into curves. Image builds the pixels,
 * TraceBitmap returns shapes made of curve nodes, and ExtentOf and Subpaths reduce those nodes to
 * numbers that can be compared. Positions are allowed half a pixel of error. Images count rows
 * from the top while traced coordinates go up from the bottom, so expected heights are flipped.
 */
#include "Vector/BitmapTracer.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Vector/Vectorization.h"
#include "../DocEngine/SampleDrawing.h"

namespace {

// Colours are red, green, blue and alpha from the highest byte to the lowest, so black is opaque
// with 0xFF at the end and kClear has alpha 0.
constexpr std::uint32_t kWhite = 0xFFFFFFFF, kBlack = 0x000000FF, kClear = 0x00000000;

// A bitmap drawn by a function of (x, row from the top).
template <typename F>
BitmapContent Image(int width, int height, F pixel) {
    BitmapContent bitmap;
    bitmap.pixelWidth = width, bitmap.pixelHeight = height;
    std::vector<std::uint32_t> pixels;
    for (int row = 0; row < height; ++row)
        for (int x = 0; x < width; ++x) pixels.push_back(pixel(x, row));
    bitmap.pixels = std::move(pixels);
    return bitmap;
}

struct Extent {
    // Starts inside out, so the first point replaces all four values; without any points it stays
    // that way.
    double left = 1e9, bottom = 1e9, right = -1e9, top = -1e9;
};
Extent ExtentOf(const std::vector<CurveNode>& nodes) {
    Extent e;
    for (const CurveNode& n : nodes) {
        // Control points may lie off the curve and would make the extent too large.
        if (n.kind == CurveNode::Control) continue;
        e.left = std::min(e.left, n.x), e.right = std::max(e.right, n.x);
        e.bottom = std::min(e.bottom, n.y), e.top = std::max(e.top, n.y);
    }
    return e;
}

// Each subpath begins with one Move node, so counting those counts the outlines.
int Subpaths(const std::vector<CurveNode>& nodes) {
    return int(std::count_if(nodes.begin(), nodes.end(), [](const CurveNode& n) { return n.kind == CurveNode::Move; }));
}

}  // namespace

TEST(BitmapTracer, ADarkSquareBecomesOneClosedOutlineWhereItLies) {
    // Black pixels x 4..11, rows 2..7 from the top of a 20 x 10 image.
    const BitmapContent image = Image(20, 10, [](int x, int row) {
        return x >= 4 && x < 12 && row >= 2 && row < 8 ? kBlack : kWhite;
    });
    const std::vector<TracedShape> shapes = TraceBitmap(image, TracePreset{});
    ASSERT_EQ(shapes.size(), 1u);
    // 8 columns by 6 rows are 48 pixels. The square ends at row 8 from the top, which is 10 - 8 =
    // 2 from the bottom, and its top edge lies at 10 - 2 = 8.
    EXPECT_EQ(shapes[0].pixels, 48u);
    EXPECT_EQ(shapes[0].rgb, 0u);
    EXPECT_EQ(Subpaths(shapes[0].nodes), 1);
    EXPECT_TRUE(shapes[0].nodes.back().closes);
    const Extent e = ExtentOf(shapes[0].nodes);
    EXPECT_NEAR(e.left, 4, 0.5);
    EXPECT_NEAR(e.right, 12, 0.5);
    EXPECT_NEAR(e.bottom, 2, 0.5);  // y goes up from the bottom row
    EXPECT_NEAR(e.top, 8, 0.5);
}

TEST(BitmapTracer, HolesTransparencyAndEmptyImages) {
    const BitmapContent ring = Image(30, 30, [](int x, int row) {
        const bool outer = x >= 5 && x < 25 && row >= 5 && row < 25, inner = x >= 12 && x < 18 && row >= 12 && row < 18;
        return outer && !inner ? kBlack : kWhite;
    });
    const std::vector<TracedShape> shapes = TraceBitmap(ring, TracePreset{});
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(Subpaths(shapes[0].nodes), 2);  // the hole is a subpath of its own

    const BitmapContent clear = Image(10, 10, [](int, int) { return kClear; });
    EXPECT_TRUE(TraceBitmap(clear, TracePreset{}).empty());
    TracePreset colours;
    // The same clear image is tried with a colour count too, as transparent pixels must give no
    // shape there either.
    colours.colours = 4;
    EXPECT_TRUE(TraceBitmap(clear, colours).empty());

    BitmapContent broken = Image(10, 10, [](int, int) { return kBlack; });
    // 11 * 10 asks for 110 pixels where 100 are stored; the result is empty rather than a partial
    // trace.
    broken.pixelWidth = 11;  // the pixels do not fill the size
    EXPECT_TRUE(TraceBitmap(broken, TracePreset{}).empty());
    EXPECT_TRUE(TraceBitmap(BitmapContent{}, TracePreset{}).empty());
}

TEST(BitmapTracer, ColoursAreReducedAndEachRegionTracedLargestFirst) {
    // Red, green and blue bands of 12, 8 and 4 columns.
    const BitmapContent bands = Image(24, 6, [](int x, int) -> std::uint32_t {
        return x < 12 ? 0xFF0000FF : x < 20 ? 0x00FF00FF : 0x0000FFFF;
    });
    const ReducedColours reduced = ReduceColours(bands, 8);
    EXPECT_EQ(reduced.palette.size(), 3u);  // no more entries than colours
    TracePreset preset;
    preset.colours = 3;
    const std::vector<TracedShape> shapes = TraceBitmap(bands, preset);
    // The bands cover 72, 48 and 24 pixels, which fixes the order red, green, blue.
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(shapes[0].rgb, 0xFF0000u);
    EXPECT_EQ(shapes[1].rgb, 0x00FF00u);
    EXPECT_EQ(shapes[2].rgb, 0x0000FFu);
    EXPECT_NEAR(ExtentOf(shapes[2].nodes).left, 20, 0.5);
    preset.colours = 1;
    // Reduced to a single colour, the three bands merge into one region.
    EXPECT_EQ(TraceBitmap(bands, preset).size(), 1u);
}

TEST(Vectorization, TheSelectedBitmapBecomesAGroupOfCurvesAboveItInOneStep) {
    CDrawlibDoc document;
    document.OnNewDocument();
    CDrawModel* model = document.GetDrawModel();
    TRANSACTION* add = TRACreateTransaction(&document, TransactionKind::kObjectCreate);
    NodeData data = SampleDrawing::Object(OBJ_BITMAP_IMAGE);
    // 20 x 10 pixels fill a box of 20000 x 10000, so one pixel is 1000 units wide and high.
    data.geometry.x = 1000, data.geometry.y = 2000, data.geometry.w = 20000, data.geometry.h = 10000;
    data.geometry.bitmap.edit() = Image(20, 10, [](int x, int row) {
        return x >= 4 && x < 12 && row >= 2 && row < 8 ? kBlack : kWhite;
    });
    const WNodeHandle image = model->CreateNode(model->GetActiveLayer(), data);
    ASSERT_TRUE(TRALogTransaction(add));
    // Drops the step that created the bitmap, so that the single undo name found later belongs to
    // the trace.
    document.GetTransactionMgr()->ClearHistory();

    EXPECT_FALSE(Vectorization::QuickTrace(&document));  // nothing selected
    model->ReplaceSelection({image});
    ASSERT_TRUE(Vectorization::Vectorize(&document, Vectorization::kOutlineTrace, Vectorization::kLineArt, true));
    const std::vector<WNodeHandle> selection = model->GetSelection();
    ASSERT_EQ(selection.size(), 1u);
    const WNodeHandle group = selection.front();
    EXPECT_EQ(model->GetData(group)->objectType, OBJ_GROUP);
    EXPECT_EQ(model->GetNext(image), group);  // directly above the bitmap, which stays
    // With the group as both start and limit, this gives the first object inside it.
    const WNodeHandle curve = model->GetNextInTree(group, group);
    ASSERT_FALSE(curve.IsNull());
    const NodeData& traced = *model->GetData(curve);
    EXPECT_EQ(traced.objectType, OBJ_CURVE);
    const Extent e = ExtentOf(traced.geometry.path.nodes());
    // Column 4 lies at 1000 + 4 * 1000 = 5000 and the top edge at 2000 + 8 * 1000 = 10000; 500
    // units are half a pixel.
    EXPECT_NEAR(e.left, 1000 + 4 * 1000, 500);  // pixel units into the bitmap's box
    EXPECT_NEAR(e.top, 2000 + 8 * 1000, 500);
    EXPECT_EQ(document.GetTransactionMgr()->GetUndoNames().size(), 1u);
    ASSERT_TRUE(TRAUndo(&document));
    // One undo removes the group together with its curves, and nothing follows the bitmap any
    // more.
    EXPECT_EQ(model->GetNext(image), WNodeHandle());
}

TEST(Vectorization, PresetsAndTheAutomaticChoice) {
    using namespace Vectorization;
    const BitmapContent twoColours = Image(4, 4, [](int x, int) { return x < 2 ? kBlack : kWhite; });
    // Sixteen opaque greys: x = 1 gives 0x101010FF and x = 15 gives 0xF0F0F0FF.
    const BitmapContent many = Image(16, 1, [](int x, int) { return std::uint32_t(x * 0x10101000u) | 0xFF; });
    EXPECT_EQ(PresetFor(kTraceTypeAuto, kInputAuto, twoColours).colours, 0);
    // With both settings on automatic, the image decides: two colours give 0, sixteen give 8.
    EXPECT_EQ(PresetFor(kTraceTypeAuto, kInputAuto, many).colours, 8);
    const struct {
        EInputImageType input;
        int colours;
    } cases[] = {{kTechnicalIllustration, 0}, {kLineDrawing, 0}, {kLineArt, 0}, {kLogo, 4},
                 {kDetailedLogo, 8},          {kClipart, 12},   {kLowQualityImage, 16}, {kHighQualityImage, 32}};
    // All rows use the same image, so the differences come from the input type alone.
    for (const auto& c : cases) EXPECT_EQ(PresetFor(kOutlineTrace, c.input, many).colours, c.colours) << c.input;
}
