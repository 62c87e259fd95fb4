/*
 * Runs the copy-style state with its effect command: one object is picked with the mouse, and its
 * effect goes onto the objects that were selected before. Each test builds a source under the pick
 * point, selects its targets, takes the document's XML and the count of undo steps, then picks and
 * compares. Link effects and the container show up as new groups around the targets, a blend as
 * changed settings, and a lens as a property. The order matters: the selection must be set after
 * the source is made and before the pick starts.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Binding/DataSourceAccess.h"
#include "DocEngine/Containers.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/ObjectTraits.h"
#include "Framework/DataContext.h"
#include "StateMachine/States/CStateCopyStyle.h"
#include "StateMachine/States/CopyEffect.h"
#include "StatesViewTest.h"

namespace {

// Two plain ellipses selected to copy onto, and a source made by each case
// under the device point (60, 50).
class CopyEffectTest : public StatesViewTest {
protected:
    // Only makes the ellipses; each test calls ReplaceSelection itself once its source exists.
    void SetUp() override {
        StatesViewTest::SetUp();
        first = Add(OBJ_ELLIPSE, RECT{150, 20, 200, 70});
        second = Add(OBJ_ELLIPSE, RECT{150, 120, 200, 170});
    }
    // The whole document as text, so comparing two results also catches changes to objects a test
    // does not name.
    std::string Xml() const { return DocumentToCanonicalXml(document); }
    // `node` wrapped in a new group that `mark` makes an effect, as one step.
    WNodeHandle Wrap(const WNodeHandle& node, TreeNodeType tree, const std::function<void(NodeData&)>& mark) {
        TRANSACTION* t = TRACreateTransaction(document, 1, L"Wrap");
        NodeData groupData;
        groupData.treeType = tree;
        groupData.objectType = OBJ_GROUP;
        // Runs before the node is created, so the group enters the document with its link record
        // or container property already in place.
        mark(groupData);
        const WNodeHandle group = model->CreateNode(model->GetActiveLayer(), groupData, node);
        model->MoveNode(node, group);
        TRALogTransaction(t);
        return group;
    }
    // A rectangle over device 20..100 by 20..80, whose middle is the pick point (60, 50), wrapped
    // in a link group of `kind`. The record names the rectangle as its control by object id and
    // holds the setting steps = 7, by which a copy can be recognised.
    WNodeHandle LinkGroupSource(LinkRecord::Kind kind) {
        const WNodeHandle control = Add(OBJ_RECTANGLE, RECT{20, 20, 100, 80}, 0xFF0000);
        const std::uint32_t id = model->GetData(control)->objectId;
        return Wrap(control, TREE_LINK_GROUP, [&](NodeData& d) {
            d.geometry.link.edit() = LinkRecord{kind, {id}, {}, {{L"steps", L"7"}}};
        });
    }
    // A pick with the copy-effect command of `kind` on the source.
    void CopyFromSource(uint64_t kind) {
        view->GetStateMachine().PushState(CStateCopyStyle::kStateId, kind, 0, CStateCopyStyle::kCopyEffect);
        // A failed ASSERT leaves only this helper, not the test that called it, so the checks
        // after the call still run.
        ASSERT_EQ(Top(), CStateCopyStyle::kStateId);
        Send(WM_LBUTTONDOWN, MK_LBUTTON, POINT{60, 50});
        Send(WM_LBUTTONUP, 0, POINT{60, 50});
        // The state must end after the click even when the source had nothing to give; the test of
        // kinds that change nothing relies on this too.
        EXPECT_NE(Top(), CStateCopyStyle::kStateId);
    }
    // The copy was one step: undo gives back `before` exactly, redo the copy.
    void ExpectOneStep(const std::string& before, size_t steps) {
        // Taken before the undo, as it is what the redo has to bring back. `steps` is the number
        // of undo names before the copy, and the newest name is at the front. The redo leaves the
        // document in its copied state, so a caller that wants the old one must undo again.
        const std::string after = Xml();
        // Without a change here, the comparison after the undo would prove nothing.
        ASSERT_NE(after, before);
        ASSERT_EQ(UndoNames().size(), steps + 1);
        EXPECT_EQ(UndoNames().front(), QvoString(L"Copy Effect"));
        ASSERT_TRUE(TRAUndo(document));
        EXPECT_EQ(Xml(), before);
        ASSERT_TRUE(TRARedo(document));
        EXPECT_EQ(Xml(), after);
    }

    WNodeHandle first, second;
};

TEST_F(CopyEffectTest, LinkEffectsWrapEachSelectedObjectWithTheSourcesSettings) {
    const std::pair<uint64_t, LinkRecord::Kind> cases[] = {
        {CopyKind::kEnvelope, LinkRecord::Envelope},  {CopyKind::kExtrude, LinkRecord::Extrude},
        {CopyKind::kContour, LinkRecord::Contour},    {CopyKind::kDropShadow, LinkRecord::DropShadow},
    };
    for (const auto& [kind, effect] : cases) {
        SCOPED_TRACE(int(effect));
        const WNodeHandle source = LinkGroupSource(effect);
        model->ReplaceSelection({first, second});
        const std::string before = Xml();
        const size_t steps = UndoNames().size();
        CopyFromSource(kind);
        // The copy leaves the new groups selected in place of the ellipses, in the same order, so
        // selection[0] wraps `first` and selection[1] wraps `second`.
        const std::vector<WNodeHandle> selection = model->GetSelection();
        ASSERT_EQ(selection.size(), 2u);
        for (size_t i = 0; i < 2; ++i) {
            const NodeData& group = *model->GetData(selection[i]);
            EXPECT_EQ(group.treeType, TREE_LINK_GROUP);
            EXPECT_EQ(group.geometry.link->kind, effect);
            EXPECT_EQ(group.geometry.link->settings, model->GetData(source)->geometry.link->settings);
            const WNodeHandle control = i == 0 ? first : second;
            EXPECT_EQ(model->GetParent(control), selection[i]);
            // The settings come from the source, but the control must be the wrapped ellipse's own
            // id, not the id of the source's rectangle.
            EXPECT_EQ(group.geometry.link->controls, std::vector<std::uint32_t>{model->GetData(control)->objectId});
        }
        ExpectOneStep(before, steps);
        // ExpectOneStep ended with a redo, so the ellipses are still inside their groups; this
        // takes them out and the next kind wraps plain ellipses again.
        ASSERT_TRUE(TRAUndo(document));  // the next case's source goes on top
    }
}

TEST_F(CopyEffectTest, TheDocumentsCopyCommandStartsAPickThatCopies) {
    Framework::DataContext context(L"WQZDoc", L"sdiDoc", nullptr);
    ASSERT_TRUE(context.AddDataSource(document));
    IDataSource* commands = context.GetOrCreateDataSource(L"WDocCommandsDS");
    ASSERT_NE(commands, nullptr);
    LinkGroupSource(LinkRecord::DropShadow);
    model->ReplaceSelection({first, second});
    // The command only starts the mode; the copy itself waits for the click below.
    ASSERT_TRUE(Binding::InvokeCommand(*commands, L"OnCopyDropShadow").ok);
    ASSERT_EQ(Top(), CStateCopyStyle::kStateId);
    Send(WM_LBUTTONDOWN, MK_LBUTTON, POINT{60, 50});
    Send(WM_LBUTTONUP, 0, POINT{60, 50});
    EXPECT_EQ(UndoNames().front(), QvoString(L"Copy Effect"));
    EXPECT_EQ(model->GetData(model->GetParent(first))->treeType, TREE_LINK_GROUP);
    context.DestroyDataSources(document);
}

TEST_F(CopyEffectTest, ABlendGoesOnlyToBlendsAndSameSettingsChangeNothing) {
    const WNodeHandle source = LinkGroupSource(LinkRecord::Blend);
    // A blend without controls and with steps = 3, so taking over the source's 7 is a visible
    // change.
    const WNodeHandle blend = Wrap(first, TREE_LINK_GROUP, [](NodeData& d) {
        d.geometry.link.edit() = LinkRecord{LinkRecord::Blend, {}, {}, {{L"steps", L"3"}}};
    });
    model->ReplaceSelection({blend, second});
    const std::string before = Xml();
    const size_t steps = UndoNames().size();
    CopyFromSource(CopyKind::kBlend);
    // Read through the same handle as before: the settings go into the existing blend, with no new
    // group for it.
    EXPECT_EQ(model->GetData(blend)->geometry.link->settings, model->GetData(source)->geometry.link->settings);
    EXPECT_EQ(model->GetData(model->GetParent(second))->treeType, TREE_LAYER);  // a plain object takes no blend
    ExpectOneStep(before, steps);
    // Again: the blend has the settings already, so nothing is logged.
    const std::string copied = Xml();
    CopyFromSource(CopyKind::kBlend);
    EXPECT_EQ(Xml(), copied);
    EXPECT_EQ(UndoNames().size(), steps + 1);
}

TEST_F(CopyEffectTest, TheLensGoesToAnyObject) {
    const WNodeHandle source = Add(OBJ_RECTANGLE, RECT{20, 20, 100, 80});
    TRANSACTION* t = TRACreateTransaction(document, 1, L"Lens");
    model->SetProperty(source, ObjectTraits::kLens, L"magnify");
    TRALogTransaction(t);
    model->ReplaceSelection({first, second});
    const std::string before = Xml();
    const size_t steps = UndoNames().size();
    CopyFromSource(CopyKind::kLens);
    // A lens is a property of the object itself, so the ellipses are read directly and not through
    // a parent group.
    for (const WNodeHandle& node : {first, second})
        EXPECT_EQ(model->GetData(node)->properties->at(ObjectTraits::kLens), QvoString(L"magnify"));
    ExpectOneStep(before, steps);
}

TEST_F(CopyEffectTest, TheCradletsContentsAreCopiedIntoEachShapeWhereTheySitOnTheSourcesFrame) {
    const WNodeHandle frame = Add(OBJ_RECTANGLE, RECT{20, 20, 100, 80});
    // Ends at x = 50, so the pick at (60, 50) misses it and lands on the frame.
    const WNodeHandle inside = Add(OBJ_ELLIPSE, RECT{30, 30, 50, 50}, 0x00FF00);
    const WNodeHandle source = Wrap(frame, TREE_GROUP, [](NodeData& d) { d.properties.edit()[kContainerProperty] = L"1"; });
    TRANSACTION* t = TRACreateTransaction(document, 1, L"Inside");
    // Moved in after the frame, which stays the first child; the checks below read the frame as
    // members[0] and the contents as members[1].
    model->MoveNode(inside, source);
    TRALogTransaction(t);
    ASSERT_TRUE(IsContainer(*model, source));
    model->ReplaceSelection({first, second});
    const std::string before = Xml();
    const size_t steps = UndoNames().size();
    CopyFromSource(CopyKind::kCradlet);
    const std::vector<WNodeHandle> selection = model->GetSelection();
    ASSERT_EQ(selection.size(), 2u);
    const Math::Rect sourceFrame = *ObjectDrawnBounds(*model, frame), original = *ObjectDrawnBounds(*model, inside);
    for (size_t i = 0; i < 2; ++i) {
        ASSERT_TRUE(IsContainer(*model, selection[i]));
        EXPECT_EQ(ContainerFrame(*model, selection[i]), i == 0 ? first : second);
        const std::vector<WNodeHandle> members = model->GetChildren(selection[i]);
        ASSERT_EQ(members.size(), 2u);
        EXPECT_EQ(model->GetData(members[1])->fill, Fill::Uniform(0x00FF00));
        const Math::Rect copy = *ObjectDrawnBounds(*model, members[1]);
        const Math::Rect targetFrame = *ObjectDrawnBounds(*model, members[0]);
        // Offsets between centres are compared, as the targets lie elsewhere. In device points the
        // frame's centre is (60, 50) and the contents' (40, 40), an offset of (-20, -10); for
        // `first`, centred at (175, 45), the copy belongs around (155, 35).
        EXPECT_NEAR(copy.Center().x - targetFrame.Center().x, original.Center().x - sourceFrame.Center().x, 1);
        EXPECT_NEAR(copy.Center().y - targetFrame.Center().y, original.Center().y - sourceFrame.Center().y, 1);
    }
    // The contents were copied, not moved: the source still has its frame and its ellipse.
    EXPECT_EQ(model->GetChildren(source).size(), 2u);
    ExpectOneStep(before, steps);
}

TEST_F(CopyEffectTest, KindsTheSourceDoesNotCarryChangeNothing) {
    const WNodeHandle shadow = LinkGroupSource(LinkRecord::DropShadow);
    model->ReplaceSelection({first, second});
    const std::string before = Xml();
    const size_t steps = UndoNames().size();
    // A shadow is no envelope, cradlet or lens; perspectives, distortions and
    // the effect clones are not kept by documents.
    for (uint64_t kind : {CopyKind::kEnvelope, CopyKind::kCradlet, CopyKind::kLens, CopyKind::kPerspective,
                          CopyKind::kDistortion, uint64_t(33616), uint64_t(33617), uint64_t(33618), uint64_t(33662)}) {
        SCOPED_TRACE(kind);
        CopyFromSource(kind);
        EXPECT_EQ(Xml(), before);
        EXPECT_EQ(UndoNames().size(), steps);
    }
    EXPECT_FALSE(CopyStyleOrEffect(*document, WNodeHandle(), CopyKind::kDropShadow, 0));
    // The same call with a real source succeeds, so the false above comes from the null handle and
    // not from the kind or the selection.
    EXPECT_TRUE(CopyStyleOrEffect(*document, shadow, CopyKind::kDropShadow, 0));
}

}  // namespace
