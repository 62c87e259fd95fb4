/*
 * Tests the stored form of the choices for saving to a previous version, the dialog that asks for
 * them and the data source behind that dialog. A setting is a 32-bit option and a flag for not
 * asking again, and its text form is read and written by the conversion policy. Dialogs are
 * answered from a process-wide queue, so the fixture empties it before and after each test.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/AppPreferences.h"
#include "AppFrameWork/QZApp/OptionalDocumentTest.h"
#include "AppFrameWork/SaveOptions/SaveOptionsSource.h"
#include "Framework/Answers.h"

using QZCoreUI::SaveOldSettings;
using Policy = QvoPref::Detail::ConversionPolicy<SaveOldSettings>;

TEST(SaveOldSettingsText, BothStoredFormsRead) {
    struct Case {
        const wchar_t* text;
        SaveOldSettings settings;
    } cases[] = {
        {L"0100000001", {1, 1}},      // written form: the five bytes in memory order
        {L"0302010000", {0x00010203u, 0}},
        {L"1 0", {1, 0}},             // option, space, flag
        {L"1 1", {1, 1}},
        {L"2 0", {2, 0}},
        {L"x 1", {0, 1}},             // a part that cannot be read stays 0
        {L"1 yes", {1, 0}},
        {L"99999999999 1", {0, 1}},   // beyond 32 bits
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Policy::FromText(c.text), c.settings) << QvoString(c.text).ToUtf8();
        EXPECT_EQ(Policy::FromText(Policy::ToText(c.settings)), c.settings) << "written text reads back";
    }
    EXPECT_EQ(Policy::ToText({1, 0}), QvoString(L"0100000000"));
    // The second text has the right length but holds a g, which is no hex digit. The third is too
    // short for the hex form and has no space to split it into option and flag.
    for (const wchar_t* bad : {L"", L"0100000g01", L"12"})
        EXPECT_THROW(Policy::FromText(bad), QvoPref::Detail::BadConversion);
}

class SaveToPreviousVersion : public OptionalDocumentTest {
protected:
    void SetUp() override {
        OptionalDocumentTest::SetUp();
        Framework::AnswerQueue::Clear();
    }
    void TearDown() override {
        Framework::AnswerQueue::Clear();
        OptionalDocumentTest::TearDown();
    }
};

TEST_F(SaveToPreviousVersion, AStoredChoiceNotToAskIsUsedWithoutADialog) {
    QZPrefs::SavingAsOldFormatOptions.SetValue(Policy::FromText(L"1 1"));
    // The Cancel is bait: a dialog would take it, which would empty the queue and turn accepted to
    // 0.
    Framework::AnswerQueue::Push({Framework::AnswerKind::Cancel, {}});
    const QZCoreUI::SaveSettingsDialogResult result = QZCoreUI::ShowSaveToPreviousVersionDialog(nullptr);
    EXPECT_EQ(result.settings, (SaveOldSettings{1, 1}));
    EXPECT_EQ(result.accepted, 1u);
    EXPECT_EQ(Framework::AnswerQueue::Size(), 1u) << "no dialog took the answer";
}

TEST_F(SaveToPreviousVersion, AConfirmedChoiceIsStoredAndACancelledOneIsNot) {
    // With the flag at 0 the dialog has to be shown, so each call below uses up one queued answer.
    QZPrefs::SavingAsOldFormatOptions.SetValue({0, 0});
    Framework::AnswerQueue::Push({Framework::AnswerKind::Cancel, {}});
    QZCoreUI::SaveSettingsDialogResult result = QZCoreUI::ShowSaveToPreviousVersionDialog(nullptr);
    EXPECT_EQ(result.accepted, 0u);
    EXPECT_EQ(QZPrefs::SavingAsOldFormatOptions.GetValue(), (SaveOldSettings{0, 0}));

    Framework::AnswerQueue::Push({Framework::AnswerKind::Ok, {}});
    result = QZCoreUI::ShowSaveToPreviousVersionDialog(nullptr);
    EXPECT_EQ(result.accepted, 1u);
    EXPECT_EQ(QZPrefs::SavingAsOldFormatOptions.GetValue(), (SaveOldSettings{0, 0}));
}

TEST(SaveOptionsSource, TheOptionNamesCompareCaseSensitively) {
    QZCoreUI::SaveOptionsDS source;
    source.RunPostConstruct();
    struct Case {
        const wchar_t* set;
        uint32_t option;
        const wchar_t* reads;
    } cases[] = {{L"KeepEditable", 1, L"KeepEditable"},
                 {L"keepeditable", 0, L"KeepAppearance"},
                 {L"KeepAppearance", 0, L"KeepAppearance"},
                 {L"", 0, L"KeepAppearance"}};
    for (const Case& c : cases) {
        // Emptied for each case, so that the single entry expected below comes from this one call.
        // The last two cases leave the option at 0 and still log a change.
        source.ClearPropertyChangeLog();
        source.SetSaveOption(c.set);
        EXPECT_EQ(source.settings.options, c.option) << QvoString(c.set).ToUtf8();
        EXPECT_EQ(source.GetSaveOption(), QvoString(c.reads));
        ASSERT_EQ(source.GetPropertyChangeLog().size(), 1u);
        EXPECT_EQ(source.GetPropertyChangeLog()[0], L"SaveOption");
    }
    // Option 2 can be stored, as the text cases show, but it has no name of its own here and reads
    // as KeepAppearance.
    source.settings.options = 2;
    EXPECT_EQ(source.GetSaveOption(), QvoString(L"KeepAppearance"));
    for (const wchar_t* name : {L"get_SaveOption", L"put_SaveOption", L"get_DoNotShowAgain", L"put_DoNotShowAgain",
                                L"OnOK", L"OnCancel"})
        EXPECT_NE(source.GetReflectionTable().Find(name), nullptr) << QvoString(name).ToUtf8();
}
