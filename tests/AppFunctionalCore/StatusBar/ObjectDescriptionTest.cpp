/*
 * Checks how the status bar describes the selection. Most tests add objects to the fixture's
 * document, select some of them and compare the composed texts: one for the object and its layer,
 * one for its details. The wording depends on relations as well as on the object itself, since a
 * clone or a link group added elsewhere in the document changes how its source or control is
 * named. Objects are therefore added in order, each source before whatever refers to its id.
 */
#include "AppFunctionalCore/StatusBar/ObjectDescription.h"

#include <gtest/gtest.h>

#include <functional>

#include "AppFunctionalCore/DocumentInFrame.h"
#include "AppFunctionalCore/StatusBar/MultipleObjectText.h"
#include "AppFunctionalCore/StatusBar/StatusTexts.h"
#include "CommonUtil/Units.h"
#include "platform/DocEngine/UnitLiterals.h"

namespace {

using namespace unit_literals;

TEST(ObjectLayerText, TheLayerFollowsTheObjectAndAWatermarkMarksBothEnds) {
    // The format chooses between the plain and the child wording. An empty layer drops the "on"
    // part, but an empty object keeps the leading space. A watermark adds its mark after the
    // object and again at the very end, whether or not there is a layer.
    const struct {
        int format;
        const wchar_t* object;
        const wchar_t* layer;
        bool watermark;
        const wchar_t* text;
    } cases[] = {
        {kObjectOnLayerFormat, L"Rectangle", L"Layer 1", false, L"Rectangle on Layer 1"},
        {kChildOnLayerFormat, L"Rectangle", L"Layer 1", false, L"Child Rectangle on Layer 1"},
        {kObjectOnLayerFormat, L"Rectangle", L"", false, L"Rectangle"},
        {kObjectOnLayerFormat, L"", L"Layer 1", false, L" on Layer 1"},
        {kObjectOnLayerFormat, L"Logo", L"Layer 1", true, L"Logo (Watermark) on Layer 1 -  Watermarked"},
        {kObjectOnLayerFormat, L"Logo", L"", true, L"Logo (Watermark) -  Watermarked"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComposeObjectLayerText(c.format, c.object, c.layer, 0, c.watermark), QvoString(c.text)) << c.text;
}

TEST(StatusLinkTypes, EachEngineLinkKindHasItsLinkType) {
    // The expected numbers have gaps, so each pair is spelled out; a kind of 0 maps to type 0.
    const std::pair<unsigned, unsigned> cases[] = {
        {LinkRecord::Extrude, 2}, {LinkRecord::Blend, 3},    {LinkRecord::Contour, 4},       {LinkRecord::DropShadow, 6},
        {LinkRecord::Envelope, 14}, {LinkRecord::Bevel, 16}, {LinkRecord::PluginEffect, 20}, {0, 0},
    };
    for (const auto& [kind, type] : cases) EXPECT_EQ(StatusLinkType(kind), type) << kind;
}

// One object of each kind on Layer 1 (besides the fixture's scaled
// rectangle, `box`), each selected alone in turn.
class ObjectDescriptionTest : public DocumentInFrame {
protected:
    void SetUp() override {
        DocumentInFrame::SetUp();
        ASSERT_NE(document, nullptr);
        document->GetDocPrefs().SetUnit(UNIT_INCHES);
    }
    // Creates one node inside its own pair of BeginChanges and EndChanges. An empty parent handle
    // means the active layer, which is why the expected texts end in Layer 1.
    WNodeHandle Add(NodeData data, WNodeHandle parent = WNodeHandle()) {
        CDrawModel& model = *document->GetDrawModel();
        model.BeginChanges();
        const WNodeHandle node = model.CreateNode(parent ? parent : model.GetActiveLayer(), data);
        model.EndChanges();
        return node;
    }
    // Clones and link groups refer to objects by this id and not by handle, so the object must
    // already be in the model.
    std::uint32_t Id(const WNodeHandle& node) { return document->GetDrawModel()->GetData(node)->objectId; }
    // The object type is the same for each effect; the kind in the link record is what tells a
    // blend from a contour or an extrude. The controls are ids of objects already added.
    NodeData LinkGroup(LinkRecord::Kind kind, std::vector<std::uint32_t> controls) {
        NodeData group = SampleDrawing::Object(OBJ_BLEND_GROUP);
        group.treeType = TREE_LINK_GROUP;
        group.geometry.link.edit().kind = kind;
        group.geometry.link.edit().controls = std::move(controls);
        return group;
    }
    // Clears the selection first, so that the nodes of an earlier case do not count in this one.
    SelectionStatusTexts Texts(const std::vector<WNodeHandle>& nodes) {
        document->GetDrawModel()->DeselectAll();
        document->GetDrawModel()->SelectMany(nodes);
        return ComposeSelectionStatusTexts(*document);
    }
};

TEST_F(ObjectDescriptionTest, EachKindIsNamedWithItsPartInLinksAndItsParticulars) {
    NodeData named = SampleDrawing::Rectangle(0, 0, 1_in, 1_in);
    named.name = L"Logo";
    const WNodeHandle logo = Add(named);
    NodeData clone = SampleDrawing::Rectangle(0, 0, 1_in, 1_in);
    // This reference has effects at both ends: the new rectangle reads as a clone, and the
    // fixture's box, unchanged itself, now reads as a master.
    clone.geometry.cloneOf = Id(box);
    const WNodeHandle boxClone = Add(clone);
    // A name replaces the kind in the text, but the master or clone prefix stays in front of it.
    clone.geometry.cloneOf = Id(logo), clone.name = L"Copy";
    const WNodeHandle logoClone = Add(clone);
    const WNodeHandle start = Add(SampleDrawing::Object(OBJ_ELLIPSE));
    // Listing the ellipse as a control of the blend is what makes it read "Control Ellipse". The
    // group's own handle is not needed.
    Add(LinkGroup(LinkRecord::Blend, {Id(start)}));
    NodeData text = SampleDrawing::Object(OBJ_ARTISTIC_TEXT);
    text.geometry.text.edit().text = L"Hi";
    text.geometry.text.edit().base.font = L"DejaVu Serif";
    text.geometry.text.edit().base.size = 24;
    text.geometry.text.edit().base.bold = true;
    const WNodeHandle artistic = Add(text);
    // The same data is reused for the paragraph text, so bold has to be cleared before italic is
    // set, or both styles would apply.
    text.objectType = OBJ_PARAGRAPH_TEXT;
    text.geometry.text.edit().base.bold = false, text.geometry.text.edit().base.italic = true;
    const WNodeHandle paragraph = Add(text);
    NodeData polygon = SampleDrawing::Object(OBJ_POLYGON);
    polygon.geometry.sides = 5;
    const WNodeHandle pentagon = Add(polygon);
    polygon.geometry.cloneOf = Id(pentagon);
    const WNodeHandle pentagonClone = Add(polygon);
    // Without this reset the star would still refer to the pentagon and be described as a clone.
    polygon.geometry.cloneOf = 0;
    polygon.geometry.sides = 7, polygon.geometry.star = true;
    const WNodeHandle star = Add(polygon);
    NodeData bitmap = SampleDrawing::Object(OBJ_BITMAP_IMAGE);
    // One inch holding 100 pixels each way gives the 100 x 100 dpi in the expected text.
    bitmap.geometry.w = bitmap.geometry.h = 1_in;
    bitmap.geometry.bitmap.edit().pixelWidth = bitmap.geometry.bitmap.edit().pixelHeight = 100;
    bitmap.geometry.bitmap.edit().pixels = std::vector<std::uint32_t>(100 * 100, 0xffffffff);
    const WNodeHandle embedded = Add(bitmap);
    // The linked bitmap's text shows the file's name without its folder.
    bitmap.geometry.bitmap.edit().linkedFile = L"/pictures/photo.png";
    const WNodeHandle linked = Add(bitmap);
    NodeData curve = SampleDrawing::Object(OBJ_CURVE);
    // Five entries make three nodes in the details: the two control points shape the closing curve
    // and are not counted.
    curve.geometry.path = std::vector<CurveNode>{{0, 0, CurveNode::Move}, {1_in, 0, CurveNode::Line},
                                                 {1_in, 1_in, CurveNode::Control}, {0, 1_in, CurveNode::Control},
                                                 {0, 0, CurveNode::Curve}};
    const WNodeHandle path = Add(curve);
    NodeData locked = SampleDrawing::Rectangle(0, 0, 1_in, 1_in);
    locked.flags |= NODE_LOCKED;
    const WNodeHandle lockedBox = Add(locked);
    const WNodeHandle group = Add(SampleDrawing::Object(OBJ_GROUP));
    // Being placed in a group, and not directly on the layer, is what gives this rectangle its
    // "Child" prefix.
    const WNodeHandle child = Add(SampleDrawing::Rectangle(0, 0, 1_in, 1_in), group);
    NodeData symbol = SampleDrawing::Object(OBJ_GROUP);
    symbol.treeType = TREE_SYMBOL;
    const WNodeHandle instance = Add(symbol);
    NodeData guideline = SampleDrawing::Object(OBJ_GUIDELINE);
    const WNodeHandle guide = Add(guideline);

    const struct {
        const char* label;
        WNodeHandle node;
        const wchar_t* object;
        const wchar_t* details;  // its start; null: any
    } cases[] = {
        {"master", box, L"Master Rectangle on Layer 1", L"Width: "},
        {"clone", boxClone, L"Clone Rectangle on Layer 1", nullptr},
        {"named master", logo, L"Master Logo on Layer 1", nullptr},
        {"named clone", logoClone, L"Clone Copy on Layer 1", nullptr},
        {"blend control", start, L"Control Ellipse on Layer 1", nullptr},
        {"artistic text", artistic, L"Artistic Text: DejaVu Serif (Bold) on Layer 1", L"Position: ("},
        {"paragraph text", paragraph, L"Paragraph Text: DejaVu Serif (Italic) on Layer 1", L"Width: "},
        {"master polygon", pentagon, L"Master Polygon with 5 Points on Layer 1", nullptr},
        {"cloned polygon", pentagonClone, L"Clone Polygon with 5 Points on Layer 1", nullptr},
        {"star", star, L"Star with 7 Points on Layer 1", nullptr},
        {"bitmap", embedded, L"Bitmap (32-bit) on Layer 1, 100 x 100 dpi", nullptr},
        {"linked bitmap", linked, L"Linked Bitmap (photo.png) (32-bit) on Layer 1, 100 x 100 dpi", nullptr},
        {"curve", path, L"Curve on Layer 1", L"Curve with 3 Nodes"},
        {"locked", lockedBox, L"Locked Rectangle on Layer 1", nullptr},
        {"child of a group", child, L"Child Rectangle on Layer 1", nullptr},
        {"symbol", instance, L"Symbol on Layer 1", nullptr},
        {"guideline", guide, L"Guideline on Layer 1", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const SelectionStatusTexts texts = Texts({c.node});
        EXPECT_EQ(texts.object, QvoString(c.object));
        if (c.details) {
            // Searching backwards from position 0 can match at the start alone, so this is a test
            // for a prefix. It leaves the measured values after it open.
            EXPECT_EQ(texts.details.view().rfind(c.details, 0), 0u) << texts.details.ToUtf8();
            // An empty prefix matches whatever text there is, so the guideline's empty details
            // need a check of their own.
            if (!*c.details) EXPECT_TRUE(texts.details.IsEmpty()) << texts.details.ToUtf8();
        }
    }
}

TEST_F(ObjectDescriptionTest, TheShortFormIsTheKindOrNameAlone) {
    NodeData clone = SampleDrawing::Rectangle(0, 0, 1_in, 1_in);
    clone.geometry.cloneOf = Id(box);
    const WNodeHandle copy = Add(clone);
    NodeData polygon = SampleDrawing::Object(OBJ_POLYGON);
    polygon.geometry.sides = 6;
    const WNodeHandle hexagon = Add(polygon);
    const struct {
        WNodeHandle node;
        // False in each row: the master or clone prefix, the number of points and the layer are
        // then all left out, even though the format passed in is the one with a layer.
        bool prefix;
        const wchar_t* text;
    } cases[] = {{copy, false, L"Rectangle"}, {box, false, L"Rectangle"}, {hexagon, false, L"Polygon"}};
    for (const auto& c : cases) {
        // The description is built from a list of nodes handed over directly, without touching the
        // document's selection. The object data has to be initialized before the text is built.
        WDSMDrawObjectInfo objects(*document->GetDrawModel(), WDSMSelect(nullptr, {c.node}));
        objects.InitializeObjectData(false);
        EXPECT_EQ(BuildObjectDescriptionText(*document, objects, kObjectOnLayerFormat, c.prefix, false), QvoString(c.text));
    }
}

TEST_F(ObjectDescriptionTest, TheTextsDetailsGiveItsPlaceAndScaledSizeInPoints) {
    NodeData text = SampleDrawing::Object(OBJ_ARTISTIC_TEXT);
    text.geometry.text.edit().text = L"Hi";
    text.geometry.text.edit().base.size = 12;
    // The font size is shown as drawn: 12 points scaled by 2 make 24. The translation that follows
    // moves the text without changing its size.
    text.matrix = MATRIX::Scaling(2, 2).Then(MATRIX::Translation(1_in, 2_in));
    const QvoString details = Texts({Add(text)}).details;
    EXPECT_NE(details.view().find(L"Size: 24 pt"), std::wstring_view::npos) << details.ToUtf8();
}

TEST_F(ObjectDescriptionTest, LinkGroupsAreNamedByTheirEffectAndSeveralObjectsAreCounted) {
    const WNodeHandle start = Add(SampleDrawing::Object(OBJ_ELLIPSE));
    const WNodeHandle blend = Add(LinkGroup(LinkRecord::Blend, {Id(start)}));
    const WNodeHandle contour = Add(LinkGroup(LinkRecord::Contour, {Id(start)}));
    const WNodeHandle effect = Add(LinkGroup(LinkRecord::PluginEffect, {Id(start)}));
    // An extrude without controls is enough here, because the group's name comes from its link
    // kind. The copy added below refers to the first one's id and so turns it into a master.
    NodeData cloned = LinkGroup(LinkRecord::Extrude, {});
    const WNodeHandle extrude = Add(cloned);
    cloned.geometry.cloneOf = Id(extrude);
    const WNodeHandle extrudeClone = Add(cloned);
    // The effect name is used when a single link group is selected and its kind has one. A plug-in
    // effect falls back to the counted form even for one object. In a mixed selection the blend
    // group counts as one object.
    const struct {
        const char* label;
        std::vector<WNodeHandle> nodes;
        const wchar_t* object;
    } cases[] = {
        {"blend", {blend}, L"Blend Group on Layer 1"},
        {"contour", {contour}, L"Contour Group on Layer 1"},
        {"master extrude", {extrude}, L"Master Extrude Group on Layer 1"},
        {"cloned extrude", {extrudeClone}, L"Clone Extrude Group on Layer 1"},
        {"plug-in effect: its effect does not say", {effect}, L"1 Objects Selected on Layer 1"},
        {"several objects", {box, start, blend}, L"3 Objects Selected on Layer 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const SelectionStatusTexts texts = Texts(c.nodes);
        EXPECT_EQ(texts.object, QvoString(c.object));
        // The details begin with the width for one group and for several objects alike.
        EXPECT_EQ(texts.details.view().rfind(L"Width: ", 0), 0u) << texts.details.ToUtf8();
    }
}

}  // namespace
