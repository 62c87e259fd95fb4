// Objects of version 1 files, converted into today's model as they load.
#include <string>
#include <utility>

#include "DocEngine/NativeValues.h"
#include "DocEngine/NativeXmlReading.h"

namespace NativeXmlLegacy {

namespace {

using NativeXmlReading::Refuse;

// Version 1 node elements and today's names for them.
constexpr std::pair<const char*, const char*> kElements[] = {
    {"document", "document"},  {"page", "page"},           {"layer", "layer"}, {"rectangle", "rectangle"},
    {"ellipse", "ellipse"},    {"curve", "curve"},         {"group", "group"}, {"bitmap", "bitmap"},
    {"text", "paragraphText"}, {"guideline", "guideline"},
};
// The position is cast to CurveNode::Kind in ReadGeometry, so the order must follow that enum.
constexpr const char* kNodeKinds[] = {"move", "line", "curve", "control"};

// Version 1 kept lengths in 96 units to the inch, and a text's size in them.
constexpr double kVersion1UnitsPerInch = 96;
// A version 1 length of 96 is one inch and becomes kUnitsPerInch.
constexpr double kLengthScale = kUnitsPerInch / kVersion1UnitsPerInch;
// Text sizes go to points instead of drawing units. At 72 points to the inch, a size of 16 becomes
// 12.
constexpr double kTextSizeScale = kPointsPerInch / kVersion1UnitsPerInch;

// A missing attribute counts as 0. With size set, negative values are refused but 0 passes;
// coordinates and angles leave it off because they may be negative. The value is returned
// unscaled.
double Number(const pugi::xml_node& element, const char* name, bool size = false) {
    pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) return 0;
    double value = 0;
    if (!NativeValues::ParseNumber(attribute.value(), value)) Refuse(element, std::string("bad number in ") + name);
    if (size && value < 0) Refuse(element, std::string("negative ") + name);
    return value;
}

// The range check happens on the file's own number and scaling comes afterwards. Anything that is
// not a length, such as an angle, must go through Number instead.
double Length(const pugi::xml_node& element, const char* name, bool size = false) {
    return Number(element, name, size) * kLengthScale;
}

// Accepts whole numbers from 0 to high, and gives 0 when the attribute is missing.
long long Whole(const pugi::xml_node& element, const char* name, long long high) {
    pugi::xml_attribute attribute = element.attribute(name);
    long long value = 0;
    if (attribute && !NativeValues::ParseInteger(attribute.value(), 0, high, value))
        Refuse(element, std::string("bad ") + name);
    return value;
}

// A missing or empty colour is black.
CLR_COLORSPEC Color(const pugi::xml_node& element) {
    std::string_view text = element.attribute("color").value();
    std::uint32_t rgb = 0;
    if (!text.empty() && !NativeValues::ParseRgb(text, rgb)) Refuse(element, "bad colour");
    return MakeRgbColorSpec(rgb);
}

// Chooses by data.objectType, which the caller must have set already; nothing here derives it from
// the element name.
void ReadGeometry(const pugi::xml_node& element, NodeData& data) {
    Geometry& g = data.geometry;
    switch (data.objectType) {
        case OBJ_ELLIPSE: {
            // The radii are already scaled here, so centre minus radius stays in one unit. With cx
            // 96 and rx 48 the box starts at half an inch and is one inch wide.
            const double rx = Length(element, "rx", true), ry = Length(element, "ry", true);
            g.x = Length(element, "cx") - rx, g.y = Length(element, "cy") - ry, g.w = 2 * rx, g.h = 2 * ry;
            break;
        }
        case OBJ_CURVE: {
            // Nodes are gathered in a plain vector so that the path can be marked and checked as a
            // whole before it becomes a CurvePath.
            std::vector<CurveNode> nodes;
            for (pugi::xml_node child : element.children("node")) {
                CurveNode node{Length(child, "x"), Length(child, "y"), CurveNode::Move};
                std::string_view kind = child.attribute("kind").value();
                size_t k = 0;
                while (k < 4 && kind != kNodeKinds[k]) ++k;
                // The cast below relies on Refuse not returning, as k is one past the last kind
                // here.
                if (k == 4) Refuse(child, "bad curve node kind");
                node.kind = static_cast<CurveNode::Kind>(k);
                nodes.push_back(node);
            }
            // A closed curve closes every subpath.
            if (std::string_view(element.attribute("closed").value()) == "1")
                for (size_t i = 0; i < nodes.size(); ++i)
                    if (i + 1 == nodes.size() || nodes[i + 1].kind == CurveNode::Move) nodes[i].closes = true;
            // Runs after the closing marks are set, so the check sees the nodes as they will be
            // stored. For move, line, line, move, line in a closed curve, the third and fifth
            // nodes carry the mark.
            if (const char* why = NativeValues::CheckPath(nodes)) Refuse(element, why);
            g.path = CurvePath(std::move(nodes));
            break;
        }
        case OBJ_PARAGRAPH_TEXT: {
            TextContent& text = g.text.edit();
            text.base.size = Number(element, "size", true) * kTextSizeScale;
            text.base.font = QvoString::FromUtf8(element.attribute("font").value());
            text.text = QvoString::FromUtf8(element.text().get());
            break;
        }
        case OBJ_BITMAP_IMAGE: {
            // The limit keeps both values within int for the casts below, and they are widened to
            // size_t before being multiplied.
            const long long width = Whole(element, "width", 65535), height = Whole(element, "height", 65535);
            BitmapContent& bitmap = g.bitmap.edit();
            bitmap.pixelWidth = static_cast<int>(width), bitmap.pixelHeight = static_cast<int>(height);
            std::vector<std::uint32_t> pixels;
            if (!NativeValues::ParsePixels(element.attribute("pixels").value(), size_t(width) * size_t(height), pixels))
                Refuse(element, "bitmap pixels that do not match its size");
            bitmap.pixels = std::move(pixels);
            break;
        }
        case OBJ_GUIDELINE:
            // The angle is not a length and so is not scaled.
            g.x = Length(element, "x"), g.y = Length(element, "y"), g.angle = Number(element, "angle");
            break;
        case OBJ_GROUP: break;
        default:
            g.x = Length(element, "x"), g.y = Length(element, "y");
            g.w = Length(element, "w", true), g.h = Length(element, "h", true);
            g.radii.fill(Length(element, "radius", true));
            break;
    }
}

}  // namespace

// Returns null for a name that version 1 did not have. Of the names listed, only "text" changes,
// to "paragraphText".
const char* TodaysElement(std::string_view element) {
    for (const auto& [legacy, today] : kElements)
        if (element == legacy) return today;
    return nullptr;
}

// These are the children that ReadObject and ReadGeometry use up themselves; "node" is read with
// the curve's geometry.
bool IsObjectPart(std::string_view element) { return element == "fill" || element == "outline" || element == "node"; }

// Fills data from one element and needs data.objectType set beforehand. It does not descend into a
// group's members: the loop below acts on fill and outline alone.
void ReadObject(const pugi::xml_node& element, NodeData& data) {
    data.name = QvoString::FromUtf8(element.attribute("name").value());
    if (!NativeValues::ParseFlags(element.attribute("flags").value(), data.flags)) Refuse(element, "an unknown flag");
    if (pugi::xml_attribute matrix = element.attribute("matrix")) {
        // a b c d e f: x' = a*x + c*y + e, y' = b*x + d*y + f.
        std::vector<double> v;
        // Exactly six numbers are required, which also makes the fixed indices below valid.
        if (!NativeValues::ParseNumbers(matrix.value(), v) || v.size() != 6)
            Refuse(element, "a matrix of other than six numbers");
        // Only the translation is scaled. The other four are ratios between coordinates that all
        // grow by the same factor, so they hold unchanged. "1 0 0 1 96 48" stays a move of one
        // inch across and half an inch along y.
        data.matrix = MATRIX::FromRecord(v[0], v[2], v[4] * kLengthScale, v[1], v[3], v[5] * kLengthScale);
    }
    ReadGeometry(element, data);
    // Without these marks a repeated element would silently replace the one before it.
    bool fillSeen = false, outlineSeen = false;
    for (pugi::xml_node child : element.children()) {
        std::string_view name = child.name();
        if (name == "fill") {
            if (fillSeen) Refuse(child, "a second fill");
            fillSeen = true;
            std::string_view kind = child.attribute("kind").value();
            if (kind == "solid")
                data.fill = Fill::Uniform(Color(child));
            else if (kind != "none")
                Refuse(child, "an unknown fill kind");
        } else if (name == "outline") {
            if (outlineSeen) Refuse(child, "a second outline");
            outlineSeen = true;
            // Starts from a default outline so that nothing already in data remains. An outline
            // element without a width gets width 0.
            data.outline = Outline();
            data.outline.width = Length(child, "width", true);
            data.outline.color = Color(child);
        }
    }
}

}  // namespace NativeXmlLegacy
