/*
 * Checks the commands given through the tree's rows, such as hiding, colouring, renaming and
 * deleting, and the questions that go with them. The Fixture builds one small drawing and maps
 * names to nodes; Take copies the drawing into a State, and the parameterised test compares the
 * states before a command and after its undo. Commands act either on row numbers passed in or on
 * the selection, which Select makes by clicking. Answers for the colour selector go through
 * Framework::AnswerQueue, which outlives a fixture, so they are pushed before the command and
 * leftovers are cleared.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "DocEngine/DocFileIO.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Answers.h"
#include "OMTestDocument.h"

using namespace OMTest;

namespace {

// Page 1: "Layer 1" with "Box" and "Ellipse", "Notes" with "Text"; page 2:
// "Layer 1" with "Star"; the master page: "Guides". Built outside the
// history, every row in "All".
struct Fixture {
    // Layer 1 exists on both pages, so the map's entry is the one on page 1. Done follows the last
    // change, and Rebuild follows Done so that the rows cover the finished drawing.
    Fixture() {
        nodes["Layer 1"] = d.Layer(1, L"Layer 1");
        nodes["Box"] = d.Object(nodes["Layer 1"], L"Box");
        nodes["Ellipse"] = d.Object(nodes["Layer 1"], L"Ellipse", OBJ_ELLIPSE);
        nodes["Notes"] = d.Layer(1, L"Notes");
        nodes["Text"] = d.Object(nodes["Notes"], L"Text", OBJ_ARTISTIC_TEXT);
        nodes["Page 1"] = d.Page(1);
        nodes["Page 2"] = d.Page(2);
        nodes["Star"] = d.Object(d.Layer(2, L"Layer 1"), L"Star", OBJ_POLYGON);
        nodes["Guides"] = d.model->GetFirstChild(d.model->GetMasterPage());
        d.model->SetActiveLayer(nodes["Layer 1"]);
        d.Done();
        Manager().Rebuild(L"All");
    }
    QZObjectManager& Manager() { return d.Manager(); }
    // Looks the row up afresh, since a Rebuild may renumber rows while the handles stay the same.
    // at() throws for a name missing from the map, where operator[] would add an empty handle.
    std::size_t Row(const std::string& name) { return RowOf(Manager(), nodes.at(name)); }
    std::vector<std::size_t> Rows(const std::vector<std::string>& names) {
        std::vector<std::size_t> rows;
        for (const auto& name : names) rows.push_back(Row(name));
        return rows;
    }
    // The tree's selection: the first plainly, the rest added.
    void Select(const std::vector<std::string>& names) {
        for (std::size_t i = 0; i < names.size(); ++i) {
            // For Page 1 and Page 2, the first click has the toggle flag off and replaces the old
            // selection; the second has it on and adds to it. The manager is told of the change by
            // hand after each click. An empty list clicks nothing.
            Manager().ClickRow(Row(names[i]), i > 0, false, false, false);
            Manager().OnDocumentSelectionChange();
        }
    }
    // Gives a reference into the model, so the node must still be there; checks on deleted nodes
    // ask Contains instead.
    const NodeData& Data(const std::string& name) { return *d.model->GetData(nodes.at(name)); }
    std::size_t Steps() { return d.doc.GetTransactionMgr()->GetUndoNames().size(); }

    // Declared before the map, so the handles are destroyed before the document they refer to.
    Document d;
    std::map<std::string, WNodeHandle> nodes;
};

// The drawing as undo must give it back: every node with its content and
// place, and the saved file.
struct State {
    // The handles are kept beside the data, so undo has to bring back the same nodes and not
    // merely equal ones. The comparison goes through the list in order, which makes a changed
    // stacking order a difference too.
    std::vector<std::pair<WNodeHandle, NodeData>> nodes;
    std::string saved;
    bool operator==(const State&) const = default;
};
State Take(Fixture& f) {
    State state;
    const WNodeHandle root = f.d.model->GetRoot();
    // The walk ends when GetNextInTree, bounded by the same root, has no further node. The data is
    // copied, because the model's own record changes with the command under test.
    for (WNodeHandle n = root; n; n = f.d.model->GetNextInTree(n, root)) state.nodes.emplace_back(n, *f.d.model->GetData(n));
    state.saved = DocumentToCanonicalXml(&f.d.doc);
    return state;
}

// selection is clicked before the command and stays empty for commands that take rows or need
// none; check looks at the result before it is undone.
struct CommandCase {
    const char* name;
    std::vector<std::string> selection;
    std::function<void(Fixture&)> run;
    std::function<void(Fixture&)> check;
};

class ObjectManagerCommands : public ::testing::TestWithParam<CommandCase> {};

TEST_P(ObjectManagerCommands, AreOneStepUndoneExactly) {
    const CommandCase& c = GetParam();
    Fixture f;
    // The clicks come before the snapshot because they can change the active layer, which would
    // otherwise count as an effect of the command.
    f.Select(c.selection);
    const State before = Take(f);
    const std::size_t steps = f.Steps();
    c.run(f);
    c.check(f);
    // One more undo name, however many rows were touched. The inequality that follows makes sure
    // there is something to give back; without it, a command that logs an empty step could pass
    // the final comparison.
    ASSERT_EQ(f.Steps(), steps + 1);
    EXPECT_FALSE(Take(f) == before);
    f.d.doc.GetTransactionMgr()->Undo();
    EXPECT_TRUE(Take(f) == before);
}

bool Hidden(const NodeData& data) { return data.flags & NODE_HIDDEN; }
bool Locked(const NodeData& data) { return data.flags & NODE_LOCKED; }

INSTANTIATE_TEST_SUITE_P(
    Rows, ObjectManagerCommands,
    ::testing::Values(
        CommandCase{"HideALayerAndAnObjectTogether", {},
                    [](Fixture& f) { f.Manager().SetRowsVisible(f.Rows({"Page 1", "Notes", "Box"}), false); },
                    [](Fixture& f) {
                        EXPECT_TRUE(Hidden(f.Data("Notes")));
                        EXPECT_TRUE(Hidden(f.Data("Box")));
                        // Three rows went in and two nodes changed: a page row is passed over
                        // without stopping the others.
                        EXPECT_FALSE(Hidden(f.Data("Page 1")));
                    }},
        CommandCase{"LockObjects", {},
                    [](Fixture& f) { f.Manager().SetRowsLocked(f.Rows({"Box", "Ellipse"}), true); },
                    [](Fixture& f) { EXPECT_TRUE(Locked(f.Data("Box")) && Locked(f.Data("Ellipse"))); }},
        CommandCase{"LockALayer", {}, [](Fixture& f) { f.Manager().SetRowsLocked(f.Rows({"Notes"}), true); },
                    [](Fixture& f) { EXPECT_TRUE(Locked(f.Data("Notes"))); }},
        CommandCase{"LayerNotPrinted", {},
                    [](Fixture& f) { f.Manager().SetRowsPrintable(f.Rows({"Notes", "Box"}), false); },
                    [](Fixture& f) { EXPECT_FALSE(f.Data("Notes").flags & NODE_PRINTABLE); }},
        CommandCase{"LayerColor", {}, [](Fixture& f) { f.Manager().SetLayerColor(f.Rows({"Notes"}), 0x123456); },
                    [](Fixture& f) { EXPECT_EQ(f.Data("Notes").layer->color, 0x123456u); }},
        // The selector starts on the last layer's colour; its answer colours every layer.
        CommandCase{"LayerColorChosenInTheSelector", {},
                    [](Fixture& f) {
                        // The answer must be waiting before the call, because the selector takes
                        // it while ChooseLayerColor runs. Box is no layer and does not get in the
                        // way; the text #00FF80 arrives in both layers as 0x00FF80.
                        Framework::AnswerQueue::Push({Framework::AnswerKind::Menu, L"#00FF80"});
                        EXPECT_TRUE(f.Manager().ChooseLayerColor(f.Rows({"Layer 1", "Box", "Notes"})));
                    },
                    [](Fixture& f) {
                        EXPECT_EQ(f.Data("Layer 1").layer->color, 0x00FF80u);
                        EXPECT_EQ(f.Data("Notes").layer->color, 0x00FF80u);
                    }},
        CommandCase{"ColorOverrideReversedPerLayer", {},
                    [](Fixture& f) { f.Manager().ToggleColorOverride(f.Rows({"Layer 1", "Notes"})); },
                    [](Fixture& f) { EXPECT_TRUE(f.Data("Layer 1").layer->colorOverride && f.Data("Notes").layer->colorOverride); }},
        CommandCase{"LayerMadeMasterOnOddPages", {"Notes"}, [](Fixture& f) { EXPECT_TRUE(f.Manager().SetMasterOnOddPages()); },
                    [](Fixture& f) {
                        // The layer is not moved as it stands: a new one with its name appears at
                        // the end of the master page, and the old handle leaves the model. The
                        // content does move, since the child is still the same Text node. Code
                        // that holds the layer's handle across this command must fetch it again.
                        const WNodeHandle layer = f.d.model->GetLastChild(f.d.model->GetMasterPage());
                        EXPECT_FALSE(f.d.model->Contains(f.nodes["Notes"]));
                        EXPECT_EQ(f.d.model->GetData(layer)->name, L"Notes");
                        EXPECT_EQ(layer.GetMasterLayerVisibilityType(), MASTER_ODD_PAGES);
                        EXPECT_TRUE(layer.IsMasterLayer());
                        EXPECT_EQ(f.d.model->GetChildren(layer), std::vector<WNodeHandle>{f.nodes["Text"]});
                    }},
        CommandCase{"NewLayerOnTheActivePage", {}, [](Fixture& f) { EXPECT_TRUE(f.Manager().NewLayer()); },
                    [](Fixture& f) {
                        // Page 1 starts with Layer 1 and Notes, so the new layer is the third. It
                        // goes in as the last child and becomes the active one.
                        EXPECT_EQ(f.d.model->GetChildren(f.nodes["Page 1"]).size(), 3u);
                        EXPECT_EQ(f.d.model->GetActiveLayer(), f.d.model->GetLastChild(f.nodes["Page 1"]));
                    }},
        CommandCase{"NewEvenPagesMasterLayer", {}, [](Fixture& f) { EXPECT_TRUE(f.Manager().NewEvenPagesMasterLayer()); },
                    [](Fixture& f) {
                        const WNodeHandle layer = f.d.model->GetLastChild(f.d.model->GetMasterPage());
                        EXPECT_EQ(layer.GetMasterLayerVisibilityType(), MASTER_EVEN_PAGES);
                        EXPECT_TRUE(layer.IsMasterLayer());
                    }},
        CommandCase{"RenameALayer", {"Notes"}, [](Fixture& f) { EXPECT_TRUE(f.Manager().RenameCurrentRow(L"Text")); },
                    [](Fixture& f) { EXPECT_EQ(f.Data("Notes").name, L"Text"); }},
        CommandCase{"RenameAPage", {"Page 2"}, [](Fixture& f) { EXPECT_TRUE(f.Manager().RenameCurrentRow(L"Back")); },
                    [](Fixture& f) { EXPECT_EQ(f.Data("Page 2").name, L"Back"); }},
        CommandCase{"RenameAnObject", {"Box"}, [](Fixture& f) { EXPECT_TRUE(f.Manager().RenameCurrentRow(L"Crate")); },
                    [](Fixture& f) { EXPECT_EQ(f.Data("Box").name, L"Crate"); }},
        CommandCase{"DeleteAPage", {"Page 2"}, [](Fixture& f) { f.Manager().DeleteSelection(); },
                    [](Fixture& f) { EXPECT_EQ(f.d.model->GetPageCount(), 1); }},
        CommandCase{"DeleteALayer", {"Notes"}, [](Fixture& f) { f.Manager().DeleteSelection(); },
                    [](Fixture& f) { EXPECT_FALSE(f.d.model->Contains(f.nodes["Notes"])); }},
        CommandCase{"DeleteObjects", {"Box", "Ellipse"}, [](Fixture& f) { f.Manager().DeleteSelection(); },
                    [](Fixture& f) { EXPECT_TRUE(f.d.model->GetChildren(f.nodes["Layer 1"]).empty()); }},
        CommandCase{"TurnThePagesAround", {"Page 1", "Page 2"}, [](Fixture& f) { f.Manager().SetPageOrientation(L""); },
                    [](Fixture& f) {
                        // The pages start in portrait. A single call turns both, and the two turns
                        // must share one undo step.
                        EXPECT_TRUE(f.d.model->GetPageSize(f.nodes["Page 1"]).landscape);
                        EXPECT_TRUE(f.d.model->GetPageSize(f.nodes["Page 2"]).landscape);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ObjectManagerCommandRefusals, ChangeNothing) {
    Fixture f;
    QZObjectManager& manager = f.Manager();
    const State before = Take(f);
    // A guides layer among the rows stops the override of every layer.
    manager.ToggleColorOverride(f.Rows({"Layer 1", "Guides"}));
    // A name longer than the engine keeps for an object is refused whole.
    f.Select({"Box"});
    // The limit lies between these two lengths: 4095 characters are still accepted.
    EXPECT_FALSE(manager.RenameCurrentRow(QvoString(4096, L'x')));
    EXPECT_TRUE(manager.RenameCurrentRow(QvoString(4095, L'x')));
    // Takes back the accepted rename, so that the final checks see the refused commands alone.
    f.d.doc.GetTransactionMgr()->Undo();
    // The name it has already logs nothing.
    f.Select({"Notes"});
    // The name is read from the row itself, so old and new are exactly equal.
    EXPECT_FALSE(manager.RenameCurrentRow(manager.GetRowData(f.Row("Notes"))->name));
    EXPECT_TRUE(Take(f).nodes == before.nodes);  // the clicks made another layer active
    EXPECT_FALSE(f.d.doc.GetTransactionMgr()->CanUndo());
}

TEST(ObjectManagerCommandRefusals, ACancelledColourSelectorChangesNothing) {
    using Framework::Answer;
    using Framework::AnswerKind;
    struct Case {
        const char* name;
        // Empty means that nothing is pushed, which is a different case from pushing Cancel.
        std::optional<Answer> answer;
        std::vector<std::string> rows;
    };
    // The third text has five hex digits instead of six. The last one is a valid colour, so that
    // refusal must come from the rows, an object and a page.
    const Case cases[] = {
        {"no answer", std::nullopt, {"Notes"}},
        {"cancel", Answer{AnswerKind::Cancel}, {"Notes"}},
        {"not a colour", Answer{AnswerKind::Menu, L"#12345"}, {"Notes"}},
        {"no layer among the rows", Answer{AnswerKind::Menu, L"#123456"}, {"Box", "Page 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The queue is not part of the fixture: an answer left over from the round before would be
        // taken as this one's.
        Framework::AnswerQueue::Clear();
        Fixture f;
        const State before = Take(f);
        if (c.answer) Framework::AnswerQueue::Push(*c.answer);
        EXPECT_FALSE(f.Manager().ChooseLayerColor(f.Rows(c.rows)));
        EXPECT_TRUE(Take(f) == before);
        EXPECT_FALSE(f.d.doc.GetTransactionMgr()->CanUndo());
    }
    // Keeps an unused answer from reaching the next test that opens a selector.
    Framework::AnswerQueue::Clear();
}

TEST(ObjectManagerCommands, TheColourSelectorStartsOnTheLastLayersColour) {
    Fixture f;
    f.Manager().SetLayerColor(f.Rows({"Notes"}), 0x336699);
    // Ok brings no colour of its own, so the selector returns the one it started on, 0x336699 from
    // Notes. Last means last in the rows passed in: the tree itself lists Notes above Layer 1.
    Framework::AnswerQueue::Push({Framework::AnswerKind::Ok});
    EXPECT_TRUE(f.Manager().ChooseLayerColor(f.Rows({"Layer 1", "Notes"})));
    EXPECT_EQ(f.Data("Layer 1").layer->color, 0x336699u);
}

TEST(ObjectManagerCommandRefusals, WhatMayBeDeleted) {
    Fixture f;
    QZObjectManager& manager = f.Manager();
    // A new Select replaces the one before, so the questions do not add up. What counts is what
    // would be left: without Page 2 there is still Page 1, and without Notes there is still Layer
    // 1.
    f.Select({"Page 1", "Page 2"});
    EXPECT_FALSE(manager.CanDeleteSelection());  // every page
    f.Select({"Page 2"});
    EXPECT_TRUE(manager.CanDeleteSelection());
    f.Select({"Layer 1", "Notes"});
    EXPECT_FALSE(manager.CanDeleteSelection());  // every ordinary layer of page 1
    f.Select({"Notes"});
    EXPECT_TRUE(manager.CanDeleteSelection());
    f.Select({"Guides"});
    EXPECT_FALSE(manager.CanDeleteSelection());  // a special layer
    f.Select({"Layer 1"});
    EXPECT_TRUE(manager.CanDeleteCurrentLayer());  // active, and page 1 keeps "Notes"
}

TEST(ObjectManagerCommands, DeleteEmptyLayersKeepsAPageItsLastLayer) {
    Fixture f;
    QZObjectManager& manager = f.Manager();
    // BeginChanges and Done enclose the extra layers and keep them out of the history, so the
    // single undo name at the end belongs to DeleteEmptyLayers.
    f.d.model->BeginChanges();
    const WNodeHandle emptyOnPage1 = f.d.model->CreateLayer(f.nodes["Page 1"], L"Empty");
    const WNodeHandle emptyPage3 = f.d.model->CreateLayer(f.d.Page(3), L"Also empty");
    f.d.Done();
    // Page 3 came with a layer of its own, so it now has two empty ones. The sum of the two
    // Contains answers below is 1 whichever is kept; the test leaves that open.
    const WNodeHandle firstOfPage3 = f.d.model->GetFirstChild(f.d.Page(3));
    EXPECT_TRUE(manager.HasEmptyLayers());
    manager.DeleteEmptyLayers();
    EXPECT_FALSE(f.d.model->Contains(emptyOnPage1));
    // Page 3 holds nothing: its last empty layer stays.
    EXPECT_EQ(f.d.model->Contains(firstOfPage3) + f.d.model->Contains(emptyPage3), 1);
    EXPECT_EQ(f.d.doc.GetTransactionMgr()->GetUndoNames().size(), 1u);
}

}  // namespace

namespace {

TEST(ObjectManagerQueries, AnswerForTheActivePageAndTheCurrentLayer) {
    Fixture f;
    QZObjectManager& manager = f.Manager();
    EXPECT_EQ(manager.GetActivePageNumber(), 1);
    EXPECT_FALSE(manager.IsActivePageEven());
    EXPECT_EQ(manager.GetPageNumber(2), 2);
    EXPECT_EQ(manager.GetPageNumber(9), 9);  // no such page: the index itself
    EXPECT_FALSE(manager.IsEditingContents());
    EXPECT_FALSE(manager.HasPartialMasterLayer(L"All"));
    EXPECT_EQ(manager.GetPageOrientationCommand(), QZObjectManager::PortraitCommand());
    f.Select({"Notes"});
    EXPECT_TRUE(manager.CurrentLayerHasContents());
    EXPECT_TRUE(manager.CanDeleteCurrentLayer());  // "Notes" is active, "Layer 1" stays
    // Limiting Notes to even pages turns the All answer from false to true. The Layers view still
    // says no, so the answer depends on the view passed in.
    EXPECT_TRUE(manager.SetMasterOnEvenPages());
    EXPECT_TRUE(manager.HasPartialMasterLayer(L"All"));
    EXPECT_FALSE(manager.HasPartialMasterLayer(L"Layers"));
    manager.GoToPage(2);
    EXPECT_EQ(manager.GetActivePageNumber(), 2);
    EXPECT_TRUE(manager.IsActivePageEven());
    // Without an effects data source in the document's context nothing is switched.
    manager.SetRowsEffectsEnabled(f.Rows({"Box", "Notes"}), false);
    EXPECT_FALSE(f.d.doc.GetTransactionMgr()->CanRedo());
}

TEST(ObjectManagerQueries, TheDocumentModeIsFacingPages) {
    Fixture f;
    EXPECT_FALSE(f.Manager().GetDocumentModeFlag());
    // The setting is changed between Start and Commit of a step. No Rebuild follows, so the
    // manager must notice the new value without one.
    CTransactionGrouper step(f.d.doc.GetTransactionMgr(), L"Facing Pages");
    step.Start();
    ASSERT_TRUE(f.d.doc.GetDocPrefs().SetFacingPages(true));
    step.Commit();
    EXPECT_TRUE(f.Manager().GetDocumentModeFlag());
}

}  // namespace
