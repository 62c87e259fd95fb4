/*
 * Builds a two-page drawing in memory with samples of many object kinds, fills and outlines, and
 * saves it to a given path. Positions on page 1 are written as pixels from its top-left corner,
 * and Builder turns them into document units before the nodes are created. The master layer's
 * object and the one on page 2 bypass that conversion and are placed in document units directly.
 * All edits lie between one BeginChanges and one EndChanges, and the save comes after both.
 */
#include "EngineDrawingFixture.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageGeometry.h"
#include "Math/Units.h"

namespace EngineDrawing {

namespace {

double Px(double pixels) { return DocUnits::FromScreenPixels(pixels); }

// Measures from the page that is active when it is constructed and keeps that rectangle, so it
// does not follow later page changes. It holds the model by reference, so the model must outlive
// it.
class Builder {
public:
    explicit Builder(CDrawModel& model) : m_model(model), m_page(ActivePageRect(model)) {}

    // Page 1's place of (x, y) pixels from its top-left corner.
    double X(double x) const { return m_page.left + Px(x); }
    // Pixels count downwards while document y grows upwards, hence the subtraction.
    double Y(double y) const { return m_page.top - Px(y); }

    // Takes the top-left corner in pixels, but the geometry stores the bottom edge: a shape at y
    // 290 with height 46 gets the y of pixel row 336. Curves pass zeros here and set their path
    // afterwards.
    NodeData Shape(ObjectType type, double x, double y, double w, double h, std::uint32_t fill) const {
        NodeData data;
        data.objectType = type;
        data.geometry.x = X(x), data.geometry.y = Y(y + h), data.geometry.w = Px(w), data.geometry.h = Px(h);
        if (fill != kNoFill) data.fill = Fill::Uniform(fill);
        return data;
    }
    // Lies outside the 24-bit colours used here, so white, 0xFFFFFF, can still be asked for as a
    // fill.
    static constexpr std::uint32_t kNoFill = 0xFFFFFFFF;

    // Without a parent the node goes to the active layer.
    WNodeHandle Add(const NodeData& data, WNodeHandle parent = WNodeHandle()) {
        return m_model.CreateNode(parent ? parent : m_model.GetActiveLayer(), data);
    }

    // A curve through page points (pixels); `closes` ends each subpath.
    std::vector<CurveNode> Nodes(std::initializer_list<CurveNode> pixels) const {
        std::vector<CurveNode> nodes;
        // Each node is copied whole and only its position converted, so its kind and closing mark
        // survive.
        for (CurveNode n : pixels) {
            n.x = X(n.x), n.y = Y(n.y);
            nodes.push_back(n);
        }
        return nodes;
    }

private:
    CDrawModel& m_model;
    ZoomRect m_page;
};

// Wraps the last node of a subpath; the holed shape needs it twice, once for each outline.
CurveNode Closing(CurveNode node) {
    node.closes = true;
    return node;
}

}  // namespace

// Returns false when the new document cannot be set up or the save fails. The first exit comes
// before BeginChanges, so no change is left open.
bool Write(const std::string& path) {
    CDrawlibDoc document;
    if (!document.OnNewDocument()) return false;
    CDrawModel& model = *document.GetDrawModel();
    model.BeginChanges();
    Builder b(model);

    // The probe cluster: cells of 40 x 50 pixels from (400, 290).
    NodeData rounded = b.Shape(OBJ_RECTANGLE, 400, 290, 36, 46, 0x2040C0);
    // Two corners take 28 of the 36 pixels across and of the 46 down, leaving straight edges of 8
    // and 18.
    rounded.geometry.radii.fill(Px(14));
    b.Add(rounded);
    NodeData pie = b.Shape(OBJ_ELLIPSE, 440, 290, 36, 46, 0xC02020);
    pie.geometry.arcKind = Geometry::Pie;
    pie.geometry.startAngle = 90, pie.geometry.endAngle = 0;  // the upper right quarter left out
    b.Add(pie);
    NodeData holed = b.Shape(OBJ_CURVE, 0, 0, 0, 0, 0x20A020);
    // Both squares run the same way round, so the inner one, 16 pixels wide, stays open under the
    // even-odd rule; a nonzero winding rule would paint it.
    holed.geometry.path = b.Nodes({CurveNode::MoveTo(480, 290), CurveNode::LineTo(516, 290), CurveNode::LineTo(516, 336),
                                   Closing(CurveNode::LineTo(480, 336)), CurveNode::MoveTo(490, 305),
                                   CurveNode::LineTo(506, 305), CurveNode::LineTo(506, 321),
                                   Closing(CurveNode::LineTo(490, 321))});
    b.Add(holed);
    NodeData arch = b.Shape(OBJ_CURVE, 0, 0, 0, 0, Builder::kNoFill);
    // The curve does not reach its control points: halfway, y is (336 + 3*296 + 3*296 + 336) / 8 =
    // 306, so the top lies 30 pixels above the ends.
    arch.geometry.path = b.Nodes({CurveNode::MoveTo(522, 336), CurveNode::ControlAt(522, 296),
                                  CurveNode::ControlAt(554, 296), CurveNode::CurveTo(554, 336)});
    arch.outline = Outline::Solid(Px(3), 0x000000);
    b.Add(arch);
    NodeData dashed = b.Shape(OBJ_CURVE, 0, 0, 0, 0, Builder::kNoFill);
    // 72 pixels long, which is three periods of one dash and one gap.
    dashed.geometry.path = b.Nodes({CurveNode::MoveTo(402, 370), CurveNode::LineTo(474, 370)});
    dashed.outline = Outline::Solid(Px(6), 0x000000);
    dashed.outline.style.edit().dashes = {2, 2};  // 12 pixels on, 12 off
    b.Add(dashed);
    FountainFill fountain;
    fountain.stops = {{0, MakeRgbColorSpec(0xFF0000)}, {1, MakeRgbColorSpec(0x0000FF)}};
    NodeData graded = b.Shape(OBJ_RECTANGLE, 480, 345, 76, 46, Builder::kNoFill);
    graded.fill = Fill::Fountain(fountain);
    b.Add(graded);
    // Markers are given by their centres, while Shape wants a corner, so half the size is taken
    // off.
    for (const Marker& m : {kMarkerA, kMarkerB})
        b.Add(b.Shape(OBJ_RECTANGLE, m.x - kMarkerSize / 2, m.y - kMarkerSize / 2, kMarkerSize, kMarkerSize, m.rgb));

    // Beside it: text in two fonts, a bitmap, a pattern, an arrow, a rotated group.
    NodeData artistic;
    artistic.objectType = OBJ_ARTISTIC_TEXT;
    artistic.geometry.x = b.X(100), artistic.geometry.y = b.Y(200);
    artistic.geometry.text.edit().text = L"Artistic";
    artistic.geometry.text.edit().base.size = 24;
    b.Add(artistic);
    NodeData paragraph = b.Shape(OBJ_PARAGRAPH_TEXT, 100, 220, 200, 60, Builder::kNoFill);
    paragraph.geometry.text.edit().text = L"Paragraph text in a serif face, wrapped in its frame.";
    paragraph.geometry.text.edit().base.font = L"DejaVu Serif";
    paragraph.geometry.text.edit().base.size = 11;
    paragraph.geometry.text.edit().base.italic = true;
    b.Add(paragraph);
    NodeData bitmap = b.Shape(OBJ_BITMAP_IMAGE, 250, 100, 40, 40, Builder::kNoFill);
    bitmap.geometry.bitmap.edit().pixelWidth = 2, bitmap.geometry.bitmap.edit().pixelHeight = 2;
    // Four pixels for the 2 x 2 size, with red in the top byte and alpha in the lowest. Stretched
    // over 40 pixels, each covers 20 x 20.
    bitmap.geometry.bitmap.edit().pixels = {0xFF8000FF, 0x008080FF, 0x800080FF, 0x808080FF};
    b.Add(bitmap);
    NodeData patterned = b.Shape(OBJ_RECTANGLE, 310, 100, 40, 40, Builder::kNoFill);
    patterned.fill.kind = FILL_TWO_COLOR_PATTERN;
    // A reference into the node's own fill, so the lines below change it in place; they must come
    // before the node is added.
    PatternFill& pattern = patterned.fill.details.edit().pattern;
    pattern.tileWidth = pattern.tileHeight = Px(8);
    pattern.foreground = MakeRgbColorSpec(0x000000), pattern.background = MakeRgbColorSpec(0xFFFFFF);
    pattern.pixelWidth = pattern.pixelHeight = 2;
    // A 2 x 2 checkerboard: each cell is 4 pixels wide in the 8-pixel tile, and five tiles span
    // the square.
    pattern.pixels = {1, 0, 0, 1};
    b.Add(patterned);
    NodeData arrow = b.Shape(OBJ_CURVE, 0, 0, 0, 0, Builder::kNoFill);
    arrow.geometry.path = b.Nodes({CurveNode::MoveTo(100, 440), CurveNode::LineTo(300, 440)});
    arrow.outline = Outline::Solid(Px(2), 0x000000);
    // The arrowhead has coordinates of its own, with the tip at the origin and the body behind it,
    // so it must not go through Nodes. Its length of 4 matches the reach from 0 to -4.
    arrow.outline.style.edit().end.path =
        std::vector<CurveNode>{CurveNode::MoveTo(0, 0), CurveNode::LineTo(-4, 2), Closing(CurveNode::LineTo(-4, -2))};
    arrow.outline.style.edit().end.length = 4;
    b.Add(arrow);
    NodeData group;
    group.treeType = TREE_GROUP;
    group.objectType = OBJ_GROUP;
    // The rotation is about the point the child rectangle is centred on, so the child turns in
    // place.
    group.matrix = MATRIX::Rotation(30, b.X(kGroupX), b.Y(kGroupY));
    // The group is created first because its handle is the parent for the rectangle.
    const WNodeHandle g = b.Add(group);
    b.Add(b.Shape(OBJ_RECTANGLE, kGroupX - 40, kGroupY - 15, 80, 30, 0x808000), g);

    // The master layer's object shows on both pages; page 2 is a landscape
    // page of its own size with an object of its own.
    NodeData everywhere;
    everywhere.objectType = OBJ_RECTANGLE;
    // With a size of 40 this spans -20 to 20 both ways, centred on the origin of the document's
    // coordinates.
    everywhere.geometry.x = everywhere.geometry.y = -Px(20);
    everywhere.geometry.w = everywhere.geometry.h = Px(40);
    everywhere.fill = Fill::Uniform(0xFF00FF);
    b.Add(everywhere, model.GetFirstChild(model.GetMasterPage()));
    const WNodeHandle page2 = model.InsertPage(1, L"Landscape");
    model.SetPageSize(page2, PageProperties{DocUnits::FromInches(4), DocUnits::FromInches(6), true});
    NodeData own;
    own.objectType = OBJ_ELLIPSE;
    // Builder measures from page 1's corner, which would not suit a page of another size, so this
    // is set from the origin: x from 60 to 140 and y from -40 to 40 pixels.
    own.geometry.x = Px(60), own.geometry.y = -Px(40), own.geometry.w = Px(80), own.geometry.h = Px(80);
    own.fill = Fill::Uniform(0x00A0A0);
    model.CreateNode(model.GetFirstChild(page2), own);
    model.EndChanges();
    return WIOSaveTuzmarFile(&document, QvoString::FromUtf8(path)) == WIO_OK;
}

}  // namespace EngineDrawing
