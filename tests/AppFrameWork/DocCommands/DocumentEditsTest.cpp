/*
 * Runs editing commands on a blank drawing and judges them by three things: the document's
 * canonical text, the handles on the active layer, and which sampled points the shapes cover.
 * Shapes are built first, with their setup logged as separate history steps, so the command under
 * test is the newest step when it succeeds. A test usually takes the text before the command, runs
 * it, checks the result, and then has the fixture undo and redo it. That round trip ends with the
 * command applied, so later checks see the edited drawing. Where cases share one document, the
 * loop has to put it back before the next case.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/DocCommands/AlignDistribute.h"
#include "AppFrameWork/DocCommands/CloneRevert.h"
#include "AppFrameWork/DocCommands/DocumentContainers.h"
#include "AppFrameWork/DocCommands/OutlineToObject.h"
#include "AppFrameWork/DocCommands/DocumentEdits.h"
#include "AppFrameWork/DocCommands/DocumentShaping.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "Curves/Containment.h"
#include "Curves/Distance.h"
#include "Curves/Shapes.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/ObjectPath.h"
#include "DocEngine/TextLayout.h"
#include "Curves/Bounds.h"
#include "Curves/Transform.h"
#include "DocEngine/DrawRenderer.h"
#include "ToolBase/EditCommands.h"
#include "DocEngine/Containers.h"
#include "StateMachine/States/CStateCradletPick.h"
#include "StateMachine/States/ShapeTargetPick.h"
#include "Tools/ObjectGeometry.h"
#include "Win32/Messages.h"
#include "platform/ToolBase/StateMachineTestSupport.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Answers.h"
#include "platform/DocEngine/UnitLiterals.h"

using namespace unit_literals;

namespace {

// The fixture holds one document per test together with its model and transaction manager. The
// helpers that change the drawing log their own transactions; the ones that only read it are
// const, so they can be called between a command and its undo without adding steps.
class DocumentEditsTest : public DocsTest {
public:
    // A fatal failure here keeps the test body from running, so the tests use the three pointers
    // without checking them again.
    void SetUp() override {
        DocsTest::SetUp();
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
        model = document->GetDrawModel();
        manager = document->GetTransactionMgr();
        // The history starts empty, so undoing until nothing is left leads back to the blank
        // document and no further.
        manager->ClearHistory();
    }

    // A shape in the active layer (or under `parent`), made as one step of its own.
    WNodeHandle Add(ObjectType type, double x, double y, double w, double h, WNodeHandle parent = WNodeHandle()) {
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectCreate);
        NodeData data;
        data.objectType = type;
        data.geometry.x = x;
        data.geometry.y = y;
        data.geometry.w = w;
        data.geometry.h = h;
        // Only the kind of fill is set. Tests that depend on a shape being filled, such as the arc
        // among the open curves, get that from here.
        data.fill.kind = FILL_UNIFORM;
        const WNodeHandle made = model->CreateNode(parent.IsNull() ? model->GetActiveLayer() : parent, data);
        TRALogTransaction(t);
        return made;
    }
    // Relies on the command leaving the new group selected, since that is the only way its handle
    // is found. The check is an EXPECT because an ASSERT cannot be used in a function that returns
    // a value.
    WNodeHandle Group(std::vector<WNodeHandle> members) {
        model->ReplaceSelection(members);
        EXPECT_TRUE(DocumentEdits::Group(*document));
        return model->GetFirstSelected();
    }
    // A change of the node's data made as one step of its own.
    template <typename Edit>
    void Change(const WNodeHandle& node, Edit change) {
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectProperties);
        model->ModifyData(node, change);
        TRALogTransaction(t);
    }
    // The canonical text stands for the whole document: two equal texts are taken to mean that
    // nothing was changed, or that an undo restored everything the text records.
    std::string Xml() const { return DocumentToCanonicalXml(document); }
    // Direct children only, from the bottom of the stacking order to the top. Members of a group
    // or container do not appear, so a group of two counts as one object.
    std::vector<WNodeHandle> Objects() const { return model->GetChildren(model->GetActiveLayer()); }
    // Whether a point of the drawing is inside some visible shape's region.
    bool Covered(Math::Point p) const {
        const WNodeHandle layer = model->GetActiveLayer();
        // The walk goes down into groups and containers but stays under the active layer, so a
        // shape is found at whatever depth it lies. This lets coverage be compared before and
        // after grouping changes.
        for (WNodeHandle node = model->GetNextInTree(layer, layer); node; node = model->GetNextInTree(node, layer)) {
            const NodeData& data = *model->GetData(node);
            if (data.flags & NODE_HIDDEN) continue;
            // The world matrix brings in the transformations of the parents as well. A member of a
            // moved group is therefore tested where it is drawn, not where its own geometry puts
            // it.
            const Curves::Path path = ObjectWorldPath(data, WorldMatrixOf(*model, node));
            // Each shape is tested by its own fill rule. Under even-odd, overlapping subpaths of
            // one curve leave a hole; under nonzero winding they may not.
            if (Curves::Contains(path, p, data.geometry.nonZeroWinding ? Curves::FillRule::NonZero : Curves::FillRule::EvenOdd))
                return true;
        }
        return false;
    }

    // The step leaves the drawing as `after`; undo gives back `before`, redo `after`.
    void ExpectOneUndoableStep(const std::string& before, const wchar_t* undoName) {
        const std::string after = Xml();
        // Without this check a command that reported success but changed nothing would pass the
        // comparisons below, as all the texts would be equal.
        ASSERT_NE(after, before);
        ASSERT_TRUE(manager->CanUndo());
        // The newest step stands first in the list of names, so this is the name of the command
        // that has just run.
        EXPECT_EQ(manager->GetUndoNames().front(), QvoString(undoName));
        ASSERT_TRUE(TRAUndo(document));
        EXPECT_EQ(Xml(), before);
        // The redo leaves the edited document in place. Callers that want the earlier state back
        // must undo once more themselves.
        ASSERT_TRUE(TRARedo(document));
        EXPECT_EQ(Xml(), after);
    }

    WQZDoc* document = nullptr;
    CDrawModel* model = nullptr;
    CTransactionMgr* manager = nullptr;
};

// Sampled points of the area the objects cover, before and after.
std::vector<bool> Coverage(const DocumentEditsTest& test, bool (DocumentEditsTest::*covered)(Math::Point) const) {
    std::vector<bool> out;
    // The grid is the same on each call, so two results can be compared element by element. It
    // spans 0.3 to 6 inches at 254000 units to the inch; shapes beyond that are not seen and have
    // to be placed inside it.
    for (double x = 0.3; x < 6; x += 0.17)
        for (double y = 0.3; y < 6; y += 0.19) out.push_back((test.*covered)({x * 254000, y * 254000}));
    return out;
}

TEST_F(DocumentEditsTest, GroupingNeedsTwoObjectsOnALayerThatTakesThem) {
    // A case gives the number of shapes to select, whether the layer is locked first, and whether
    // the command should go through.
    struct Case {
        const char* name;
        int objects;
        bool lockLayer;
        bool grouped;
    } cases[] = {
        {"one object", 1, false, false},
        {"two objects", 2, false, true},
        {"a locked active layer", 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<WNodeHandle> made;
        // The squares stand side by side, at x 1 inch and x 2 inches when there are two.
        for (int i = 0; i < c.objects; ++i) made.push_back(Add(OBJ_RECTANGLE, (1 + i) * 1_in, 1_in, 1_in, 1_in));
        model->ReplaceSelection(made);
        if (c.lockLayer) {
            TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectProperties);
            model->ModifyData(model->GetActiveLayer(), [](NodeData& data) { data.flags |= NODE_LOCKED; });
            TRALogTransaction(t);
        }
        const std::string before = Xml();
        // The count is taken after the setup steps, so a refused command must leave it exactly as
        // it is here, not at zero.
        const size_t steps = manager->GetUndoNames().size();
        // Earlier messages are dropped so that the count below is made up of what Group itself
        // shows.
        ClearShownUserMessages();
        EXPECT_EQ(DocumentEdits::Group(*document), c.grouped);
        // The two refusals differ: too few objects is refused silently, while a locked layer tells
        // the user with one message.
        EXPECT_EQ(ShownUserMessages().size(), c.lockLayer ? 1u : 0u);
        if (c.grouped) {
            ASSERT_EQ(Objects().size(), 1u);
            EXPECT_EQ(model->GetChildren(Objects()[0]), made);  // the stacking order kept
            ExpectOneUndoableStep(before, L"Group");
        } else {
            EXPECT_EQ(Xml(), before);
            EXPECT_EQ(manager->GetUndoNames().size(), steps);
        }
        TRAUndo(document);
        // Undoing to the end takes away the shapes and the layer's lock, which would otherwise
        // carry over to the next case. The history is cleared afterwards so that the next case
        // starts with none.
        while (TRAUndo(document)) {
        }
        manager->ClearHistory();
    }
}

TEST_F(DocumentEditsTest, UngroupGivesOneLevelAndUngroupAllEveryLevelOfANestThreeDeep) {
    // Four shapes in a row are nested as outer{middle{inner{a, b}, c}, d}, which gives the
    // commands three levels to take apart.
    const WNodeHandle a = Add(OBJ_RECTANGLE, 1_in, 1_in, 1_in, 1_in), b = Add(OBJ_ELLIPSE, 2_in, 1_in, 1_in, 1_in);
    const WNodeHandle c = Add(OBJ_RECTANGLE, 3_in, 1_in, 1_in, 1_in), d = Add(OBJ_ELLIPSE, 4_in, 1_in, 1_in, 1_in);
    const WNodeHandle inner = Group({a, b});
    const WNodeHandle middle = Group({inner, c});
    // The outer group is moved: its members keep where they are drawn.
    const WNodeHandle outer = Group({middle, d});
    TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kMove);
    // The move belongs to the group, not to its members. Square a, made at (1, 1) inch, is now
    // drawn at (2, 3), and ungrouping has to hand this offset down or the shapes would jump back.
    model->Transform(outer, MATRIX::Translation(1_in, 2_in));
    TRALogTransaction(t);
    const std::vector<bool> drawn = Coverage(*this, &DocumentEditsTest::Covered);
    model->ReplaceSelection({outer});
    const std::string before = Xml();

    ASSERT_TRUE(DocumentEdits::Ungroup(*document));
    // The members take the group's place in the stacking order, and middle is still a group
    // because only one level was opened.
    EXPECT_EQ(Objects(), (std::vector<WNodeHandle>{middle, d}));
    EXPECT_EQ(Coverage(*this, &DocumentEditsTest::Covered), drawn);
    ExpectOneUndoableStep(before, L"Ungroup");
    // Brings the outer group back, so that Ungroup All starts from the same document and can be
    // checked against the same text.
    TRAUndo(document);

    ASSERT_TRUE(DocumentEdits::UngroupAll(*document));
    // The handles are the ones made at the start, in their first stacking order, so no member is
    // replaced by a copy on its way up through three levels.
    EXPECT_EQ(Objects(), (std::vector<WNodeHandle>{a, b, c, d}));
    EXPECT_EQ(model->GetSelectionCount(), 4);
    EXPECT_EQ(Coverage(*this, &DocumentEditsTest::Covered), drawn);
    ExpectOneUndoableStep(before, L"Ungroup All");
    // Nothing left to ungroup: no step at all.
    EXPECT_FALSE(DocumentEdits::UngroupAll(*document));
    // A refused command must not leave an empty step behind, so the newest name is still that of
    // the earlier success.
    EXPECT_EQ(manager->GetUndoNames().front(), QvoString(L"Ungroup All"));
}

TEST_F(DocumentEditsTest, ConvertCombineAndBreakApartKeepWhatIsDrawn) {
    const WNodeHandle a = Add(OBJ_RECTANGLE, 1_in, 1_in, 1_in, 1_in);
    Add(OBJ_ELLIPSE, 3_in, 1_in, 1.5_in, 1_in);
    const WNodeHandle c = Add(OBJ_POLYGON, 1_in, 3_in, 2_in, 2_in);
    TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectProperties);
    model->ModifyData(c, [](NodeData& data) { data.geometry.sides = 5; });
    // Turned by 30 degrees about its own middle, (1.5, 1.5) inches. A conversion that ignored the
    // matrix would give an upright square and change the coverage.
    model->Transform(a, MATRIX::Rotation(30, 1.5_in, 1.5_in));
    TRALogTransaction(t);
    // The three shapes lie apart from each other. If they overlapped, an even-odd fill of the
    // combined curve would open holes and the coverage could not stay the same.
    const std::vector<bool> drawn = Coverage(*this, &DocumentEditsTest::Covered);
    // The steps form a chain and their order matters: three shapes become three curves, those
    // become one curve, and that one comes apart into three again. The name serves both as the
    // trace label and as the expected undo name.
    struct Step {
        bool (*run)(CDrawlibDoc&);
        const wchar_t* name;
        size_t objects;
    } steps[] = {
        {DocumentEdits::ConvertToCurves, L"Convert To Curves", 3},
        {DocumentEdits::Combine, L"Combine", 1},
        {DocumentEdits::BreakApart, L"Break Apart", 3},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::PrintToString(QvoString(step.name).ToUtf8()));
        // The objects are read anew for each step, because the one before may have left a
        // different number of them.
        model->ReplaceSelection(Objects());
        const std::string before = Xml();
        ASSERT_TRUE(step.run(*document));
        EXPECT_EQ(Objects().size(), step.objects);
        EXPECT_EQ(Coverage(*this, &DocumentEditsTest::Covered), drawn);
        ExpectOneUndoableStep(before, step.name);
    }
    // Runs after Break Apart, so it covers the three separate pieces rather than the curves of the
    // first step.
    for (const WNodeHandle& node : Objects()) EXPECT_EQ(model->GetData(node)->objectType, OBJ_CURVE);
    // Single curves break apart no further.
    model->ReplaceSelection(Objects());
    EXPECT_FALSE(DocumentEdits::CanBreakApart(*document));
}

TEST_F(DocumentEditsTest, EveryShapingAgreesWithTheRegionsOfItsSources) {
    using Op = DocumentShaping::Operation;
    // The bottom square, the middle ellipse over its corner, the top bar.
    struct Case {
        // The predicate says whether a point should be covered afterwards, given which of the
        // three sources held it. Intersect, Trim and Simplify use the plain union: the first
        // leaves its sources in place, and what the other two cut away is still covered by the
        // shape above.
        Op op;
        const wchar_t* name;
        size_t objects;
        bool (*inside)(bool bottom, bool middle, bool top);
    } cases[] = {
        {Op::Weld, L"Weld", 1, [](bool b, bool m, bool t) { return b || m || t; }},
        {Op::Intersect, L"Intersect", 4, [](bool b, bool m, bool t) { return b || m || t; }},
        {Op::Trim, L"Trim", 3, [](bool b, bool m, bool t) { return b || m || t; }},
        {Op::Simplify, L"Simplify", 3, [](bool b, bool m, bool t) { return b || m || t; }},
        {Op::FrontMinusBack, L"Front Minus Back", 1, [](bool b, bool m, bool t) { return t && !b && !m; }},
        {Op::BackMinusFront, L"Back Minus Front", 1, [](bool b, bool m, bool t) { return b && !m && !t; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(QvoString(c.name).ToUtf8()));
        // The square spans 1 to 3 inches both ways, the ellipse 2.2 to 3.8 by 2.3 to 3.8, and the
        // bar 0.5 to 4.5 by 2 to 2.6. Each pair overlaps, and there is an area common to all
        // three, so no combination of the predicate's inputs is trivial.
        const WNodeHandle bottom = Add(OBJ_RECTANGLE, 1_in, 1_in, 2_in, 2_in);
        const WNodeHandle middle = Add(OBJ_ELLIPSE, 2.2_in, 2.3_in, 1.6_in, 1.5_in);
        const WNodeHandle top = Add(OBJ_RECTANGLE, 0.5_in, 2_in, 4_in, 0.6_in);
        // The source regions are taken before the command, which may change or remove the shapes.
        // The identity matrix is enough because they have just been made and not transformed.
        const Curves::Path b = ObjectWorldPath(*model->GetData(bottom), MATRIX()), m = ObjectWorldPath(*model->GetData(middle), MATRIX()),
                           t = ObjectWorldPath(*model->GetData(top), MATRIX());
        // Selected out of stacking order on purpose of the check: Front Minus Back must keep part
        // of the bar and Back Minus Front part of the square, whatever order the selection was
        // given in.
        model->ReplaceSelection({top, bottom, middle});
        const std::string before = Xml();
        ASSERT_TRUE(DocumentShaping::Shape(*document, c.op));
        EXPECT_EQ(Objects().size(), c.objects);
        int checked = 0;
        for (double x = 0.2; x < 5; x += 0.13) {
            for (double y = 0.2; y < 5; y += 0.11) {
                const Math::Point p{x * 254000, y * 254000};
                auto in = [&](const Curves::Path& path) { return Curves::Contains(path, p, Curves::FillRule::NonZero); };
                EXPECT_EQ(Covered(p), c.inside(in(b), in(m), in(t))) << x << "," << y;
                if (c.op == Op::Intersect) {
                    // The new shape is on top of its sources. It is tested alone because they
                    // still cover its area, so the coverage of the whole drawing would look the
                    // same without it.
                    const WNodeHandle made = Objects().back();
                    const bool overlap = Curves::Contains(ObjectWorldPath(*model->GetData(made), WorldMatrixOf(*model, made)), p,
                                                          Curves::FillRule::EvenOdd);
                    EXPECT_EQ(overlap, in(b) && in(m) && in(t)) << x << "," << y;
                }
                ++checked;
            }
        }
        // The grid has 37 columns and 44 rows, 1628 points. The bound makes the test fail if
        // changed limits or steps leave the loops nearly empty.
        EXPECT_GT(checked, 1000);
        if (c.op == Op::Trim) {
            // The bottom square lost what the others cover; they stay as they were.
            const Math::Point underBar{2 * 254000.0, 2 * 254000.0};
            const NodeData& trimmed = *model->GetData(bottom);
            EXPECT_FALSE(Curves::Contains(ObjectWorldPath(trimmed, WorldMatrixOf(*model, bottom)), underBar, Curves::FillRule::EvenOdd));
            EXPECT_EQ(model->GetData(top)->objectType, OBJ_RECTANGLE);
        }
        ExpectOneUndoableStep(before, c.name);
        TRAUndo(document);
        while (TRAUndo(document)) {
        }
        manager->ClearHistory();
    }
}

TEST_F(DocumentEditsTest, LockedObjectsAreNotDeletedAndUnlockAllSelectsThem) {
    const WNodeHandle a = Add(OBJ_RECTANGLE, 1_in, 1_in, 1_in, 1_in), b = Add(OBJ_ELLIPSE, 3_in, 1_in, 1_in, 1_in);
    model->ReplaceSelection({a});
    const std::string before = Xml();
    ASSERT_TRUE(DocumentEdits::LockSelected(*document));
    EXPECT_TRUE(a.GetLocked());
    ExpectOneUndoableStep(before, L"Lock Objects");
    model->ReplaceSelection({a, b});
    // The selection holds a locked and an unlocked object. The delete succeeds because of the
    // unlocked one and passes over the other without refusing the whole selection.
    ASSERT_TRUE(SMDelStandardResponse(document, 1));
    EXPECT_EQ(Objects(), std::vector<WNodeHandle>{a});
    EXPECT_FALSE(SMDelStandardResponse(document, 1));  // the locked one only
    // With nothing selected, the unlock has to find the locked objects by itself, and the
    // selection checked below can only come from it.
    model->DeselectAll();
    ASSERT_TRUE(DocumentEdits::UnlockAll(*document));
    EXPECT_FALSE(a.GetLocked());
    EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{a});
    EXPECT_EQ(manager->GetUndoNames().front(), QvoString(L"Unlock Objects"));
}

TEST_F(DocumentEditsTest, HideAndShowAreStepsOfTheirOwn) {
    const WNodeHandle a = Add(OBJ_RECTANGLE, 1_in, 1_in, 1_in, 1_in);
    model->ReplaceSelection({a});
    const std::string before = Xml();
    ASSERT_TRUE(DocumentEdits::HideSelected(*document));
    EXPECT_FALSE(a.GetVisible());
    ExpectOneUndoableStep(before, L"Hide");
    // The second step starts from the hidden state, which the redo inside the check above has put
    // back.
    const std::string hidden = Xml();
    ASSERT_TRUE(DocumentEdits::ShowAll(*document));
    EXPECT_TRUE(a.GetVisible());
    ExpectOneUndoableStep(hidden, L"Show");
    EXPECT_FALSE(DocumentEdits::ShowAll(*document));  // nothing hidden
}

TEST_F(DocumentEditsTest, AlignAndDistributeMoveTheBoxesAsOneStep) {
    // Boxes 1 in wide and high at x 1, 2.5 and 6 in; the middle one higher.
    struct Case {
        const char* name;
        // Codes for the two axes; 0 leaves an axis alone, which is why the bottoms stay 1, 2, 1 in
        // the purely horizontal cases.
        int horizontal, vertical;
        // The reference is the box round all three, 1 to 7 inches wide. Its middle is 4, so
        // centring a box 1 inch wide puts its left edge at 3.5. Equal gaps share the 3 inches left
        // over from 6 as two gaps of 1.5, which puts the middle box at 1 + 1 + 1.5 = 3.5.
        // Spreading the left edges gives the same, as the widths are equal.
        std::vector<double> lefts, bottoms;  // inches, after
    } cases[] = {
        {"left", 2, 0, {1, 1, 1}, {1, 2, 1}},
        {"right", 1, 0, {6, 6, 6}, {1, 2, 1}},
        {"horizontal centres", 3, 0, {3.5, 3.5, 3.5}, {1, 2, 1}},
        {"bottom", 0, 2, {1, 2.5, 6}, {1, 1, 1}},
        {"top", 0, 1, {1, 2.5, 6}, {2, 2, 2}},
        {"left edges spread", 5, 0, {1, 3.5, 6}, {1, 2, 1}},
        {"equal gaps", 7, 0, {1, 3.5, 6}, {1, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<WNodeHandle> boxes = {Add(OBJ_RECTANGLE, 1_in, 1_in, 1_in, 1_in), Add(OBJ_RECTANGLE, 2.5_in, 2_in, 1_in, 1_in),
                                                Add(OBJ_RECTANGLE, 6_in, 1_in, 1_in, 1_in)};
        model->ReplaceSelection(boxes);
        const std::string before = Xml();
        ASSERT_TRUE(AlignDistribute::Apply(*document, c.horizontal, c.vertical, false));
        for (size_t i = 0; i < boxes.size(); ++i) {
            // The bounds are empty if the object has none, so they are checked before use.
            // Dividing by 254000 turns units into the inches of the table.
            const std::optional<DocumentRect> box = ObjectBounds(*model, boxes[i]);
            ASSERT_TRUE(box);
            EXPECT_NEAR(box->left / 254000, c.lefts[i], 1e-9) << i;
            EXPECT_NEAR(box->bottom / 254000, c.bottoms[i], 1e-9) << i;
        }
        ExpectOneUndoableStep(before, L"Align and Distribute");
        // Removes this case's boxes as well as the alignment, so the next case again measures just
        // three boxes.
        while (TRAUndo(document)) {
        }
        manager->ClearHistory();
    }
    // Aligned already: no step.
    model->ReplaceSelection({Add(OBJ_RECTANGLE, 1_in, 1_in, 1_in, 1_in), Add(OBJ_RECTANGLE, 1_in, 3_in, 1_in, 1_in)});
    EXPECT_FALSE(AlignDistribute::Apply(*document, 2, 0, false));
}

TEST_F(DocumentEditsTest, OnlyFilledCurvesWithoutAClosedSubpathAreRedrawnForTheOpenCurveSetting) {
    // Makes a curve in two steps, as Add knows nothing of paths: first an empty filled curve, then
    // its nodes and the wanted kind of fill.
    auto curve = [&](std::vector<CurveNode> nodes, FillKind fill) {
        const WNodeHandle made = Add(OBJ_CURVE, 0, 0, 0, 0);
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectProperties);
        model->ModifyData(made, [&](NodeData& data) {
            // The nodes are moved out of the parameter, so this change can be applied only once.
            data.geometry.path = CurvePath(std::move(nodes));
            data.fill.kind = fill;
        });
        TRALogTransaction(t);
        return made;
    };
    const CurveNode a = CurveNode::MoveTo(0, 0), b = CurveNode::LineTo(1_in, 0), c = CurveNode::LineTo(1_in, 1_in);
    // The same corner as c, but marked as the end of a closed subpath. The three nodes a, b,
    // closing form a closed triangle, while a, b, c stay open.
    CurveNode closing = c;
    closing.closes = true;
    const WNodeHandle open = curve({a, b, c}, FILL_UNIFORM);
    curve({a, b, c}, FILL_NONE);                           // open, not filled
    curve({a, b, closing, a, b, c}, FILL_UNIFORM);          // one closed subpath among them
    Add(OBJ_RECTANGLE, 1_in, 1_in, 1_in, 1_in);             // another kind
    // An ellipse set to the arc kind has an open outline too. It counts among the open curves
    // although its type is not OBJ_CURVE, and it has the uniform fill given by Add.
    const WNodeHandle arc = Add(OBJ_ELLIPSE, 3_in, 1_in, 1_in, 1_in);
    TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectProperties);
    model->ModifyData(arc, [](NodeData& data) {
        data.geometry.arcKind = Geometry::Arc;
        data.geometry.endAngle = 90;
    });
    TRALogTransaction(t);
    EXPECT_EQ(DocumentEdits::FilledOpenCurves(*model), (std::vector<WNodeHandle>{open, arc}));
}

TEST_F(DocumentEditsTest, TextConvertsToTheOutlinesOfItsGlyphsInItsColour) {
    const WNodeHandle text = Add(OBJ_ARTISTIC_TEXT, 1_in, 1_in, 0, 0);
    TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectProperties);
    model->ModifyData(text, [](NodeData& data) {
        // The colour is set on the characters, not on the node's fill, so the converted curve can
        // only be red if the conversion carries the text colour over.
        data.geometry.text.edit().text = L"Ab";
        data.geometry.text.edit().base.size = 48;
        data.geometry.text.edit().base.color = MakeRgbColorSpec(200, 0, 0);
    });
    TRALogTransaction(t);
    // Taken before the conversion, because the text is changed in place and its box cannot be
    // asked for afterwards.
    const std::optional<Math::Rect> before = ObjectDrawnBounds(*model, text);
    ASSERT_TRUE(before);
    model->ReplaceSelection({text});
    const std::string xml = Xml();
    ASSERT_TRUE(DocumentEdits::ConvertToCurves(*document));
    // The same handle now names a curve: the conversion keeps the node and changes its kind.
    const NodeData& curve = *model->GetData(text);
    EXPECT_EQ(curve.objectType, OBJ_CURVE);
    // Two solid letter shapes alone would give two subpaths, so at least three shows that a
    // counter has survived.
    EXPECT_GE(curve.geometry.path.SubpathCount(), 3);  // A with its counter, and b with its own
    EXPECT_EQ(curve.fill, Fill::Uniform(MakeRgbColorSpec(200, 0, 0)));
    const std::optional<Math::Rect> after = ObjectDrawnBounds(*model, text);
    ASSERT_TRUE(after);
    // The glyphs lie within the text's box.
    EXPECT_GE(after->left, before->left - 1_px);
    EXPECT_LE(after->right, before->right + 1_px);
    // Lying within the old box would also be true of a tiny or collapsed result, so the curve must
    // take up more than half the width as well.
    EXPECT_GT(after->right - after->left, 0.5 * (before->right - before->left));
    ExpectOneUndoableStep(xml, L"Convert To Curves");
}

TEST_F(DocumentEditsTest, DuplicatesLieAboveTheirOriginalsAQuarterInchAway) {
    const WNodeHandle a = Add(OBJ_RECTANGLE, 1_in, 1_in, 1_in, 1_in), b = Add(OBJ_ELLIPSE, 3_in, 1_in, 1_in, 1_in);
    model->ReplaceSelection({a, b});
    const std::string before = Xml();
    ASSERT_TRUE(DocumentEdits::Duplicate(*document));
    const std::vector<WNodeHandle> objects = Objects();
    ASSERT_EQ(objects.size(), 4u);
    // The order is a, copy of a, b, copy of b. Each copy goes directly above its own original
    // rather than all copies on top, and the selection passes to the copies.
    EXPECT_EQ(objects[0], a);
    EXPECT_EQ(objects[2], b);
    EXPECT_EQ(model->GetSelection(), (std::vector<WNodeHandle>{objects[1], objects[3]}));
    const std::optional<Math::Rect> original = ObjectDrawnBounds(*model, a), copy = ObjectDrawnBounds(*model, objects[1]);
    ASSERT_TRUE(original && copy);
    EXPECT_NEAR(copy->left - original->left, 0.25_in, 1e-6);
    // The y axis points up, so the negative difference means that the copy lies lower, to the
    // right of and below its original.
    EXPECT_NEAR(copy->top - original->top, -0.25_in, 1e-6);
    ExpectOneUndoableStep(before, L"Duplicate");
}

TEST_F(DocumentEditsTest, WeldIsTheUnionOfTheRegions) {
    const WNodeHandle a = Add(OBJ_RECTANGLE, 1_in, 1_in, 2_in, 2_in);
    const WNodeHandle b = Add(OBJ_ELLIPSE, 2_in, 2_in, 2_in, 2_in);
    model->ReplaceSelection({a, b});
    const std::string before = Xml();
    ASSERT_TRUE(DocumentShaping::Shape(*document, DocumentShaping::Operation::Weld));
    EXPECT_EQ(Objects().size(), 1u);
    // (1.5, 1.5) lies only in the square and (3.5, 3) only in the ellipse. (3.8, 1.2) is inside
    // the box round both but in neither shape, so a result that merely filled the box would fail.
    EXPECT_TRUE(Covered({1.5_in, 1.5_in}));
    EXPECT_TRUE(Covered({3.5_in, 3_in}));
    EXPECT_FALSE(Covered({3.8_in, 1.2_in}));
    ExpectOneUndoableStep(before, L"Weld");
}

TEST_F(DocumentEditsTest, ClonesNameTheirOriginalsAsMastersAndNoCloneIsCloned) {
    const WNodeHandle a = Add(OBJ_RECTANGLE, 1_in, 1_in, 1_in, 1_in), b = Add(OBJ_ELLIPSE, 3_in, 1_in, 1_in, 1_in);
    model->ReplaceSelection({a, b});
    ASSERT_TRUE(DocumentEdits::CanClone(*document));
    const std::string before = Xml();
    ASSERT_TRUE(DocumentEdits::Clone(*document));
    const std::vector<WNodeHandle> objects = Objects();
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(model->GetSelection(), (std::vector<WNodeHandle>{objects[1], objects[3]}));
    // The link is kept as the master's object id, and it is read from the clone's geometry data.
    EXPECT_EQ(model->GetData(objects[1])->geometry.cloneOf, model->GetData(a)->objectId);
    EXPECT_EQ(model->GetData(objects[3])->geometry.cloneOf, model->GetData(b)->objectId);
    // The quarter-inch offset sits in the clone's matrix, so its geometry can stay equal to the
    // master's.
    EXPECT_NEAR(model->GetData(objects[1])->matrix.tx, 0.25_in, 1e-6);
    ExpectOneUndoableStep(before, L"Clone");

    // One clone in the selection is enough to refuse the whole command, even with plain objects
    // beside it. The query and the command must agree, and a refusal must leave the document as it
    // was.
    struct Refusal {
        const char* name;
        std::vector<WNodeHandle> selection;
    } refusals[] = {
        {"nothing selected", {}},
        {"a clone", {objects[1]}},
        {"a clone among plain objects", {a, objects[3]}},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        model->ReplaceSelection(r.selection);
        const std::string unchanged = Xml();
        EXPECT_FALSE(DocumentEdits::CanClone(*document));
        EXPECT_FALSE(DocumentEdits::Clone(*document));
        EXPECT_EQ(Xml(), unchanged);
    }
}

TEST_F(DocumentEditsTest, RevertToMasterTakesBackOnlyTheChosenOverrides) {
    const WNodeHandle master = Add(OBJ_RECTANGLE, 1_in, 1_in, 1_in, 1_in);
    model->ReplaceSelection({master});
    ASSERT_TRUE(DocumentEdits::Clone(*document));
    const WNodeHandle clone = model->GetFirstSelected();
    using CloneRevert::Attributes;
    // A new clone is a quarter inch away from its master, yet this plain offset does not count as
    // an override.
    EXPECT_EQ(CloneRevert::Overrides(*model, clone), Attributes{});
    EXPECT_EQ(CloneRevert::Overrides(*model, master), Attributes{});
    // Recoloured, outlined and turned about its middle.
    Change(clone, [](NodeData& data) {
        data.fill = Fill::Uniform(0x0000FFu);
        data.outline = Outline::Solid(0.05_in, 0xFF0000u);
        // The shift comes first, then the turn about (1.75, 1.25), which is the square's middle
        // (1.5, 1.5) after that shift. The middle therefore stays put while the clone turns.
        data.matrix = MATRIX::Translation(0.25_in, -0.25_in).Then(MATRIX::Rotation(30, 1.75_in, 1.25_in));
    });
    // In the order used here the first four flags stand for fill, outline, shape and
    // transformation, as the reverts below show. The shape flag is off because the geometry was
    // not touched.
    const Attributes overridden{true, true, false, true, false};
    EXPECT_EQ(CloneRevert::Overrides(*model, clone), overridden);
    model->ReplaceSelection({master, clone});
    // Over a selection the flags are gathered from its members; the master adds none, so the
    // result equals that of the clone alone.
    EXPECT_EQ(CloneRevert::SelectionOverrides(*model), overridden);

    // Only the shape chosen: the clone overrides none, nothing happens.
    const std::string before = Xml();
    EXPECT_FALSE(CloneRevert::Revert(*document, Attributes{false, false, true, false, false}));
    EXPECT_EQ(Xml(), before);

    const std::optional<Math::Rect> turned = ObjectDrawnBounds(*model, clone);
    // Fill and transformation are chosen and the outline is not, so the blue fill and the turn go
    // while the outline override must survive.
    ASSERT_TRUE(CloneRevert::Revert(*document, Attributes{true, false, false, true, false}));
    const NodeData& reverted = *model->GetData(clone);
    EXPECT_EQ(reverted.fill, model->GetData(master)->fill);
    EXPECT_EQ(reverted.outline, Outline::Solid(0.05_in, 0xFF0000u));
    EXPECT_EQ(CloneRevert::Overrides(*model, clone), (Attributes{false, true, false, false, false}));
    // Upright again, its middle where the turned clone had it.
    const std::optional<Math::Rect> upright = ObjectDrawnBounds(*model, clone);
    ASSERT_TRUE(turned && upright);
    EXPECT_NEAR(upright->Center().x, turned->Center().x, 1);
    EXPECT_NEAR(upright->Center().y, turned->Center().y, 1);
    // Turned by 30 degrees the square's box would be about 1.37 inches wide, so a width of 1 inch
    // shows that the rotation is gone. The tolerance is one unit, 1/254000 inch.
    EXPECT_NEAR(upright->Width(), 1_in, 1);
    ExpectOneUndoableStep(before, L"Revert to Master");
}

TEST_F(DocumentEditsTest, ClearingTransformationsKeepsEachShapesMiddle) {
    const WNodeHandle turned = Add(OBJ_RECTANGLE, 1_in, 1_in, 2_in, 1_in), plain = Add(OBJ_ELLIPSE, 4_in, 1_in, 1_in, 1_in);
    TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kTransform);
    // Both operations use (2, 1.5), the middle of the rectangle, so only its size and angle
    // change. Scaling unevenly after the turn also skews it, which rules out a fix that only
    // undoes a rotation.
    model->Transform(turned, MATRIX::Rotation(40, 2_in, 1.5_in).Then(MATRIX::Scaling(1.5, 0.5, 2_in, 1.5_in)));
    TRALogTransaction(t);
    const std::optional<Math::Rect> plainBox = ObjectDrawnBounds(*model, plain);

    model->ReplaceSelection({plain});
    // An object without a transformation gives the command nothing to do, so the query and the
    // command both say no.
    EXPECT_FALSE(DocumentEdits::CanResetTransforms(*document));
    EXPECT_FALSE(DocumentEdits::ResetTransforms(*document));

    model->ReplaceSelection({turned, plain});
    const std::optional<Math::Rect> was = ObjectDrawnBounds(*model, turned);
    const std::string before = Xml();
    ASSERT_TRUE(DocumentEdits::ResetTransforms(*document));
    const std::optional<Math::Rect> now = ObjectDrawnBounds(*model, turned);
    ASSERT_TRUE(was && now);
    EXPECT_NEAR(now->Width(), 2_in, 1);
    EXPECT_NEAR(now->Height(), 1_in, 1);
    EXPECT_NEAR(now->Center().x, was->Center().x, 1);
    EXPECT_NEAR(now->Center().y, was->Center().y, 1);
    // The untransformed ellipse is selected as well, and its box must be exactly the same, not
    // just within a tolerance.
    EXPECT_EQ(ObjectDrawnBounds(*model, plain), plainBox);
    ExpectOneUndoableStep(before, L"Clear Transformations");
}

TEST_F(DocumentEditsTest, AnOutlineBecomesACurveCoveringWhatItDrew) {
    const WNodeHandle box = Add(OBJ_RECTANGLE, 1_in, 1_in, 2_in, 1_in);
    const WNodeHandle bare = Add(OBJ_ELLIPSE, 4_in, 1_in, 1_in, 1_in);
    Change(box, [](NodeData& data) {
        data.outline = Outline::Solid(0.2_in, 0xFF0000u);
        // With round joins the outline covers exactly the points within half its width of the
        // path. Pointed corners would reach further, and the distance test below would fail there.
        data.outline.style.edit().join = OutlineStyle::RoundJoin;
    });
    model->ReplaceSelection({bare});
    EXPECT_FALSE(OutlineToObject::CanConvert(*document));
    EXPECT_FALSE(OutlineToObject::Convert(*document));

    model->ReplaceSelection({box, bare});
    // Path and fill are taken before the command, to compare with the object it makes and with
    // what is left of the box.
    const Curves::Path outline = ObjectWorldPath(*model->GetData(box), WorldMatrixOf(*model, box));
    const Fill fill = model->GetData(box)->fill;
    const std::string before = Xml();
    ASSERT_TRUE(OutlineToObject::Convert(*document));
    const std::vector<WNodeHandle> objects = Objects();
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(objects[0], box);
    // The new curve lies directly above the box, and it alone is selected. The ellipse had no
    // outline, so it adds no object and drops out of the selection.
    EXPECT_EQ(model->GetSelection(), (std::vector<WNodeHandle>{objects[1]}));
    const NodeData& made = *model->GetData(objects[1]);
    EXPECT_EQ(made.objectType, OBJ_CURVE);
    EXPECT_EQ(made.fill, Fill::Uniform(0xFF0000u));
    EXPECT_TRUE(made.outline.IsNone());
    EXPECT_TRUE(model->GetData(box)->outline.IsNone());
    EXPECT_EQ(model->GetData(box)->fill, fill);
    const Curves::Path region = ObjectWorldPath(made, WorldMatrixOf(*model, objects[1]));
    int checked = 0;
    // The outline is 0.2 inch wide, so a point should be covered when it is less than 0.1 inch
    // from the path. The grid of 82 by 49 points, 4018 in all, reaches beyond the outline on each
    // side and into the empty middle.
    for (double x = 0.5; x < 3.5; x += 0.037)
        for (double y = 0.5; y < 2.5; y += 0.041) {
            const Math::Point p{x * 1_in, y * 1_in};
            const double distance = Curves::NearestOnOutline(outline, p).distance;
            // Points within 0.005 inch of the edge are skipped, since small differences in how the
            // round corners are approximated could decide them either way. The count below makes
            // sure that enough points remain.
            if (std::abs(distance - 0.1_in) < 0.005_in) continue;
            EXPECT_EQ(Curves::Contains(region, p, Curves::FillRule::NonZero), distance < 0.1_in) << x << "," << y;
            ++checked;
        }
    EXPECT_GT(checked, 3000);
    ExpectOneUndoableStep(before, L"Convert Outline To Object");

    // A line without fill gives way to its outline's object.
    const WNodeHandle line = Add(OBJ_CURVE, 0, 0, 0, 0);
    Change(line, [](NodeData& data) {
        data.geometry.path = NodesFromPath(Curves::Path().MoveTo({4_in, 3_in}).LineTo({5_in, 3_in}));
        // Without a fill the line would have nothing left to draw once its outline is taken away.
        // It is therefore removed, unlike the filled box above, which stays.
        data.fill = Fill();
        data.outline = Outline::Solid(0.1_in, 0x00FF00u);
    });
    model->ReplaceSelection({line});
    ASSERT_TRUE(OutlineToObject::Convert(*document));
    EXPECT_FALSE(model->Contains(line));
    EXPECT_EQ(model->GetData(model->GetFirstSelected())->fill, Fill::Uniform(0x00FF00u));
}

TEST_F(DocumentEditsTest, ShapingWithATargetChangesTheTargetByTheSelection) {
    struct Case {
        const char* name;
        DocumentShaping::Operation operation;
        size_t objects;
        // These describe the one object the command leaves selected, not the drawing as a whole.
        // The counts follow from what stays: weld uses up both shapes, trim keeps the source
        // beside the changed target, and intersect adds a third.
        bool inSource, inTargetOnly, inOverlap;  // covered by the result
        const wchar_t* undoName;
    } cases[] = {
        {"weld", DocumentShaping::Operation::Weld, 1, true, true, true, L"Weld"},
        {"trim", DocumentShaping::Operation::Trim, 2, false, true, false, L"Trim"},
        {"intersect", DocumentShaping::Operation::Intersect, 3, false, false, true, L"Intersect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the layer by deleting rather than undoing, so the history grows from case to
        // case; the check looks only at its newest step. The shapes must not be locked, or they
        // would stay and the loop would not end.
        while (!Objects().empty()) {
            model->ReplaceSelection(Objects());
            SMDelStandardResponse(document, 1);
        }
        const WNodeHandle target = Add(OBJ_RECTANGLE, 1_in, 1_in, 2_in, 2_in);
        const WNodeHandle source = Add(OBJ_ELLIPSE, 2_in, 2_in, 2_in, 2_in);
        model->ReplaceSelection({target, source});
        EXPECT_FALSE(DocumentShaping::CanShapeWithTarget(*document, target));  // the target is selected
        model->ReplaceSelection({source});
        // Simplify is refused as an operation with a target, even though this selection and target
        // are good for the cases in the table.
        EXPECT_FALSE(DocumentShaping::ShapeWithTarget(*document, DocumentShaping::Operation::Simplify, target));
        const std::string before = Xml();
        ASSERT_TRUE(DocumentShaping::ShapeWithTarget(*document, c.operation, target));
        EXPECT_EQ(Objects().size(), c.objects);
        // What the selected result covers.
        ASSERT_EQ(model->GetSelectionCount(), 1);
        const WNodeHandle result = model->GetFirstSelected();
        const Curves::Path region = ObjectWorldPath(*model->GetData(result), WorldMatrixOf(*model, result));
        auto in = [&](Math::Point p) { return Curves::Contains(region, p, Curves::FillRule::EvenOdd); };
        // The three points are one in the ellipse only, one in the square only, and one in both:
        // (2.7, 2.7) is about 0.42 inch from the ellipse's middle at (3, 3), whose radius is 1
        // inch.
        EXPECT_EQ(in({3.5_in, 3_in}), c.inSource);
        EXPECT_EQ(in({1.5_in, 1.5_in}), c.inTargetOnly);
        EXPECT_EQ(in({2.7_in, 2.7_in}), c.inOverlap);
        ExpectOneUndoableStep(before, c.undoName);
    }
}

TEST_F(DocumentEditsTest, TheTargetPickShapesWithTheShapeReleasedOver) {
    // A view of the document with one device pixel to a hundredth of an inch.
    struct View : sm_test::FakeView {
        CDrawlibDoc* drawing = nullptr;
        CDrawlibDoc* GetDrawlibDocument() const override { return drawing; }
        // Pixels map straight to the drawing without turning y over, so pixel (150, 150) is the
        // point (1.5, 1.5) inches.
        DocumentPoint DeviceToDocument(int x, int y) const override { return {x * 0.01_in, y * 0.01_in}; }
    } view;
    view.drawing = document;
    const WNodeHandle target = Add(OBJ_RECTANGLE, 1_in, 1_in, 2_in, 2_in);
    const WNodeHandle source = Add(OBJ_ELLIPSE, 2_in, 2_in, 2_in, 2_in);
    model->ReplaceSelection({source});
    ShapeTargetPick pick;
    pick.OnEnter(&view, ShapeTarget::kTrimTarget, 0);
    const std::string before = Xml();
    // Releasing over nothing asks the user whether to go on. The answer has to be queued before
    // the release, and the queue is emptied afterwards so that the next release cannot use it.
    Framework::AnswerQueue::Push({Framework::AnswerKind::Yes, {}});  // keep picking
    pick.OnButtonUp(&view, 0, MAKELPARAM(450, 450));  // over nothing
    Framework::AnswerQueue::Clear();
    EXPECT_EQ(Xml(), before);
    // (1.5, 1.5) inches is inside the square and outside the ellipse, so there is no doubt which
    // shape is meant.
    pick.OnButtonUp(&view, 0, MAKELPARAM(150, 150));  // over the target
    // The target keeps its handle and its place below the source; only its type turns into a
    // curve.
    EXPECT_EQ(Objects(), (std::vector<WNodeHandle>{target, source}));
    EXPECT_EQ(model->GetData(target)->objectType, OBJ_CURVE);
    ExpectOneUndoableStep(before, L"Trim");
}

TEST_F(DocumentEditsTest, LockingAGuidelineLeavesNothingSelected) {
    const WNodeHandle box = Add(OBJ_RECTANGLE, 1_in, 1_in, 1_in, 1_in), guide = Add(OBJ_GUIDELINE, 0, 2_in, 0, 0);
    // Each pair holds the selection and what should still be selected after locking. A guideline
    // in the selection clears all of it, the box included.
    const std::pair<std::vector<WNodeHandle>, std::vector<WNodeHandle>> cases[] = {
        {{box}, {box}},
        {{box, guide}, {}},
    };
    for (const auto& [selection, after] : cases) {
        model->ReplaceSelection(selection);
        const std::string before = Xml();
        ASSERT_TRUE(DocumentEdits::LockSelected(*document));
        EXPECT_EQ(model->GetSelection(), after);
        ExpectOneUndoableStep(before, L"Lock Objects");
        // Takes the lock off again, as the box is used in both cases.
        TRAUndo(document);
    }
}

TEST_F(DocumentEditsTest, ConvertingAGroupConvertsItsMembersAndKeepsTheGroup) {
    const WNodeHandle a = Add(OBJ_RECTANGLE, 1_in, 1_in, 1_in, 1_in), b = Add(OBJ_ELLIPSE, 3_in, 1_in, 1_in, 1_in);
    const WNodeHandle inner = Group({a, b});
    const WNodeHandle c = Add(OBJ_POLYGON, 1_in, 3_in, 1_in, 1_in);
    const WNodeHandle outer = Group({inner, c});
    // The polygon is grouped with an inner group, so the conversion has to go down two levels to
    // reach a and b.
    const std::vector<bool> drawn = Coverage(*this, &DocumentEditsTest::Covered);
    model->ReplaceSelection({outer});
    const std::string before = Xml();
    ASSERT_TRUE(DocumentEdits::CanConvertToCurves(*document));
    ASSERT_TRUE(DocumentEdits::ConvertToCurves(*document));
    EXPECT_EQ(Objects(), std::vector<WNodeHandle>{outer});
    for (const WNodeHandle& member : {a, b, c}) EXPECT_EQ(model->GetData(member)->objectType, OBJ_CURVE);
    // The inner group is still the parent of a, so the nest is kept and not flattened on the way.
    EXPECT_EQ(model->GetParent(a), inner);
    EXPECT_EQ(Coverage(*this, &DocumentEditsTest::Covered), drawn);
    ExpectOneUndoableStep(before, L"Convert To Curves");
}

TEST_F(DocumentEditsTest, ObjectsPlacedInsideAContainerStayWhereTheyAreAndComeOutAgain) {
    // The frame is a circle of radius 1 inch about (2, 2). Rectangle a sticks out of it on the
    // right, and b overlaps its lower left.
    const WNodeHandle frame = Add(OBJ_ELLIPSE, 1_in, 1_in, 2_in, 2_in);
    const WNodeHandle a = Add(OBJ_RECTANGLE, 2_in, 2_in, 2_in, 1_in), b = Add(OBJ_POLYGON, 0.5_in, 0.5_in, 1_in, 1_in);
    const std::optional<Math::Rect> aBox = ObjectDrawnBounds(*model, a), bBox = ObjectDrawnBounds(*model, b);

    struct Refusal {
        const char* name;
        std::vector<WNodeHandle> selection;
        WNodeHandle target;
    } refusals[] = {
        {"nothing to place", {}, frame},
        {"only the target", {frame}, frame},
        {"no target", {a}, WNodeHandle()},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.name);
        model->ReplaceSelection(r.selection);
        // A selection holding only the target counts as nothing to place, since a shape cannot go
        // inside itself.
        EXPECT_FALSE(DocumentContainers::PlaceInside(*document, r.target));
    }

    model->ReplaceSelection({a, frame});  // the target itself stays out
    std::string before = Xml();
    ASSERT_TRUE(DocumentContainers::PlaceInside(*document, frame));
    ASSERT_EQ(Objects().size(), 2u);
    // The container takes the frame's place at the bottom of the layer, with b still above it.
    const WNodeHandle container = Objects()[0];
    EXPECT_TRUE(IsContainer(*model, container));
    EXPECT_EQ(ContainerFrame(*model, container), frame);
    // The frame is the first child and the contents follow it in stacking order; the checks
    // further down depend on the same order.
    EXPECT_EQ(model->GetChildren(container), (std::vector<WNodeHandle>{frame, a}));
    EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{container});
    // The clipping does not alter the content's own bounds, so an equal box here means that a was
    // not moved by its change of parent.
    EXPECT_EQ(ObjectDrawnBounds(*model, a), aBox);
    // What lies outside the frame is neither drawn nor hit.
    EXPECT_EQ(ObjectDrawnBounds(*model, container), ObjectDrawnBounds(*model, frame));
    for (const WNodeHandle& node : {container, a}) {
        // (2.5, 2.2) lies in both the frame and the rectangle. (3.8, 2.5) lies in the rectangle
        // but about 1.87 inches from the frame's middle, so it is clipped away even when a itself
        // is asked.
        EXPECT_NE(ObjectHitTest(*model, node, {2.5_in, 2.2_in}, 0), Curves::HitKind::None);
        EXPECT_EQ(ObjectHitTest(*model, node, {3.8_in, 2.5_in}, 0), Curves::HitKind::None);
    }
    ExpectOneUndoableStep(before, L"Place Inside Container");

    // A container takes more on top of its contents, from wherever they lie.
    TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kTransform);
    // Gives the container a matrix of its own. An object placed in it now must have that shift
    // taken out of its own transformation, or it would jump an inch to the right.
    model->Transform(container, MATRIX::Translation(1_in, 0));
    TRALogTransaction(t);
    model->ReplaceSelection({b});
    ASSERT_TRUE(DocumentContainers::PlaceInside(*document, container));
    EXPECT_EQ(model->GetChildren(container), (std::vector<WNodeHandle>{frame, a, b}));
    EXPECT_EQ(ObjectDrawnBounds(*model, b), bBox);

    model->ReplaceSelection({container});
    before = Xml();
    ASSERT_TRUE(DocumentContainers::ExtractContents(*document));
    // The contents come out directly above the container in the order they had inside. The
    // container itself remains, holding just its frame.
    EXPECT_EQ(Objects(), (std::vector<WNodeHandle>{container, a, b}));
    EXPECT_EQ(model->GetChildren(container), std::vector<WNodeHandle>{frame});
    EXPECT_EQ(model->GetSelection(), std::vector<WNodeHandle>{container});
    // Here the container's shift has to be put back into b as it leaves, the reverse of what
    // placing it did.
    EXPECT_EQ(ObjectDrawnBounds(*model, b), bBox);
    ExpectOneUndoableStep(before, L"Extract Contents");
    EXPECT_FALSE(DocumentContainers::ExtractContents(*document));  // the container is empty now
    model->ReplaceSelection({a});
    EXPECT_FALSE(DocumentContainers::ExtractContents(*document));  // no container selected
}

TEST_F(DocumentEditsTest, TheContainerPickPlacesTheSelectionInsideTheShapeReleasedOver) {
    struct View : sm_test::FakeView {
        CDrawlibDoc* drawing = nullptr;
        CDrawlibDoc* GetDrawlibDocument() const override { return drawing; }
        DocumentPoint DeviceToDocument(int x, int y) const override { return {x * 0.01_in, y * 0.01_in}; }
    } view;
    view.drawing = document;
    const WNodeHandle frame = Add(OBJ_RECTANGLE, 1_in, 1_in, 2_in, 2_in);
    const WNodeHandle inside = Add(OBJ_ELLIPSE, 4_in, 1_in, 1_in, 1_in);
    model->ReplaceSelection({inside});
    CStateCradletPick pick;
    // Feeds the state raw messages, with the position packed into lParam the way Windows mouse
    // messages carry it.
    auto send = [&](uint32_t message, int x, int y) {
        IDrawState::StateMessage msg;
        msg.message = message;
        msg.view = &view;
        msg.lParam = MAKELPARAM(x, y);
        pick.OnMessage(msg);
    };
    send(SM_ENTER, 0, 0);
    const std::string before = Xml();
    // The release would be over the frame, but with no press seen by the state it must do nothing.
    // Only a press and release pair counts.
    send(WM_LBUTTONUP, 150, 150);  // no press in the state
    send(WM_LBUTTONDOWN, 600, 600);
    send(WM_LBUTTONUP, 600, 600);  // over nothing
    EXPECT_EQ(Xml(), before);
    send(WM_LBUTTONDOWN, 150, 150);
    send(WM_LBUTTONUP, 150, 150);
    ASSERT_EQ(Objects().size(), 1u);
    // The frame was already at the bottom, so it comes first and the placed ellipse second.
    EXPECT_EQ(model->GetChildren(Objects()[0]), (std::vector<WNodeHandle>{frame, inside}));
}

TEST_F(DocumentEditsTest, TheOutlineOfArtisticTextBecomesACurveRoundItsGlyphs) {
    const WNodeHandle text = Add(OBJ_ARTISTIC_TEXT, 1_in, 1_in, 0, 0);
    Change(text, [](NodeData& data) {
        data.geometry.text.edit().text = L"Ab";
        data.geometry.text.edit().base.size = 48;
        // The node's fill is emptied, yet the text stays after the conversion, whereas the
        // unfilled line in the earlier test is removed.
        data.fill = Fill();
        data.outline = Outline::Solid(0.02_in, 0x0000FFu);
    });
    // The glyph outlines are brought into drawing coordinates before the command, so they can be
    // compared with the new curve directly.
    const Curves::Path glyphs = Curves::Transformed(TextOutlinePath(*model->GetData(text)), AffineOf(WorldMatrixOf(*model, text)));
    ASSERT_FALSE(glyphs.subpaths.empty());
    model->ReplaceSelection({text});
    const std::string before = Xml();
    ASSERT_TRUE(OutlineToObject::Convert(*document));
    ASSERT_EQ(Objects().size(), 2u);
    EXPECT_EQ(Objects()[0], text);  // the glyphs stay, without their outline
    EXPECT_TRUE(model->GetData(text)->outline.IsNone());
    const NodeData& made = *model->GetData(Objects()[1]);
    EXPECT_EQ(made.fill, Fill::Uniform(0x0000FFu));
    // The curve runs along the glyphs' outlines, half the width to either side.
    const Curves::Path region = ObjectWorldPath(made, WorldMatrixOf(*model, Objects()[1]));
    // The start of a subpath lies on the outline itself, the middle of the band, so it must be
    // covered.
    const Math::Point onOutline = glyphs.subpaths.front().start;
    EXPECT_TRUE(Curves::Contains(region, onOutline, Curves::FillRule::NonZero));
    const Math::Rect box = Curves::Bounds(region), glyphBox = Curves::Bounds(glyphs);
    // Half of the 0.02 inch width lies outside the glyphs, so the box grows by 0.01 on each side;
    // the top grows upward, hence the plus sign.
    EXPECT_NEAR(box.left, glyphBox.left - 0.01_in, 0.005_in);
    EXPECT_NEAR(box.top, glyphBox.top + 0.01_in, 0.005_in);
    ExpectOneUndoableStep(before, L"Convert Outline To Object");
}

TEST_F(DocumentEditsTest, AnOutlineThatScalesWithItsObjectIsStretchedWithIt) {
    // A square one inch wide, stretched twice as wide: its outline, 0.2 inch
    // in the square's own space, is 0.4 inch on the left and right edges.
    const WNodeHandle box = Add(OBJ_RECTANGLE, 1_in, 1_in, 1_in, 1_in);
    Change(box, [](NodeData& data) {
        data.outline = Outline::Solid(0.2_in, 0x000000u);
        data.outline.style.edit().scaleWithObject = true;
        // Stretches only x, keeping the left edge at 1 inch, so the square now spans 1 to 3 inches
        // across and 1 to 2 up. Half the outline is 0.1 inch, which becomes 0.2 at the left and
        // right edges and stays 0.1 at the top and bottom.
        data.matrix = MATRIX::Scaling(2, 1, 1_in, 1_in);
    });
    model->ReplaceSelection({box});
    ASSERT_TRUE(OutlineToObject::Convert(*document));
    const WNodeHandle made = model->GetFirstSelected();
    const Curves::Path region = ObjectWorldPath(*model->GetData(made), WorldMatrixOf(*model, made));
    auto in = [&](double x, double y) { return Curves::Contains(region, {x * 1_in, y * 1_in}, Curves::FillRule::NonZero); };
    // An outline of even width would reach only 0.1 inch out from the left edge and miss this
    // point, so it shows that the stretch was applied to the outline too.
    EXPECT_TRUE(in(0.85, 1.5));   // 0.15 outside the left edge
    EXPECT_FALSE(in(0.75, 1.5));  // beyond 0.2
    EXPECT_TRUE(in(1.15, 1.5));
    EXPECT_TRUE(in(2, 0.95));     // 0.05 below the bottom edge
    EXPECT_FALSE(in(2, 0.85));    // beyond 0.1
    EXPECT_FALSE(in(2, 1.5));     // the middle
}

}  // namespace
