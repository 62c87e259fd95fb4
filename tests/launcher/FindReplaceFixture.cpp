/*
 * Builds a small two-page drawing in memory and saves it as a native file, and reads such a file
 * back as a plain list of colours. The writer puts its shapes on the last child of each page,
 * inside one change block. The reader walks the whole tree from the root, so the order in which
 * the writer creates rectangles decides the order of the colours that callers compare.
 */
#include "FindReplaceFixture.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageGeometry.h"
#include "Math/Units.h"

namespace {

double Px(double pixels) { return DocUnits::FromScreenPixels(pixels); }

NodeData Shape(const CDrawModel& model, ObjectType type, double right, double down, Fill fill, Outline outline) {
    const ZoomRect page = ActivePageRect(model);
    NodeData data;
    data.objectType = type;
    data.treeType = type == OBJ_GROUP ? TREE_GROUP : TREE_OBJECT;
    // Page coordinates grow upwards and y is the lower edge, hence the added height: with down =
    // 40 the box spans 40 to 100 pixels below the page's top.
    data.geometry.x = page.left + Px(right), data.geometry.y = page.top - Px(down + 60);
    data.geometry.w = Px(80), data.geometry.h = Px(60);
    data.fill = std::move(fill);
    data.outline = std::move(outline);
    return data;
}

}  // namespace

bool WriteFindReplaceDrawing(const std::string& path) {
    CDrawlibDoc document;
    if (!document.OnNewDocument()) return false;
    CDrawModel& model = *document.GetDrawModel();
    const Outline thin = Outline::Solid(Px(1), 0x000000);
    model.BeginChanges();
    model.InsertPage(1);
    // Looked up after the page is inserted; the layer is the page's last child.
    const WNodeHandle layer = model.GetLastChild(model.GetPage(1));
    model.CreateNode(layer, Shape(model, OBJ_RECTANGLE, 40, 40, Fill::Uniform(0xFF0000), thin));
    const WNodeHandle group = model.CreateNode(layer, Shape(model, OBJ_GROUP, 0, 0, Fill(), Outline()));
    model.CreateNode(group, Shape(model, OBJ_RECTANGLE, 140, 40, Fill::Uniform(0xFF0000), thin));
    model.CreateNode(layer, Shape(model, OBJ_RECTANGLE, 240, 40, Fill::Uniform(0xFF0000), thin));
    model.CreateNode(layer, Shape(model, OBJ_RECTANGLE, 340, 40, Fill::Uniform(0x0000FF), thin));
    model.CreateNode(layer, Shape(model, OBJ_ELLIPSE, 40, 160, Fill(), Outline::Solid(Px(3), 0xFF0000)));
    for (double down : {260.0, 320.0}) {
        NodeData text = Shape(model, OBJ_ARTISTIC_TEXT, 40, down, Fill::Uniform(0x000000), Outline());
        text.geometry.text.edit().text = L"The quick fox";
        model.CreateNode(layer, text);
    }
    model.CreateNode(model.GetLastChild(model.GetPage(2)), Shape(model, OBJ_RECTANGLE, 40, 40, Fill::Uniform(0xFF0000), thin));
    model.EndChanges();
    return WIOSaveTuzmarFile(&document, QvoString::FromUtf8(path)) == WIO_OK;
}

std::vector<std::uint32_t> FindReplaceDrawingColours(const std::string& path) {
    CDrawlibDoc document;
    if (WIOReadTuzmarFile(&document, QvoString::FromUtf8(path)) != WIO_OK || !document.GetDrawModel()) return {};
    const CDrawModel& model = *document.GetDrawModel();
    std::vector<std::uint32_t> colours;
    // Stays 0 when no ellipse is met. The outline entry is added regardless, so only a failed read
    // gives an empty list.
    std::uint32_t outline = 0;
    const WNodeHandle root = model.GetRoot();
    for (WNodeHandle node = model.GetNextInTree(root, root); node; node = model.GetNextInTree(node, root)) {
        const NodeData& data = *model.GetData(node);
        if (data.objectType == OBJ_RECTANGLE) colours.push_back(ColorToRgb(data.fill.color));
        if (data.objectType == OBJ_ELLIPSE) outline = ColorToRgb(data.outline.color);
    }
    colours.push_back(outline);
    return colours;
}
