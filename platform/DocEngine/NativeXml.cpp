/*
 * Turns a drawing into XML text and builds a drawing from such text. Writing walks the tree from
 * root to pages, layers and objects, with WriteObject and WriteChildren calling each other for
 * groups, and prints the finished pugixml document at the end. Reading parses the whole text, then
 * adds nodes to a new CDrawModel, parent before child. Unfamiliar elements under the root, a page,
 * a layer or an object are held as text in unknownXml and written out again after the known
 * content. Content errors travel as BadContent to DrawModelFromXml, which returns a reason instead
 * of a model.
 */
#include "DocEngine/NativeXml.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace {

// DrawModelFromXml takes the leading integer of this text, so "1.0" reads back as major 1, the one
// major it accepts. A change of the minor part alone does not make the reader refuse the file.
constexpr const char* kFormatVersion = "1.0";

struct ObjectKind {
    ObjectType type;
    const char* element;
};
// Searched in both directions, by type in ElementOf and by name in ObjectTypeOf, so types and
// names must each stay unique. A type without a row here is written as a rectangle, and an element
// without one is kept as unknown XML.
constexpr ObjectKind kObjectKinds[] = {
    {OBJ_RECTANGLE, "rectangle"}, {OBJ_ELLIPSE, "ellipse"}, {OBJ_CURVE, "curve"}, {OBJ_GROUP, "group"},
    {OBJ_BITMAP_IMAGE, "bitmap"},       {OBJ_PARAGRAPH_TEXT, "text"},       {OBJ_GUIDELINE, "guideline"},
};
// Indexed by CurveNode::Kind on writing and cast back from the index on reading, so the order must
// match that enum. A reordering would silently turn lines into curves.
constexpr const char* kCurveKinds[] = {"move", "line", "curve", "control"};

// Returns null for a type that is not in the table; WriteObject then falls back to a name of its
// own.
const char* ElementOf(ObjectType type) {
    for (const ObjectKind& kind : kObjectKinds)
        if (kind.type == type) return kind.element;
    return nullptr;
}

// A refusal of the file's content, with the reason.
struct BadContent : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// std::to_chars gives the shortest text that reads back as the same double, so 0.1 is written as
// 0.1 and survives repeated saves. It ignores the locale, so the decimal sign is always a point.
// It writes no terminating zero, which is why the string is built from the end pointer.
std::string Number(double value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The fallback serves only a missing attribute. One that is present but empty is refused, because
// std::from_chars finds no number in it.
double ParseNumber(const pugi::xml_node& node, const char* name, double fallback = 0) {
    pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return fallback;
    std::string_view text = attribute.value();
    double value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12px" is refused rather than read as 12. The finite
    // check is needed because std::from_chars accepts "inf" and "nan", which would spread through
    // later geometry.
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
        throw BadContent(std::string("bad number in ") + node.name() + "/@" + name);
    return value;
}

// The buffer holds exactly "#", six digits and the terminating zero. The mask drops the top byte,
// without which a value such as 0xff102030 would need eight digits and be cut short.
std::string Color(std::uint32_t rgb) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%06x", rgb & 0xffffffu);
    return buffer;
}

// A missing or empty attribute means black. Otherwise the text must be "#" and six hex digits:
// "#ff8000" gives 0xff8000, while "#f80" fails on its length and "#ff80zz" because parsing stops
// before the end.
std::uint32_t ParseColor(const pugi::xml_node& node) {
    std::string_view text = node.attribute("color").value();
    if (text.empty()) return 0;
    std::uint32_t value = 0;
    if (text.size() != 7 || text[0] != '#' ||
        std::from_chars(text.data() + 1, text.data() + 7, value, 16).ptr != text.data() + 7)
        throw BadContent(std::string("bad colour in ") + node.name());
    return value;
}

// Words are added in a fixed order with single spaces between them, so equal flags give equal
// text. No flag gives an empty string, and WriteCommon then leaves the attribute out.
std::string Flags(unsigned flags) {
    std::string text;
    auto add = [&text](const char* word) {
        if (!text.empty()) text += ' ';
        text += word;
    };
    if (flags & NODE_HIDDEN) add("hidden");
    if (flags & NODE_LOCKED) add("locked");
    if (flags & NODE_PRINTABLE) add("printable");
    return text;
}

// Splits at whitespace and accepts the words in any order, with repeats harmless because the bits
// are or-ed. A word outside the three is passed over without an error.
unsigned ParseFlags(const pugi::xml_node& node) {
    unsigned flags = 0;
    std::istringstream words(node.attribute("flags").value());
    for (std::string word; words >> word;) {
        if (word == "hidden") flags |= NODE_HIDDEN;
        else if (word == "locked") flags |= NODE_LOCKED;
        else if (word == "printable") flags |= NODE_PRINTABLE;
    }
    return flags;
}

// Empty text is not written at all. Text gives an empty string for a missing attribute, so the two
// together still round-trip.
void SetText(pugi::xml_node node, const char* name, const QvoString& value) {
    if (!value.IsEmpty()) node.append_attribute(name).set_value(value.ToUtf8().c_str());
}

QvoString Text(const pugi::xml_node& node, const char* name) { return QvoString::FromUtf8(node.attribute(name).value()); }

// Each string is an XML fragment made by Serialise. It is parsed again into the tree rather than
// set as text, since set as text its markup would be escaped.
void AppendUnknown(pugi::xml_node parent, const CowPtr<std::vector<std::string>>& unknown) {
    for (const std::string& xml : unknown.get()) parent.append_buffer(xml.data(), xml.size());
}

// Raw format adds no indentation or line breaks, so a kept element does not gather extra
// whitespace each time the drawing is loaded and saved.
std::string Serialise(const pugi::xml_node& node) {
    std::ostringstream out;
    node.print(out, "", pugi::format_raw);
    return out.str();
}

// ---- writing ----

void WriteObject(const CDrawModel& model, const WNodeHandle& handle, pugi::xml_node parent);

void WriteCommon(pugi::xml_node element, const NodeData& data) {
    SetText(element, "name", data.name);
    std::string flags = Flags(data.flags);
    if (!flags.empty()) element.append_attribute("flags").set_value(flags.c_str());
}

// Children go out in sibling order, and the reader appends in document order, so the order of
// objects within their parent is preserved.
void WriteChildren(const CDrawModel& model, const WNodeHandle& handle, pugi::xml_node element) {
    for (WNodeHandle child = model.GetFirstChild(handle); child; child = model.GetNext(child))
        WriteObject(model, child, element);
}

void WriteObject(const CDrawModel& model, const WNodeHandle& handle, pugi::xml_node parent) {
    const NodeData& data = *model.GetData(handle);
    // The tree type outranks the object type: a TREE_GROUP node is written as a group whatever its
    // objectType holds. The switch below makes the same choice, and the two must agree or the
    // element name would not fit its attributes.
    const char* name = data.treeType == TREE_GROUP ? "group" : ElementOf(data.objectType);
    if (!name) name = "rectangle";
    pugi::xml_node element = parent.append_child(name);
    WriteCommon(element, data);
    const MATRIX& m = data.matrix;
    // The order is column by column, with the translation last. A plain move by 10 and 20 is
    // written as "1 0 0 1 10 20". ReadObject reorders the numbers for MATRIX::FromRecord, so a
    // change here needs one there.
    std::string matrix = Number(m.d11) + ' ' + Number(m.d21) + ' ' + Number(m.d12) + ' ' + Number(m.d22) + ' ' +
                         Number(m.tx) + ' ' + Number(m.ty);
    element.append_attribute("matrix").set_value(matrix.c_str());
    const Geometry& g = data.geometry;
    auto number = [&element](const char* attribute, double value) {
        element.append_attribute(attribute).set_value(Number(value).c_str());
    };
    switch (data.treeType == TREE_GROUP ? OBJ_GROUP : data.objectType) {
    case OBJ_ELLIPSE:
        // The model holds a box and the file a centre with radii. A box with x 10 and w 40 becomes
        // cx 30 and rx 20; the reader computes w as 40 and x as 30 - 20 = 10.
        number("cx", g.x + g.w / 2), number("cy", g.y + g.h / 2), number("rx", g.w / 2), number("ry", g.h / 2);
        break;
    case OBJ_CURVE:
        // One attribute speaks for the whole path: it is "1" only when AllClosed holds, and the
        // reader then closes each subpath.
        element.append_attribute("closed").set_value(g.path.AllClosed() ? "1" : "0");
        for (const CurveNode& node : g.path.nodes()) {
            pugi::xml_node point = element.append_child("node");
            point.append_attribute("x").set_value(Number(node.x).c_str());
            point.append_attribute("y").set_value(Number(node.y).c_str());
            point.append_attribute("kind").set_value(kCurveKinds[node.kind]);
        }
        break;
    case OBJ_PARAGRAPH_TEXT:
        number("size", g.text->base.size);
        SetText(element, "font", g.text->base.font);
        element.append_child(pugi::node_pcdata).set_value(g.text->text.ToUtf8().c_str());
        break;
    case OBJ_BITMAP_IMAGE: {
        element.append_attribute("width").set_value(g.bitmap->pixelWidth);
        element.append_attribute("height").set_value(g.bitmap->pixelHeight);
        std::string hex;
        hex.reserve(g.bitmap->pixels.size() * 8);
        // Eight hex digits and the terminating zero. The zero padding matters because the reader
        // finds pixel i at offset 8 * i, with no separators.
        char buffer[9];
        for (std::uint32_t pixel : g.bitmap->pixels.get()) {
            std::snprintf(buffer, sizeof buffer, "%08x", pixel);
            hex += buffer;
        }
        element.append_attribute("pixels").set_value(hex.c_str());
        break;
    }
    case OBJ_GUIDELINE:
        number("x", g.x), number("y", g.y), number("angle", g.angle);
        break;
    case OBJ_GROUP:
        break;
    default:
        number("x", g.x), number("y", g.y), number("w", g.w), number("h", g.h), number("radius", g.radii[0]);
        break;
    }
    // No element is written for an empty fill, and the reader then leaves the fill as NodeData
    // sets it up. Outlines of width 0 are skipped in the same manner.
    if (data.fill.kind != FILL_NONE) {
        pugi::xml_node fill = element.append_child("fill");
        fill.append_attribute("kind").set_value("solid");
        fill.append_attribute("color").set_value(Color(ColorSpecToRgb(data.fill.color)).c_str());
    }
    if (data.outline.width != 0) {
        pugi::xml_node outline = element.append_child("outline");
        outline.append_attribute("width").set_value(Number(data.outline.width).c_str());
        outline.append_attribute("color").set_value(Color(ColorSpecToRgb(data.outline.color)).c_str());
    }
    for (const auto& [key, value] : data.properties.get()) {
        pugi::xml_node property = element.append_child("property");
        property.append_attribute("name").set_value(QvoString(key.c_str()).ToUtf8().c_str());
        property.append_attribute("value").set_value(value.ToUtf8().c_str());
    }
    if (data.treeType == TREE_GROUP) WriteChildren(model, handle, element);
    // Kept elements follow the parts and children written above, so their place among the siblings
    // can change on the first save, but not their order among themselves.
    AppendUnknown(element, data.unknownXml);
}

}  // namespace

std::string DrawModelToXml(const CDrawModel& model, const NativeDocumentInfo& info) {
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("document");
    root.append_attribute("version").set_value(kFormatVersion);
    // A page index below 1 is written as 1, because the reader counts ordinary pages from 1. This
    // value matters only when no layer carries the active mark written further down.
    root.append_attribute("activePage").set_value(std::max(model.GetPageIndex(model.GetActivePage()), 1));
    SetText(root, "keywords", info.keywords);
    SetText(root, "notes", info.notes);
    // Document-wide values (the style sheet among them) come before the pages.
    for (const auto& [key, value] : model.GetData(model.GetRoot())->properties.get()) {
        pugi::xml_node property = root.append_child("property");
        property.append_attribute("name").set_value(QvoString(key.c_str()).ToUtf8().c_str());
        property.append_attribute("value").set_value(value.ToUtf8().c_str());
    }
    for (WNodeHandle page = model.GetFirstChild(model.GetRoot()); page; page = model.GetNext(page)) {
        const NodeData& pageData = *model.GetData(page);
        pugi::xml_node pageElement = root.append_child("page");
        // Pages are written in tree order and the reader insists on the master page first, so the
        // model must hold it as the root's first child.
        if (pageData.master) pageElement.append_attribute("master").set_value("1");
        WriteCommon(pageElement, pageData);
        for (WNodeHandle layer = model.GetFirstChild(page); layer; layer = model.GetNext(layer)) {
            const NodeData& layerData = *model.GetData(layer);
            pugi::xml_node layerElement = pageElement.append_child("layer");
            WriteCommon(layerElement, layerData);
            layerElement.append_attribute("id").set_value(GuidToString(layerData.layerId).ToUtf8().c_str());
            if (layerData.master) layerElement.append_attribute("master").set_value("1");
            if (layer == model.GetActiveLayer()) layerElement.append_attribute("active").set_value("1");
            WriteChildren(model, layer, layerElement);
            AppendUnknown(layerElement, layerData.unknownXml);
        }
        AppendUnknown(pageElement, pageData.unknownXml);
    }
    AppendUnknown(root, model.GetData(model.GetRoot())->unknownXml);
    std::ostringstream out;
    // The text starts straight at the document element, without an XML declaration. The reader
    // therefore names UTF-8 itself instead of detecting the encoding.
    document.save(out, "  ", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    return out.str();
}

// ---- reading ----

namespace {

// OBJ_NONE doubles as the answer "not an object". Callers use it to separate objects to build from
// elements to keep as text.
ObjectType ObjectTypeOf(std::string_view element) {
    for (const ObjectKind& kind : kObjectKinds)
        if (element == kind.element) return kind.type;
    return OBJ_NONE;
}

// Names that ReadObject takes apart itself. A new part must be added here too; otherwise it would
// also land in unknownXml and be written twice on the next save.
bool IsKnownPart(std::string_view element) {
    return element == "fill" || element == "outline" || element == "property" || element == "node";
}

struct Reader {
    CDrawModel& model;
    size_t depth = 0;

    void ReadObject(const pugi::xml_node& element, const WNodeHandle& parent) {
        // Bounds the recursion so that deep nesting ends in an error and not in an exhausted
        // stack. An object directly in a layer has depth 1, so 256 levels pass and the next is
        // refused. A throw skips the decrement at the end, which does no harm because the whole
        // read is then given up.
        if (++depth > 256) throw BadContent("groups nested too deep");
        ObjectType type = ObjectTypeOf(element.name());
        NodeData data;
        data.treeType = type == OBJ_GROUP ? TREE_GROUP : TREE_OBJECT;
        data.objectType = type;
        data.name = Text(element, "name");
        data.flags = ParseFlags(element);
        std::istringstream matrix(element.attribute("matrix").value());
        // Without the attribute the matrix stays as NodeData sets it up. With it, at least six
        // numbers must follow, each using up its whole word.
        if (element.attribute("matrix")) {
            double v[6];
            for (double& value : v) {
                std::string word;
                if (!(matrix >> word)) throw BadContent("bad matrix");
                auto result = std::from_chars(word.data(), word.data() + word.size(), value);
                if (result.ec != std::errc() || result.ptr != word.data() + word.size() || !std::isfinite(value))
                    throw BadContent("bad matrix");
            }
            // The file runs by columns and FromRecord takes rows, hence the crossed indices: "1 0
            // 0 1 10 20" is passed as 1, 0, 10, 0, 1, 20.
            data.matrix = MATRIX::FromRecord(v[0], v[2], v[4], v[1], v[3], v[5]);
        }
        Geometry& g = data.geometry;
        switch (type) {
        case OBJ_ELLIPSE:
            // The width and height must be set first, because the next line subtracts half of them
            // from the centre.
            g.w = 2 * ParseNumber(element, "rx"), g.h = 2 * ParseNumber(element, "ry");
            g.x = ParseNumber(element, "cx") - g.w / 2, g.y = ParseNumber(element, "cy") - g.h / 2;
            break;
        case OBJ_CURVE: {
            const bool closed = std::string_view(element.attribute("closed").value()) == "1";
            for (pugi::xml_node node : element.children("node")) {
                CurveNode point{ParseNumber(node, "x"), ParseNumber(node, "y"), CurveNode::Move};
                std::string_view kind = node.attribute("kind").value();
                bool known = false;
                for (int k = 0; k < 4; ++k)
                    if (kind == kCurveKinds[k]) point.kind = static_cast<CurveNode::Kind>(k), known = true;
                if (!known) throw BadContent("bad curve node kind");
                // A new "move" begins another subpath, so the one before it must be closed before
                // the point is added. For move, line, move, line this closes once here and once
                // after the loop.
                if (closed && point.kind == CurveNode::Move && !g.path.IsEmpty()) g.path.CloseLast();
                g.path.edit().push_back(point);
            }
            if (closed) g.path.CloseLast();
            break;
        }
        case OBJ_PARAGRAPH_TEXT:
            g.text.edit().base.size = ParseNumber(element, "size");
            g.text.edit().base.font = Text(element, "font");
            g.text.edit().text = QvoString::FromUtf8(element.text().get());
            break;
        case OBJ_BITMAP_IMAGE: {
            double width = ParseNumber(element, "width"), height = ParseNumber(element, "height");
            // The sizes are read as doubles, so fractions must be ruled out, and the range is
            // checked before the casts because converting an out-of-range double to int is
            // undefined.
            if (width < 0 || height < 0 || width > 65535 || height > 65535 || width != std::floor(width) ||
                height != std::floor(height))
                throw BadContent("bad bitmap size");
            g.bitmap.edit().pixelWidth = static_cast<int>(width), g.bitmap.edit().pixelHeight = static_cast<int>(height);
            std::string_view hex = element.attribute("pixels").value();
            // Both factors are widened before multiplying, as 65535 * 65535 does not fit in an
            // int.
            size_t count = static_cast<size_t>(g.bitmap->pixelWidth) * static_cast<size_t>(g.bitmap->pixelHeight);
            // Checked before the pixels are allocated, so a short text that claims a huge size is
            // refused without reserving gigabytes. A 2 by 3 bitmap needs exactly 48 digits.
            if (hex.size() != count * 8) throw BadContent("bitmap pixels do not match its size");
            std::vector<std::uint32_t> pixels(count);
            for (size_t i = 0; i < count; ++i)
                if (std::from_chars(hex.data() + 8 * i, hex.data() + 8 * i + 8, pixels[i], 16).ptr !=
                    hex.data() + 8 * i + 8)
                    throw BadContent("bad bitmap pixels");
            g.bitmap.edit().pixels = std::move(pixels);
            break;
        }
        case OBJ_GUIDELINE:
            g.x = ParseNumber(element, "x"), g.y = ParseNumber(element, "y"), g.angle = ParseNumber(element, "angle");
            break;
        case OBJ_GROUP:
            break;
        default:
            g.x = ParseNumber(element, "x"), g.y = ParseNumber(element, "y");
            g.w = ParseNumber(element, "w"), g.h = ParseNumber(element, "h");
            // The single number is copied to all the corner radii.
            g.radii.fill(ParseNumber(element, "radius"));
            break;
        }
        if (pugi::xml_node fill = element.child("fill")) {
            std::string_view kind = fill.attribute("kind").value();
            // A fill element must name its kind: "none" leaves the fill untouched, while a missing
            // attribute reads as empty text and is refused.
            if (kind == "solid") data.fill = Fill::Uniform(ParseColor(fill));
            else if (kind != "none") throw BadContent("bad fill kind");
        }
        if (pugi::xml_node outline = element.child("outline"))
            data.outline = Outline::Solid(ParseNumber(outline, "width"), ParseColor(outline));
        for (pugi::xml_node property : element.children("property"))
            data.properties.edit()[Text(property, "name").c_str()] = Text(property, "value");
        // Child objects are only collected here. They need this node's handle as their parent, and
        // the node can be appended only once its unknownXml is complete, since data is moved away
        // in that call.
        std::vector<pugi::xml_node> children;
        for (pugi::xml_node child : element.children()) {
            if (child.type() != pugi::node_element) continue;
            // Only a group takes objects as children. An object element inside, say, a rectangle
            // falls to the next branch and is kept as text.
            if (type == OBJ_GROUP && ObjectTypeOf(child.name()) != OBJ_NONE) children.push_back(child);
            else if (!IsKnownPart(child.name())) data.unknownXml.edit().push_back(Serialise(child));
        }
        WNodeHandle node = model.AppendLoaded(parent, std::move(data));
        if (node.IsNull()) throw BadContent("misplaced object");
        for (const pugi::xml_node& child : children) ReadObject(child, node);
        --depth;
    }
};

}  // namespace

NativeXmlReadResult DrawModelFromXml(std::string_view xml) {
    NativeXmlReadResult result;
    pugi::xml_document document;
    // The length is passed along, so the view needs no terminating zero.
    pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        result.error = std::string("document.xml is not well-formed: ") + parsed.description();
        return result;
    }
    pugi::xml_node root = document.child("document");
    if (!root) {
        result.error = "document.xml has no document element";
        return result;
    }
    try {
        std::string_view version = root.attribute("version").value();
        int major = 0;
        // Parsing stops at the point, so "1.0" and "1.7" both give 1 and a higher minor version is
        // accepted. Missing text and a major of 0 are refused alike.
        if (std::from_chars(version.data(), version.data() + version.size(), major).ec != std::errc() || major < 1)
            throw BadContent("document.xml has no version");
        if (major > 1) throw BadContent("document.xml is of a newer major version");
        auto model = std::make_unique<CDrawModel>(CDrawModel::EmptyTag{});
        // The reader refers to the model object, not to the pointer, and is used only while the
        // model is still being built.
        Reader reader{*model};
        // Gathers the root's properties and unknown elements during the loop. They are handed to
        // the existing root node afterwards, as no new node is appended for it.
        NodeData rootData;
        rootData.treeType = TREE_DOCUMENT;
        int pages = 0;
        bool masterSeen = false;
        WNodeHandle activeLayer;
        for (pugi::xml_node pageElement : root.children()) {
            if (pageElement.type() != pugi::node_element) continue;
            if (std::string_view(pageElement.name()) == "property") {
                rootData.properties.edit()[Text(pageElement, "name").c_str()] = Text(pageElement, "value");
                continue;
            }
            if (std::string_view(pageElement.name()) != "page") {
                rootData.unknownXml.edit().push_back(Serialise(pageElement));
                continue;
            }
            NodeData pageData;
            pageData.treeType = TREE_PAGE;
            pageData.master = std::string_view(pageElement.attribute("master").value()) == "1";
            pageData.name = Text(pageElement, "name");
            pageData.flags = ParseFlags(pageElement);
            if (pageData.master) {
                // The master page is not counted in pages, so a nonzero count means that an
                // ordinary page came before it.
                if (masterSeen || pages) throw BadContent("the master page must come first, once");
                masterSeen = true;
            } else if (++pages > CDrawModel::kMaxPages) {
                throw BadContent("too many pages");
            }
            // Layers wait in this list until the page is in the tree, for the same reason as child
            // objects in ReadObject: pageData must be complete before it is moved.
            std::vector<pugi::xml_node> layers;
            for (pugi::xml_node child : pageElement.children()) {
                if (child.type() != pugi::node_element) continue;
                if (std::string_view(child.name()) == "layer") layers.push_back(child);
                else pageData.unknownXml.edit().push_back(Serialise(child));
            }
            WNodeHandle page = model->AppendLoaded(model->GetRoot(), std::move(pageData));
            for (const pugi::xml_node& layerElement : layers) {
                NodeData layerData;
                layerData.treeType = TREE_LAYER;
                layerData.name = Text(layerElement, "name");
                layerData.flags = ParseFlags(layerElement);
                layerData.master = std::string_view(layerElement.attribute("master").value()) == "1";
                // A missing or unreadable id is no error; the layer then keeps the id that
                // NodeData starts with.
                if (auto id = GuidFromString(Text(layerElement, "id").view())) layerData.layerId = *id;
                std::vector<pugi::xml_node> objects;
                for (pugi::xml_node child : layerElement.children()) {
                    if (child.type() != pugi::node_element) continue;
                    if (ObjectTypeOf(child.name()) != OBJ_NONE) objects.push_back(child);
                    else layerData.unknownXml.edit().push_back(Serialise(child));
                }
                bool active = std::string_view(layerElement.attribute("active").value()) == "1";
                WNodeHandle layer = model->AppendLoaded(page, std::move(layerData));
                // If several layers are marked active, the first in document order wins.
                if (active && activeLayer.IsNull()) activeLayer = layer;
                for (const pugi::xml_node& object : objects) reader.ReadObject(object, layer);
            }
        }
        // This must come before the clamp below, which requires its upper bound, pages, to be no
        // less than 1.
        if (pages < 1) throw BadContent("a drawing has at least one page");
        if (!masterSeen) throw BadContent("the drawing has no master page");
        model->ModifyLoadedRoot(rootData.unknownXml.get());
        model->SetLoadedRootProperties(rootData.properties.get());
        if (activeLayer.IsNull()) {
            // Used when no layer is marked. The number is forced into the existing pages: with
            // three pages, 9 becomes 3, and text that is not a number reads as 0 and becomes 1.
            WNodeHandle page = model->GetPage(std::clamp(root.attribute("activePage").as_int(1), 1, pages));
            activeLayer = model->GetFirstChild(page);
        }
        // The chosen page may have no layers, so the first ordinary page that has one supplies the
        // active layer.
        for (int index = 1; activeLayer.IsNull() && index <= pages; ++index)
            activeLayer = model->GetFirstChild(model->GetPage(index));
        if (activeLayer.IsNull()) throw BadContent("the drawing's pages have no layer");
        model->SetActiveLayerLoaded(activeLayer);
        result.info.keywords = Text(root, "keywords");
        result.info.notes = Text(root, "notes");
        // Handed over last, after every check that can throw, so a caller never receives a
        // half-built drawing.
        result.model = std::move(model);
    } catch (const BadContent& error) {
        result.error = error.what();
        result.model.reset();
    }
    return result;
}
