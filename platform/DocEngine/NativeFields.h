// The attributes of each element of the native file, listed once: the
// writer walks these lists to write every value that differs from the
// type's default, the reader walks the same lists to read them back. Each
// list takes a visitor `v` and the value (const when writing).
//
// Visitor calls: Text, Number (with a range), Integer (with bounds), Bool,
// Word (with its table), Color, Reference(s) (object identifiers another
// object must have), Numbers, Radii, Matrix, Path, Rgb, Flags.
#pragma once

#include <limits>

#include "DocEngine/DrawTypes.h"
#include "DocEngine/NativeWords.h"

namespace NativeFields {

// Limits handed along with a number; keeping both ends in one value lets a call name its rule,
// such as kSize, in a single argument.
struct Range {
    double low, high;
};
// The infinities are bounds, not values a file may hold: NativeValues::ParseNumber refuses
// infinity and NaN.
inline constexpr Range kAnyNumber{-std::numeric_limits<double>::infinity(), std::numeric_limits<double>::infinity()};
inline constexpr Range kSize{0, std::numeric_limits<double>::infinity()};  // sizes, widths, lengths

using namespace NativeWords;

// Every node: its name, flags, lock, transparency, matrix and geometry.
// (Identifiers, the tree kind's own attributes and the parts written as
// elements are handled by the writer and reader themselves.)
template <class V, class G>
void GeometryFields(V& v, G& g) {
    // Defaults come from this fresh Geometry, and a value equal to its default is left out of the
    // file. The initialisers in the type are therefore part of the format: changing one changes
    // what existing files mean where the attribute is absent.
    static const Geometry d;
    v.Number("x", g.x, d.x), v.Number("y", g.y, d.y);
    v.Number("w", g.w, d.w, kSize), v.Number("h", g.h, d.h, kSize);
    // Radii takes no default, nor do Path and Reference below, so the visitor itself has to decide
    // when there is nothing to write.
    v.Radii("radii", g.radii);
    // A kind missing from kCornerKinds has no word, so a new enumerator needs a row there before
    // it can be written and read back.
    v.Word("corners", g.cornerKind, d.cornerKind, kCornerKinds);
    v.Bool("relativeCorners", g.relativeCorners, d.relativeCorners);
    v.Word("arc", g.arcKind, d.arcKind, kArcKinds);
    v.Bool("clockwise", g.clockwise, d.clockwise);
    v.Number("startAngle", g.startAngle, d.startAngle), v.Number("endAngle", g.endAngle, d.endAngle);
    v.Integer("sides", g.sides, d.sides, 0, 65535);
    v.Integer("sharpness", g.sharpness, d.sharpness, 0, 100);
    v.Bool("star", g.star, d.star);
    v.Number("angle", g.angle, d.angle);
    v.Path("path", g.path);
    v.Bool("nonZeroWinding", g.nonZeroWinding, d.nonZeroWinding);
    v.Reference("symbol", g.symbol);
    v.Reference("cloneOf", g.cloneOf);
}

// The geometry goes through the same visitor, so its attributes land on the same element as the
// node's own. A name added to one of the two lists must not occur in the other, since XML allows
// an attribute name once per element.
template <class V, class N>
void NodeFields(V& v, N& n) {
    static const NodeData d;
    v.Text("name", n.name, d.name);
    v.Flags("flags", n.flags);
    v.Word("lock", n.lockKind, d.lockKind, kLockKinds);
    v.Integer("transparency", n.transparency, d.transparency, 0, 100);
    v.Matrix("matrix", n.matrix);
    GeometryFields(v, n.geometry);
}

template <class V, class L>
void LayerFields(V& v, L& l) {
    static const LayerProperties d;
    v.Bool("guides", l.guides, d.guides), v.Bool("desktop", l.desktop, d.desktop);
    v.Bool("grid", l.grid, d.grid), v.Bool("symbols", l.symbols, d.symbols);
    // Rgb is a plain 24-bit value, "#rrggbb"; Color, used for text, fills and outlines, also
    // carries a colour model and an optional name.
    v.Rgb("color", l.color, d.color);
    v.Rgb("guideColor", l.guideColor, d.guideColor);
    v.Integer("linePattern", l.linePattern, d.linePattern, 0, 255);
    v.Bool("colorOverride", l.colorOverride, d.colorOverride);
    // Stored as a number between two enumerators, not as a word: renumbering the MASTER_ values
    // would change what existing files mean, and a value added outside these two ends would be out
    // of bounds.
    v.Integer("masterPages", l.masterPages, d.masterPages, MASTER_ALL_PAGES, MASTER_ODD_PAGES);
}

template <class V, class P>
void PageFields(V& v, P& p) {
    static const PageProperties d;
    v.Number("width", p.width, d.width, kSize), v.Number("height", p.height, d.height, kSize);
    // Kept beside the size and not derived from it, so code that swaps width and height has to set
    // this as well.
    v.Bool("landscape", p.landscape, d.landscape);
}

// <text>, <base> and <run>, <paragraph> and <tab>.
template <class V, class T>
void TextFields(V& v, T& t) {
    static const TextContent d;
    v.Text("content", t.text, d.text);
    v.Integer("columns", t.columns, d.columns, 1, 1000);
    v.Number("gutter", t.gutter, d.gutter, kSize);
    // Each direction of the frame chain is an attribute of its own and neither is derived from the
    // other; code that relinks frames must set both.
    v.Reference("nextFrame", t.nextFrame), v.Reference("previousFrame", t.previousFrame);
    v.Reference("pathObject", t.pathObject);
    v.Number("pathOffset", t.pathOffset, d.pathOffset);
}

template <class V, class C>
void CharFields(V& v, C& c) {
    // A run is compared with the type's defaults, not with its <base>. A run whose size equals the
    // default is written without `size` even when the base is larger, so its absence must be read
    // as the default and not as the base's size.
    static const CharAttributes d;
    v.Text("font", c.font, d.font);
    v.Number("size", c.size, d.size, kSize);
    v.Bool("bold", c.bold, d.bold), v.Bool("italic", c.italic, d.italic);
    v.Word("underline", c.underline, d.underline, kUnderlines);
    v.Color("color", c.color, d.color);
    // Spacings and shifts are given no kSize, unlike `size` above, so this list does not rule out
    // negative ones.
    v.Number("charSpacing", c.charSpacing, d.charSpacing);
    v.Number("wordSpacing", c.wordSpacing, d.wordSpacing);
    v.Number("baselineShift", c.baselineShift, d.baselineShift);
    v.Number("horizontalShift", c.horizontalShift, d.horizontalShift);
}

template <class V, class P>
void ParagraphFields(V& v, P& p) {
    static const ParagraphAttributes d;
    v.Word("alignment", p.alignment, d.alignment, kAlignments);
    v.Number("firstIndent", p.firstIndent, d.firstIndent), v.Number("leftIndent", p.leftIndent, d.leftIndent);
    v.Number("rightIndent", p.rightIndent, d.rightIndent);
    v.Number("spaceBefore", p.spaceBefore, d.spaceBefore), v.Number("spaceAfter", p.spaceAfter, d.spaceAfter);
    v.Number("lineSpacing", p.lineSpacing, d.lineSpacing);
}

template <class V, class F>
void TextFieldFields(V& v, F& f) {
    static const TextField d;
    // The upper bound is 4294967295, the largest unsigned 32-bit value. It limits each number
    // alone; that start plus length stays within the text is not something this list can check.
    v.Integer("start", f.start, d.start, 0, 0xFFFFFFFFll);
    v.Integer("length", f.length, d.length, 0, 0xFFFFFFFFll);
    v.Integer("kind", f.kind, d.kind, 0, 0xFFFFFFFFll);
    v.Text("name", f.name, d.name);
}

template <class V, class T>
void TabFields(V& v, T& t) {
    static const TabStop d;
    v.Number("position", t.position, d.position);
    v.Word("kind", t.kind, d.kind, kTabKinds);
}

// <image>: the pixels follow as `pixels`, checked against the size.
template <class V, class B>
void ImageFields(V& v, B& b) {
    static const BitmapContent d;
    // Each side is bounded, but their product can reach 65535 * 65535 = 4294836225, more than a
    // signed 32-bit integer holds. Pixel counts made from them need a wider type, such as the
    // size_t ParsePixels takes.
    v.Integer("width", b.pixelWidth, d.pixelWidth, 0, 65535),
        v.Integer("height", b.pixelHeight, d.pixelHeight, 0, 65535);
    v.Number("dpiX", b.dpiX, d.dpiX, kSize), v.Number("dpiY", b.dpiY, d.dpiY, kSize);
    v.Text("linkedFile", b.linkedFile, d.linkedFile);
    // Zero is outside the bounds. The mode is kept as a bare number, so the numbering itself is
    // part of the format.
    v.Integer("colorMode", b.colorMode, d.colorMode, 1, 11);
    v.Bool("duotone", b.duotone, d.duotone);
}

template <class V, class L>
void LinkFields(V& v, L& l) {
    static const LinkRecord d;
    v.Word("kind", l.kind, d.kind, kLinkKinds);
    // Both lists hold object identifiers, so whether each one resolves can only be told once the
    // objects they name are known.
    v.References("controls", l.controls), v.References("dependents", l.dependents);
}

// <fill> and its parts.
template <class V, class F>
void FillFields(V& v, F& f) {
    static const Fill d;
    v.Word("kind", f.kind, d.kind, kFillKinds);
    v.Color("color", f.color, d.color);
}

template <class V, class F>
void FountainFields(V& v, F& f) {
    static const FountainFill d;
    v.Word("type", f.type, d.type, kFountainTypes);
    v.Number("angle", f.angle, d.angle);
    v.Number("centerX", f.centerX, d.centerX), v.Number("centerY", f.centerY, d.centerY);
    v.Integer("edgePad", f.edgePad, d.edgePad, 0, 100);
    v.Integer("steps", f.steps, d.steps, 0, 65535);
}

template <class V, class S>
void StopFields(V& v, S& s) {
    // The visitor sees one stop at a time, so a rule about the order of positions along the fill
    // cannot be kept here.
    static const ColorStop d;
    v.Number("position", s.position, d.position);
    v.Color("color", s.color, d.color);
}

// <pattern>: the tile's pixels follow as `pixels`, checked against its size.
template <class V, class P>
void PatternFields(V& v, P& p) {
    static const PatternFill d;
    // The tile's size is separate from the `width` and `height` below, which count its pixels: a
    // tile of 64 by 64 pixels may have any tileWidth.
    v.Number("tileWidth", p.tileWidth, d.tileWidth, kSize), v.Number("tileHeight", p.tileHeight, d.tileHeight, kSize);
    v.Number("offsetX", p.offsetX, d.offsetX), v.Number("offsetY", p.offsetY, d.offsetY);
    v.Color("foreground", p.foreground, d.foreground), v.Color("background", p.background, d.background);
    // These two fix how long the pixel text must be: 64 by 64 pixels need 4096 * 8 = 32768 hex
    // digits in ParsePixels.
    v.Integer("width", p.pixelWidth, d.pixelWidth, 0, 65535),
        v.Integer("height", p.pixelHeight, d.pixelHeight, 0, 65535);
    v.Text("name", p.name, d.name);
}

template <class V, class T>
void TextureFields(V& v, T& t) {
    static const TextureFill d;
    v.Text("library", t.library, d.library), v.Text("name", t.name, d.name);
    v.Number("tileWidth", t.tileWidth, d.tileWidth, kSize), v.Number("tileHeight", t.tileHeight, d.tileHeight, kSize);
    v.Integer("resolution", t.resolution, d.resolution, 0, 100000);
}

template <class V, class H>
void HatchFields(V& v, H& h) {
    static const HatchFill d;
    v.Text("name", h.name, d.name);
    v.Number("angle", h.angle, d.angle);
    v.Number("spacing", h.spacing, d.spacing, kSize), v.Number("lineWidth", h.lineWidth, d.lineWidth, kSize);
    v.Color("color", h.color, d.color), v.Color("background", h.background, d.background);
}

template <class V, class P>
void PostScriptFields(V& v, P& p) {
    static const PostScriptFill d;
    v.Text("name", p.name, d.name);
    // The parameters are told apart by position alone, so inserting or reordering one changes the
    // meaning of those after it.
    v.Numbers("parameters", p.parameters, kAnyNumber);
}

template <class V, class M>
void MeshFields(V& v, M& m) {
    static const MeshFill d;
    v.Integer("rows", m.rows, d.rows, 0, 65535), v.Integer("columns", m.columns, d.columns, 0, 65535);
}

template <class V, class P>
void MeshPointFields(V& v, P& p) {
    // A point that equals MeshPatch's defaults gives no attributes at all, so an element without
    // any still stands for a point.
    static const MeshPatch d;
    v.Number("x", p.x, d.x), v.Number("y", p.y, d.y);
    v.Color("color", p.color, d.color);
}

// <outline>: its width and colour, and its style on the same element.
template <class V, class O>
void OutlineFields(V& v, O& o) {
    static const Outline d;
    v.Number("width", o.width, d.width, kSize);
    v.Color("color", o.color, d.color);
}

// Shares its element with OutlineFields, so the names in the two lists must stay distinct. They
// are separate because the values live in two types, Outline and OutlineStyle.
template <class V, class S>
void OutlineStyleFields(V& v, S& s) {
    static const OutlineStyle d;
    v.Numbers("dashes", s.dashes, kSize);
    // "round" is a word in both tables; the table passed decides whether it means RoundCap or
    // RoundJoin.
    v.Word("cap", s.cap, d.cap, kCaps), v.Word("join", s.join, d.join, kJoins);
    v.Number("miterLimit", s.miterLimit, d.miterLimit, kSize);
    v.Bool("behindFill", s.behindFill, d.behindFill), v.Bool("scaleWithObject", s.scaleWithObject, d.scaleWithObject);
    v.Number("nibStretch", s.nibStretch, d.nibStretch, kSize), v.Number("nibAngle", s.nibAngle, d.nibAngle);
}

// <startArrow> and <endArrow>.
template <class V, class A>
void ArrowFields(V& v, A& a) {
    static const Arrowhead d;
    v.Text("name", a.name, d.name);
    v.Number("length", a.length, d.length, kSize);
    v.Path("path", a.path);
}

template <class V, class E>
void ExtrasFields(V& v, E& e) {
    static const ObjectExtras d;
    v.Text("url", e.url, d.url), v.Text("urlTarget", e.urlTarget, d.urlTarget);
    v.Text("bookmark", e.bookmark, d.bookmark), v.Text("styleName", e.styleName, d.styleName);
    // The boundary is written as its number, 0 to 2, so those numbers must keep their meaning.
    v.Text("urlAltText", e.urlAltText, d.urlAltText), v.Integer("urlBoundary", e.urlBoundary, d.urlBoundary, 0, 2);
    v.Color("urlFrontColor", e.urlFrontColor, d.urlFrontColor), v.Color("urlBackColor", e.urlBackColor, d.urlBackColor);
}

template <class V, class F>
void DataFieldFields(V& v, F& f) {
    static const ObjectDataField d;
    v.Text("name", f.name, d.name), v.Text("format", f.format, d.format);
    // `default` is a C++ keyword, so the member cannot share the attribute's name. The quoted
    // names are what files hold: a member may be renamed freely, its attribute may not.
    v.Text("default", f.defaultValue, d.defaultValue);
    v.Text("element", f.elementName, d.elementName), v.Text("parent", f.parentName, d.parentName);
    // The sort order is stored as "value", its name since the first files.
    v.Integer("flags", f.flags, d.flags, 0, 0xFFFFFFFFLL), v.Integer("value", f.sortOrder, d.sortOrder, 0, 0xFFFFFFFFLL);
    v.Text("constraint", f.constraint, d.constraint), v.Text("target", f.target, d.target);
    // Signed, unlike the two 32-bit numbers above: the bounds are those of a signed 16-bit
    // integer.
    v.Integer("type", f.type, d.type, -32768, 32767);
}

}  // namespace NativeFields
