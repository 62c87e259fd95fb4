// Builds drawings for the engine's tests: one object of every kind, or many
// rectangles.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

#include "DocEngine/CDrawlibDoc.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"

namespace SampleDrawing {

// A node carries its kind twice, as a place in the tree and as an object type. Groups need the
// group tree type in order to agree with their object type; the other kinds passed here are plain
// objects.
inline NodeData Object(ObjectType type) {
    NodeData data;
    data.treeType = type == OBJ_GROUP ? TREE_GROUP : TREE_OBJECT;
    data.objectType = type;
    return data;
}

inline NodeData Rectangle(double x, double y, double w, double h) {
    NodeData data = Object(OBJ_RECTANGLE);
    data.geometry.x = x, data.geometry.y = y, data.geometry.w = w, data.geometry.h = h;
    data.fill = Fill::Uniform(0x3366cc);
    data.outline = Outline::Solid(0.5, 0x000000);
    return data;
}

// A bitmap object of w x h units holding one row of pixels (RGBA).
inline NodeData Bitmap(double w, double h, std::vector<std::uint32_t> pixels) {
    NodeData data = Object(OBJ_BITMAP_IMAGE);
    data.geometry.w = w, data.geometry.h = h;
    BitmapContent& b = data.geometry.bitmap.edit();
    // The width is taken from the vector before the next line moves it away; after the move its
    // size could not be relied on.
    b.pixelWidth = static_cast<int>(pixels.size()), b.pixelHeight = 1;
    b.pixels = std::move(pixels);
    return data;
}

// Adds one object of every kind (and a second page and layer) in one
// transaction.
inline void AddEveryKind(CDrawlibDoc& document) {
    // The document must already have a drawing with an active layer, for instance through
    // OnNewDocument. All nodes are created within one transaction, so a single undo takes the
    // whole content back.
    CDrawModel& model = *document.GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(&document, 1, L"Every kind");
    WNodeHandle layer = model.GetActiveLayer();
    NodeData rectangle = Rectangle(1.5, 2.25, 10, 20);
    rectangle.geometry.radii.fill(2);
    rectangle.name = L"Box «1»";
    // The matrix entries, like the fractional sizes above, are exact in binary, so writing and
    // reading them need not round.
    rectangle.matrix = MATRIX::FromRecord(0.5, -0.25, 100.125, 0.25, 2, -3);
    // Quotes, the ampersand and angle brackets have to be escaped in XML, so a writer that skips
    // this fails on this value.
    rectangle.properties.edit()[L"Tag"] = L"value with \"quotes\" & <angles>";
    model.CreateNode(layer, rectangle);
    NodeData ellipse = Object(OBJ_ELLIPSE);
    ellipse.geometry.x = -2, ellipse.geometry.y = 5.875, ellipse.geometry.w = 14, ellipse.geometry.h = 0.25;
    ellipse.flags = NODE_HIDDEN | NODE_LOCKED;
    model.CreateNode(layer, ellipse);
    NodeData curve = Object(OBJ_CURVE);
    // A curved segment is two Control nodes followed by the Curve node at its end: here from (10,
    // 0) by way of (12, 1) and (12, 4) to (10, 5). CloseLast then closes the subpath.
    curve.geometry.path = std::vector<CurveNode>{{0, 0, CurveNode::Move}, {10, 0, CurveNode::Line}, {12, 1, CurveNode::Control},
                            {12, 4, CurveNode::Control}, {10, 5, CurveNode::Curve}};
    curve.geometry.path.CloseLast();
    // The group is created first, since its children need its handle as their parent.
    WNodeHandle group = model.CreateNode(layer, Object(OBJ_GROUP));
    model.CreateNode(group, curve);
    NodeData text = Object(OBJ_PARAGRAPH_TEXT);
    // Leading and trailing blanks show whether a reader trims text, and the letters outside ASCII
    // show whether the encoding survives.
    text.geometry.text.edit().text = L"  Grüße, 世界  ";
    text.geometry.text.edit().base.font = L"Sans";
    text.geometry.text.edit().base.size = 12;
    model.CreateNode(group, text);
    NodeData bitmap = Object(OBJ_BITMAP_IMAGE);
    bitmap.geometry.bitmap.edit().pixelWidth = 2, bitmap.geometry.bitmap.edit().pixelHeight = 2;
    bitmap.geometry.bitmap.edit().pixels = {0xff0000ff, 0x00ff00ff, 0x0000ffff, 0x00000000};
    model.CreateNode(layer, bitmap);
    NodeData guideline = Object(OBJ_GUIDELINE);
    guideline.geometry.x = 3, guideline.geometry.y = 4, guideline.geometry.angle = 45;
    // The guideline goes below the master page's first child, not on the active layer like the
    // other objects.
    model.CreateNode(model.GetFirstChild(model.GetMasterPage()), guideline);
    WNodeHandle page2 = model.InsertPage(1, L"Second");
    model.CreateLayer(page2, L"Top");
    TRALogTransaction(t);
}

inline void AddRectangles(CDrawlibDoc& document, int count) {
    CDrawModel& model = *document.GetDrawModel();
    TRANSACTION* t = TRACreateTransaction(&document, 2, L"Rectangles");
    // Integer division and remainder lay out rows of 100, so number 250 lands at (50, 2). With a
    // spacing of 1 and a size of 5, neighbours overlap.
    for (int i = 0; i < count; ++i) model.CreateNode(model.GetActiveLayer(), Rectangle(i % 100, i / 100, 5, 5));
    TRALogTransaction(t);
}

// A file's bytes, and bytes written as a file.
inline std::string ReadBytes(const QvoString& path) {
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::ifstream in(path.ToUtf8(), std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
inline void WriteBytes(const QvoString& path, const std::string& bytes) {
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be read straight afterwards. Existing content is replaced.
    std::ofstream(path.ToUtf8(), std::ios::binary) << bytes;
}

// A fresh folder for one test's files.
struct TempFolder {
    std::string path;
    TempFolder() {
        // mkdtemp overwrites the six X in place, so the pattern has to be a writable string. On
        // failure the path stays empty.
        std::string pattern = ::testing::TempDir() + "qzengine-XXXXXX";
        path = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        // Taking an error code keeps remove_all from throwing a filesystem error out of the
        // destructor.
        std::error_code ignored;
        if (!path.empty()) std::filesystem::remove_all(path, ignored);
    }
    QvoString File(const char* name) const { return QvoString::FromUtf8(path + "/" + name); }
};

}  // namespace SampleDrawing
