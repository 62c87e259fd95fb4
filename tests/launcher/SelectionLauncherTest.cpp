// A drawing of one object of each kind the selection facts tell apart,
// opened from the command line: a click on each prints what the selection
// data source and the status bar say of it; then three shift-clicks and a
// drag whose snapshot, taken before the release, shows the status bar.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/PageGeometry.h"
#include "LauncherRun.h"
#include "platform/Utilities/TempHome.h"

namespace {

// The script asks for the facts in this order and the checks read them back in the same order, so
// a new entry here also needs a new column in Clicked::facts and kClicks.
const char* const kFacts[] = {"NumSelected",       "AnyTextSelected",          "AnySelectedIsBitmap",
                              "AnySelectedIsCurves", "AnyLockedObjectsSelected", "AnySelectedIsGroup",
                              "AreAllSelectedAreSameType", "IsValidBlendSelection"};

struct Clicked {
    const char* label;
    int facts[8];         // in the order of kFacts
    const char* object;   // what status area 3 says
};

// In the order the drawing holds them (a locked object cannot be picked).
const Clicked kClicks[] = {
    {"rectangle", {1, 0, 0, 0, 0, 0, 1, 0}, "Rectangle on Layer 1"},
    {"ellipse", {1, 0, 0, 0, 0, 0, 1, 0}, "Ellipse on Layer 1"},
    {"curve", {1, 0, 0, 1, 0, 0, 1, 0}, "Curve on Layer 1"},
    {"artistic text", {1, 1, 0, 0, 0, 0, 1, 0}, "Artistic Text: DejaVu Sans (Normal) on Layer 1"},
    {"bitmap", {1, 0, 1, 0, 0, 0, 1, 0}, "Bitmap (32-bit) on Layer 1, 2 x 2 dpi"},
    {"group of two", {1, 0, 0, 0, 0, 1, 1, 0}, "Group of 2 Objects on Layer 1"},
    {"blend control", {1, 0, 0, 0, 0, 0, 1, 1}, "Control Ellipse on Layer 1"},
    {"locked object", {0, 0, 0, 0, 0, 0, 0, 0}, ""},
};

// Writes the drawing and gives each object's click point in window pixels
// (the page's top-left corner lies 16 pixels inside the view at 100 %).
class SelectionDrawing {
public:
    // An early return leaves m_written false, which the test checks before it uses the points.
    explicit SelectionDrawing(const std::string& path) {
        CDrawlibDoc document;
        if (!document.OnNewDocument()) return;
        CDrawModel& model = *document.GetDrawModel();
        // Set before any shape is made, because X, Y and Add all measure from this rectangle.
        m_page = ActivePageRect(model);
        model.BeginChanges();
        const WNodeHandle layer = model.GetActiveLayer();
        NodeData rectangle = Shape(OBJ_RECTANGLE, 40, 40);
        rectangle.fill = Fill::Uniform(0xFF8000);
        Add(model, model.CreateNode(layer, rectangle));
        Add(model, model.CreateNode(layer, Shape(OBJ_ELLIPSE, 140, 40)));
        NodeData curve = Shape(OBJ_CURVE, 0, 0);
        // The nodes are absolute document positions, not offsets within the shape's box. Three
        // lines follow the starting point, and CloseLast supplies the fourth side, from (240, 80)
        // back to (240, 40).
        curve.geometry.path = std::vector<CurveNode>{{X(240), Y(40), CurveNode::Move}, {X(300), Y(40), CurveNode::Line},
                                                     {X(300), Y(80), CurveNode::Line}, {X(240), Y(80), CurveNode::Line}};
        curve.geometry.path.CloseLast();
        Add(model, model.CreateNode(layer, curve));
        NodeData text = Shape(OBJ_ARTISTIC_TEXT, 40, 140);
        text.geometry.text.edit().text = L"Text";
        text.geometry.text.edit().base.font = L"DejaVu Sans";
        text.geometry.text.edit().base.size = 24;
        text.fill = Fill::Uniform(0x000000);
        Add(model, model.CreateNode(layer, text));
        NodeData bitmap = Shape(OBJ_BITMAP_IMAGE, 140, 140);
        // A single pixel stretched over a 60 by 40 box is what gives the very low resolution
        // expected in kClicks.
        bitmap.geometry.bitmap.edit().pixelWidth = bitmap.geometry.bitmap.edit().pixelHeight = 1;
        bitmap.geometry.bitmap.edit().pixels = {0x3366ccff};
        Add(model, model.CreateNode(layer, bitmap));
        NodeData groupData;
        groupData.treeType = TREE_GROUP;
        groupData.objectType = OBJ_GROUP;
        const WNodeHandle group = model.CreateNode(layer, groupData);
        model.CreateNode(group, Shape(OBJ_RECTANGLE, 240, 140, 25));
        model.CreateNode(group, Shape(OBJ_RECTANGLE, 275, 140, 25));
        // The members span 240 to 265 and 275 to 300 across, so the group's centre at 270 would
        // fall in the gap between them. The given point (252, 160) lies inside the first member
        // instead.
        Add(model, group, 252, 160);
        const WNodeHandle start = model.CreateNode(layer, Shape(OBJ_ELLIPSE, 40, 240, 30));
        const WNodeHandle end = model.CreateNode(layer, Shape(OBJ_ELLIPSE, 120, 240, 30));
        NodeData blend;
        blend.treeType = TREE_LINK_GROUP;
        blend.objectType = OBJ_BLEND_GROUP;
        // The blend refers to its two ellipses by object id, so both have to exist before it is
        // created.
        blend.geometry.link.edit().controls = {model.GetData(start)->objectId, model.GetData(end)->objectId};
        model.CreateNode(layer, blend);
        // The point belongs to the start ellipse, not the blend, since the expected status text
        // describes a control object.
        Add(model, start);
        NodeData locked = Shape(OBJ_RECTANGLE, 240, 240);
        locked.flags |= NODE_LOCKED;
        Add(model, model.CreateNode(layer, locked));
        model.EndChanges();
        m_written = WIOSaveTuzmarFile(&document, QvoString::FromUtf8(path)) == WIO_OK;
    }
    bool Written() const { return m_written; }
    const std::vector<std::pair<int, int>>& Points() const { return m_points; }

private:
    static double Px(double pixels) { return DocUnits::FromScreenPixels(pixels); }
    double X(double x) const { return m_page.left + Px(x); }
    // Document heights grow upwards while script pixels grow downwards, hence the subtraction from
    // the page's top.
    double Y(double y) const { return m_page.top - Px(y); }
    // Takes the top-left corner and size in screen pixels from the page's corner. The geometry
    // stores the bottom edge, so y = 40 with h = 40 is placed 80 pixels below the page's top.
    NodeData Shape(ObjectType type, double x, double y, double w = 60, double h = 40) const {
        NodeData data;
        data.objectType = type;
        data.geometry.x = X(x), data.geometry.y = Y(y + h), data.geometry.w = Px(w), data.geometry.h = Px(h);
        data.outline = Outline::Solid(Px(1), 0x000000);
        return data;
    }
    // The click point: the centre of what the object draws, or the given place.
    void Add(const CDrawModel& model, const WNodeHandle& node, int x = -1, int y = -1) {
        // A negative x means that no place was given. An object without drawn bounds falls back to
        // the document's origin.
        if (x < 0) {
            const auto box = ObjectDrawnBounds(model, node);
            const double cx = box ? (box->left + box->right) / 2 : 0, cy = box ? (box->top + box->bottom) / 2 : 0;
            // Adding 0.5 before the cut to int rounds to the nearest pixel. The rectangle at (40,
            // 40), 60 by 40, has its centre at (70, 60) and so gets the window point (86, 76).
            x = int(DocUnits::ToScreenPixels(cx - m_page.left) + 0.5), y = int(DocUnits::ToScreenPixels(m_page.top - cy) + 0.5);
        }
        m_points.push_back({16 + x, 16 + y});
    }

    ZoomRect m_page;
    std::vector<std::pair<int, int>> m_points;
    bool m_written = false;
};

// Builds one script from the drawing's click points, runs it once, then splits the output by line
// prefix and matches it to kClicks by position. Any added or dropped query in the script therefore
// shifts the indices used below.
TEST(SelectionLauncherTest, EachClickTellsTheObjectsFactsAndTheStatusBarDescribesIt) {
    TempHome home;
    const std::string drawing = home.Path() + "/selection.pxa";
    SelectionDrawing scene(drawing);
    ASSERT_TRUE(scene.Written());
    // The loops below pair points and expectations by index, so every entry of kClicks needs
    // exactly one Add, in the same order.
    ASSERT_EQ(scene.Points().size(), std::size(kClicks));
    std::ostringstream script;
    script << "tool pick\n";
    // The keys text brings its own leading space: " shift" at (86, 76) gives "mouse down 86 76
    // left shift" and "mouse up 86 76 shift".
    auto click = [&](std::pair<int, int> p, const char* keys) {
        script << "mouse down " << p.first << ' ' << p.second << " left" << keys << "\n"
               << "mouse up " << p.first << ' ' << p.second << keys << "\n";
    };
    for (const auto& point : scene.Points()) {
        click(point, "");
        for (const char* fact : kFacts) script << "SelectionInfoDatasource get " << fact << "\n";
        script << "statusbar\n";
    }
    // The last plain click, on the locked object, left nothing selected, so these three build a
    // selection of exactly the rectangle, the ellipse and the curve.
    for (int i = 0; i < 3; ++i) click(scene.Points()[i], " shift");
    script << "statusbar\n";
    const auto [x, y] = scene.Points()[0];
    // The status bar and the snapshot are taken before the button is released, because the move
    // readout is wanted while the drag is still going on. The answer stands ahead of quit so that
    // it is ready if closing the changed drawing asks a question.
    script << "mouse down " << x << ' ' << y << " left\n"
           << "mouse move " << x + 40 << ' ' << y + 30 << " left\n"
           << "statusbar\n"
           << "snapshot dragging.png\n"
           << "mouse up " << x + 40 << ' ' << y + 30 << "\n"
           << "answer no\nquit\n";
    std::ofstream(home.Path() + "/selection.qzs") << script.str();
    int exitCode = -1;
    const std::string output = RunLauncherIn(home.Path(), "'" + drawing + "' --strict --script selection.qzs", &exitCode);
    ASSERT_EQ(exitCode, 0) << output;

    // The returned lines come without their prefix, so a fact reads "NumSelected = 1".
    const auto facts = LinesStartingWith(output, "SelectionInfoDatasource.");
    const auto objects = LinesStartingWith(output, "[status] 3 = ");
    const auto details = LinesStartingWith(output, "[status] 2 = ");
    const auto fills = LinesStartingWith(output, "[status] fill = ");
    ASSERT_EQ(facts.size(), std::size(kClicks) * std::size(kFacts)) << output;
    // One status line for each click, one after the shift-clicks and one during the drag: 8 + 2 =
    // 10.
    ASSERT_EQ(objects.size(), std::size(kClicks) + 2) << output;
    for (size_t c = 0; c < std::size(kClicks); ++c) {
        SCOPED_TRACE(kClicks[c].label);
        // Facts lie in blocks of eight, one block to a click: for the bitmap (c = 4),
        // AnySelectedIsBitmap (f = 2) is entry 4 * 8 + 2 = 34.
        for (size_t f = 0; f < std::size(kFacts); ++f)
            EXPECT_EQ(facts[c * std::size(kFacts) + f], std::string(kFacts[f]) + " = " + std::to_string(kClicks[c].facts[f]));
        EXPECT_EQ(objects[c], kClicks[c].object);
    }
    // The first status bar printed belongs to the click on the rectangle, which was filled with
    // 0xFF8000.
    EXPECT_NE(fills[0].find("(#FF8000)"), std::string::npos) << fills[0];
    // Index 8 is the first status line after the eight single clicks, printed with the three
    // objects selected; the last one comes from the drag.
    EXPECT_EQ(objects[std::size(kClicks)], "3 Objects Selected on Layer 1");
    EXPECT_EQ(objects.back().rfind("Move dx: ", 0), 0u) << objects.back();
    EXPECT_NE(objects.back().find(" Distance: "), std::string::npos) << objects.back();
    EXPECT_EQ(details.back().rfind("Width: ", 0), 0u) << details.back();
    EXPECT_FALSE(LinesStartingWith(output, "[status] 0 = ( ").empty());

    // The status bar's foot of the window holds text and the fill swatch.
    Snapshot shot(home.Path() + "/dragging.png");
    ASSERT_TRUE(shot.Loaded());
    EXPECT_GT(shot.Count(RGB(0xFF, 0x80, 0x00)), 0);
}

}  // namespace
