// Value types of the document engine's object model: the affine matrix, the
// tree-node and object kinds, flags, fills, outlines and geometry.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/QvoString.h"
#include "Win32/Guid.h"

// Geometry is in document units: 96 to the inch, one pixel of a view at 100%.
inline constexpr double kDocumentUnitsPerInch = 96.0;

// A 2x3 affine transform: x' = a*x + c*y + e, y' = b*x + d*y + f.
struct MATRIX {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static MATRIX Translation(double dx, double dy) { return {1, 0, 0, 1, dx, dy}; }
    // This transform followed by `next`.
    MATRIX Then(const MATRIX& next) const {
        return {a * next.a + b * next.c, a * next.b + b * next.d, c * next.a + d * next.c,
                c * next.b + d * next.d, e * next.a + f * next.c + next.e, e * next.b + f * next.d + next.f};
    }
    friend bool operator==(const MATRIX&, const MATRIX&) = default;
};

// Kinds of node in the tree.
enum TreeNodeType : int {
    TREE_DOCUMENT = 0,
    TREE_OBJECT = 1,
    TREE_GROUP = 2,
    TREE_LAYER = 18,
    TREE_PAGE = 19,
};

// Kinds of object (the object type of a TREE_OBJECT or TREE_GROUP node).
enum ObjectType : int {
    OBJ_NONE = 0,
    OBJ_RECTANGLE = 1,
    OBJ_ELLIPSE = 2,
    OBJ_CURVE = 3,
    OBJ_GROUP = 4,
    OBJ_BITMAP_IMAGE = 5,  // (not OBJ_BITMAP: the windows layer has that name)
    OBJ_TEXT = 6,
    OBJ_GUIDELINE = 22,
};

enum NodeFlags : unsigned {
    NODE_HIDDEN = 1u << 0,
    NODE_LOCKED = 1u << 1,
    NODE_PRINTABLE = 1u << 2,
};

struct Fill {
    enum Kind : int { None = 0, Solid = 1 };
    Kind kind = None;
    std::uint32_t color = 0;  // 0xRRGGBB
    friend bool operator==(const Fill&, const Fill&) = default;
};

struct Outline {
    double width = 0;  // 0: no outline
    std::uint32_t color = 0;
    friend bool operator==(const Outline&, const Outline&) = default;
};

struct CurveNode {
    enum Kind : int { Move = 0, Line = 1, Curve = 2, Control = 3 };
    double x = 0, y = 0;
    Kind kind = Move;
    friend bool operator==(const CurveNode&, const CurveNode&) = default;
};

// A bitmap's pixels, shared between the versions of its node that undo
// keeps (the pixels rarely change when the object does).
class PixelData {
public:
    PixelData() = default;
    PixelData& operator=(std::vector<std::uint32_t> pixels) {
        m_pixels = std::make_shared<const std::vector<std::uint32_t>>(std::move(pixels));
        return *this;
    }
    const std::vector<std::uint32_t>& get() const {
        static const std::vector<std::uint32_t> none;
        return m_pixels ? *m_pixels : none;
    }
    size_t size() const { return get().size(); }
    friend bool operator==(const PixelData& a, const PixelData& b) { return a.m_pixels == b.m_pixels || a.get() == b.get(); }

private:
    std::shared_ptr<const std::vector<std::uint32_t>> m_pixels;
};

// The geometry of an object, in its own coordinates (before the matrix).
// Only the fields of the object's type are meaningful.
struct Geometry {
    double x = 0, y = 0, w = 0, h = 0, radius = 0;  // rectangle; guideline x, y
    double cx = 0, cy = 0, rx = 0, ry = 0;          // ellipse
    double angle = 0;                               // guideline, degrees
    bool closed = false;                            // curve
    std::vector<CurveNode> nodes;                   // curve
    QvoString text, font;                           // text
    double size = 0;                                // text
    int pixelWidth = 0, pixelHeight = 0;            // bitmap
    PixelData pixels;                               // bitmap, RGBA row by row
    friend bool operator==(const Geometry&, const Geometry&) = default;
};

// Everything a node holds apart from its place in the tree. Transactions
// record it before and after a change.
struct NodeData {
    TreeNodeType treeType = TREE_OBJECT;
    ObjectType objectType = OBJ_NONE;
    QvoString name;
    unsigned flags = NODE_PRINTABLE;
    bool master = false;  // the master page and its layers
    GUID layerId{};       // layers: their identifier
    MATRIX matrix;
    Geometry geometry;
    Fill fill;
    Outline outline;
    std::map<std::wstring, QvoString> properties;  // what later subsystems attach
    std::vector<std::string> unknownXml;           // elements of newer files, kept verbatim
    friend bool operator==(const NodeData&, const NodeData&) = default;
};
