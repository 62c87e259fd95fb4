#include <gtest/gtest.h>

#include <vector>

#include "Framework/Answers.h"
#include "Framework/ConsoleOutput.h"
#include "Framework/MessageBox.h"
#include "Component/MessageMgr.h"

namespace {

using Framework::Answer;
using Framework::AnswerKind;
using Framework::AnswerQueue;

class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        AnswerQueue::Clear();
        Framework::SetOutputSink([this](const QvoString& line, Framework::OutputStream) { printed.push_back(line); });
    }
    void TearDown() override {
        Framework::SetOutputSink(nullptr);
        AnswerQueue::Clear();
    }
    std::vector<QvoString> printed;
};

struct BoxCase {
    UINT type;
    std::optional<AnswerKind> answer;
    int expected;
};
void PrintTo(const BoxCase& c, std::ostream* os) { *os << "type " << c.type << (c.answer ? " answered " + std::to_string(static_cast<int>(*c.answer)) : std::string(" unanswered")) << " gives " << c.expected; }

class MessageBoxAnswerTest : public MessageBoxTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxAnswerTest, TakesAFittingAnswerElseTheCancelAnswer) {
    const BoxCase& c = GetParam();
    if (c.answer) AnswerQueue::Push(Answer{*c.answer, {}});
    EXPECT_EQ(Framework::MessageBoxW::Show(L"Question", L"", c.type), c.expected);
    EXPECT_EQ(AnswerQueue::Size(), 0u);  // a queued answer is used up either way
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxAnswerTest,
    ::testing::Values(BoxCase{MB_OK, std::nullopt, IDOK}, BoxCase{MB_OKCANCEL | MB_ICONINFORMATION, std::nullopt, IDCANCEL},
                      BoxCase{MB_OKCANCEL | MB_ICONINFORMATION, AnswerKind::Ok, IDOK},
                      BoxCase{MB_YESNO | MB_ICONQUESTION, std::nullopt, IDNO},
                      BoxCase{MB_YESNO | MB_ICONQUESTION, AnswerKind::Yes, IDYES},
                      BoxCase{MB_YESNO, AnswerKind::Cancel, IDNO}, BoxCase{MB_YESNOCANCEL, std::nullopt, IDCANCEL},
                      BoxCase{MB_YESNOCANCEL, AnswerKind::No, IDNO}, BoxCase{MB_OK, AnswerKind::Yes, IDOK},
                      BoxCase{MB_RETRYCANCEL, std::nullopt, IDCANCEL}));

TEST_F(MessageBoxTest, EveryBoxIsPrintedWithItsAnswer) {
    AnswerQueue::Push(Answer{AnswerKind::Yes, {}});
    QvoComponent::MessageMgr::ShowConfirmation(L"Save the document now?");
    QvoComponent::MessageMgr::ShowWarning(L"The file could not be opened.");
    QvoComponent::MessageMgr::ShowError(L"Out of memory.", L"QZCore");
    ASSERT_EQ(printed.size(), 3u);
    EXPECT_EQ(printed[0], QvoString(L"[question] Save the document now? -> Yes"));
    EXPECT_EQ(printed[1], QvoString(L"[warning] The file could not be opened. -> OK"));
    EXPECT_EQ(printed[2], QvoString(L"[error] QZCore: Out of memory. -> OK"));
}

TEST_F(MessageBoxTest, FileDialogsTakeOnlyAFileAnswer) {
    QvoString path;
    AnswerQueue::Push(Answer{AnswerKind::File, L"/tmp/a.pxe"});
    EXPECT_TRUE(Framework::FileDialog::AskOpenFile(L"Open", path));
    EXPECT_EQ(path, QvoString(L"/tmp/a.pxe"));
    AnswerQueue::Push(Answer{AnswerKind::Yes, {}});
    EXPECT_FALSE(Framework::FileDialog::AskSaveFile(L"Save", path));
    EXPECT_FALSE(Framework::FileDialog::AskSaveFile(L"Save", path));
}

TEST_F(MessageBoxTest, ADialogIsConfirmedOnlyByOkOrYes) {
    EXPECT_FALSE(Framework::ModalDialog::Run(L"NewDocumentDialog"));
    AnswerQueue::Push(Answer{AnswerKind::Ok, {}});
    EXPECT_TRUE(Framework::ModalDialog::Run(L"NewDocumentDialog"));
    AnswerQueue::Push(Answer{AnswerKind::Yes, {}});
    EXPECT_TRUE(Framework::ModalDialog::Run(L"NewDocumentDialog"));
    AnswerQueue::Push(Answer{AnswerKind::File, L"/tmp/x"});
    EXPECT_FALSE(Framework::ModalDialog::Run(L"NewDocumentDialog"));
    EXPECT_EQ(AnswerQueue::Size(), 0u);
    EXPECT_EQ(printed, (std::vector<QvoString>{L"[dialog] NewDocumentDialog -> Cancel (no answer queued)",
                                               L"[dialog] NewDocumentDialog -> OK",
                                               L"[dialog] NewDocumentDialog -> OK",
                                               L"(answer \"file\" does not fit a dialog)",
                                               L"[dialog] NewDocumentDialog -> Cancel"}));
}

TEST_F(MessageBoxTest, FormattedConfirmation) {
    AnswerQueue::Push(Answer{AnswerKind::No, {}});
    EXPECT_EQ(QvoComponent::MessageMgr::FormatAndShowConfirmation(L"Delete %ls?", L"/tmp/x.pst"), IDNO);
    EXPECT_EQ(printed.back(), QvoString(L"[question] Delete /tmp/x.pst? -> No"));
}

}  // namespace
