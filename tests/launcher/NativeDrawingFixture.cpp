/*
 * Builds small drawings in memory through the document engine and saves them as files, and loads
 * such files back to count or list what they hold. The writers share one path: a new document,
 * nodes placed by BoxOnPage, creation between BeginChanges and EndChanges, then a save whose
 * result is returned. The readers load a file and walk the node tree from its root. Each document
 * is local to its function, so a writer and a reader share nothing but the file.
 */
#include "NativeDrawingFixture.h"

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/PageGeometry.h"
#include "Math/Units.h"

#include <algorithm>

namespace {

double Px(double pixels) { return DocUnits::FromScreenPixels(pixels); }

// The offsets are measured from the active page's rectangle, whichever page the node is later put
// on.
NodeData BoxOnPage(const CDrawModel& model, double right, double down, double width, double height, std::uint32_t rgb) {
    const ZoomRect page = ActivePageRect(model);
    NodeData box;
    box.objectType = OBJ_RECTANGLE;
    // y grows upwards and geometry.y is the bottom edge, so the height is added to the way down:
    // down 84 and height 200 put the bottom edge 284 pixels below the page's top and the top edge
    // 84 below it.
    box.geometry.x = page.left + Px(right), box.geometry.y = page.top - Px(down + height);
    box.geometry.w = Px(width), box.geometry.h = Px(height);
    box.fill = Fill::Uniform(rgb);
    box.outline = Outline::Solid(Px(1), 0x000000);
    return box;
}

}  // namespace

bool WriteNativeDrawingWithBox(const std::string& path, double right, double down, double width, double height,
                               std::uint32_t rgb) {
    CDrawlibDoc document;
    if (!document.OnNewDocument()) return false;
    CDrawModel* model = document.GetDrawModel();
    const NodeData box = BoxOnPage(*model, right, down, width, height, rgb);
    model->BeginChanges();
    model->CreateNode(model->GetActiveLayer(), box);
    model->EndChanges();
    return WIOSaveTuzmarFile(&document, QvoString::FromUtf8(path)) == WIO_OK;
}

bool WriteObjectManagerDrawing(const std::string& path) {
    CDrawlibDoc document;
    if (!document.OnNewDocument()) return false;
    CDrawModel* model = document.GetDrawModel();
    model->BeginChanges();
    const WNodeHandle layer = model->GetActiveLayer();
    NodeData box = BoxOnPage(*model, 84, 84, 160, 100, 0xC0C0FF);
    box.name = L"Box";
    model->CreateNode(layer, box);
    NodeData ellipse = BoxOnPage(*model, 300, 84, 120, 120, 0xFFC0C0);
    // Only the type changes, so the ellipse keeps the frame, fill and outline that BoxOnPage set.
    ellipse.objectType = OBJ_ELLIPSE;
    model->CreateNode(layer, ellipse);
    const WNodeHandle notes = model->CreateLayer(model->GetPage(1), L"Notes");
    NodeData text = BoxOnPage(*model, 84, 300, 0, 0, 0x000000);
    text.objectType = OBJ_ARTISTIC_TEXT;
    text.geometry.text.edit().text = L"Notes";
    text.geometry.text.edit().base.size = 24;
    model->CreateNode(notes, text);
    model->InsertPage(1);
    NodeData star = BoxOnPage(*model, 84, 84, 120, 120, 0xFFFF00);
    star.objectType = OBJ_POLYGON;
    star.geometry.sides = 5;
    star.geometry.star = true;
    star.geometry.sharpness = 50;
    // Pages count from 1, so the inserted one is page 2; its last child serves as the layer to
    // draw on.
    model->CreateNode(model->GetLastChild(model->GetPage(2)), star);
    // This handle was taken before the second layer and page were made, so the file is saved with
    // the starting layer active.
    model->SetActiveLayer(layer);
    model->EndChanges();
    return WIOSaveTuzmarFile(&document, QvoString::FromUtf8(path)) == WIO_OK;
}

bool WriteNativeDrawingWithPages(const std::string& path, const std::vector<std::uint32_t>& colours) {
    CDrawlibDoc document;
    if (!document.OnNewDocument()) return false;
    CDrawModel* model = document.GetDrawModel();
    model->BeginChanges();
    // A new document already has a page, so the count starts at 1: three colours insert two pages,
    // each after the last. No colours leave one page without a box.
    for (size_t i = 1; i < colours.size(); ++i) model->InsertPage(model->GetPageCount());
    for (size_t i = 0; i < colours.size(); ++i) {
        const NodeData box = BoxOnPage(*model, 84, 84, 300, 200, colours[i]);
        const WNodeHandle page = model->GetPage(int(i) + 1);
        model->CreateNode(model->GetLastChild(page), box);
    }
    model->EndChanges();
    return WIOSaveTuzmarFile(&document, QvoString::FromUtf8(path)) == WIO_OK;
}

bool CountNativeDrawingObjects(const std::string& path, int& objects, int& locked) {
    // Zeroed before loading, so a failed read leaves both counts at 0.
    objects = locked = 0;
    CDrawlibDoc document;
    if (WIOReadTuzmarFile(&document, QvoString::FromUtf8(path)) != WIO_OK || !document.GetDrawModel()) return false;
    const CDrawModel& model = *document.GetDrawModel();
    const WNodeHandle root = model.GetRoot();
    for (WNodeHandle node = model.GetNextInTree(root, root); node; node = model.GetNextInTree(node, root)) {
        const NodeData& data = *model.GetData(node);
        if (IsStructuralTreeType(data.treeType)) continue;
        ++objects;
        // Either mark counts as locked, and an object with both is counted once.
        if ((data.flags & NODE_LOCKED) || data.lockKind != LOCK_NONE) ++locked;
    }
    return true;
}

std::vector<std::string> NativeDrawingTexts(const std::string& path) {
    std::vector<std::string> texts;
    CDrawlibDoc document;
    if (WIOReadTuzmarFile(&document, QvoString::FromUtf8(path)) != WIO_OK || !document.GetDrawModel()) return texts;
    const CDrawModel& model = *document.GetDrawModel();
    const WNodeHandle root = model.GetRoot();
    for (WNodeHandle node = model.GetNextInTree(root, root); node; node = model.GetNextInTree(node, root)) {
        const NodeData& data = *model.GetData(node);
        if (IsTextObjectType(data.objectType) && data.geometry.text.IsSet())
            texts.push_back(data.geometry.text.get().text.ToUtf8());
    }
    return texts;
}

std::vector<std::array<double, 4>> NativeDrawingRectangles(const std::string& path) {
    std::vector<std::array<double, 4>> boxes;
    CDrawlibDoc document;
    if (WIOReadTuzmarFile(&document, QvoString::FromUtf8(path)) != WIO_OK || !document.GetDrawModel()) return boxes;
    const CDrawModel& model = *document.GetDrawModel();
    const WNodeHandle root = model.GetRoot();
    for (WNodeHandle node = model.GetNextInTree(root, root); node; node = model.GetNextInTree(node, root)) {
        const NodeData& data = *model.GetData(node);
        if (data.objectType != OBJ_RECTANGLE) continue;
        const auto& g = data.geometry;
        const double ax = data.matrix.ApplyX(g.x, g.y), ay = data.matrix.ApplyY(g.x, g.y);
        const double bx = data.matrix.ApplyX(g.x + g.w, g.y + g.h), by = data.matrix.ApplyY(g.x + g.w, g.y + g.h);
        // The matrix may mirror the box, so the mapped corners are sorted: x from 10 to 30
        // mirrored about 0 gives -10 and -30, stored as left -30 and right -10.
        boxes.push_back({std::min(ax, bx), std::min(ay, by), std::max(ax, bx), std::max(ay, by)});
    }
    return boxes;
}
