#include <gtest/gtest.h>

#include "DocEngine/DrawModel.h"
#include "objectmanager/LinkedObjectQueries.h"
#include "objectmanager/NodeHandlePolicies.h"

using namespace ObjectManager;

namespace {

// On "Layer 1": a blend of two circles (start, end, the blend group), a
// contoured square with its contour group, and a plain group.
struct Links {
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
        Link(blend, LinkRecord::Blend, {start, end});
        Link(contour, LinkRecord::Contour, {square});
        model.EndChanges();
    }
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
    ASSERT_NE(l.model.GetData(l.start)->objectId, 0u);
    EXPECT_EQ(GetControlLinkGroup(l.square), l.contour);
    EXPECT_EQ(GetControlNodeOf(l.contour), l.square);
    EXPECT_EQ(GetControlNodeOf(l.group), WNodeHandle());  // a plain group has no control
    EXPECT_TRUE(IsControlledEffectGroup(l.contour));
    EXPECT_TRUE(IsEffectControl(l.square));
    EXPECT_FALSE(IsEffectControl(l.member));
    EXPECT_EQ(GetBlendParts(l.end), (std::vector<WNodeHandle>{l.start, l.blend, l.end}));
    EXPECT_TRUE(IsBlendStartControl(l.start));
    EXPECT_TRUE(IsBlendEndControl(l.end));
    EXPECT_EQ(GetEffectSelectionParts(l.contour), (std::vector<WNodeHandle>{l.square, l.contour}));
    EXPECT_EQ(GetEffectSelectionParts(l.blend), (std::vector<WNodeHandle>{l.start, l.end, l.blend}));
    EXPECT_TRUE(GetEffectSelectionParts(WNodeHandle()).empty());
    EXPECT_TRUE(IsExpandableInObjectManager(l.group));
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
    const Case cases[] = {
        {l.start, layer, true},  {l.end, l.start, false},   {l.blend, l.start, false},
        {l.square, layer, true}, {l.contour, l.square, false}, {l.member, l.group, true},
    };
    for (const Case& c : cases) {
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
        for (const auto& [n, l] : rows)
            if (n == node) return true;
        rows.emplace_back(node, level);
        return true;
    }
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
    l.Link(chained, LinkRecord::Blend, {l.end, third});
    l.model.EndChanges();
    using Rows = std::vector<std::pair<WNodeHandle, std::uint32_t>>;
    RecordedRows blend;
    CreateNodeHandlePolicy(l.start)->AddEntries(l.start, blend, 3, 0);
    EXPECT_EQ(blend.rows, (Rows{{l.start, 3}, {l.blend, 4}, {l.end, 5}, {chained, 8}, {third, 9}}));
    RecordedRows contour;
    CreateNodeHandlePolicy(l.contour)->AddEntries(l.contour, contour, 2, 0);
    EXPECT_EQ(contour.rows, (Rows{{l.square, 2}, {l.contour, 3}}));
    RecordedRows plain;
    CreateNodeHandlePolicy(l.member)->AddEntries(l.member, plain, 4, 0);
    EXPECT_EQ(plain.rows, (Rows{{l.member, 4}}));
}

}  // namespace
