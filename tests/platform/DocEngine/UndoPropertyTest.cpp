/*
 * Checks undo, redo and the spatial index of a drawing against random edits. An editor seeded by
 * the test parameter wraps one to four random model calls in each transaction. One test keeps a
 * snapshot per undo step, then walks the history back to its starting point and forward again,
 * comparing at each stop. The other compares the index with a plain tree scan after each
 * transaction, undo and redo. Both raise the undo limit before editing, since a dropped step would
 * break the walk.
 */
#include <gtest/gtest.h>

#include <random>

#include "../DocEngine/SampleDrawing.h"
#include "DocEngine/DocFileIO.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/ObjectWorldBounds.h"
#include "DocEngine/TransactionMgr.h"

namespace {

// Random edits of every kind the model offers.
class RandomEditor {
public:
    RandomEditor(CDrawlibDoc& document, unsigned seed) : m_document(document), m_model(*document.GetDrawModel()), m_random(seed) {}

    void OneTransaction() {
        TRANSACTION* t = TRACreateTransaction(&m_document, 10 + Pick(5));
        ASSERT_NE(t, nullptr);
        int edits = 1 + Pick(4);
        for (int i = 0; i < edits; ++i) OneEdit();
        ASSERT_TRUE(TRALogTransaction(t));
    }

private:
    // Gives 0 to n - 1, so n must be at least 1. The standard fixes the numbers of mt19937 but not
    // those of the distribution, so a seed repeats a run only with the same standard library.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    // Collects in tree order, leaving out the root. Pass the same type twice to ask for one type.
    std::vector<WNodeHandle> All(TreeNodeType a, TreeNodeType b) {
        std::vector<WNodeHandle> found;
        WNodeHandle root = m_model.GetRoot();
        for (WNodeHandle n = m_model.GetFirstChild(root); n; n = m_model.GetNextInTree(n, root)) {
            TreeNodeType type = m_model.GetData(n)->treeType;
            if (type == a || type == b) found.push_back(n);
        }
        return found;
    }
    // An empty list gives a null handle, so the model calls below also get null nodes, for
    // instance a Deselect when nothing is selected.
    WNodeHandle Any(const std::vector<WNodeHandle>& nodes) { return nodes.empty() ? WNodeHandle() : nodes[Pick(static_cast<int>(nodes.size()))]; }
    WNodeHandle AnyChildOrNull(const WNodeHandle& parent) {
        std::vector<WNodeHandle> children = m_model.GetChildren(parent);
        // The null handle is one more choice: with three children, each of them and null comes up
        // one time in four.
        children.push_back(WNodeHandle());
        return Any(children);
    }
    // A few of the nodes, in random order, now and then one twice.
    std::vector<WNodeHandle> Some(const std::vector<WNodeHandle>& nodes) {
        std::vector<WNodeHandle> some;
        for (int i = Pick(6); i > 0; --i) some.push_back(Any(nodes));
        return some;
    }

    void OneEdit() {
        // Gathered anew for each edit, because an earlier edit of the same transaction may have
        // deleted or added nodes. Groups are in both lists, so a move can name a group as its own
        // new parent.
        std::vector<WNodeHandle> objects = All(TREE_OBJECT, TREE_GROUP);
        std::vector<WNodeHandle> holders = All(TREE_LAYER, TREE_GROUP);
        WNodeHandle object = Any(objects);
        int op = Pick(14);
        switch (op) {
        case 0:
        case 1: {
            WNodeHandle parent = Any(holders);
            NodeData data = Pick(4) == 0 ? SampleDrawing::Object(OBJ_GROUP) : SampleDrawing::Rectangle(Pick(100), Pick(100), 1 + Pick(9), 1 + Pick(9));
            m_model.CreateNode(parent, data, AnyChildOrNull(parent));
            break;
        }
        case 2: m_model.DeleteNode(object); break;
        case 3: {
            WNodeHandle parent = Any(holders);
            m_model.MoveNode(object, parent, AnyChildOrNull(parent));
            break;
        }
        case 4: m_model.Transform(object, MATRIX::Translation(Pick(7) - 3, Pick(7) - 3)); break;
        case 5: m_model.SetProperty(object, L"p" + std::to_wstring(Pick(3)), QvoString::Format(L"%d", Pick(1000))); break;
        // The casts give both branches type void, which the conditional operator needs if the
        // results differ in type.
        case 6: Pick(2) ? (void)m_model.Select(object) : (void)m_model.Deselect(Any(m_model.GetSelection())); break;
        case 7: m_model.InsertPage(Pick(m_model.GetPageCount() + 1)); break;
        // With three pages this draws 1 to 3, while the insert above draws 0 to 3.
        case 8: m_model.DeletePage(1 + Pick(m_model.GetPageCount())); break;
        case 9: m_model.CreateLayer(m_model.GetPage(Pick(m_model.GetPageCount() + 1)), L"Layer"); break;
        case 10: m_model.SetActiveLayer(Any(All(TREE_LAYER, TREE_LAYER))); break;
        case 11: m_model.SelectMany(Some(objects)); break;
        case 12: m_model.TransformMany(Some(objects), MATRIX::FromRecord(1, 0.25 * (Pick(3) - 1), Pick(5), 0, 1 + Pick(2), -2)); break;
        case 13: {
            WNodeHandle parent = Any(holders);
            m_model.MoveMany(Some(objects), parent, AnyChildOrNull(parent));
            break;
        }
        }
    }

    CDrawlibDoc& m_document;
    CDrawModel& m_model;
    std::mt19937 m_random;
};

// The selection is compared by handle, so undoing the deletion of a selected node must bring it
// back under the same handle.
struct Snapshot {
    std::string xml;
    std::vector<WNodeHandle> selection;
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
};

class UndoProperty : public ::testing::TestWithParam<unsigned> {};

TEST_P(UndoProperty, UndoingEverythingGivesBackEachEarlierStateAndRedoingGivesBackEachLater) {
    CDrawlibDoc document;
    document.OnNewDocument();
    document.GetTransactionMgr()->SetUndoLimit(1000);
    SampleDrawing::AddEveryKind(document);
    auto snapshot = [&document] {
        return Snapshot{DocumentToCanonicalXml(&document), document.GetDrawModel()->GetSelection()};
    };
    RandomEditor editor(document, GetParam());
    std::vector<Snapshot> states{snapshot()};
    // Steps already logged by the setup are subtracted, so that states holds one entry more than
    // the steps of the loop. With 2 at the start, the first logged step makes 3 - 2 + 1 = 2, more
    // than the one state held, and a state is added; a transaction without a step leaves 2 against
    // 2, and the last state is replaced.
    size_t startSteps = document.GetTransactionMgr()->GetUndoNames().size();
    for (int i = 0; i < 150; ++i) {
        editor.OneTransaction();
        if (document.GetTransactionMgr()->GetUndoNames().size() - startSteps + 1 > states.size()) states.push_back(snapshot());
        else states.back() = snapshot();  // an edit that changed nothing logs no step
    }
    size_t steps = states.size() - 1;
    // Undoing step i must lead to state i - 1. It stops at state 0, leaving the setup's own steps
    // in place.
    for (size_t i = steps; i > 0; --i) {
        ASSERT_TRUE(TRAUndo(&document));
        Snapshot now = snapshot();
        ASSERT_EQ(now.xml, states[i - 1].xml) << "after undoing step " << i;
        ASSERT_EQ(now.selection, states[i - 1].selection) << "after undoing step " << i;
    }
    for (size_t i = 1; i <= steps; ++i) {
        ASSERT_TRUE(TRARedo(&document));
        Snapshot now = snapshot();
        ASSERT_EQ(now.xml, states[i].xml) << "after redoing step " << i;
        ASSERT_EQ(now.selection, states[i].selection) << "after redoing step " << i;
    }
}

// What the spatial index must answer: every object whose box meets the
// area, in the order of a walk of the tree.
std::vector<WNodeHandle> ScanMeeting(const CDrawModel& model, const DrawBox& area, const WNodeHandle& within) {
    std::vector<WNodeHandle> found;
    // The walk starts with the given node itself, and nodes without bounds are skipped.
    for (WNodeHandle node = within; node; node = model.GetNextInTree(node, within))
        if (auto box = ObjectWorldBounds(model, node); box && box->Meets(area)) found.push_back(node);
    return found;
}

// Random areas and points over the drawing, each asked of the index and of a scan.
void ExpectIndexMatchesScan(const CDrawModel& model, std::mt19937& random, const std::string& when) {
    auto coordinate = [&random] { return std::uniform_real_distribution<double>(-20, 130)(random); };
    for (int i = 0; i < 6; ++i) {
        const double x = coordinate(), y = coordinate();
        const double size = std::uniform_real_distribution<double>(0, 40)(random);
        // Half as high as wide: x 10, y 20 and size 40 give the box from (10, 20) to (50, 40).
        const DrawBox area{x, y, x + size, y + size * 0.5};
        // Comparing vectors checks the order of the answer as well as its members.
        ASSERT_EQ(model.ObjectsMeeting(area), ScanMeeting(model, area, model.GetRoot())) << when;
        ASSERT_EQ(model.ObjectsAt(x, y, 1), ScanMeeting(model, DrawBox::Around(x, y, 1), model.GetRoot())) << when;
        const WNodeHandle page = model.GetPage(std::uniform_int_distribution<int>(0, model.GetPageCount())(random));
        ASSERT_EQ(model.ObjectsMeeting(area, page), ScanMeeting(model, area, page)) << when;
    }
}

TEST_P(UndoProperty, TheSpatialIndexAnswersAsAScanDoesAfterEveryStepUndoAndRedo) {
    CDrawlibDoc document;
    document.OnNewDocument();
    document.GetTransactionMgr()->SetUndoLimit(1000);
    SampleDrawing::AddEveryKind(document);
    const CDrawModel& model = *document.GetDrawModel();
    RandomEditor editor(document, GetParam());
    // A generator apart from the editor's, so that changing the number of queries does not change
    // the edits a seed makes.
    std::mt19937 random(GetParam() * 31 + 5);
    ExpectIndexMatchesScan(model, random, "at the start");
    for (int i = 0; i < 80; ++i) {
        editor.OneTransaction();
        ExpectIndexMatchesScan(model, random, "after step " + std::to_string(i));
    }
    while (TRAUndo(&document)) ExpectIndexMatchesScan(model, random, "after an undo");
    while (TRARedo(&document)) ExpectIndexMatchesScan(model, random, "after a redo");
}

INSTANTIATE_TEST_SUITE_P(Seeds, UndoProperty, ::testing::Values(1u, 7u, 42u, 2024u, 99991u));

}  // namespace
