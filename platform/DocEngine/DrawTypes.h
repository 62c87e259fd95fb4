// Value types of the document engine's object model: the affine matrix, the
// tree-node and object kinds, flags and each node's content. Fills, outlines,
// text and paths have headers of their own.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "DocEngine/CowPtr.h"
#include "DocEngine/DrawFill.h"
#include "DocEngine/DrawGeometry.h"
#include "DocEngine/DrawOutline.h"
#include "Math/Affine.h"
#include "Math/Units.h"
#include "Strings/QvoString.h"
#include "Win32/Guid.h"

// The engine's matrix: a 2x3 affine transform in the order of its record,
//   x' = d11*x + d12*y + tx,   y' = d21*x + d22*y + ty,
// on top of Math::Affine (which applies, composes and inverts it). Not an
// aggregate: six numbers in a row are too easy to read in the wrong order, so
// matrices are made by the named constructors.
struct MATRIX : Math::Affine {
    MATRIX() = default;
    static MATRIX Identity() { return MATRIX(); }
    static MATRIX FromRecord(double d11, double d12, double tx, double d21, double d22, double ty) {
        return MATRIX(Math::Affine::FromRecord(d11, d12, tx, d21, d22, ty));
    }
    static MATRIX Translation(double dx, double dy) { return FromRecord(1, 0, dx, 0, 1, dy); }
    static MATRIX Scaling(double sx, double sy, double cx = 0, double cy = 0) {
        return FromRecord(sx, 0, cx - sx * cx, 0, sy, cy - sy * cy);
    }
    // Counter-clockwise by `degrees` (y growing upwards) about (cx, cy).
    static MATRIX Rotation(double degrees, double cx = 0, double cy = 0);

    double ApplyX(double x, double y) const noexcept { return Apply({x, y}).x; }
    double ApplyY(double x, double y) const noexcept { return Apply({x, y}).y; }
    // The linear part only (for vectors and lengths).
    double VectorX(double x, double y) const noexcept { return ApplyVector({x, y}).x; }
    double VectorY(double x, double y) const noexcept { return ApplyVector({x, y}).y; }
    bool IsIdentity() const noexcept { return *this == MATRIX(); }
    // How much the transform scales lengths on average (the square root of
    // its area scale), for outline widths that scale with the object.
    double LinearScale() const noexcept;

    // This transform followed by `next`.
    MATRIX Then(const MATRIX& next) const noexcept { return MATRIX(Math::Affine::Then(next)); }
    // Null when the transform collapses the plane.
    std::optional<MATRIX> Inverse() const noexcept {
        const std::optional<Math::Affine> inverse = Math::Affine::Inverse();
        if (!inverse) return std::nullopt;
        return MATRIX(*inverse);
    }

    friend bool operator==(const MATRIX&, const MATRIX&) = default;

private:
    explicit MATRIX(const Math::Affine& affine) : Math::Affine(affine) {}
};

// Kinds of node in the tree. 16 to 19 are the structural nodes.
enum TreeNodeType : int {
    TREE_NONE = 0,
    TREE_OBJECT = 1,
    TREE_GROUP = 2,
    TREE_LINK_GROUP = 3,   // blend, contour, extrude, drop shadow, envelope, bevel, plug-in effect
    TREE_SYMBOL = 4,       // an instance of a symbol defined in the document
    TREE_DOCUMENT = 17,
    TREE_PAGE = 18,
    TREE_LAYER = 19,
};

inline constexpr bool IsStructuralTreeType(int type) { return type >= 16 && type <= 19; }

// Kinds of object (the object type of a non-structural node). The path type
// of an object is its object type.
enum ObjectType : int {
    OBJ_NONE = -1,  // structural nodes
    OBJ_GROUP = 0,
    OBJ_RECTANGLE = 1,
    OBJ_ELLIPSE = 2,
    OBJ_CURVE = 3,
    OBJ_ARTISTIC_TEXT = 4,
    OBJ_BITMAP_IMAGE = 5,  // (not OBJ_BITMAP: the windows layer has that name)
    OBJ_PARAGRAPH_TEXT = 6,
    OBJ_BLEND_GROUP = 7,
    OBJ_OLE = 10,
    OBJ_POLYGON = 20,
    OBJ_GUIDELINE = 22,
    OBJ_MESH = 32,
    OBJ_COMPONENT = 38,
    OBJ_PLUGIN_EFFECT = 39,
};

inline constexpr bool IsTextObjectType(int type) { return type == OBJ_ARTISTIC_TEXT || type == OBJ_PARAGRAPH_TEXT; }

// Numbers of the typed object properties that callers address by number.
enum ObjectPropertyId : int {
    OBJPROP_SIZE = 30,          // a bitmap's or text frame's box, an ellipse's size
    OBJPROP_GEOMETRY = 1000,    // the object's geometry record
    OBJPROP_POLYGON = 11000,    // a polygon's record
    OBJPROP_GUIDELINE = 16000,  // a guideline's two points and flags
    OBJPROP_COMPONENT_SOURCE = 40110,
};

enum NodeFlags : unsigned {
    NODE_HIDDEN = 1u << 0,
    NODE_LOCKED = 1u << 1,
    NODE_PRINTABLE = 1u << 2,
    // Printed over what lies below instead of knocking it out.
    NODE_OVERPRINT_FILL = 1u << 3,
    NODE_OVERPRINT_OUTLINE = 1u << 4,
    // Drawn with the corner of its box on a whole device pixel.
    NODE_PIXEL_ALIGNED = 1u << 5,
    NODE_KNOWN_FLAGS =
        NODE_HIDDEN | NODE_LOCKED | NODE_PRINTABLE | NODE_OVERPRINT_FILL | NODE_OVERPRINT_OUTLINE | NODE_PIXEL_ALIGNED,
};

// What a lock keeps a user from doing to an object.
enum LockKind : std::uint8_t {
    LOCK_NONE = 0,
    LOCK_ALL = 1,        // neither selected nor changed (NODE_LOCKED)
    LOCK_CONTENTS = 2,   // moved as a whole, its contents unchanged
    LOCK_INTERNAL = 3,   // a part of an effect that only its control changes
};

// A layer's kind and its own properties (master layers belong to the master
// page and show on every page).
struct LayerProperties {
    bool guides = false;    // holds guidelines
    bool desktop = false;   // lies outside the pages
    bool grid = false;
    bool symbols = false;   // holds the document's symbol definitions (never drawn)
    std::uint32_t color = 0;  // 0xRRGGBB shown in wireframe and in the object manager
    // Guides layers: how their guidelines are drawn (0xRRGGBB, pen pattern).
    std::uint32_t guideColor = 0x0000FF;
    int linePattern = 0;
    // Views draw the layer's objects in its colour instead of their own.
    bool colorOverride = false;
    // Master layers: the pages they show on (MasterLayerPages).
    int masterPages = 1;
    friend bool operator==(const LayerProperties&, const LayerProperties&) = default;
};

// The pages a master layer shows on.
enum MasterLayerPages : int { MASTER_ALL_PAGES = 1, MASTER_EVEN_PAGES = 2, MASTER_ODD_PAGES = 4 };

// A page's own size and orientation; zero sizes take the document's.
struct PageProperties {
    double width = 0, height = 0;  // document units
    bool landscape = false;
    friend bool operator==(const PageProperties&, const PageProperties&) = default;
};

// The fields a document defines for its objects' data.
struct ObjectDataField {
    QvoString name;
    QvoString format;  // how values are shown: "General", a number or date format
    QvoString defaultValue;
    // Where the field sits in an element tree of fields (empty: at the top).
    QvoString elementName, parentName;
    // ObjectDataFieldFlags bits, and the field's place in the user's order.
    std::uint32_t flags = 0;
    std::uint32_t sortOrder = 0;
    QvoString constraint;
    QvoString target;  // the kind of object it is meant for; empty: every kind
    int type = 0;      // USERDATA::TypeEnum
    friend bool operator==(const ObjectDataField&, const ObjectDataField&) = default;
};

// What rarely-set attributes of an object hold: kept apart so a plain shape
// stays small.
struct ObjectExtras {
    QvoString url;
    QvoString urlTarget;
    QvoString bookmark;                      // an anchor others link to
    QvoString urlAltText;                    // what a page shows for the link instead of the object
    // The region the link covers on an exported page: 0 the default, 1 the
    // object's box, 2 the object's own shape.
    int urlBoundary = 0;
    // The colours a page shows the link's region in (its outline and its
    // fill); no model: none.
    CLR_COLORSPEC urlFrontColor, urlBackColor;
    QvoString styleName;                     // the object style it follows
    std::map<std::wstring, QvoString> data;  // object data values by field name
    std::vector<ObjectDataField> fields;     // the document root: the fields its objects may fill
    std::vector<Arrowhead> arrowheads;       // the document root: the arrowheads its outlines may take
    friend bool operator==(const ObjectExtras&, const ObjectExtras&) = default;
};

// Everything a node holds apart from its place in the tree. Transactions
// record it before and after a change. The matrix comes first: a move of
// many objects then touches one cache line of each.
struct NodeData {
    MATRIX matrix;
    TreeNodeType treeType = TREE_OBJECT;
    ObjectType objectType = OBJ_NONE;
    unsigned flags = NODE_PRINTABLE;
    // Unique within the document and kept in its file, so objects can name
    // each other (linked frames, clones, symbols, effects); 0: not yet given.
    std::uint32_t objectId = 0;
    bool master = false;  // the master page and its layers
    LockKind lockKind = LOCK_NONE;
    std::uint8_t transparency = 0;  // uniform, percent
    QvoString name;
    GUID layerId{};  // layers: their identifier
    Geometry geometry;
    Fill fill;
    Outline outline;
    CowPtr<ObjectExtras> extras;
    CowPtr<LayerProperties> layer;   // layers
    CowPtr<PageProperties> page;     // pages
    CowPtr<std::map<std::wstring, QvoString>> properties;  // what later subsystems attach
    CowPtr<std::vector<std::string>> unknownXml;           // elements of newer files, kept verbatim
    friend bool operator==(const NodeData&, const NodeData&) = default;
};
