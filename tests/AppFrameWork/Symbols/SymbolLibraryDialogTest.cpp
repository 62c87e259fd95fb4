/*
 * Tests the file request for symbol libraries, both called directly and through the application.
 * Each test queues the answers a user would give, then checks the returned flag and the path,
 * which is passed by reference and changes only when a file is accepted. The second argument is
 * true for an import and false for an export.
 */
#include "AppFrameWork/Symbols/SymbolLibraryDialog.h"

#include <gtest/gtest.h>

#include <vector>

#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "Framework/Answers.h"
#include "Framework/ConsoleOutput.h"

namespace {

class SymbolLibraryDialog : public DocsTest {
protected:
    void SetUp() override {
        DocsTest::SetUp();
        Framework::AnswerQueue::Clear();
        Framework::SetOutputSink([this](const QvoString& line, Framework::OutputStream) { printed.push_back(line); });
    }
    void TearDown() override {
        // The sink captures this fixture, so it must be taken out before the fixture is destroyed.
        Framework::SetOutputSink(nullptr);
        Framework::AnswerQueue::Clear();
        DocsTest::TearDown();
    }
    static void AnswerFile(const QvoString& path) { Framework::AnswerQueue::Push({Framework::AnswerKind::File, path}); }
    static void AnswerCancel() { Framework::AnswerQueue::Push({Framework::AnswerKind::Cancel, {}}); }

    std::vector<QvoString> printed;
};

TEST_F(SymbolLibraryDialog, AnAcceptedFileIsHandedBackAndACancelLeavesThePath) {
    QvoString path = home.Wide("libs/old.hvq");
    AnswerFile(home.Wide("chosen.hvq"));
    EXPECT_TRUE(ImportExportSymbolLibrary(nullptr, true, path));
    EXPECT_EQ(path, home.Wide("chosen.hvq"));

    AnswerCancel();
    EXPECT_FALSE(ImportExportSymbolLibrary(nullptr, false, path));
    EXPECT_EQ(path, home.Wide("chosen.hvq"));
}

TEST_F(SymbolLibraryDialog, AnExportWithoutADocumentTakesTheChoiceAtOnce) {
    QvoString path;
    AnswerFile(home.Wide("out.hvq"));
    // A spare answer: it would be taken, and end up in path, if the dialog were shown a second
    // time.
    AnswerFile(home.Wide("never-asked.hvq"));
    EXPECT_TRUE(ImportExportSymbolLibrary(nullptr, false, path));
    EXPECT_EQ(path, home.Wide("out.hvq"));
    EXPECT_EQ(Framework::AnswerQueue::Size(), 1u);  // the dialog was shown once
}

TEST_F(SymbolLibraryDialog, TheApplicationForwardsItsFileRequest) {
    QvoString path;
    AnswerFile(home.Wide("lib.hvq"));
    EXPECT_TRUE(app->SymbolLibraryFileRequest(nullptr, true, path));
    EXPECT_EQ(path, home.Wide("lib.hvq"));
}

}  // namespace
