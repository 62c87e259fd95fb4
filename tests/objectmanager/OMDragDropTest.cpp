/*
 * Drives drag and drop in the object manager's row list from selection to undo, on a small drawing
 * whose nodes are looked up by name. Two tables of cases share one path: a fixture is built, a
 * setup may add nodes or register a plug-in object, the sources are selected by row clicks, and
 * the drop is classified, run, compared by sibling order and undone. Nodes have to be added while
 * the model records changes, and the row list rebuilt afterwards, so that rows and drawing agree.
 * Separate tests cover feedback, groups that lose members, drops that fail or throw, and the drag
 * payload.
 */
#include <gtest/gtest.h>

#include "Win32/GuidText.h"
#include "objectmanager/LinkedObjectQueries.h"

#include <functional>
#include <map>
#include <stdexcept>

#include "Clipboard/QvoClip.h"
#include "DocEngine/Containers.h"
#include "DocEngine/EffectRecords.h"
#include "DocEngine/GroupEffectQueries.h"
#include "DocEngine/PluginObjects.h"
#include "DocEngine/TransactionMgr.h"
#include "OMTestDocument.h"
#include "platform/DocEngine/FixedPluginInterfaces.h"
#include "objectmanager/OMDragDrop.h"

using namespace OMTest;
using namespace ObjectManager;

namespace {

// Cuts each wide character down to one char, which keeps the plain ASCII names used here intact
// but would garble anything beyond them.
std::string Narrow(const QvoString& text) {
    std::string out;
    for (wchar_t c : text.view()) out += static_cast<char>(c);
    return out;
}

// Page 1: "Layer 1" with A, B and the group G of G1, G2, G3, listed top
// first; "Notes" with "Text"; "Locked" (a locked layer). Page 2: "Layer 1"
// with "Star". The master page has "Guides".
struct Fixture {
    // Nodes are created bottom first, because a new node lands on top of its siblings: G, B, A
    // reads A, B, G from the top. The constructor ends the recording and rebuilds the rows, so a
    // test that adds nodes later has to begin changes and rebuild again.
    Fixture() {
        const WNodeHandle layer = d.Layer(1, L"Layer 1");
        nodes["G"] = d.Group(layer, L"G");
        nodes["G3"] = d.Object(nodes["G"], L"G3");
        nodes["G2"] = d.Object(nodes["G"], L"G2");
        nodes["G1"] = d.Object(nodes["G"], L"G1");
        nodes["B"] = d.Object(layer, L"B");
        nodes["A"] = d.Object(layer, L"A");
        nodes["Text"] = d.Object(d.Layer(1, L"Notes"), L"Text", OBJ_ARTISTIC_TEXT);
        nodes["Locked"] = d.Layer(1, L"Locked");
        // The flag is set through ModifyData while the model is still recording, as with the other
        // edits of the fixture.
        d.model->ModifyData(nodes["Locked"], [](NodeData& data) { data.flags |= NODE_LOCKED; });
        nodes["Star"] = d.Object(d.Layer(2, L"Layer 1"), L"Star", OBJ_POLYGON);
        nodes["Layer 1"] = layer;
        // Layer finds the "Notes" made above for "Text" by its name, so this stores the same layer
        // and does not create a second one.
        nodes["Notes"] = d.Layer(1, L"Notes");
        nodes["Page 1"] = d.Page(1);
        nodes["Page 2"] = d.Page(2);
        nodes["Master"] = d.model->GetMasterPage();
        d.model->SetActiveLayer(layer);
        d.Done();
        d.Manager().Rebuild(L"All");
    }
    // Looks the row up afresh on each call, since a drop or a rebuild can shift the rows. An
    // unknown name throws from at(), while a node without a row gives kNoRow.
    std::size_t Row(const std::string& name) { return RowOf(d.Manager(), nodes.at(name)); }
    // The document's tree, one node a line: depth, name, master flag, matrix.
    std::string Tree() {
        // Serves as a snapshot to compare before and after a drop. A member of a group on a layer
        // has depth 4: page 1, layer 2, group 3, member 4.
        std::string text;
        const WNodeHandle root = d.model->GetRoot();
        for (WNodeHandle n = d.model->GetNextInTree(root, root); n; n = d.model->GetNextInTree(n, root)) {
            int depth = 0;
            // Counts the steps up to the root, so a direct child of the root has depth 1.
            for (WNodeHandle p = n; p != root; p = d.model->GetParent(p)) ++depth;
            const NodeData* data = d.model->GetData(n);
            // The matrix is recorded only as identity or not, so a change from one non-identity
            // matrix to another does not show in the text.
            text += std::to_string(depth) + " " + Narrow(data->name) + (data->master ? " M" : "") +
                    (data->matrix.IsIdentity() ? "" : " T") + "\n";
        }
        return text;
    }
    // The names under the node's parent, top first.
    std::string Siblings(const std::string& name) {
        std::string text;
        // The parent is read at the time of the call, so after a drop this lists the place the
        // node was moved to and not the one it came from.
        const WNodeHandle parent = d.model->GetParent(nodes.at(name));
        // Walks from the last child backwards because the last child is the topmost one.
        for (WNodeHandle n = d.model->GetLastChild(parent); n; n = d.model->GetPrevious(n))
            text += (text.empty() ? "" : " ") + Narrow(d.model->GetData(n)->name);
        return text;
    }
    std::string ParentName(const std::string& name) {
        return Narrow(d.model->GetData(d.model->GetParent(nodes.at(name)))->name);
    }
    void Select(const std::vector<std::string>& names) {
        QZObjectManager& manager = d.Manager();
        bool first = true;
        for (const std::string& name : names) {
            // The first click has the second argument false and starts a new selection; later
            // clicks pass true and add to it.
            manager.ClickRow(Row(name), !first, false, false, false);
            first = false;
        }
        manager.OnDocumentSelectionChange();
    }
    // A link group of the kind with the named node as its control.
    NodeData LinkGroup(const wchar_t* name, LinkRecord::Kind kind, const std::string& control) {
        // Only fills in the data; the caller creates the node from it, and so decides on the
        // parent and the moment. The control must already exist in the fixture, because its object
        // id is read here.
        NodeData group;
        group.treeType = TREE_LINK_GROUP;
        group.objectType = OBJ_GROUP;
        group.name = name;
        group.geometry.link.edit().kind = kind;
        // The link refers to its control by object id and not by node handle.
        group.geometry.link.edit().controls = {d.model->GetData(nodes[control])->objectId};
        return group;
    }

    Document d;
    std::map<std::string, WNodeHandle> nodes;
};

// One drop and its expected outcome. The names refer to keys of Fixture::nodes, and name doubles
// as the test's name suffix, so it has to be unique in its table and made of letters, digits or
// underscores.
struct DropCase {
    const char* name;
    std::vector<std::string> sources;
    const char* target;
    std::uint32_t mode;
    DropKind kind;
    // After the drop: the node whose parent's children (top first) are checked.
    const char* checked;
    // Expected result of Siblings, names separated by single spaces. A refused case leaves this
    // and the field above empty, since CheckDrop returns before it reads them.
    const char* siblings;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const DropCase& c, std::ostream* out) { *out << c.name; }

// Selects the sources, classifies and drops: a refused drop changes
// nothing, an allowed one is one step that an undo gives back exactly.
void CheckDrop(Fixture& f, const DropCase& c) {
    // Selection comes before StartDrag, which takes the carried rows from it; the mode has to be
    // set before the drop can be classified.
    f.Select(c.sources);
    WOMDragDrop drag(f.d.Manager(), f.d.doc);
    drag.StartDrag();
    drag.SetDropMode(c.mode);
    EXPECT_EQ(drag.ClassifyDrop(f.nodes.at(c.target)), c.kind);
    // Taken after the classification and just before the drop, so the comparisons below concern
    // the drop alone.
    const std::string before = f.Tree();
    CTransactionMgr* history = f.d.doc.GetTransactionMgr();
    // Counting the steps beforehand lets the check ask for exactly one more, whatever the history
    // already holds.
    const std::size_t steps = history->GetUndoNames().size();
    const bool dropped = drag.Drop(f.Row(c.target));
    // Mode and operation set are reset whether the drop was carried out or refused, so these two
    // checks stand before the branch.
    EXPECT_EQ(drag.GetDropMode(), DROP_NONE);
    EXPECT_TRUE(drag.GetOperationSet().empty());
    if (c.kind == DROP_REFUSED) {
        EXPECT_FALSE(dropped);
        EXPECT_EQ(f.Tree(), before);
        EXPECT_EQ(history->GetUndoNames().size(), steps);
        return;
    }
    // Stops here on failure, because the undo below would otherwise act on some other step or on
    // none.
    ASSERT_TRUE(dropped);
    EXPECT_EQ(f.Siblings(c.checked), c.siblings);
    EXPECT_EQ(history->GetUndoNames().size(), steps + 1);
    // Undo comes last, as the sibling order has to be read while the drop is still in effect.
    ASSERT_TRUE(history->Undo());
    EXPECT_EQ(f.Tree(), before);
}

class ObjectManagerDrops : public ::testing::TestWithParam<DropCase> {};

// Each case gets its own fixture, so no drop sees the result of another.
TEST_P(ObjectManagerDrops, DropIsOneStepUndoneExactly) {
    Fixture f;
    CheckDrop(f, GetParam());
}

// "Layer 1" starts as A B G, top first. Dropping A after B gives B A G; dropped before G2, it
// joins the members as G1 A G2 G3. Dropped onto B, the pair ends in a group of its own with the
// carried A beneath, hence B A, while onto the existing group G it lands on top of the members.
// The trailing space in the page case comes from a last sibling with an empty name, before which
// Siblings still puts its separator.
INSTANTIATE_TEST_SUITE_P(
    SourceTargetMode, ObjectManagerDrops,
    ::testing::Values(
        DropCase{"RestackBehindASibling", {"A"}, "B", DROP_AFTER, DROP_RESTACK, "A", "B A G"},
        DropCase{"RestackIntoAGroup", {"A"}, "G2", DROP_BEFORE, DROP_RESTACK, "A", "G1 A G2 G3"},
        DropCase{"ObjectsOntoALayer", {"A", "B"}, "Notes", DROP_ONTO, DROP_TO_LAYER, "A", "A B Text"},
        DropCase{"ObjectsOntoAnotherPage", {"A"}, "Page 2", DROP_ONTO, DROP_TO_LAYER, "A", "A Star"},
        DropCase{"ObjectOntoAPageTakesItsFirstPlainLayer", {"Text"}, "Page 1", DROP_ONTO, DROP_TO_LAYER, "Text",
                 "Text A B G"},
        DropCase{"RestackOnAnotherLayer", {"A"}, "Text", DROP_AFTER, DROP_RESTACK, "A", "Text A"},
        DropCase{"GroupWithAnObject", {"A"}, "B", DROP_ONTO, DROP_GROUP_WITH, "A", "B A"},
        DropCase{"IntoATargetGroup", {"A"}, "G", DROP_ONTO, DROP_GROUP_WITH, "A", "A G1 G2 G3"},
        DropCase{"OutOfTheGroup", {"G1"}, "A", DROP_BEFORE, DROP_OUT_OF_GROUP, "G1", "G1 A B G"},
        DropCase{"OutOfTheGroupAndGroupedWithTarget", {"G1"}, "A", DROP_ONTO, DROP_LEAVE_AND_GROUP, "G1", "A G1"},
        DropCase{"LayerAboveALayer", {"Layer 1"}, "Notes", DROP_BEFORE, DROP_LAYER_MOVE, "Notes",
                 "Locked Layer 1 Notes"},
        DropCase{"LayerOntoAnotherPage", {"Notes"}, "Page 2", DROP_ONTO, DROP_LAYER_MOVE, "Notes", "Notes Layer 1"},
        DropCase{"LayerBecomesMaster", {"Notes"}, "Master", DROP_ONTO, DROP_MASTER_LAYER, "Notes",
                 "Notes Guides"},
        DropCase{"PageBeforeAPage", {"Page 2"}, "Page 1", DROP_BEFORE, DROP_PAGE_MOVE, "Page 1", "Page 1 Page 2 "},
        DropCase{"OntoASelectedRow", {"A", "B"}, "B", DROP_AFTER, DROP_REFUSED, "", ""},
        DropCase{"LayerOntoALayer", {"Notes"}, "Layer 1", DROP_ONTO, DROP_REFUSED, "", ""},
        DropCase{"ObjectsOntoALockedLayer", {"A"}, "Locked", DROP_ONTO, DROP_REFUSED, "", ""},
        DropCase{"OntoTheirOwnLayer", {"A"}, "Layer 1", DROP_ONTO, DROP_REFUSED, "", ""},
        DropCase{"LayerAmongObjects", {"Notes"}, "A", DROP_BEFORE, DROP_REFUSED, "", ""},
        DropCase{"PageOntoALayer", {"Page 2"}, "Notes", DROP_ONTO, DROP_REFUSED, "", ""},
        DropCase{"ObjectOntoTheMasterPage", {"A"}, "Master", DROP_ONTO, DROP_REFUSED, "", ""},
        DropCase{"GroupOntoItsOwnMember", {"G"}, "G1", DROP_ONTO, DROP_REFUSED, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Drawings grown from the fixture for the drops that containers, plug-in
// objects, lenses, whole-group transformations and effects decide.
using Setup = PluginRegistration (*)(Fixture&);

// Joins the two halves of a plug-in setup: SetComponent writes it into a node's properties, and
// RegisterPluginInterface files the test's interface under it.
constexpr GUID kTestComponent = {0x7A11D0E5, 0x0001, 0x0002, {1, 2, 3, 4, 5, 6, 7, 8}};

// The fixture has already ended its recording, so this opens a new one around the build step. The
// rebuild afterwards gives the new nodes their rows, which Row needs to find them.
void Grow(Fixture& f, const std::function<void(Fixture&)>& build) {
    f.d.model->BeginChanges();
    build(f);
    f.d.Done();
    f.d.Manager().Rebuild(L"All");
}

// Stores the id as text in the node's properties. It has to run inside Grow, where the model
// records changes.
void SetComponent(Fixture& f, const char* name) {
    f.d.model->ModifyData(f.nodes.at(name), [](NodeData& data) {
        data.properties.edit()[L"CoreComponentID"] = QvoUtils::Guid::ToString(kTestComponent);
    });
}

// On "Notes" above "Text": the container C with the frame F, the nested
// container D (frame DF, contents DIn) and the contents In1 and In2; rows
// top first: C, In2, In1, D, DIn, DF, F.
PluginRegistration Containers(Fixture& f) {
    Grow(f, [](Fixture& f) {
        auto container = [&](const WNodeHandle& parent, const wchar_t* name) {
            const WNodeHandle node = f.d.Group(parent, name);
            // This property is what makes an otherwise ordinary group a container.
            f.d.model->ModifyData(node, [](NodeData& data) { data.properties.edit()[kContainerProperty] = L"1"; });
            return node;
        };
        f.nodes["C"] = container(f.nodes["Notes"], L"C");
        // The frame is created before the contents and so becomes the container's bottom child and
        // its last row. The same holds for DF in D.
        f.nodes["F"] = f.d.Object(f.nodes["C"], L"F");
        f.nodes["D"] = container(f.nodes["C"], L"D");
        f.nodes["DF"] = f.d.Object(f.nodes["D"], L"DF");
        f.nodes["DIn"] = f.d.Object(f.nodes["D"], L"DIn");
        f.nodes["In1"] = f.d.Object(f.nodes["C"], L"In1");
        f.nodes["In2"] = f.d.Object(f.nodes["C"], L"In2");
    });
    // Nothing is registered for this setup, so an empty registration is returned to fit the common
    // signature.
    return {};
}

// A is tied to a guard that refuses moves. The drop after B, which gives B A G in the plain
// fixture, is refused with it.
PluginRegistration GuardedA(Fixture& f) {
    Grow(f, [](Fixture& f) { SetComponent(f, "A"); });
    return RegisterPluginInterface(kTestComponent, std::make_shared<RefusingMoveGuard>());
}

// Dropping A onto G in this setup forms a new group of the two, checked as G A, where the plain
// fixture puts A among the members as A G1 G2 G3.
PluginRegistration ClosedPluginGroup(Fixture& f) {
    Grow(f, [](Fixture& f) { SetComponent(f, "G"); });
    return RegisterPluginInterface(kTestComponent, std::make_shared<FixedPluginGroup>(false, true, true));
}

// A lens on G has the same effect on a drop onto it as the closed plug-in group: A is grouped with
// G and not placed inside it.
PluginRegistration LensGroup(Fixture& f) {
    Grow(f, [](Fixture& f) {
        f.d.model->ModifyData(f.nodes["G"], [](NodeData& data) {
            KBN_LENS lens;
            lens.kind = 2;
            LNS_SetLens(data, lens);
        });
    });
    return {};
}

// With this transformation G refuses drops onto and behind its row, as both would add a member. A
// drop in front only places A beside it, giving B A G.
PluginRegistration WholeGroupTransformation(Fixture& f) {
    Grow(f, [](Fixture& f) {
        f.d.model->ModifyData(f.nodes["G"], [](NodeData& data) { TRFSetTransfos(data, {TRF_WHOLE_GROUP}); });
    });
    return {};
}

// The contour group Ct of B lies just in front of B: G, B, Ct, A bottom first.
PluginRegistration ContourInFrontOfB(Fixture& f) {
    Grow(f, [](Fixture& f) {
        // The new group lands on top of A, so the order is now G, B, A, Ct from the bottom.
        f.nodes["Ct"] = f.d.model->CreateNode(f.nodes["Layer 1"], f.LinkGroup(L"Ct", LinkRecord::Contour, "B"));
        // Moving A to the layer it is already on brings it to the top and leaves Ct directly in
        // front of B.
        f.d.model->MoveNode(f.nodes["A"], f.nodes["Layer 1"]);
    });
    return {};
}

// The text "Title" fitted to the curve "Route", both on top of "Layer 1":
// G, B, A, Route, Title bottom first.
PluginRegistration TextOnAPath(Fixture& f) {
    Grow(f, [](Fixture& f) {
        f.nodes["Route"] = f.d.Object(f.nodes["Layer 1"], L"Route", OBJ_CURVE);
        f.nodes["Title"] = f.d.Object(f.nodes["Layer 1"], L"Title", OBJ_ARTISTIC_TEXT);
        // The id is copied out first, so the lambda captures a plain number and reads no other
        // node while the text is being modified.
        const std::uint32_t route = f.d.model->GetData(f.nodes["Route"])->objectId;
        f.d.model->ModifyData(f.nodes["Title"], [route](NodeData& data) { data.geometry.text.edit().pathObject = route; });
    });
    return {};
}

// The plug-in group "Tie" of the component that ties blend ends, with "A"
// as its control, in front of everything on "Layer 1".
PluginRegistration TiedA(Fixture& f) {
    // The case moves only A onto "Notes" and expects Tie A Text there: the group follows its
    // control and stays in front of it.
    Grow(f, [](Fixture& f) {
        NodeData group = f.LinkGroup(L"Tie", LinkRecord::PluginEffect, "A");
        group.properties.edit()[L"CoreComponentID"] = QvoUtils::Guid::ToString(ObjectManager::kUnderControlComponent2);
        f.nodes["Tie"] = f.d.model->CreateNode(f.nodes["Layer 1"], group);
    });
    return {};
}

// Pairs a drop with the setup that has to run on the fixture before it; the drop's names may refer
// to nodes that only this setup adds.
struct GrownDropCase {
    Setup setup;
    DropCase drop;
};

void PrintTo(const GrownDropCase& c, std::ostream* out) { *out << c.drop.name; }

class ObjectManagerGrownDrops : public ::testing::TestWithParam<GrownDropCase> {};

TEST_P(ObjectManagerGrownDrops, DropIsOneStepUndoneExactly) {
    Fixture f;
    // Kept in a local for the whole check and not dropped after the call. Being declared after the
    // fixture, it is destroyed before it.
    const PluginRegistration registration = GetParam().setup(f);
    CheckDrop(f, GetParam().drop);
}

// Linked nodes are treated as one block. With Ct in front of B, dropping G before B passes over
// the effect and gives A G Ct B, and dropping A after Ct passes under the control and gives Ct B A
// G. A container's last row counts as the place behind the outermost container, so A dropped after
// F or after the nested DF gives C A Text in both cases, while places among its contents are
// refused.
INSTANTIATE_TEST_SUITE_P(
    SourceTargetMode, ObjectManagerGrownDrops,
    ::testing::Values(
        GrownDropCase{Containers, {"BehindAContainerIsAmongItsMembers", {"A"}, "C", DROP_AFTER, DROP_REFUSED, "", ""}},
        GrownDropCase{Containers, {"InFrontOfAContainer", {"A"}, "C", DROP_BEFORE, DROP_RESTACK, "A", "A C Text"}},
        GrownDropCase{Containers,
                      {"OntoAContainerPlacesInsideOnTop", {"A"}, "C", DROP_ONTO, DROP_GROUP_WITH, "A", "A In2 In1 D F"}},
        GrownDropCase{Containers, {"InFrontOfContents", {"A"}, "In2", DROP_BEFORE, DROP_REFUSED, "", ""}},
        GrownDropCase{Containers, {"OntoContents", {"A"}, "In2", DROP_ONTO, DROP_REFUSED, "", ""}},
        GrownDropCase{Containers, {"BehindContentsThatDoNotEndTheContainer", {"A"}, "In1", DROP_AFTER, DROP_REFUSED, "", ""}},
        GrownDropCase{Containers, {"BehindTheContainersLastRow", {"A"}, "F", DROP_AFTER, DROP_RESTACK, "A", "C A Text"}},
        GrownDropCase{Containers,
                      {"BehindANestedLastRowGoesBehindTheOutermost", {"A"}, "DF", DROP_AFTER, DROP_RESTACK, "A", "C A Text"}},
        GrownDropCase{Containers, {"InFrontOfAFrame", {"A"}, "F", DROP_BEFORE, DROP_REFUSED, "", ""}},
        GrownDropCase{Containers, {"ContentsStayInTheirContainer", {"In1"}, "B", DROP_AFTER, DROP_REFUSED, "", ""}},
        GrownDropCase{Containers, {"TheFrameStaysWithItsContainer", {"F"}, "Text", DROP_BEFORE, DROP_REFUSED, "", ""}},
        GrownDropCase{Containers, {"TheContainerMovesWhole", {"C"}, "A", DROP_BEFORE, DROP_RESTACK, "C", "C A B G"}},
        GrownDropCase{GuardedA, {"APluginObjectRefusingToMove", {"A"}, "B", DROP_AFTER, DROP_REFUSED, "", ""}},
        GrownDropCase{ClosedPluginGroup,
                      {"APluginGroupAdmittingNoMembersIsGroupedWith", {"A"}, "G", DROP_ONTO, DROP_GROUP_WITH, "A", "G A"}},
        GrownDropCase{LensGroup, {"ALensGroupIsGroupedWith", {"A"}, "G", DROP_ONTO, DROP_GROUP_WITH, "A", "G A"}},
        GrownDropCase{WholeGroupTransformation,
                      {"AWholeGroupTransformationRefusesDropsOnto", {"A"}, "G", DROP_ONTO, DROP_REFUSED, "", ""}},
        GrownDropCase{WholeGroupTransformation,
                      {"AWholeGroupTransformationRefusesDropsBehind", {"A"}, "G", DROP_AFTER, DROP_REFUSED, "", ""}},
        GrownDropCase{WholeGroupTransformation,
                      {"AWholeGroupTransformationTakesDropsInFront", {"A"}, "G", DROP_BEFORE, DROP_RESTACK, "A", "B A G"}},
        GrownDropCase{ContourInFrontOfB,
                      {"InFrontOfAControlGoesInFrontOfItsEffect", {"G"}, "B", DROP_BEFORE, DROP_RESTACK, "G", "A G Ct B"}},
        GrownDropCase{ContourInFrontOfB,
                      {"BehindAnEffectGoesBehindItsControl", {"A"}, "Ct", DROP_AFTER, DROP_RESTACK, "A", "Ct B A G"}},
        GrownDropCase{TiedA, {"ATiedControlTakesItsGroupToTheLayer", {"A"}, "Notes", DROP_ONTO, DROP_TO_LAYER, "A", "Tie A Text"}},
        GrownDropCase{TextOnAPath,
                      {"BehindAFittedTextGoesBehindItsPath", {"G"}, "Title", DROP_AFTER, DROP_RESTACK, "G",
                       "Title Route G A B"}},
        GrownDropCase{TextOnAPath,
                      {"InFrontOfAFittedTextStaysInFrontOfIt", {"A"}, "Title", DROP_BEFORE, DROP_RESTACK, "A",
                       "A Title Route B G"}}),
    [](const auto& info) { return std::string(info.param.drop.name); });

TEST(ObjectManagerDrag, FeedbackRefusesDropsThatMoveNothing) {
    Fixture f;
    f.Select({"A"});
    WOMDragDrop drag(f.d.Manager(), f.d.doc);
    drag.StartDrag();
    // The mode is set before each feedback update, because whether a drop is allowed depends on
    // the mode and row together.
    drag.SetDropMode(DROP_BEFORE);
    drag.UpdateDropFeedback(f.Row("B"));  // just below A: A stays where it is
    EXPECT_FALSE(drag.IsDropAllowed());
    // The same row now means below B, which does move A, so the drop is allowed.
    drag.SetDropMode(DROP_AFTER);
    drag.UpdateDropFeedback(f.Row("B"));
    EXPECT_TRUE(drag.IsDropAllowed());
    drag.SetDropMode(DROP_NONE);
    drag.UpdateDropFeedback(f.Row("B"));
    EXPECT_FALSE(drag.IsDropAllowed());
    // Without a target row the level is 0.
    EXPECT_EQ(drag.GetDropLevel(kNoRow), 0u);
    drag.SetDropMode(DROP_AFTER);
    // Behind the row of a group means among its members, so the level is one deeper than the
    // group's own.
    EXPECT_EQ(drag.GetDropLevel(f.Row("G")), f.d.Manager().GetRowData(f.Row("G"))->level + 1);
}

// Neither a selection nor a started drag exists here. The mode is set to show that a drop which
// carries nothing still resets it.
TEST(ObjectManagerDrag, NothingSelectedDropsNothing) {
    Fixture f;
    WOMDragDrop drag(f.d.Manager(), f.d.doc);
    drag.SetDropMode(DROP_AFTER);
    EXPECT_FALSE(drag.Drop(f.Row("B")));
    EXPECT_EQ(drag.GetDropMode(), DROP_NONE);
}

TEST(ObjectManagerDrag, TwoOfThreeOutOfAGroupLeaveTheThirdAlone) {
    Fixture f;
    f.d.model->BeginChanges();
    // Gives G data of its own, which does not keep the group alive once a single member is left.
    f.d.model->ModifyData(f.nodes["G"], [](NodeData& data) { data.extras.edit().data[L"Price"] = L"7"; });
    f.d.Done();
    f.d.Manager().Rebuild(L"All");
    f.Select({"G1", "G2"});
    WOMDragDrop drag(f.d.Manager(), f.d.doc);
    drag.StartDrag();
    // Both members have to be carried, otherwise G would keep two and the test would not reach the
    // case it is about.
    ASSERT_EQ(drag.GetOperationSet().size(), 2u);
    drag.SetDropMode(DROP_BEFORE);
    ASSERT_TRUE(drag.Drop(f.Row("A")));
    // G3 takes the place of the dissolved group at the bottom of the layer, and the two carried
    // members keep their order on top.
    EXPECT_EQ(f.Siblings("A"), "G1 G2 A B G3");
    EXPECT_FALSE(f.d.model->Contains(f.nodes["G"]));
    // Two of four leave the group as it was: its name and data stay.
    Fixture g;
    g.d.model->BeginChanges();
    // G4 is created last and so lies on top, making the group G4 G1 G2 G3; taking out G1 and G2
    // leaves G4 G3.
    g.nodes["G4"] = g.d.Object(g.nodes["G"], L"G4");
    g.d.model->ModifyData(g.nodes["G"], [](NodeData& data) { data.extras.edit().data[L"Price"] = L"7"; });
    g.d.Done();
    g.d.Manager().Rebuild(L"All");
    g.Select({"G1", "G2"});
    WOMDragDrop drag2(g.d.Manager(), g.d.doc);
    drag2.StartDrag();
    drag2.SetDropMode(DROP_BEFORE);
    ASSERT_TRUE(drag2.Drop(g.Row("A")));
    EXPECT_EQ(g.Siblings("G3"), "G4 G3");
    EXPECT_EQ(Narrow(g.d.model->GetData(g.nodes["G"])->name), "G");
    EXPECT_EQ(g.d.model->GetData(g.nodes["G"])->extras->data.at(L"Price"), QvoString(L"7"));
}

// Plug sits on page 2 with Star as its control. Only the classification is asked for and no drop
// is run, so one drag can serve for all three modes.
TEST(ObjectManagerDrag, APluginGroupShownAboveItsControlTakesDropsInFrontOnly) {
    Fixture f;
    f.d.model->BeginChanges();
    NodeData group = f.LinkGroup(L"Plug", LinkRecord::PluginEffect, "Star");
    group.properties.edit()[L"CoreComponentID"] = QvoUtils::Guid::ToString(ObjectManager::kUpControlComponent);
    f.nodes["Plug"] = f.d.model->CreateNode(f.d.model->GetParent(f.nodes["Star"]), group);
    f.d.Done();
    f.d.Manager().Rebuild(L"All");
    f.Select({"A"});
    WOMDragDrop drag(f.d.Manager(), f.d.doc);
    drag.StartDrag();
    for (const std::uint32_t mode : {DROP_ONTO, DROP_AFTER, DROP_BEFORE}) {
        drag.SetDropMode(mode);
        // Compares refusal with the mode, so DROP_BEFORE must be allowed in some form and the
        // other two refused. The mode is printed to tell which pass failed.
        EXPECT_EQ(drag.ClassifyDrop(f.nodes["Plug"]) == DROP_REFUSED, mode != DROP_BEFORE) << mode;
    }
}

// A kind that moves the carried object onto another layer and then fails
// or throws, as a restructuring can half way.
class FailingDrop : public WOMDragDrop {
public:
    FailingDrop(QZObjectManager& model, WQZDoc& document, bool throws, WNodeHandle layer)
        : WOMDragDrop(model, document), m_throws(throws), m_layer(layer) {}

protected:
    bool RunKind(DropKind kind, const WNodeHandle& target) override {
        // The base runs first and its result is ignored, so real changes from the drop are in
        // place when the failure comes.
        WOMDragDrop::RunKind(kind, target);
        // Adds a change to another layer as well, so the rollback has more to restore than the
        // drop itself.
        CDrawModel::ModelOf(m_layer)->MoveNode(CarriedNode(), m_layer);
        if (m_throws) throw std::runtime_error("half way");
        return false;
    }

private:
    bool m_throws;
    WNodeHandle m_layer;
};

TEST(ObjectManagerDrag, AFailingOrThrowingDropGivesEverythingBack) {
    for (bool throws : {false, true}) {
        // Built anew in each pass, so the throwing pass does not start from what the failing one
        // left.
        Fixture f;
        f.Select({"A"});
        FailingDrop drag(f.d.Manager(), f.d.doc, throws, f.nodes["Notes"]);
        drag.StartDrag();
        drag.SetDropMode(DROP_AFTER);
        const std::string before = f.Tree();
        // The exception must not leave Drop: a throw is reported as false, just like a kind that
        // fails.
        EXPECT_FALSE(drag.Drop(f.Row("B"))) << throws;
        EXPECT_EQ(f.Tree(), before) << throws;
        // A transaction left open would take later edits into the failed step.
        EXPECT_FALSE(f.d.doc.GetTransactionMgr()->IsOpen()) << throws;
        // Building the fixture leaves no undo steps either, so the list can be compared with empty
        // and not with an earlier count.
        EXPECT_TRUE(f.d.doc.GetTransactionMgr()->GetUndoNames().empty()) << throws;
        EXPECT_EQ(drag.GetDropMode(), DROP_NONE);
    }
}

TEST(ObjectManagerDrag, PayloadIsOneByteOfOneFormat) {
    const auto payload = MakeRowDragPayload();
    // Asserted, not expected, so that the data is looked at only for a payload with a single
    // format.
    ASSERT_EQ(payload->GetFormats().size(), 1u);
    const QvoClip::Bytes* bytes = payload->GetData(QvoClip::formats::MavikObjectManagerData());
    ASSERT_TRUE(bytes);
    EXPECT_EQ(*bytes, QvoClip::Bytes{0x01});
}

}  // namespace
