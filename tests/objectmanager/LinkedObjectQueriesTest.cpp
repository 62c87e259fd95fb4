/*
 * Tests how objects tied together by effects are found and how the object manager lists them.
 * Small models are built with blends, contours, fitted texts, plug-in effects, bevels and
 * containers. The queries then answer which node controls which, and the policy made for a node
 * tells its shown parent, whether it may be moved and which rows it adds. Links are stored on the
 * effect group as object ids of its controls, so the nodes have to exist before they are linked.
 * Each richer fixture extends the basic one, so the blend and contour remain available.
 */
#include <gtest/gtest.h>

#include "DocEngine/Containers.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/EffectRecords.h"
#include "DocEngine/GroupEffectQueries.h"
#include "DocEngine/PluginObjects.h"
#include "Win32/GuidText.h"
#include "platform/DocEngine/FixedPluginInterfaces.h"
#include "objectmanager/LinkedObjectQueries.h"
#include "objectmanager/NodeHandlePolicies.h"

using namespace ObjectManager;

namespace {

// On "Layer 1": a blend of two circles (start, end, the blend group), a
// contoured square with its contour group, and a plain group.
struct Links {
    // Nodes are created from bottom to top, and that stacking order matters to the test of
    // outermost dependent siblings. Changing the order here would change its expected results.
    Links() {
        model.BeginChanges();
        const WNodeHandle layer = model.GetActiveLayer();
        auto make = [&](TreeNodeType tree, ObjectType object, const WNodeHandle& parent) {
            NodeData data;
            data.treeType = tree;
            data.objectType = object;
            return model.CreateNode(parent, data);
        };
        start = make(TREE_OBJECT, OBJ_ELLIPSE, layer);
        end = make(TREE_OBJECT, OBJ_ELLIPSE, layer);
        blend = make(TREE_LINK_GROUP, OBJ_BLEND_GROUP, layer);
        square = make(TREE_OBJECT, OBJ_RECTANGLE, layer);
        contour = make(TREE_LINK_GROUP, OBJ_GROUP, layer);
        group = make(TREE_GROUP, OBJ_GROUP, layer);
        member = make(TREE_OBJECT, OBJ_RECTANGLE, group);
        // The order of the controls carries meaning: the first is the blend's start and the second
        // its end.
        Link(blend, LinkRecord::Blend, {start, end});
        Link(contour, LinkRecord::Contour, {square});
        model.EndChanges();
    }
    // Replaces the group's whole link record, so calling it again on a linked group drops the
    // earlier controls. It needs an open change bracket in the callers' manner, and controls that
    // are already in the model.
    void Link(const WNodeHandle& group, LinkRecord::Kind kind, std::vector<WNodeHandle> controls) {
        LinkRecord record;
        record.kind = kind;
        for (const WNodeHandle& c : controls) record.controls.push_back(model.GetData(c)->objectId);
        model.ModifyData(group, [&](NodeData& d) { d.geometry.link = record; });
    }
    CDrawModel model;
    WNodeHandle start, end, blend, square, contour, group, member;
};

TEST(LinkedObjectQueries, ControlsGroupsAndBlendParts) {
    Links l;
    // Links refer to controls by object id, so the queries below depend on ids that have really
    // been assigned.
    ASSERT_NE(l.model.GetData(l.start)->objectId, 0u);
    // The link is stored only on the group, yet it must be found from either side: from the
    // control to its group and back.
    EXPECT_EQ(GetControlLinkGroup(l.square), l.contour);
    EXPECT_EQ(GetControlNodeOf(l.contour), l.square);
    EXPECT_EQ(GetControlNodeOf(l.group), WNodeHandle());  // a plain group has no control
    EXPECT_TRUE(IsControlledEffectGroup(l.contour));
    EXPECT_TRUE(IsEffectControl(l.square));
    EXPECT_FALSE(IsEffectControl(l.member));
    // Any part may be asked about; starting from the end still gives start, group and end in that
    // order.
    EXPECT_EQ(GetBlendParts(l.end), (std::vector<WNodeHandle>{l.start, l.blend, l.end}));
    EXPECT_TRUE(IsBlendStartControl(l.start));
    EXPECT_TRUE(IsBlendEndControl(l.end));
    // The selection order differs from that of GetBlendParts: controls come first and the effect
    // group last, so for the blend both circles precede the group.
    EXPECT_EQ(GetEffectSelectionParts(l.contour), (std::vector<WNodeHandle>{l.square, l.contour}));
    EXPECT_EQ(GetEffectSelectionParts(l.blend), (std::vector<WNodeHandle>{l.start, l.end, l.blend}));
    EXPECT_TRUE(GetEffectSelectionParts(WNodeHandle()).empty());
    EXPECT_TRUE(IsExpandableInObjectManager(l.group));
    // The square has no children in the model but opens because its contour is listed beneath it.
    // The group's member has neither children nor effects.
    EXPECT_TRUE(IsExpandableInObjectManager(l.square));
    EXPECT_FALSE(IsExpandableInObjectManager(l.member));
}

TEST(NodeHandlePolicies, ShownParentsAndWhatMayMove) {
    Links l;
    const WNodeHandle layer = l.model.GetActiveLayer();
    struct Case {
        WNodeHandle node;
        WNodeHandle shownParent;
        bool operable;
    };
    // The blend and its end are both shown under the start although they are siblings on the
    // layer. Nodes that hang on another one's effect are not operable, while free objects,
    // controls and a plain group's member are.
    const Case cases[] = {
        {l.start, layer, true},  {l.end, l.start, false},   {l.blend, l.start, false},
        {l.square, layer, true}, {l.contour, l.square, false}, {l.member, l.group, true},
    };
    for (const Case& c : cases) {
        // The pointer difference in the messages below is the index of the failing case.
        const auto policy = CreateNodeHandlePolicy(c.node);
        ASSERT_TRUE(policy);
        EXPECT_EQ(policy->GetShownParent(c.node), c.shownParent) << &c - cases;
        EXPECT_EQ(policy->IsOperable(c.node), c.operable) << &c - cases;
        EXPECT_TRUE(policy->IsShownUnder(c.node, c.shownParent)) << &c - cases;
    }
    EXPECT_FALSE(CreateNodeHandlePolicy(WNodeHandle()));
}

// Records the rows a policy adds: node and level, a node listed once.
struct RecordedRows : IOMListBuilder {
    bool AddNodeEntry(const WNodeHandle& node, std::uint32_t level, std::uint32_t, bool) override {
        // A repeated node keeps its first level and still reports success, so the caller carries
        // on as if it had been added.
        for (const auto& [n, l] : rows)
            if (n == node) return true;
        rows.emplace_back(node, level);
        return true;
    }
    // Records the node alone and does not descend, so the expected rows contain just what the
    // policy itself adds.
    void AddNodeWithChildren(const WNodeHandle& node, std::uint32_t level, std::uint32_t flags) override {
        AddNodeEntry(node, level, flags, true);
    }
    std::vector<std::pair<WNodeHandle, std::uint32_t>> rows;
};

TEST(NodeHandlePolicies, EffectsAreListedBeneathTheirControls) {
    Links l;
    l.model.BeginChanges();
    NodeData data;
    data.treeType = TREE_OBJECT;
    data.objectType = OBJ_ELLIPSE;
    const WNodeHandle third = l.model.CreateNode(l.model.GetActiveLayer(), data);
    data.treeType = TREE_LINK_GROUP;
    data.objectType = OBJ_BLEND_GROUP;
    const WNodeHandle chained = l.model.CreateNode(l.model.GetActiveLayer(), data);
    // The first blend's end becomes the second one's start, which forms a chain through l.end.
    l.Link(chained, LinkRecord::Blend, {l.end, third});
    l.model.EndChanges();
    using Rows = std::vector<std::pair<WNodeHandle, std::uint32_t>>;
    RecordedRows blend;
    CreateNodeHandlePolicy(l.start)->AddEntries(l.start, blend, 3, 0);
    // Starting at level 3, the group is one deeper and the end one deeper again. The chained group
    // lies three levels below the end, at 5 + 3 = 8, and its own end follows at 9.
    EXPECT_EQ(blend.rows, (Rows{{l.start, 3}, {l.blend, 4}, {l.end, 5}, {chained, 8}, {third, 9}}));
    RecordedRows contour;
    // Asking from the effect still lists the control first at the given level, with the contour
    // one level below.
    CreateNodeHandlePolicy(l.contour)->AddEntries(l.contour, contour, 2, 0);
    EXPECT_EQ(contour.rows, (Rows{{l.square, 2}, {l.contour, 3}}));
    RecordedRows plain;
    CreateNodeHandlePolicy(l.member)->AddEntries(l.member, plain, 4, 0);
    EXPECT_EQ(plain.rows, (Rows{{l.member, 4}}));
}

}  // namespace

namespace {

// On "Layer 1": a curve with a text fitted to it, a shape with paragraph
// text inside it, and two plug-in effects by component: one shown beneath
// its control, one above it.
struct TiedObjects : Links {
    // The base constructor has already closed its own changes, so this one opens a second bracket.
    // The nodes it adds lie above the basic ones on the same layer.
    TiedObjects() {
        model.BeginChanges();
        const WNodeHandle layer = model.GetActiveLayer();
        auto make = [&](TreeNodeType tree, ObjectType object) {
            NodeData data;
            data.treeType = tree;
            data.objectType = object;
            return model.CreateNode(layer, data);
        };
        route = make(TREE_OBJECT, OBJ_CURVE);
        fitted = make(TREE_OBJECT, OBJ_ARTISTIC_TEXT);
        shape = make(TREE_OBJECT, OBJ_ELLIPSE);
        inside = make(TREE_OBJECT, OBJ_PARAGRAPH_TEXT);
        // Both texts are tied by the same field. Only the text's object type, artistic or
        // paragraph, sets the fitted text apart from the one inside a shape.
        Tie(fitted, route);
        Tie(inside, shape);
        underControl = make(TREE_OBJECT, OBJ_RECTANGLE);
        underGroup = make(TREE_LINK_GROUP, OBJ_GROUP);
        // The two plug-in effects are built alike and differ only in the component, which decides
        // whether the group is shown below or above its control.
        Link(underGroup, LinkRecord::PluginEffect, {underControl});
        Component(underGroup, kUnderControlComponent);
        upControl = make(TREE_OBJECT, OBJ_RECTANGLE);
        upGroup = make(TREE_LINK_GROUP, OBJ_GROUP);
        Link(upGroup, LinkRecord::PluginEffect, {upControl});
        Component(upGroup, kUpControlComponent);
        model.EndChanges();
    }
    void Tie(const WNodeHandle& text, const WNodeHandle& path) {
        // The text refers to its path by object id, so the path has to be created first.
        const std::uint32_t id = model.GetData(path)->objectId;
        model.ModifyData(text, [&](NodeData& d) { d.geometry.text.edit().pathObject = id; });
    }
    void Component(const WNodeHandle& node, const GUID& component) {
        // The identifier is kept as text among the node's properties, under the same key that the
        // plug-in group uses further on.
        model.ModifyData(node, [&](NodeData& d) { d.properties.edit()[L"CoreComponentID"] = QvoUtils::Guid::ToString(component); });
    }
    WNodeHandle route, fitted, shape, inside, underControl, underGroup, upControl, upGroup;
};

TEST(LinkedObjectQueries, TextsTiedToPathsAndComponentChains) {
    TiedObjects t;
    EXPECT_EQ(GetTextPath(t.fitted), t.route);
    EXPECT_EQ(GetTextPath(t.inside), t.shape);
    EXPECT_TRUE(IsFittedTextPart(t.route));
    EXPECT_FALSE(IsFittedTextPart(t.square));
    EXPECT_TRUE(IsEffectControl(t.route)) << "a path carrying text";
    EXPECT_TRUE(IsControlledEffectGroup(t.inside)) << "text typed inside a path";
    // A path opens when a text is tied to it, whether along it or inside it, but the fitted text
    // itself has nothing beneath.
    EXPECT_TRUE(IsExpandableInObjectManager(t.route));
    EXPECT_TRUE(IsExpandableInObjectManager(t.shape));
    EXPECT_FALSE(IsExpandableInObjectManager(t.fitted));

    EXPECT_TRUE(HasComponentId(t.underGroup, kUnderControlComponent));
    EXPECT_FALSE(HasComponentId(t.underGroup, kUpControlComponent));
    EXPECT_FALSE(HasComponentId(t.underControl, kUnderControlComponent)) << "no identifier of its own";
    // The plain group now carries the very same property as the link group, so only the kind of
    // node can make the difference.
    t.Component(t.group, kUnderControlComponent);
    EXPECT_FALSE(HasComponentId(t.group, kUnderControlComponent)) << "a plain group never counts";
    // The control has no identifier itself; it belongs to the chain through the effect group that
    // it controls.
    EXPECT_TRUE(IsUnderComponentChain(t.underControl, kUnderControlComponent));
    EXPECT_FALSE(IsUnderComponentChain(t.square, kUnderControlComponent));
    EXPECT_TRUE(IsControlledEffectGroup(t.underGroup));
    EXPECT_TRUE(IsEffectControl(t.underControl));
    // Here the roles are turned round: the group opens because its control is listed beneath it.
    EXPECT_TRUE(IsExpandableInObjectManager(t.upGroup));
}

TEST(NodeHandlePolicies, TiedTextsAndPluginGroupsAreShownByTheirControls) {
    TiedObjects t;
    const WNodeHandle layer = t.model.GetActiveLayer();
    struct Case {
        const char* name;
        WNodeHandle node;
        WNodeHandle shownParent;
        bool shownUnderParent;
    };
    // The shown parent and IsShownUnder are checked separately because they can disagree. The text
    // inside a path names the layer as its shown parent, yet it is not shown under it.
    const Case cases[] = {
        {"fitted text under its path", t.fitted, t.route, true},
        {"text inside a path stays in place but is never shown under a row", t.inside, layer, false},
        {"a group of the beneath component under its control", t.underGroup, t.underControl, true},
        {"a group of the above component where it lies", t.upGroup, layer, true},
        {"its control beneath the group", t.upControl, t.upGroup, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto policy = CreateNodeHandlePolicy(c.node);
        ASSERT_TRUE(policy);
        EXPECT_EQ(policy->GetShownParent(c.node), c.shownParent);
        EXPECT_EQ(policy->IsShownUnder(c.node, c.shownParent), c.shownUnderParent);
    }
    using Rows = std::vector<std::pair<WNodeHandle, std::uint32_t>>;
    RecordedRows text;
    CreateNodeHandlePolicy(t.fitted)->AddEntries(t.fitted, text, 2, 0);
    // The path comes first even though the text was asked about, since the text hangs beneath it.
    EXPECT_EQ(text.rows, (Rows{{t.route, 2}, {t.fitted, 3}}));
    RecordedRows up;
    CreateNodeHandlePolicy(t.upGroup)->AddEntries(t.upGroup, up, 2, 0);
    // Compare the last case: with the other component the control takes level 2 and the group
    // level 3.
    EXPECT_EQ(up.rows, (Rows{{t.upGroup, 2}, {t.upControl, 3}}));
    // A control without the partner component stands alone.
    RecordedRows alone;
    CreateNodeHandlePolicy(t.upControl)->AddEntries(t.upControl, alone, 2, 0);
    EXPECT_EQ(alone.rows, (Rows{{t.upControl, 2}}));
    RecordedRows under;
    CreateNodeHandlePolicy(t.underGroup)->AddEntries(t.underGroup, under, 2, 0);
    EXPECT_EQ(under.rows, (Rows{{t.underControl, 2}, {t.underGroup, 3}}));
}

}  // namespace

namespace {

TEST(LinkedObjectQueries, AnExtrusionCarriesTheBevelOnItsControl) {
    Links l;
    l.model.BeginChanges();
    NodeData data;
    data.treeType = TREE_OBJECT;
    data.objectType = OBJ_RECTANGLE;
    const WNodeHandle layer = l.model.GetActiveLayer();
    const WNodeHandle face = l.model.CreateNode(layer, data);
    data.treeType = TREE_LINK_GROUP;
    data.objectType = OBJ_GROUP;
    const WNodeHandle extrude = l.model.CreateNode(layer, data);
    const WNodeHandle bevel = l.model.CreateNode(layer, data);
    const WNodeHandle lone = l.model.CreateNode(layer, data);
    // The extrusion and the first bevel share one control. The second bevel sits on the square,
    // whose only other effect is the contour.
    l.Link(extrude, LinkRecord::Extrude, {face});
    l.Link(bevel, LinkRecord::Bevel, {face});
    l.Link(lone, LinkRecord::Bevel, {l.square});
    l.model.EndChanges();
    EXPECT_TRUE(IsBevelWithExtrude(bevel));
    EXPECT_FALSE(IsBevelWithExtrude(lone)) << "the square has a contour, no extrusion";
    EXPECT_FALSE(IsBevelWithExtrude(extrude));
    // The relation is one-sided: selecting the extrusion brings in the bevel on the same face, but
    // selecting the bevel leaves the extrusion out.
    EXPECT_EQ(GetEffectSelectionParts(extrude), (std::vector<WNodeHandle>{extrude, face, bevel}));
    EXPECT_EQ(GetEffectSelectionParts(bevel), (std::vector<WNodeHandle>{bevel, face}));
    using Rows = std::vector<std::pair<WNodeHandle, std::uint32_t>>;
    RecordedRows withExtrusion;
    CreateNodeHandlePolicy(bevel)->AddEntries(bevel, withExtrusion, 2, 0);
    EXPECT_EQ(withExtrusion.rows, (Rows{{face, 2}})) << "the extrusion's rows show the bevel";
    RecordedRows extrusion;
    CreateNodeHandlePolicy(extrude)->AddEntries(extrude, extrusion, 2, 0);
    // The bevel gets no row of its own here either; only the face and the extrusion are listed.
    EXPECT_EQ(extrusion.rows, (Rows{{face, 2}, {extrude, 3}}));
}

}  // namespace

namespace {

// No plug-in interface is registered for this component until a test does so, which lets the same
// group be checked with and without one.
constexpr GUID kGroupComponent = {0x7A11D0E5, 0x0003, 0x0004, {1, 2, 3, 4, 5, 6, 7, 8}};

// Beside the links: a container (frame, contents), an empty container (its
// frame alone), a frozen lens group, a group carrying the whole-group
// transformation and a plug-in group, each but the transformed group with
// one member.
struct Holders : Links {
    Holders() {
        model.BeginChanges();
        const WNodeHandle layer = model.GetActiveLayer();
        // The edit runs on the data before the node is created, so the node enters the model with
        // its properties already set.
        auto make = [&](TreeNodeType tree, ObjectType object, const WNodeHandle& parent, auto&& edit) {
            NodeData data;
            data.treeType = tree;
            data.objectType = object;
            edit(data);
            return model.CreateNode(parent, data);
        };
        auto nothing = [](NodeData&) {};
        container = make(TREE_GROUP, OBJ_GROUP, layer, [](NodeData& d) { d.properties.edit()[kContainerProperty] = L"1"; });
        // The frame is created before the contents and so becomes the container's first child.
        // Keep that order, since the tests expect the two to be told apart.
        frame = make(TREE_OBJECT, OBJ_RECTANGLE, container, nothing);
        contents = make(TREE_OBJECT, OBJ_ELLIPSE, container, nothing);
        empty = make(TREE_GROUP, OBJ_GROUP, layer, [](NodeData& d) { d.properties.edit()[kContainerProperty] = L"1"; });
        make(TREE_OBJECT, OBJ_RECTANGLE, empty, nothing);
        frozen = make(TREE_GROUP, OBJ_GROUP, layer, [](NodeData& d) {
            KBN_LENS lens;
            lens.kind = 3, lens.frozen = true;
            LNS_SetLens(d, lens);
        });
        // The lens group gets a member so that its refusal to open is due to the freezing and not
        // to being empty.
        make(TREE_OBJECT, OBJ_RECTANGLE, frozen, nothing);
        // Left without members on purpose, because the transformation alone must be enough for the
        // group to open.
        whole = make(TREE_GROUP, OBJ_GROUP, layer, [](NodeData& d) { TRFSetTransfos(d, {TRF_WHOLE_GROUP}); });
        plugin = make(TREE_GROUP, OBJ_COMPONENT, layer, [](NodeData& d) {
            d.properties.edit()[L"CoreComponentID"] = QvoUtils::Guid::ToString(kGroupComponent);
        });
        pluginMember = make(TREE_OBJECT, OBJ_RECTANGLE, plugin, nothing);
        model.EndChanges();
    }
    WNodeHandle container, frame, contents, empty, frozen, whole, plugin, pluginMember;
};

TEST(LinkedObjectQueries, ContainersLensesTransformationsAndPluginGroupsOpenOrNot) {
    Holders h;
    EXPECT_TRUE(IsExpandableInObjectManager(h.container));
    EXPECT_FALSE(IsExpandableInObjectManager(h.empty)) << "a container with its frame alone";
    EXPECT_FALSE(IsExpandableInObjectManager(h.frozen)) << "a frozen lens never opens";
    EXPECT_TRUE(IsExpandableInObjectManager(h.whole)) << "the whole-group transformation opens without members";
    // Sitting in a container is not enough to count as contents; the frame is a child too and is
    // left out.
    EXPECT_TRUE(IsCradletContents(h.contents));
    EXPECT_FALSE(IsCradletContents(h.frame));
    EXPECT_FALSE(HidesContents(h.plugin)) << "no interface: an ordinary group";
    EXPECT_TRUE(IsExpandableInObjectManager(h.plugin));
    for (const bool open : {false, true}) {
        // The registration is held in a named local, so it lasts through the checks of this pass
        // and ends before the next one registers the opposite answer.
        const PluginRegistration registration = RegisterPluginInterface(kGroupComponent, std::make_shared<FixedPluginGroup>(open));
        EXPECT_EQ(HidesContents(h.plugin), !open);
        EXPECT_EQ(IsExpandableInObjectManager(h.plugin), open);
        const auto policy = CreateNodeHandlePolicy(h.pluginMember);
        // A policy object is returned in both passes; it is Applies that tells whether the member
        // takes part.
        EXPECT_EQ(policy->Applies(h.pluginMember), open) << "a member of a group that keeps its members";
    }
}

TEST(NodeHandlePolicies, OnlyTheContainerItselfMoves) {
    Holders h;
    struct Case {
        WNodeHandle node;
        bool operable;
        WNodeHandle shownUnder;
    };
    // The frame's null shownUnder skips the check inside the loop. Its refusal under the container
    // is tested on its own after the loop.
    const Case cases[] = {{h.container, true, h.model.GetActiveLayer()}, {h.contents, false, h.container},
                          {h.frame, false, WNodeHandle()}};
    for (const Case& c : cases) {
        const auto policy = CreateNodeHandlePolicy(c.node);
        EXPECT_EQ(policy->IsOperable(c.node), c.operable) << &c - cases;
        // Unlike the parts of a blend or contour, members of a container keep their real parent as
        // the shown one.
        EXPECT_EQ(policy->GetShownParent(c.node), h.model.GetParent(c.node)) << &c - cases;
        if (c.shownUnder) {
            EXPECT_TRUE(policy->IsShownUnder(c.node, c.shownUnder)) << &c - cases;
        }
    }
    EXPECT_FALSE(CreateNodeHandlePolicy(h.frame)->IsShownUnder(h.frame, h.container)) << "a frame is no contents";
}

// A blend from a container's contents with a path as its further control:
// the path is shown under that container, under no other, and the blend's
// end is not.
TEST(NodeHandlePolicies, ABlendPathFollowsTheContainerItsStartSitsIn) {
    Holders h;
    h.model.BeginChanges();
    NodeData data;
    data.treeType = TREE_OBJECT;
    data.objectType = OBJ_CURVE;
    const WNodeHandle path = h.model.CreateNode(h.model.GetActiveLayer(), data);
    // This overwrites the fixture's blend link: the start is now the contents, the end stays on
    // the layer, and the path is added as a third control.
    h.Link(h.blend, LinkRecord::Blend, {h.contents, h.end, path});
    h.model.EndChanges();
    struct Case {
        WNodeHandle node, parent;
        bool shown;
    };
    // The path is accepted both under the container and under the start itself. The end and the
    // blend group, tied to the same start, are still refused under the container.
    const Case cases[] = {{path, h.container, true},  {path, h.empty, false},   {path, h.contents, true},
                          {h.end, h.container, false}, {h.blend, h.container, false}, {h.contents, h.container, true}};
    for (const Case& c : cases) {
        const auto policy = CreateNodeHandlePolicy(c.node);
        ASSERT_TRUE(policy);
        EXPECT_EQ(policy->IsShownUnder(c.node, c.parent), c.shown) << &c - cases;
    }
}

TEST(LinkedObjectQueries, OutermostDependentSiblingRunsOverTheEffectsBeside) {
    Links l;
    // Bottom first: start, end, blend, square, contour, group.
    EXPECT_EQ(GetOutermostDependentSibling(l.square, true), l.contour);
    // With false the search runs towards the back. It meets the blend first, which does not depend
    // on the square, and so stays where it began.
    EXPECT_EQ(GetOutermostDependentSibling(l.square, false), l.square) << "the blend behind hangs on others";
    EXPECT_EQ(GetOutermostDependentSibling(l.end, true), l.blend);
    // The search stops at the first sibling that does not depend on the node, so the blend further
    // up is not reached past the end.
    EXPECT_EQ(GetOutermostDependentSibling(l.start, true), l.start) << "the end lies between";
    // A node without neighbours is its own answer, and a null node gives a null one.
    EXPECT_EQ(GetOutermostDependentSibling(l.member, true), l.member);
    EXPECT_EQ(GetOutermostDependentSibling(WNodeHandle(), true), WNodeHandle());
}

}  // namespace
