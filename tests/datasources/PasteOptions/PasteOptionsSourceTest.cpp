/*
 * Checks the text paste options, first as properties of a WPasteDS and then through
 * AskTextPasteOptions, which puts the question in a frame's context and writes the choices back
 * into a format record on Ok. Some properties depend on others: the formatting amount drives the
 * CMYK setting, and the table mode and separator type decide whether the custom separator shows.
 */
#include <gtest/gtest.h>

#include "Framework/Answers.h"
#include "Framework/DataContext.h"
#include "Framework/Warnings/WarningManager.h"
#include "datasources/PasteOptions/PasteOptionsSource.h"

namespace {

constexpr const wchar_t* kWarning = L"TextPasteOptionsTest";

class PasteOptions : public ::testing::Test {
protected:
    void SetUp() override { source.RunPostConstruct(); }
    // The answers and the enabled state of a warning are static, so both are put back for the
    // tests that follow.
    void TearDown() override {
        Framework::AnswerQueue::Clear();
        Framework::WarningManager::SetWarningEnabled(kWarning, true);
    }
    WPasteDS source;
};

TEST_F(PasteOptions, EveryNewAmountTurnsCmykBlackOnAndKeepingNoFormattingDisablesIt) {
    source.SetTxtFormattingAmount(L"none");
    EXPECT_EQ(source.GetForceCMYK(), 1);
    EXPECT_EQ(source.GetForceCMYKEnabled(), 0);
    source.SetForceCMYK(0);
    source.SetTxtFormattingAmount(L"format");
    EXPECT_EQ(source.GetForceCMYK(), 1) << "every change of the amount turns it on";
    EXPECT_EQ(source.GetForceCMYKEnabled(), 1);
    source.SetTxtFormattingAmount(L"Format");  // names are exact: the default
    EXPECT_EQ(source.GetTxtFormattingAmount(), L"all");
    // The amount and the CMYK value are announced together at each change. ForceCMYKEnabled
    // follows only when it flips: off with "none", on with "format", but not with "Format", where
    // it is on already.
    EXPECT_EQ(source.GetPropertyChangeLog(),
              (std::vector<QvoString>{L"TxtFormattingAmount,ForceCMYK", L"ForceCMYKEnabled", L"ForceCMYK",
                                      L"TxtFormattingAmount,ForceCMYK", L"ForceCMYKEnabled",
                                      L"TxtFormattingAmount,ForceCMYK"}));
}

TEST_F(PasteOptions, TheCustomSeparatorShowsOnlyWhileTablesBecomeTextWithAUserDefinedOne) {
    source.SetSeparatorType(L"user_defined");
    source.SetCustomSeparator(L";");
    EXPECT_EQ(source.GetCustomSeparator(), L"") << "tables stay tables";
    // The second member chooses text over tables. The separator set earlier was kept while hidden
    // and now appears.
    source.SetImportTablesAs({L"", 1});
    EXPECT_EQ(source.GetCustomSeparator(), L";");
    EXPECT_EQ(source.GetCustomSeparatorEnabled(), 1);
    EXPECT_EQ(source.GetImportTablesAs().data, 1);
    // A name that is not known falls back to the comma, which also disables the custom separator.
    source.SetSeparatorType(L"semicolon");
    EXPECT_EQ(source.GetSeparatorType(), L"comma");
    EXPECT_EQ(source.GetCustomSeparatorEnabled(), 0);
}

TEST(TextPasteOptions, AConfirmedQuestionWritesBackAndACancelledOneTouchesNothing) {
    Framework::DataContext frame(L"frame", L"frame,root", nullptr);
    WTXTImpFormatData stay;
    stay.SetColumnDelimeter(L";");
    stay.SetTxtFomattingAmount(WTXTImpFormatData::kKeepNone);
    Framework::AnswerQueue::Push({Framework::AnswerKind::Ok});
    EXPECT_EQ(AskTextPasteOptions(&frame, kWarning, stay), 1);
    EXPECT_EQ(stay.GetColumnDelimeter(), L";") << "tables stay tables: no delimiter written";
    EXPECT_EQ(stay.GetTxtCMYKBlackSetting(), 1) << "keeping no formatting forces CMYK black";
    EXPECT_TRUE(Framework::WarningManager::GetWarningEnabled(kWarning));
    // The source made for the question is gone from the frame once it has been answered.
    EXPECT_EQ(frame.FindOwnDataSource(L"WPasteDS"), nullptr);

    WTXTImpFormatData toText;
    toText.SetConvertTableToText(true);
    toText.SetColumnDelimeter(L"\r");
    Framework::AnswerQueue::Push({Framework::AnswerKind::Ok});
    EXPECT_EQ(AskTextPasteOptions(&frame, kWarning, toText), 1);
    EXPECT_EQ(toText.GetColumnDelimeter(), L"\r");

    WTXTImpFormatData cancelled;
    cancelled.SetColumnDelimeter(L"|");
    Framework::AnswerQueue::Push({Framework::AnswerKind::Cancel});
    EXPECT_EQ(AskTextPasteOptions(&frame, kWarning, cancelled), 2);
    EXPECT_EQ(cancelled.GetColumnDelimeter(), L"|");
    EXPECT_EQ(cancelled.GetTxtCMYKBlackSetting(), 0);
    // Without a frame the result is 2, the same as for Cancel, and no answer is queued for it.
    EXPECT_EQ(AskTextPasteOptions(nullptr, kWarning, cancelled), 2);
    Framework::AnswerQueue::Clear();
    Framework::WarningManager::SetWarningEnabled(kWarning, true);
}

}  // namespace
