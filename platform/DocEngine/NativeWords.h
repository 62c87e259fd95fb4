// The words of the native file: element names of the node kinds and the
// words of every enumerated value. The writer and the reader both use these
// tables, so a word is defined once (docs/NativeFileFormat.md lists them).
#pragma once

#include <cstring>
#include <string_view>

#include "Colour/ColourModels.h"
#include "DocEngine/DrawTypes.h"

namespace NativeWords {

template <class E>
struct Word {
    E value;
    const char* text;
};

// The word of `value`; null when the table has none.
template <class E, size_t N>
const char* WordOf(const Word<E> (&table)[N], E value) {
    for (const Word<E>& word : table)
        if (word.value == value) return word.text;
    return nullptr;
}

// False when the table has no such word.
template <class E, size_t N>
bool ValueOf(const Word<E> (&table)[N], std::string_view text, E& value) {
    for (const Word<E>& word : table)
        if (text == word.text) {
            value = word.value;
            return true;
        }
    return false;
}

// A node element: the tree kind it makes and the object type it implies
// (an `objectType` attribute names another on the elements that allow it).
struct NodeKind {
    const char* element;
    TreeNodeType tree;
    ObjectType object;
    bool typed;  // may carry `objectType`, naming a type other than `object`
};
inline constexpr NodeKind kNodeKinds[] = {
    {"document", TREE_DOCUMENT, OBJ_NONE, true},
    {"page", TREE_PAGE, OBJ_NONE, true},
    {"layer", TREE_LAYER, OBJ_NONE, true},
    {"group", TREE_GROUP, OBJ_GROUP, true},
    {"linkGroup", TREE_LINK_GROUP, OBJ_NONE, true},
    {"symbolInstance", TREE_SYMBOL, OBJ_NONE, true},
    {"object", TREE_OBJECT, OBJ_NONE, true},
    {"rectangle", TREE_OBJECT, OBJ_RECTANGLE, false},
    {"ellipse", TREE_OBJECT, OBJ_ELLIPSE, false},
    {"curve", TREE_OBJECT, OBJ_CURVE, false},
    {"artisticText", TREE_OBJECT, OBJ_ARTISTIC_TEXT, false},
    {"bitmap", TREE_OBJECT, OBJ_BITMAP_IMAGE, false},
    {"paragraphText", TREE_OBJECT, OBJ_PARAGRAPH_TEXT, false},
    {"blendGroup", TREE_OBJECT, OBJ_BLEND_GROUP, false},
    {"ole", TREE_OBJECT, OBJ_OLE, false},
    {"polygon", TREE_OBJECT, OBJ_POLYGON, false},
    {"guideline", TREE_OBJECT, OBJ_GUIDELINE, false},
    {"mesh", TREE_OBJECT, OBJ_MESH, false},
    {"component", TREE_OBJECT, OBJ_COMPONENT, false},
    {"pluginEffect", TREE_OBJECT, OBJ_PLUGIN_EFFECT, false},
};

inline const NodeKind* NodeKindNamed(std::string_view element) {
    for (const NodeKind& kind : kNodeKinds)
        if (element == kind.element) return &kind;
    return nullptr;
}

// The element kind of a node: the one of its object type for a plain
// object that has its own, else the one of its tree kind (`object` for a
// kind the table does not know).
inline const NodeKind& NodeKindOf(TreeNodeType tree, ObjectType object) {
    const NodeKind* typed = nullptr;
    for (const NodeKind& kind : kNodeKinds) {
        if (kind.tree != tree) continue;
        if (!kind.typed && kind.object == object) return kind;
        if (kind.typed && !typed) typed = &kind;
    }
    return typed ? *typed : *NodeKindNamed("object");
}

inline constexpr Word<ObjectType> kObjectTypes[] = {
    {OBJ_NONE, "none"},
    {OBJ_GROUP, "group"},
    {OBJ_RECTANGLE, "rectangle"},
    {OBJ_ELLIPSE, "ellipse"},
    {OBJ_CURVE, "curve"},
    {OBJ_ARTISTIC_TEXT, "artisticText"},
    {OBJ_BITMAP_IMAGE, "bitmap"},
    {OBJ_PARAGRAPH_TEXT, "paragraphText"},
    {OBJ_BLEND_GROUP, "blendGroup"},
    {OBJ_OLE, "ole"},
    {OBJ_POLYGON, "polygon"},
    {OBJ_GUIDELINE, "guideline"},
    {OBJ_MESH, "mesh"},
    {OBJ_COMPONENT, "component"},
    {OBJ_PLUGIN_EFFECT, "pluginEffect"},
};

inline constexpr Word<NodeFlags> kFlags[] = {
    {NODE_HIDDEN, "hidden"},
    {NODE_LOCKED, "locked"},
    {NODE_PRINTABLE, "printable"},
    {NODE_OVERPRINT_FILL, "overprintFill"},
    {NODE_OVERPRINT_OUTLINE, "overprintOutline"},
    {NODE_PIXEL_ALIGNED, "pixelAligned"}};

inline constexpr Word<LockKind> kLockKinds[] = {
    {LOCK_NONE, "none"}, {LOCK_ALL, "all"}, {LOCK_CONTENTS, "contents"}, {LOCK_INTERNAL, "internal"}};

inline constexpr Word<Geometry::CornerKind> kCornerKinds[] = {
    {Geometry::RoundCorner, "round"}, {Geometry::ScallopCorner, "scallop"}, {Geometry::ChamferCorner, "chamfer"}};

inline constexpr Word<Geometry::ArcKind> kArcKinds[] = {
    {Geometry::FullEllipse, "full"}, {Geometry::Pie, "pie"}, {Geometry::Arc, "arc"}};

inline constexpr Word<CharAttributes::Underline> kUnderlines[] = {{CharAttributes::NoUnderline, "none"},
                                                                  {CharAttributes::SingleUnderline, "single"},
                                                                  {CharAttributes::DoubleUnderline, "double"}};

inline constexpr Word<ParagraphAttributes::Alignment> kAlignments[] = {
    {ParagraphAttributes::AlignNone, "none"},     {ParagraphAttributes::AlignLeft, "left"},
    {ParagraphAttributes::AlignCenter, "center"}, {ParagraphAttributes::AlignRight, "right"},
    {ParagraphAttributes::AlignFull, "full"},     {ParagraphAttributes::AlignForce, "force"}};

inline constexpr Word<TabStop::Kind> kTabKinds[] = {
    {TabStop::Left, "left"}, {TabStop::Right, "right"}, {TabStop::Center, "center"}, {TabStop::Decimal, "decimal"}};

inline constexpr Word<LinkRecord::Kind> kLinkKinds[] = {{LinkRecord::Blend, "blend"},
                                                        {LinkRecord::Contour, "contour"},
                                                        {LinkRecord::Extrude, "extrude"},
                                                        {LinkRecord::DropShadow, "dropShadow"},
                                                        {LinkRecord::Envelope, "envelope"},
                                                        {LinkRecord::Bevel, "bevel"},
                                                        {LinkRecord::PluginEffect, "pluginEffect"}};

inline constexpr Word<FillKind> kFillKinds[] = {
    {FILL_NONE, "none"},
    {FILL_UNIFORM, "uniform"},
    {FILL_FOUNTAIN, "fountain"},
    {FILL_POSTSCRIPT, "postscript"},
    {FILL_TWO_COLOR_PATTERN, "twoColorPattern"},
    {FILL_TWO_COLOR_PATTERN_ALT, "twoColorPatternAlt"},
    {FILL_BITMAP_PATTERN, "bitmapPattern"},
    {FILL_VECTOR_PATTERN, "vectorPattern"},
    {FILL_TEXTURE, "texture"},
    {FILL_HATCH, "hatch"},
};

inline constexpr Word<FountainFill::Type> kFountainTypes[] = {{FountainFill::Linear, "linear"},
                                                              {FountainFill::Radial, "radial"},
                                                              {FountainFill::Conical, "conical"},
                                                              {FountainFill::Square, "square"}};

inline constexpr Word<OutlineStyle::Cap> kCaps[] = {
    {OutlineStyle::ButtCap, "butt"}, {OutlineStyle::RoundCap, "round"}, {OutlineStyle::SquareCap, "square"}};

inline constexpr Word<OutlineStyle::Join> kJoins[] = {
    {OutlineStyle::MiterJoin, "miter"}, {OutlineStyle::RoundJoin, "round"}, {OutlineStyle::BevelJoin, "bevel"}};

// Curve nodes in a path text: a letter per kind, a mark per continuity.
inline constexpr Word<CurveNode::Kind> kNodeLetters[] = {
    {CurveNode::Move, "M"}, {CurveNode::Line, "L"}, {CurveNode::Curve, "C"}, {CurveNode::Control, "K"}};
inline constexpr Word<CurveNode::Continuity> kContinuityMarks[] = {
    {CurveNode::Cusp, ""}, {CurveNode::Smooth, "s"}, {CurveNode::Symmetric, "y"}};

// Colour models: the colour layer's table of model words.
using ColorModel = ColourModelWord;
inline constexpr const auto& kColorModels = kColourModelWords;

}  // namespace NativeWords
