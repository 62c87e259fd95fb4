// A drawing with every kind of node and every field of the model at a value
// other than its default: two pages of different sizes and orientations, a
// master layer with an object, every object kind, every fill kind, every
// colour model, a dashed outline with arrowheads, rounded corners, a pie, a
// curve with a hole, text with runs and paragraphs, linked frames, text on a
// path, a bitmap with its box, a rotated group, a link group, a symbol
// instance and a clone. A file that drops any field loses it on the way
// back, which CompareDrawings (DrawingComparison.h) reports.
#pragma once

#include "DocEngine/DrawModel.h"

namespace EveryFieldDrawing {

namespace Detail {

// Makes a plain object with its kind and box set and all else at the defaults. Callers that need a
// group, link group or symbol build their NodeData themselves, as the tree type is fixed here.
inline NodeData Object(ObjectType type, double x, double y, double w, double h) {
    NodeData data;
    data.treeType = TREE_OBJECT;
    data.objectType = type;
    data.geometry.x = x, data.geometry.y = y, data.geometry.w = w, data.geometry.h = h;
    return data;
}

// All colour models share the same five slots. A model with fewer components leaves the rest at
// zero, as RGB does with its last two.
inline CLR_COLORSPEC Spec(CLR_MODEL model, std::array<int32_t, 5> components, const wchar_t* name = L"") {
    CLR_COLORSPEC clr;
    clr.model = model;
    clr.components = components;
    clr.name = name;
    return clr;
}

// A closed shape with its tip at the origin and its body towards negative x. It has one straight
// side and one curved side, so both kinds of segment go through the arrowhead's path. A curve is
// stored as two control points followed by its end point.
inline CurvePath Arrow() {
    CurvePath path(std::vector<CurveNode>{CurveNode::MoveTo(0, 0), CurveNode::LineTo(-3, 1.5),
                                          CurveNode::ControlAt(-2.5, 0.5), CurveNode::ControlAt(-2.5, -0.5),
                                          CurveNode::CurveTo(-3, -1.5)});
    path.CloseLast();
    return path;
}

inline Outline DashedOutline() {
    Outline outline;
    outline.width = 1.25;
    outline.color = Spec(CLR_MODEL_SPOT, {80, 10, 20, 30, 40}, L"Signal Red 485");
    // The style sits behind edit(), which gives the writable object; the one reference serves all
    // the changes below.
    OutlineStyle& style = outline.style.edit();
    // The lengths are not symmetrical, so a file that shortens or reverses the list is noticed.
    style.dashes = {4, 1.5, 0.5, 1.5};
    style.cap = OutlineStyle::RoundCap;
    style.join = OutlineStyle::BevelJoin;
    style.miterLimit = 3.5;
    style.behindFill = true;
    style.scaleWithObject = true;
    style.nibStretch = 60;
    style.nibAngle = 15;
    // The two ends differ in name, path and last value, and one path is closed while the other is
    // open. Swapping start and end therefore can't go unnoticed.
    style.start = Arrowhead{L"Triangle", Arrow(), 2.5};
    style.end = Arrowhead{L"Round", CurvePath(std::vector<CurveNode>{CurveNode::MoveTo(0, 0), CurveNode::LineTo(-2, 1)}), 1};
    return outline;
}

// Only the type varies between calls. The centre has a negative and a fractional coordinate, and
// the middle stop lies at 0.4 instead of halfway, so rounding or evenly spaced stops would show.
inline Fill FountainOf(FountainFill::Type type) {
    FountainFill fountain;
    fountain.type = type;
    fountain.angle = 30;
    fountain.centerX = -10, fountain.centerY = 12.5;
    fountain.edgePad = 8;
    fountain.steps = 64;
    // Each stop uses another colour model, which covers HSB, HLS and LAB in one fill. The LAB
    // colour has a negative component, so components must be stored with their sign.
    fountain.stops = {{0, Spec(CLR_MODEL_HSB, {200, 50, 75, 0, 0})},
                      {0.4, Spec(CLR_MODEL_HLS, {120, 40, 60, 0, 0})},
                      {1, Spec(CLR_MODEL_LAB, {60, -40, 100, 0, 0})}};
    return Fill::Fountain(fountain);
}

// Gives the pattern kinds the same details, so that a difference after reading back comes from how
// that kind is stored and not from its values.
inline Fill PatternOf(FillKind kind) {
    Fill fill;
    fill.kind = kind;
    PatternFill& pattern = fill.details.edit().pattern;
    pattern.tileWidth = 12, pattern.tileHeight = 8;
    pattern.offsetX = 25, pattern.offsetY = -50;
    pattern.foreground = Spec(CLR_MODEL_CMY, {10, 200, 30, 0, 0});
    pattern.background = Spec(CLR_MODEL_GREY, {128, 0, 0, 0, 0});
    // The pixel list must hold width times height entries: 2 x 1 = 2 here.
    pattern.pixelWidth = 2, pattern.pixelHeight = 1;
    pattern.pixels = std::vector<std::uint32_t>{0x000000ff, 0xffffffff};
    pattern.name = L"Bricks";
    return fill;
}

// The text passed in should hold exactly one line break, because two paragraph records are
// attached below. Both callers keep to this.
inline TextContent RichText(const wchar_t* characters) {
    TextContent text;
    text.text = characters;
    text.base.font = L"DejaVu Serif";
    text.base.size = 18;
    text.base.bold = true, text.base.italic = true;
    text.base.underline = CharAttributes::DoubleUnderline;
    text.base.color = Spec(CLR_MODEL_CMYK255, {0, 255, 255, 20, 0});
    text.base.charSpacing = 5, text.base.wordSpacing = 120, text.base.baselineShift = -2, text.base.horizontalShift = 1.5;
    // The first run copies the base and changes two fields, while the second starts from default
    // attributes. A file that stores runs as differences from the base must thus also record the
    // fields that go back to their defaults, such as bold.
    TextRun first{3, text.base};
    first.attributes.size = 24;
    first.attributes.underline = CharAttributes::SingleUnderline;
    TextRun second{4, CharAttributes()};
    second.attributes.font = L"";  // an empty font name differs from the default one
    second.attributes.color = Spec(CLR_MODEL_PALETTE, {100, 0, 50, 100, 0}, L"Leaf green");
    text.runs = {first, second};
    ParagraphAttributes heading;
    heading.alignment = ParagraphAttributes::AlignCenter;
    heading.firstIndent = 3, heading.leftIndent = 1.5, heading.rightIndent = 2;
    heading.spaceBefore = 6, heading.spaceAfter = 4, heading.lineSpacing = 120;
    // With the body's single stop, these tabs use three different alignments, and the paragraphs
    // have lists of different lengths.
    heading.tabs = {{10, TabStop::Decimal}, {40, TabStop::Right}};
    ParagraphAttributes body;
    body.alignment = ParagraphAttributes::AlignFull;
    body.tabs = {{25, TabStop::Center}};
    text.paragraphs = {heading, body};
    return text;
}

// Creates the node and answers its identifier.
inline std::uint32_t Add(CDrawModel& model, const WNodeHandle& parent, const NodeData& data, WNodeHandle* made = nullptr) {
    // The identifier is what other nodes store to refer to this one; the handle is what later
    // calls need to add children or change the node. The handle is passed back even when creation
    // fails, in which case it is null and the identifier is 0.
    const WNodeHandle node = model.CreateNode(parent, data);
    if (made) *made = node;
    return node.IsNull() ? 0 : model.GetData(node)->objectId;
}

}  // namespace Detail

// Fills a new drawing (as CDrawModel() makes it) with every field; the
// changes are made in one change set and left without undo history.
inline void Build(CDrawModel& model) {
    using namespace Detail;
    // Has to be matched by EndChanges at the end, so nothing in between may return early.
    model.BeginChanges();
    const WNodeHandle root = model.GetRoot();
    // The root has a page size of its own. It differs from those of both pages, so a page that
    // wrongly falls back to the document's size is detected.
    model.SetPageSize(root, PageProperties{DocUnits::FromInches(8.25), DocUnits::FromInches(11.75), false});
    model.ModifyData(root, [](NodeData& data) {
        data.name = L"Every field";
        // The first field sets ten values and the second only three, so both full and mostly
        // default entries are written. Their names, Price and Note, are the keys under which the
        // box below stores its data.
        data.extras.edit().fields = {{L"Price", L"0.00", L"1.00", L"item", L"list", 9, 42, L"> 0", L"Rectangle", 1}, {L"Note", L"General", L""}};
        Arrowhead barb;
        barb.name = L"Barb";
        barb.length = 2.5;
        barb.path = CurvePath({CurveNode::MoveTo(0, 0), CurveNode::LineTo(-3, 1.5), CurveNode::LineTo(-2, 0),
                               CurveNode::LineTo(-3, -1.5)});
        barb.path.CloseLast();
        data.extras.edit().arrowheads = {barb};
        // Properties are free text under free keys. These values contain colons, semicolons,
        // equals signs and slashes, which must come back unchanged.
        data.properties.edit()[L"style:paragraph:Body"] = L"font=DejaVu Sans;size=11";
        data.properties.edit()[L"ColorContext"] = L"sRGB / FOGRA39";
        // Kept as raw markup with a nested element and an escaped ampersand. It must be written as
        // it stands: escaping it again would turn the entity into text.
        data.unknownXml.edit().push_back("<future-setting mode=\"on\"><detail level=\"2\">text &amp; more</detail></future-setting>");
    });

    // The master page: its master layer holds a guideline; a second master
    // layer holds the symbol definitions.
    const WNodeHandle master = model.GetMasterPage();
    // Relies on a new drawing having its guides layer as the first child of the master page.
    const WNodeHandle guides = model.GetFirstChild(master);
    model.ModifyData(guides, [](NodeData& data) {
        data.layer.edit().guides = true;
        // The layer's colour and the colour of its guidelines are separate fields, so they get
        // different values.
        data.layer.edit().color = 0x00a0ff;
        data.layer.edit().guideColor = 0x10ff20;
        data.layer.edit().linePattern = 5;
        // Assigns the flags instead of adding to them, so those the layer was created with are
        // replaced.
        data.flags = NODE_PRINTABLE | NODE_LOCKED;
    });
    // A guideline is a point and an angle, so its width and height stay zero.
    NodeData guideline = Object(OBJ_GUIDELINE, 30, -40, 0, 0);
    guideline.geometry.angle = 60;
    guideline.name = L"Diagonal";
    Add(model, guides, guideline);
    const WNodeHandle symbols = model.CreateLayer(master, L"Symbols");
    model.ModifyData(symbols, [](NodeData& data) {
        data.layer.edit().symbols = true;
        data.layer.edit().colorOverride = true;
        data.layer.edit().masterPages = MASTER_ODD_PAGES;
        data.flags = NODE_HIDDEN;
    });
    NodeData star = Object(OBJ_POLYGON, 0, 0, 20, 20);
    star.geometry.sides = 7, star.geometry.sharpness = 40, star.geometry.star = true;
    star.fill = PatternOf(FILL_TWO_COLOR_PATTERN);
    star.name = L"Star symbol";
    // The instance further down stores this identifier, so the definition has to be created first.
    const std::uint32_t starId = Add(model, symbols, star);

    // Page 1: portrait, its own size, on a desktop-coloured layer.
    const WNodeHandle page1 = model.GetPage(1);
    model.SetPageSize(page1, PageProperties{DocUnits::FromInches(5), DocUnits::FromInches(7), false});
    model.ModifyData(page1, [](NodeData& data) {
        data.name = L"Cover";
        // Unknown markup is placed on the root, a page, a layer and an object, because a reader
        // has to keep it at each of these levels.
        data.unknownXml.edit().push_back("<bleed size=\"3\"/>");
    });
    const WNodeHandle layer1 = model.GetFirstChild(page1);
    model.ModifyData(layer1, [](NodeData& data) {
        data.name = L"Artwork";
        data.layer.edit().desktop = true;
        data.layer.edit().color = 0xff8000;
        data.unknownXml.edit().push_back("<layer-effect kind=\"glow\"/>");
    });

    NodeData box = Object(OBJ_RECTANGLE, 10, -60, 80, 50);
    // The quotation marks lie outside ASCII, and the ampersand and angle brackets need escaping in
    // XML.
    box.name = L"Box «1» & <friends>";
    box.flags = NODE_PRINTABLE | NODE_HIDDEN | NODE_OVERPRINT_FILL | NODE_OVERPRINT_OUTLINE | NODE_PIXEL_ALIGNED;
    box.lockKind = LOCK_CONTENTS;
    box.transparency = 35;
    // All six values differ, so a transposed matrix or swapped offsets would show. They are
    // multiples of 1/8 and thus exact in binary, which keeps rounding out of the comparison.
    box.matrix = MATRIX::FromRecord(0.5, -0.25, 100.125, 0.25, 2, -3);
    // Four different radii reveal a changed corner order, and the zero shows whether a square
    // corner among rounded ones is kept.
    box.geometry.radii = {1, 2, 3.5, 0};
    box.geometry.cornerKind = Geometry::ScallopCorner;
    box.geometry.relativeCorners = true;
    box.fill = Fill::Uniform(Spec(CLR_MODEL_CMYK, {0, 100, 100, 0, 0}, L"Warm red"));
    box.outline = DashedOutline();
    ObjectExtras& extras = box.extras.edit();
    extras.url = L"https://example.org/box?a=1&b=2";
    extras.urlTarget = L"_blank";
    extras.bookmark = L"Top of box";
    extras.urlAltText = L"The box";
    extras.urlBoundary = 2;
    extras.urlFrontColor = Spec(CLR_MODEL_RGB, {0, 0, 255, 0, 0}, L"");
    extras.urlBackColor = Spec(CLR_MODEL_CMYK, {10, 0, 0, 0, 0}, L"");
    extras.styleName = L"Callout";
    extras.data[L"Price"] = L"12.50";
    // An XML parser turns a raw tab or line break in an attribute into a space, and a raw carriage
    // return into a line feed. These characters survive only if they are written as character
    // references.
    extras.data[L"Note"] = L"line one\nline two\ttabbed\r";
    box.properties.edit()[L"Tag"] = L"value with \"quotes\" & <angles>";
    box.unknownXml.edit().push_back("<shadow dx=\"1\" dy=\"2\"/>");
    WNodeHandle boxNode;
    const std::uint32_t boxId = Add(model, layer1, box, &boxNode);

    NodeData pie = Object(OBJ_ELLIPSE, 0, 0, 40, 30);
    pie.geometry.arcKind = Geometry::Pie;
    pie.geometry.startAngle = 30, pie.geometry.endAngle = 300;
    pie.geometry.clockwise = true;
    pie.fill = FountainOf(FountainFill::Radial);
    Add(model, layer1, pie);
    NodeData arc = Object(OBJ_ELLIPSE, 50, 0, 20, 20);
    arc.geometry.arcKind = Geometry::Arc;
    // The negative start angle must come back as -45; a reader that wraps angles into 0 to 360
    // would return 315.
    arc.geometry.startAngle = -45, arc.geometry.endAngle = 45;
    arc.outline = Outline::Solid(2, 0x336699);
    Add(model, layer1, arc);

    // A frame with a hole, filled by the non-zero rule and hatched.
    NodeData frame;
    frame.objectType = OBJ_CURVE;
    // Nodes 0 to 5 are the outer contour and nodes 6 to 8 the inner triangle. Control points count
    // as nodes, so the curve's end point has index 5, and the indices used below depend on this
    // order.
    std::vector<CurveNode> nodes = {CurveNode::MoveTo(0, 0),    CurveNode::LineTo(100, 0),    CurveNode::LineTo(100, 100),
                                    CurveNode::ControlAt(60, 130), CurveNode::ControlAt(40, 130), CurveNode::CurveTo(0, 100),
                                    CurveNode::MoveTo(25, 25),  CurveNode::LineTo(75, 25),    CurveNode::LineTo(50, 75)};
    nodes[2].continuity = CurveNode::Smooth;
    nodes[5].continuity = CurveNode::Symmetric;
    // Closing is marked on the last node of each contour, here 5 and 8. No extra node returns to
    // the start.
    nodes[5].closes = true;
    nodes[8].closes = true;
    frame.geometry.path = std::move(nodes);
    frame.geometry.nonZeroWinding = true;
    frame.fill.kind = FILL_HATCH;
    HatchFill& hatch = frame.fill.details.edit().hatch;
    hatch.name = L"Cross";
    hatch.angle = 45, hatch.spacing = 3, hatch.lineWidth = 0.5;
    // Registration colour is defined by its model alone, so its components stay zero.
    hatch.color = Spec(CLR_MODEL_REGISTRATION, {});
    hatch.background = Spec(CLR_MODEL_RGB, {250, 240, 230, 0, 0});
    Add(model, layer1, frame);

    // An open path of two subpaths, the first closed, and text along it.
    NodeData route = Object(OBJ_CURVE, 0, 0, 0, 0);
    std::vector<CurveNode> routeNodes = {CurveNode::MoveTo(0, 0), CurveNode::LineTo(10, 5), CurveNode::LineTo(0, 5),
                                         CurveNode::MoveTo(20, 20), CurveNode::LineTo(40, 30)};
    // Only the first contour, nodes 0 to 2, is closed. The second must stay open, so closing can't
    // be stored once for the whole path.
    routeNodes[2].closes = true;
    route.geometry.path = std::move(routeNodes);
    const std::uint32_t routeId = Add(model, layer1, route);
    NodeData headline = Object(OBJ_ARTISTIC_TEXT, 5, 5, 0, 0);
    // The tab after the line break and the two spaces at the end test that white space is kept,
    // and the other letters test the encoding.
    headline.geometry.text = RichText(L"Heading\n\tGrüße, 世界  ");
    headline.geometry.text.edit().pathObject = routeId;
    headline.geometry.text.edit().pathOffset = 12.5;
    // The first two numbers are a start and a length: 0 and 7 cover "Heading". The line break has
    // index 7, so 8 and 1 cover just the tab.
    headline.geometry.text.edit().fields = {{0, 7, 0, L"Heading"}, {8, 1, 100, QvoString()}};
    Add(model, layer1, headline);

    // A bitmap with its box, resolution and linked file.
    NodeData picture = Object(OBJ_BITMAP_IMAGE, 120, -80, 64, 32);
    BitmapContent& bitmap = picture.geometry.bitmap.edit();
    // Two by two pixels need the four values below. The box of 64 by 32 and the unequal
    // resolutions are independent of that, so none of them can be worked out from the others.
    bitmap.pixelWidth = 2, bitmap.pixelHeight = 2;
    bitmap.pixels = std::vector<std::uint32_t>{0xff0000ff, 0x00ff00ff, 0x0000ffff, 0x00000000};
    bitmap.dpiX = 300, bitmap.dpiY = 150;
    bitmap.linkedFile = L"/pictures/photo 1.png";
    picture.fill = PatternOf(FILL_BITMAP_PATTERN);
    Add(model, layer1, picture);

    // A group turned by 30 degrees holding the rarer fills.
    NodeData groupData;
    groupData.treeType = TREE_GROUP;
    groupData.objectType = OBJ_GROUP;
    // The turn is about (50, 50) and not the origin, so the matrix has offsets as well as a
    // rotation.
    groupData.matrix = MATRIX::Rotation(30, 50, 50);
    groupData.name = L"Turned";
    WNodeHandle group;
    Add(model, layer1, groupData, &group);
    NodeData vector = Object(OBJ_RECTANGLE, 0, 0, 10, 10);
    vector.fill = PatternOf(FILL_VECTOR_PATTERN);
    Add(model, group, vector);
    NodeData alternate = Object(OBJ_RECTANGLE, 20, 0, 10, 10);
    alternate.fill = PatternOf(FILL_TWO_COLOR_PATTERN_ALT);
    Add(model, group, alternate);
    NodeData postScript = Object(OBJ_ELLIPSE, 40, 0, 10, 10);
    postScript.fill.kind = FILL_POSTSCRIPT;
    // The parameters are a plain list of numbers whose order and signs must be kept.
    postScript.fill.details.edit().postScript = PostScriptFill{L"Spokes", {8, 0.5, -1.25}};
    Add(model, group, postScript);
    NodeData textured = Object(OBJ_POLYGON, 60, 0, 10, 10);
    textured.geometry.sides = 5;
    textured.fill.kind = FILL_TEXTURE;
    TextureFill& texture = textured.fill.details.edit().texture;
    texture.library = L"Samples", texture.name = L"Clouds";
    texture.parameters[L"density"] = L"40";
    texture.parameters[L"seed"] = L"12345";
    texture.tileWidth = 30, texture.tileHeight = 20;
    texture.resolution = 150;
    Add(model, group, textured);
    NodeData linear = Object(OBJ_RECTANGLE, 80, 0, 10, 10);
    // This is the conical fountain; the pie above has the radial one.
    linear.fill = FountainOf(FountainFill::Conical);
    Add(model, group, linear);

    // A link group: a contour from its control to its dependent.
    NodeData linkData;
    // The group is created empty, because its link record names its members by identifiers they
    // get only when they are added. The record is filled in afterwards.
    linkData.treeType = TREE_LINK_GROUP;
    linkData.objectType = OBJ_BLEND_GROUP;
    WNodeHandle linkGroup;
    Add(model, layer1, linkData, &linkGroup);
    const std::uint32_t control = Add(model, linkGroup, Object(OBJ_ELLIPSE, 0, 0, 30, 30));
    NodeData step = Object(OBJ_ELLIPSE, 5, 5, 20, 20);
    step.lockKind = LOCK_INTERNAL;
    const std::uint32_t dependent = Add(model, linkGroup, step);
    model.ModifyData(linkGroup, [&](NodeData& data) {
        LinkRecord& link = data.geometry.link.edit();
        link.kind = LinkRecord::Contour;
        link.controls = {control};
        link.dependents = {dependent};
        link.settings[L"steps"] = L"3";
        link.settings[L"offset"] = L"2.5";
    });

    // A symbol instance of the star and a clone of the box.
    NodeData instance;
    // An instance has no shape of its own: it holds the star's identifier and a matrix that places
    // it.
    instance.treeType = TREE_SYMBOL;
    instance.geometry.symbol = starId;
    instance.matrix = MATRIX::Translation(200, -20);
    Add(model, layer1, instance);
    // Repeats the box's own rectangle and refers to the box by identifier; its matrix differs from
    // the box's.
    NodeData clone = Object(OBJ_RECTANGLE, 10, -60, 80, 50);
    clone.geometry.cloneOf = boxId;
    clone.matrix = MATRIX::Scaling(2, 2);
    Add(model, layer1, clone);

    // Objects the engine keeps without drawing them itself.
    NodeData mesh = Object(OBJ_MESH, 0, 0, 10, 10);
    MeshFill& grid = mesh.fill.details.edit().mesh;
    // One row and one column make a single cell, which needs (1 + 1) x (1 + 1) = 4 corner points.
    grid.rows = 1, grid.columns = 1;
    grid.points = {{0, 0, Spec(CLR_MODEL_RGB, {255, 0, 0, 0, 0})}, {10, 0, Spec(CLR_MODEL_RGB, {0, 255, 0, 0, 0})},
                   {0, 10, Spec(CLR_MODEL_RGB, {0, 0, 255, 0, 0})}, {10, 10, Spec(CLR_MODEL_GREY, {0, 0, 0, 0, 0})}};
    Add(model, layer1, mesh);
    for (ObjectType type : {OBJ_OLE, OBJ_COMPONENT, OBJ_PLUGIN_EFFECT}) Add(model, layer1, Object(type, 1, 2, 3, 4));
    NodeData plain = Object(OBJ_NONE, 0, 0, 1, 1);
    // The tree type stays that of an object, unlike the real group above. A reader that derives
    // one type from the other would get this node wrong.
    plain.objectType = OBJ_GROUP;  // a plain object that says it is a group
    Add(model, layer1, plain);

    // Page 2: landscape and larger, with two paragraph-text frames the text
    // flows through, on a grid layer that is the active one.
    const WNodeHandle page2 = model.InsertPage(1, L"Spread");
    model.SetPageSize(page2, PageProperties{DocUnits::FromInches(17), DocUnits::FromInches(11), true});
    const WNodeHandle notes = model.CreateLayer(page2, L"Notes");
    model.ModifyData(notes, [](NodeData& data) {
        data.layer.edit().grid = true;
        // No flags at all, which must not be read back as the defaults of a layer.
        data.flags = 0;
    });
    NodeData first = Object(OBJ_PARAGRAPH_TEXT, 20, -200, 300, 150);
    first.geometry.text = RichText(L"Columns of text\nthat flow on");
    first.geometry.text.edit().columns = 2;
    first.geometry.text.edit().gutter = 12;
    first.fill = Fill::Uniform(0xfff8e0);
    first.outline.width = 0.75;  // a width with no colour model
    WNodeHandle firstFrame;
    // The frames refer to each other, so neither can be complete when it is created. The second
    // takes the first's identifier at once, and the first gets its link forward once the second
    // exists.
    const std::uint32_t firstId = Add(model, notes, first, &firstFrame);
    // Gets no characters of its own, as the text is held by the first frame.
    NodeData second = Object(OBJ_PARAGRAPH_TEXT, 400, -200, 300, 150);
    second.geometry.text.edit().previousFrame = firstId;
    second.geometry.text.edit().columns = 3;
    const std::uint32_t secondId = Add(model, notes, second);
    model.ModifyData(firstFrame, [&](NodeData& data) { data.geometry.text.edit().nextFrame = secondId; });
    // Which layer is active is part of the drawing too, so it is set to one a new drawing doesn't
    // have.
    model.SetActiveLayer(notes);
    model.EndChanges();
}

}  // namespace EveryFieldDrawing
