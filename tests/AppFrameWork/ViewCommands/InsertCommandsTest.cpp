/*
 * Runs the three insertion commands by name through the binding layer and checks that they decline
 * without touching the document. The fixture takes the command source from a data context, while
 * the base fixture supplies the document and the active view. Dialog answers are queued before a
 * command runs, and its outcome is read from the text it prints.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "AppFrameWork/ViewCommands/ViewCommandSources.h"
#include "Binding/DataSourceAccess.h"
#include "DocEngine/DrawModel.h"
#include "DocEngine/TransactionMgr.h"
#include "Framework/Answers.h"
#include "Framework/DataContext.h"

namespace {

class InsertCommandsTest : public ActiveViewTest {
protected:
    void SetUp() override {
        ActiveViewTest::SetUp();
        context = std::make_unique<Framework::DataContext>(L"Frame", L"frame", nullptr);
        IDataSource* found = context->GetOrCreateDataSource(L"WViewCommandsDS");
        ASSERT_NE(found, nullptr);
        source = dynamic_cast<WViewCommandsDS*>(found->GetDataSourceBase());
        ASSERT_NE(source, nullptr);
        // The queue is static and outlives a test, so it is emptied here and in TearDown; a
        // leftover answer could be taken by another test's dialog.
        Framework::AnswerQueue::Clear();
    }
    void TearDown() override {
        Framework::AnswerQueue::Clear();
        context.reset();
        ActiveViewTest::TearDown();
    }
    // Runs the command; what it printed (message boxes print their text).
    std::string Run(const wchar_t* command) {
        testing::internal::CaptureStdout();
        const bool ok = Binding::InvokeCommand(*source, command).ok;
        std::string printed = testing::internal::GetCapturedStdout();
        // Checked only after the capture has ended, since a failure message printed during it
        // would land in the captured text.
        EXPECT_TRUE(ok) << command;
        return printed;
    }

    std::unique_ptr<Framework::DataContext> context;
    WViewCommandsDS* source = nullptr;
};

const std::string kRefused = "could not be inserted";

TEST_F(InsertCommandsTest, EachInsertionIsDeclinedReportedAndLeavesTheDocumentAsItWas) {
    for (const wchar_t* command : {L"OnInsertObject", L"OnInsertBarcode", L"OnInsertEquation"}) {
        SCOPED_TRACE(testing::Message() << QvoString(command).ToUtf8());
        const size_t objects = document->GetDrawModel()->GetObjectCount();
        Framework::AnswerQueue::Push({Framework::AnswerKind::Ok, {}});  // the insert dialog
        EXPECT_NE(Run(command).find(kRefused), std::string::npos);
        EXPECT_EQ(document->GetDrawModel()->GetObjectCount(), objects);
        EXPECT_FALSE(document->GetTransactionMgr()->CanUndo());
        EXPECT_FALSE(document->IsModified());
        // Drops the answer if the command never asked for it, so the next command starts with an
        // empty queue.
        Framework::AnswerQueue::Clear();
    }
}

TEST_F(InsertCommandsTest, ACancelledInsertDialogEndsTheCommandSilently) {
    Framework::AnswerQueue::Push({Framework::AnswerKind::Cancel, {}});
    EXPECT_EQ(Run(L"OnInsertObject").find(kRefused), std::string::npos);
    EXPECT_FALSE(document->GetTransactionMgr()->CanUndo());
}

TEST_F(InsertCommandsTest, WithoutAnActiveViewNothingHappens) {
    // With Ok queued, a missing refusal text means that the command stopped before it tried to
    // insert.
    app->SetActiveView(nullptr);
    for (const wchar_t* command : {L"OnInsertObject", L"OnInsertBarcode", L"OnInsertEquation"}) {
        Framework::AnswerQueue::Push({Framework::AnswerKind::Ok, {}});
        EXPECT_EQ(Run(command).find(kRefused), std::string::npos);
        Framework::AnswerQueue::Clear();
    }
}

}  // namespace
