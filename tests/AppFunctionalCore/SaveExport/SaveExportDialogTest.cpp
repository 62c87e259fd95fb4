#include <gtest/gtest.h>

#include "AppFrameWork/DocSave/SaveRecord.h"
#include "Framework/Answers.h"
#include "AppFunctionalCore/SaveExport/WQZSaveExport.h"
#include "Filter/FilterIds.h"
#include "platform/Utilities/TempHome.h"

class SaveExportDialog : public ::testing::Test {
protected:
    void SetUp() override { Framework::AnswerQueue::Clear(); }
    void TearDown() override { Framework::AnswerQueue::Clear(); }
    // The dialog keeps its choices in a settings file of the test's own.
    TempHome home;
};

TEST_F(SaveExportDialog, TheChosenNamesExtensionPicksTheFilterOrGetsTheOfferedOne) {
    struct Case {
        const wchar_t* answer;
        std::vector<int> offered;
        const wchar_t* path;
        int filter;
    };
    const Case cases[] = {
        {L"/d/a.png", {}, L"/d/a.png", FILTER_PNG},
        {L"/d/a.PDF", {}, L"/d/a.PDF", FILTER_PDF},
        {L"/d/notes", {}, L"/d/notes.pxa", FILTER_DRAWING},
        {L"/d/a.png", {FILTER_TEMPLATE}, L"/d/a.png.pxat", FILTER_TEMPLATE},
    };
    for (const Case& c : cases) {
        Framework::AnswerQueue::Push({Framework::AnswerKind::File, c.answer});
        StringPairWithList record;
        WQZSaveExport driver;
        driver.Filters() = c.offered;
        ASSERT_TRUE(RunExportDialog(nullptr, nullptr, record, nullptr, driver)) << QvoString(c.answer).ToUtf8();
        EXPECT_EQ(record.targetPath, c.path);
        EXPECT_EQ(driver.GetFilterId(), c.filter);
        EXPECT_TRUE(driver.GetCompleted());
        EXPECT_TRUE(record.saveAsCompleted);
    }
}

TEST_F(SaveExportDialog, ACancelledDialogEmptiesTheTarget) {
    StringPairWithList record;
    record.targetPath = L"/d/start.pxa";
    WQZSaveExport driver;
    EXPECT_FALSE(RunExportDialog(nullptr, nullptr, record, nullptr, driver));
    EXPECT_TRUE(record.targetPath.IsEmpty());
    EXPECT_FALSE(driver.GetCompleted());
}
