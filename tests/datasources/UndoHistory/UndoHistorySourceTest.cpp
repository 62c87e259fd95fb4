/*
 * Logs steps that move one box and compares the rows of the undo history source with the journal
 * of the transaction manager. While a listener is bound the source follows the journal; unbound,
 * it catches up when its list is read. Row 0 is the initial state and row n the state after the
 * n-th step still kept, so the current position equals the number of steps done. Jumps go the
 * other way, from a row to undo or redo calls, which a macro writer can record. The recorder, the
 * translators and the answer queue are shared by the whole program, so TearDown resets them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Binding/DataListener.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Answers.h"
#include "Macro/RecorderControl.h"
#include "datasources/UndoHistory/UndoHistorySource.h"
#include "macros/MacroScriptWriter.h"
#include "macros/TransactionTranslators.h"
#include "tests/AppFunctionalCore/DocumentInFrame.h"

namespace {

constexpr int kStepKind = 1440;  // a kind no translator of the program claims

// Writes each statement as one line: "Undo 3", "step".
class LineWriter : public MacroRecorder::IMacroScriptWriter {
public:
    std::vector<std::string> lines;
    void CreateStructure(const QvoString&, const QvoString&, const QvoString&) override {}
    void BeginWithBlock(const QvoString&) override {}
    void EndWithBlock() override {}
    void AssignInteger(const QvoString&, std::int64_t) override {}
    void AssignBoolean(const QvoString&, bool) override {}
    void AssignString(const QvoString&, const QvoString&) override {}
    void AssignEnumeration(const QvoString&, const QvoString&, std::int64_t) override {}
    // A statement is gathered between BeginStatement and EndStatement: MethodName sets "Undo",
    // IntegerArgument(3) appends " 3", and EndStatement stores "Undo 3". Arguments of other types
    // leave no trace in the line.
    void BeginStatement() override { current.clear(); }
    void TargetActiveLayer(CDrawlibDoc*) override {}
    void TargetVariable(const QvoString&) override {}
    void AssignResultTo(const QvoString&, const QvoString&) override {}
    void MethodName(const QvoString& name) override { current = name.ToUtf8(); }
    void StringArgument(const QvoString&) override {}
    void IntegerArgument(std::int64_t value) override { current += " " + std::to_string(value); }
    void EnumerationArgument(const QvoString&, std::int64_t) override {}
    void VariableArgument(const QvoString&) override {}
    void EmptyArgument() override {}
    void EndStatement() override { lines.push_back(current); }
    long BindCurrentObject(const QvoString&, std::uint64_t) override { return 0; }

private:
    std::string current;
};

// A macro host that records into a LineWriter.
class WriterTarget : public PxaVba::IRecordingTarget {
public:
    LineWriter writer;
    bool BeginRecording() override {
        MacroRecorder::SetActiveScriptWriter(&writer);
        return true;
    }
    // Takes the writer out of use again, so the recorder holds no pointer to it once this target
    // is destroyed.
    void EndRecording() override { MacroRecorder::SetActiveScriptWriter(nullptr); }
};

class UndoHistory : public DocumentInFrame {
protected:
    void SetUp() override {
        DocumentInFrame::SetUp();
        // The source comes from the document's own data context, so it shows the history of this
        // document. A failed ASSERT in SetUp keeps the test body from running, which is why the
        // tests use the history pointer without a check.
        auto* context = static_cast<Framework::DataContext*>(document->GetOwnDataContext());
        IDataSource* source = context->GetOrCreateDataSource(L"WUndoRedoDS");
        ASSERT_NE(source, nullptr);
        history = dynamic_cast<WUndoRedoDS*>(source->GetDataSourceBase());
        ASSERT_NE(history, nullptr);
        manager = document->GetTransactionMgr();
    }
    void TearDown() override {
        // A target is a local of the test body and is already destroyed by now, so the pointer
        // must go before anything records again.
        PxaVba::RecorderControl::GetInstance().SetTarget(nullptr);
        MacroRecorder::SetTransactionTranslator(kStepKind, {});
        Framework::AnswerQueue::Clear();
        DocumentInFrame::TearDown();
    }
    // The binding itself is what switches the source to following the journal; the counter only
    // shows that notices arrive.
    void Bind() { listener.AddDataListener(L"WUndoRedoDS", L"ActionsHistory", DataListener::Handler::FromMember(this, &UndoHistory::Heard)); }
    void Heard() { ++notices; }
    // Logs one undoable step that moves the box by 100. The transaction is created before the move
    // and logged after it, so the move belongs to it. A failed ASSERT leaves only this helper, not
    // the calling test.
    void Step(const wchar_t* name = L"Move") {
        TRANSACTION* t = TRACreateTransaction(document, kStepKind, name);
        ASSERT_NE(t, nullptr);
        CDrawModel& model = *document->GetDrawModel();
        model.TransformMany({box}, MATRIX::Translation(100, 0));
        ASSERT_TRUE(TRALogTransaction(t));
    }
    // Each row as "caption" with "*" when greyed, in row order.
    std::vector<std::string> Rows(const WXmlNode& list) {
        std::vector<std::string> rows;
        for (const WXmlNode& row : list.GetChildren(L"itemData")) {
            // The index is taken from the row's own attribute and not counted here, so wrong
            // numbering shows up in the comparison and a list may start at 1, as the redo list
            // does.
            std::string text = row.GetAttribute(L"rowIndex").ToUtf8() + ":" + row.GetText().ToUtf8();
            if (row.GetAttribute(L"greyed") == L"true") text += "*";
            rows.push_back(text);
        }
        return rows;
    }
    // The element carries only the index, without a caption, because the index alone has to be
    // enough to choose a row.
    WXmlNode RowMarkup(int index) {
        return WXmlDoc::FromText(QvoString::Format(L"<itemData rowIndex='%d'/>", index)).GetRootElement();
    }
    double BoxX() { return document->GetDrawModel()->GetData(box)->matrix.ApplyX(0, 0); }

    WUndoRedoDS* history = nullptr;
    CTransactionMgr* manager = nullptr;
    DataListener listener;
    int notices = 0;
};

using RowList = std::vector<std::string>;

TEST_F(UndoHistory, UnboundItOnlyGoesStaleAndShowsTheWholeJournalWhenRead) {
    Step(L"A");
    Step(L"B");
    manager->Undo();
    EXPECT_EQ(history->GetCurrentPosition(), 0) << "nothing followed while unbound";
    // Reading the list is what brings the source up to date: of two steps one is undone, so the
    // position moves from 0 to 1.
    EXPECT_EQ(Rows(history->GetActionsHistory()), (RowList{"0:Initial state", "1:A", "2:B*"}));
    EXPECT_EQ(history->GetCurrentPosition(), 1);
}

TEST_F(UndoHistory, BoundItFollowsStepsUndoAndRedoAndANewStepDropsTheGreyedRows) {
    Bind();
    history->GetActionsHistory();
    for (const wchar_t* name : {L"A", L"B", L"C"}) Step(name);
    EXPECT_EQ(Rows(history->GetActionsHistory()), (RowList{"0:Initial state", "1:A", "2:B", "3:C"}));
    manager->Undo();
    manager->Undo();
    EXPECT_EQ(Rows(history->GetActionsHistory()), (RowList{"0:Initial state", "1:A", "2:B*", "3:C*"}));
    manager->Redo();
    EXPECT_EQ(history->GetCurrentPosition(), 2);
    // This undo goes from position 2 back to 1, so B and C are both undone when D is logged. D
    // then takes row 2, and the two greyed rows are gone.
    manager->Undo();
    Step(L"D");
    EXPECT_EQ(Rows(history->GetActionsHistory()), (RowList{"0:Initial state", "1:A", "2:D"}));
    EXPECT_EQ(UndoHistoryList::IndexOf(history->GetActiveActionItem()), 2);
    EXPECT_GT(notices, 0);
}

TEST_F(UndoHistory, TheUndoLimitTrimsTheOldestRowsAndRenumbers) {
    Bind();
    history->GetActionsHistory();
    manager->SetUndoLimit(2);
    // Four steps with a limit of two: A and B fall out of the journal, C and D become rows 1 and
    // 2, and row 0 now stands for the state after B. The position is therefore 2 and not 4.
    for (const wchar_t* name : {L"A", L"B", L"C", L"D"}) Step(name);
    EXPECT_EQ(Rows(history->GetActionsHistory()), (RowList{"0:Initial state", "1:C", "2:D"}));
    EXPECT_EQ(history->GetCurrentPosition(), 2);
}

TEST_F(UndoHistory, AGroupedOperationIsOneRowAndItsUndoMovesOneRow) {
    Bind();
    history->GetActionsHistory();
    Step(L"A");
    // Steps logged between Start and Commit end up as one journal entry under the group's name, so
    // the two inner steps give a single row and one undo takes the position from 2 to 1.
    CTransactionGrouper group(manager, L"Group");
    ASSERT_TRUE(group.Start());
    Step(L"inner 1");
    Step(L"inner 2");
    ASSERT_TRUE(group.Commit());
    EXPECT_EQ(Rows(history->GetActionsHistory()), (RowList{"0:Initial state", "1:A", "2:Group"}));
    manager->Undo();
    EXPECT_EQ(history->GetCurrentPosition(), 1);
}

TEST_F(UndoHistory, AJumpUndoesOrRedoesToTheRowAndIsRecordedAsOneCall) {
    Bind();
    history->GetActionsHistory();
    const double start = BoxX();
    for (const wchar_t* name : {L"A", L"B", L"C"}) Step(name);
    WriterTarget target;
    // The writer is made active directly, without the recorder, so it sees just the calls made by
    // the two jumps.
    MacroRecorder::SetActiveScriptWriter(&target.writer);
    // From position 3 to row 0 is three undos, which must appear as one "Undo 3"; the jump back to
    // row 3 gives "Redo 3".
    history->SetActiveActionItem(RowMarkup(0));
    EXPECT_EQ(history->GetCurrentPosition(), 0);
    EXPECT_DOUBLE_EQ(BoxX(), start);
    EXPECT_EQ(Rows(history->GetActionsHistory()), (RowList{"0:Initial state", "1:A*", "2:B*", "3:C*"}));
    history->SetActiveActionItem(RowMarkup(3));
    EXPECT_EQ(history->GetCurrentPosition(), 3);
    MacroRecorder::SetActiveScriptWriter(nullptr);
    EXPECT_EQ(target.writer.lines, (std::vector<std::string>{"Undo 3", "Redo 3"}));
}

TEST_F(UndoHistory, AJumpToARowTheListLacksDoesNothing) {
    Bind();
    history->GetActionsHistory();
    Step(L"A");
    Step(L"B");
    // The valid rows are 0 to 2. The refused ones are the first index past the end, one far beyond
    // it, a negative index, text that is no number and an empty node.
    const WXmlNode refused[] = {RowMarkup(3), RowMarkup(999999), WXmlDoc::FromText(L"<itemData rowIndex='-1'/>").GetRootElement(),
                                WXmlDoc::FromText(L"<itemData rowIndex='x'/>").GetRootElement(), WXmlNode()};
    for (const WXmlNode& row : refused) history->SetActiveActionItem(row);
    EXPECT_EQ(history->GetCurrentPosition(), 2);
    EXPECT_TRUE(manager->CanUndoTransaction(1));
}

TEST_F(UndoHistory, TheUndoDropDownUndoesDownToTheChosenRow) {
    Bind();
    for (const wchar_t* name : {L"A", L"B", L"C", L"D"}) Step(name);
    // The undo list runs from the newest step to the oldest and has no row for the initial state.
    EXPECT_EQ(Rows(history->GetUndoActionsHistory()), (RowList{"0:D", "1:C", "2:B", "3:A"}));
    history->SetUndoActiveActionItem(RowMarkup(0));
    EXPECT_EQ(manager->GetUndoNames().size(), 4u) << "the first row is active: nothing to do";
    // The chosen step is undone as well: row 2 takes back D, C and B, three steps, and leaves A.
    // The redo list then starts at 1 with the step that would be redone first.
    history->SetUndoActiveActionItem(RowMarkup(2));
    EXPECT_EQ(manager->GetUndoNames(), (std::vector<QvoString>{L"A"}));
    EXPECT_EQ(Rows(history->GetRedoActionsHistory()), (RowList{"1:B", "2:C", "3:D"}));
}

TEST_F(UndoHistory, SavingTheHistoryRecordsEachStepThroughItsTranslator) {
    Bind();
    for (const wchar_t* name : {L"A", L"B"}) Step(name);
    EXPECT_EQ(history->GetEnableSaveBtn(), 0) << "no macro host can record";
    WriterTarget target;
    PxaVba::RecorderControl::GetInstance().SetTarget(&target);
    EXPECT_EQ(history->GetEnableSaveBtn(), 1);
    // This translator writes just the name of a step, so the recorded lines show which steps were
    // passed to it and in what order.
    MacroRecorder::SetTransactionTranslator(kStepKind, [](MacroRecorder::IMacroScriptWriter& writer, CDrawlibDoc*,
                                                          const CommittedChange& change) {
        writer.BeginStatement();
        writer.MethodName(change.name);
        writer.EndStatement();
    });
    // The box is selected beforehand so that the check at the end can tell whether saving restores
    // the selection.
    document->GetDrawModel()->ReplaceSelection({box});
    history->SaveTransactionList();
    EXPECT_EQ(target.writer.lines, (std::vector<std::string>{"A", "B"}));
    EXPECT_FALSE(PxaVba::RecorderControl::GetInstance().IsRecording());
    EXPECT_EQ(manager->GetUndoNames().size(), 2u);
    EXPECT_TRUE(document->GetDrawModel()->IsSelected(box)) << "the selection comes back";
}

TEST_F(UndoHistory, RowsOutsideThePageSortersReachSnapBackToTheCurrentRow) {
    Bind();
    history->GetActionsHistory();
    for (const wchar_t* name : {L"A", L"B", L"C"}) Step(name);
    manager->Undo();
    UpdateUndoRedoHistory(document, kHistoryFirstReachable, 1);  // rows from 2 on
    // Together the two limits leave only row 2 within reach. Rows 0 and 1 are greyed although
    // their steps are done, so here the star does not mean undone.
    UpdateUndoRedoHistory(document, kHistoryLastReachable, 2);
    EXPECT_EQ(Rows(history->GetActionsHistory()), (RowList{"0:Initial state*", "1:A*", "2:B", "3:C*"}));
    // One row below the reachable range and one above it: the position stays at 2, and the active
    // item has to point there again.
    for (int row : {1, 3}) {
        history->SetActiveActionItem(RowMarkup(row));
        EXPECT_EQ(history->GetCurrentPosition(), 2) << row;
        EXPECT_EQ(UndoHistoryList::IndexOf(history->GetActiveActionItem()), 2) << row;
    }
    // The limit names the last row out of reach, so 1 blocks rows 0 and 1, and -1 opens the list
    // from row 0 again.
    UpdateUndoRedoHistory(document, kHistoryFirstReachable, -1);
    history->SetActiveActionItem(RowMarkup(0));
    EXPECT_EQ(history->GetCurrentPosition(), 0);
}

TEST_F(UndoHistory, PurgeAsksAndEmptiesTheJournalOnlyOnYes) {
    Bind();
    history->GetActionsHistory();
    Step(L"A");
    EXPECT_EQ(history->GetEnablePurgeBtn(), 1);
    // The answer is queued before the call, because the question is asked and answered inside it.
    Framework::AnswerQueue::Push({Framework::AnswerKind::No});
    history->ClearTransactionStack();
    EXPECT_EQ(Rows(history->GetActionsHistory()).size(), 2u);
    Framework::AnswerQueue::Push({Framework::AnswerKind::Yes});
    history->ClearTransactionStack();
    EXPECT_EQ(Rows(history->GetActionsHistory()), (RowList{"0:Initial state"}));
    EXPECT_FALSE(manager->CanUndo());
    EXPECT_EQ(history->GetEnablePurgeBtn(), 0);
}

}  // namespace
