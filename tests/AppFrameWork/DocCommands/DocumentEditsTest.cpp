#include <gtest/gtest.h>

#include "AppFrameWork/DocCommands/AlignDistribute.h"
#include "AppFrameWork/DocCommands/DocumentEdits.h"
#include "AppFrameWork/DocCommands/DocumentShaping.h"
#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "Curves/Containment.h"
#include "Curves/Shapes.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/ObjectBounds.h"
#include "DocEngine/ObjectPath.h"
#include "DocEngine/DrawRenderer.h"
#include "ToolBase/EditCommands.h"
#include "Tools/ObjectGeometry.h"
#include "DocEngine/TransactionKinds.h"
#include "DocEngine/TransactionMgr.h"
#include "platform/DocEngine/UnitLiterals.h"

using namespace unit_literals;

namespace {

class DocumentEditsTest : public DocsTest {
public:
    void SetUp() override {
        DocsTest::SetUp();
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
        model = document->GetDrawModel();
        manager = document->GetTransactionMgr();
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
        data.fill.kind = FILL_UNIFORM;
        const WNodeHandle made = model->CreateNode(parent.IsNull() ? model->GetActiveLayer() : parent, data);
        TRALogTransaction(t);
        return made;
    }
    WNodeHandle Group(std::vector<WNodeHandle> members) {
        model->ReplaceSelection(members);
        EXPECT_TRUE(DocumentEdits::Group(*document));
        return model->GetFirstSelected();
    }
    std::string Xml() const { return DocumentToCanonicalXml(document); }
    std::vector<WNodeHandle> Objects() const { return model->GetChildren(model->GetActiveLayer()); }
    // Whether a point of the drawing is inside some visible shape's region.
    bool Covered(Math::Point p) const {
        const WNodeHandle layer = model->GetActiveLayer();
        for (WNodeHandle node = model->GetNextInTree(layer, layer); node; node = model->GetNextInTree(node, layer)) {
            const NodeData& data = *model->GetData(node);
            if (data.flags & NODE_HIDDEN) continue;
            const Curves::Path path = ObjectWorldPath(data, WorldMatrixOf(*model, node));
            if (Curves::Contains(path, p, data.geometry.nonZeroWinding ? Curves::FillRule::NonZero : Curves::FillRule::EvenOdd))
                return true;
        }
        return false;
    }

    // The step leaves the drawing as `after`; undo gives back `before`, redo `after`.
    void ExpectOneUndoableStep(const std::string& before, const wchar_t* undoName) {
        const std::string after = Xml();
        ASSERT_NE(after, before);
        ASSERT_TRUE(manager->CanUndo());
        EXPECT_EQ(manager->GetUndoNames().front(), QvoString(undoName));
        ASSERT_TRUE(TRAUndo(document));
        EXPECT_EQ(Xml(), before);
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
    for (double x = 0.3; x < 6; x += 0.17)
        for (double y = 0.3; y < 6; y += 0.19) out.push_back((test.*covered)({x * 254000, y * 254000}));
    return out;
}

TEST_F(DocumentEditsTest, GroupingNeedsTwoObjectsOnALayerThatTakesThem) {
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
        for (int i = 0; i < c.objects; ++i) made.push_back(Add(OBJ_RECTANGLE, (1 + i) * 1_in, 1_in, 1_in, 1_in));
        model->ReplaceSelection(made);
        if (c.lockLayer) {
            TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectProperties);
            model->ModifyData(model->GetActiveLayer(), [](NodeData& data) { data.flags |= NODE_LOCKED; });
            TRALogTransaction(t);
        }
        const std::string before = Xml();
        const size_t steps = manager->GetUndoNames().size();
        ClearShownUserMessages();
        EXPECT_EQ(DocumentEdits::Group(*document), c.grouped);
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
        while (TRAUndo(document)) {
        }
        manager->ClearHistory();
    }
}

TEST_F(DocumentEditsTest, UngroupGivesOneLevelAndUngroupAllEveryLevelOfANestThreeDeep) {
    const WNodeHandle a = Add(OBJ_RECTANGLE, 1_in, 1_in, 1_in, 1_in), b = Add(OBJ_ELLIPSE, 2_in, 1_in, 1_in, 1_in);
    const WNodeHandle c = Add(OBJ_RECTANGLE, 3_in, 1_in, 1_in, 1_in), d = Add(OBJ_ELLIPSE, 4_in, 1_in, 1_in, 1_in);
    const WNodeHandle inner = Group({a, b});
    const WNodeHandle middle = Group({inner, c});
    // The outer group is moved: its members keep where they are drawn.
    const WNodeHandle outer = Group({middle, d});
    TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kMove);
    model->Transform(outer, MATRIX::Translation(1_in, 2_in));
    TRALogTransaction(t);
    const std::vector<bool> drawn = Coverage(*this, &DocumentEditsTest::Covered);
    model->ReplaceSelection({outer});
    const std::string before = Xml();

    ASSERT_TRUE(DocumentEdits::Ungroup(*document));
    EXPECT_EQ(Objects(), (std::vector<WNodeHandle>{middle, d}));
    EXPECT_EQ(Coverage(*this, &DocumentEditsTest::Covered), drawn);
    ExpectOneUndoableStep(before, L"Ungroup");
    TRAUndo(document);

    ASSERT_TRUE(DocumentEdits::UngroupAll(*document));
    EXPECT_EQ(Objects(), (std::vector<WNodeHandle>{a, b, c, d}));
    EXPECT_EQ(model->GetSelectionCount(), 4);
    EXPECT_EQ(Coverage(*this, &DocumentEditsTest::Covered), drawn);
    ExpectOneUndoableStep(before, L"Ungroup All");
    // Nothing left to ungroup: no step at all.
    EXPECT_FALSE(DocumentEdits::UngroupAll(*document));
    EXPECT_EQ(manager->GetUndoNames().front(), QvoString(L"Ungroup All"));
}

TEST_F(DocumentEditsTest, ConvertCombineAndBreakApartKeepWhatIsDrawn) {
    const WNodeHandle a = Add(OBJ_RECTANGLE, 1_in, 1_in, 1_in, 1_in);
    Add(OBJ_ELLIPSE, 3_in, 1_in, 1.5_in, 1_in);
    const WNodeHandle c = Add(OBJ_POLYGON, 1_in, 3_in, 2_in, 2_in);
    TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectProperties);
    model->ModifyData(c, [](NodeData& data) { data.geometry.sides = 5; });
    model->Transform(a, MATRIX::Rotation(30, 1.5_in, 1.5_in));
    TRALogTransaction(t);
    const std::vector<bool> drawn = Coverage(*this, &DocumentEditsTest::Covered);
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
        model->ReplaceSelection(Objects());
        const std::string before = Xml();
        ASSERT_TRUE(step.run(*document));
        EXPECT_EQ(Objects().size(), step.objects);
        EXPECT_EQ(Coverage(*this, &DocumentEditsTest::Covered), drawn);
        ExpectOneUndoableStep(before, step.name);
    }
    for (const WNodeHandle& node : Objects()) EXPECT_EQ(model->GetData(node)->objectType, OBJ_CURVE);
    // Single curves break apart no further.
    model->ReplaceSelection(Objects());
    EXPECT_FALSE(DocumentEdits::CanBreakApart(*document));
}

TEST_F(DocumentEditsTest, EveryShapingAgreesWithTheRegionsOfItsSources) {
    using Op = DocumentShaping::Operation;
    // The bottom square, the middle ellipse over its corner, the top bar.
    struct Case {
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
        const WNodeHandle bottom = Add(OBJ_RECTANGLE, 1_in, 1_in, 2_in, 2_in);
        const WNodeHandle middle = Add(OBJ_ELLIPSE, 2.2_in, 2.3_in, 1.6_in, 1.5_in);
        const WNodeHandle top = Add(OBJ_RECTANGLE, 0.5_in, 2_in, 4_in, 0.6_in);
        const Curves::Path b = ObjectWorldPath(*model->GetData(bottom), MATRIX()), m = ObjectWorldPath(*model->GetData(middle), MATRIX()),
                           t = ObjectWorldPath(*model->GetData(top), MATRIX());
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
                    const WNodeHandle made = Objects().back();
                    const bool overlap = Curves::Contains(ObjectWorldPath(*model->GetData(made), WorldMatrixOf(*model, made)), p,
                                                          Curves::FillRule::EvenOdd);
                    EXPECT_EQ(overlap, in(b) && in(m) && in(t)) << x << "," << y;
                }
                ++checked;
            }
        }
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
    ASSERT_TRUE(SMDelStandardResponse(document, 1));
    EXPECT_EQ(Objects(), std::vector<WNodeHandle>{a});
    EXPECT_FALSE(SMDelStandardResponse(document, 1));  // the locked one only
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
        int horizontal, vertical;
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
            const std::optional<DocumentRect> box = ObjectBounds(*model, boxes[i]);
            ASSERT_TRUE(box);
            EXPECT_NEAR(box->left / 254000, c.lefts[i], 1e-9) << i;
            EXPECT_NEAR(box->bottom / 254000, c.bottoms[i], 1e-9) << i;
        }
        ExpectOneUndoableStep(before, L"Align and Distribute");
        while (TRAUndo(document)) {
        }
        manager->ClearHistory();
    }
    // Aligned already: no step.
    model->ReplaceSelection({Add(OBJ_RECTANGLE, 1_in, 1_in, 1_in, 1_in), Add(OBJ_RECTANGLE, 1_in, 3_in, 1_in, 1_in)});
    EXPECT_FALSE(AlignDistribute::Apply(*document, 2, 0, false));
}

TEST_F(DocumentEditsTest, OnlyFilledCurvesWithoutAClosedSubpathAreRedrawnForTheOpenCurveSetting) {
    auto curve = [&](std::vector<CurveNode> nodes, FillKind fill) {
        const WNodeHandle made = Add(OBJ_CURVE, 0, 0, 0, 0);
        TRANSACTION* t = TRACreateTransaction(document, TransactionKind::kObjectProperties);
        model->ModifyData(made, [&](NodeData& data) {
            data.geometry.path = CurvePath(std::move(nodes));
            data.fill.kind = fill;
        });
        TRALogTransaction(t);
        return made;
    };
    const CurveNode a = CurveNode::MoveTo(0, 0), b = CurveNode::LineTo(1_in, 0), c = CurveNode::LineTo(1_in, 1_in);
    CurveNode closing = c;
    closing.closes = true;
    const WNodeHandle open = curve({a, b, c}, FILL_UNIFORM);
    curve({a, b, c}, FILL_NONE);                           // open, not filled
    curve({a, b, closing, a, b, c}, FILL_UNIFORM);          // one closed subpath among them
    Add(OBJ_RECTANGLE, 1_in, 1_in, 1_in, 1_in);             // another kind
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
        data.geometry.text.edit().text = L"Ab";
        data.geometry.text.edit().base.size = 48;
        data.geometry.text.edit().base.color = MakeRgbColorSpec(200, 0, 0);
    });
    TRALogTransaction(t);
    const std::optional<Math::Rect> before = ObjectDrawnBounds(*model, text);
    ASSERT_TRUE(before);
    model->ReplaceSelection({text});
    const std::string xml = Xml();
    ASSERT_TRUE(DocumentEdits::ConvertToCurves(*document));
    const NodeData& curve = *model->GetData(text);
    EXPECT_EQ(curve.objectType, OBJ_CURVE);
    EXPECT_GE(curve.geometry.path.SubpathCount(), 3);  // A with its counter, and b with its own
    EXPECT_EQ(curve.fill, Fill::Uniform(MakeRgbColorSpec(200, 0, 0)));
    const std::optional<Math::Rect> after = ObjectDrawnBounds(*model, text);
    ASSERT_TRUE(after);
    // The glyphs lie within the text's box.
    EXPECT_GE(after->left, before->left - 1_px);
    EXPECT_LE(after->right, before->right + 1_px);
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
    EXPECT_EQ(objects[0], a);
    EXPECT_EQ(objects[2], b);
    EXPECT_EQ(model->GetSelection(), (std::vector<WNodeHandle>{objects[1], objects[3]}));
    const std::optional<Math::Rect> original = ObjectDrawnBounds(*model, a), copy = ObjectDrawnBounds(*model, objects[1]);
    ASSERT_TRUE(original && copy);
    EXPECT_NEAR(copy->left - original->left, 0.25_in, 1e-6);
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
    EXPECT_TRUE(Covered({1.5_in, 1.5_in}));
    EXPECT_TRUE(Covered({3.5_in, 3_in}));
    EXPECT_FALSE(Covered({3.8_in, 1.2_in}));
    ExpectOneUndoableStep(before, L"Weld");
}

}  // namespace
