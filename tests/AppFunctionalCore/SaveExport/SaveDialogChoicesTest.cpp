#include <gtest/gtest.h>

#include "AppFrameWork/DocSave/SaveRecord.h"
#include "AppFunctionalCore/SaveExport/CDrawSaveDlg.h"
#include "AppFunctionalCore/SaveExport/WQZSaveExport.h"
#include "Filter/FilterIds.h"
#include "Framework/Answers.h"
#include "Utilities/Path.h"

namespace {

namespace Controls = SaveDialogControls;
namespace Flags = SaveDialogFlags;
constexpr unsigned kExportFlags = Flags::kSelectionAllowed | Flags::kThisPageAllowed;

class SaveDialogChoices : public ::testing::Test {
protected:
    void SetUp() override {
        Framework::AnswerQueue::Clear();
        SaveDialogSettings() = nlohmann::json::object();
    }
    void TearDown() override {
        Framework::AnswerQueue::Clear();
        SaveDialogSettings() = nlohmann::json::object();
    }
    static void Answer(const wchar_t* path, std::vector<std::pair<int, bool>> checks = {}) {
        Framework::AnswerQueue::Push({Framework::AnswerKind::File, path, std::move(checks)});
    }
};

TEST_F(SaveDialogChoices, PageAndSelectionBoxesFollowEachOther) {
    struct Case {
        std::vector<std::pair<int, bool>> clicks;
        bool thisPage, selected;
    };
    const Case cases[] = {
        {{{Controls::kSelectedOnly, true}}, true, true},
        {{{Controls::kSelectedOnly, true}, {Controls::kThisPageOnly, false}}, false, false},
        {{{Controls::kThisPageOnly, true}}, true, false},
        {{{Controls::kThisPageOnly, true}, {Controls::kSelectedOnly, true}, {Controls::kSelectedOnly, false}}, true,
         false},
    };
    for (const Case& c : cases) {
        CDrawSaveDlg dialog(2, kExportFlags);
        for (const auto& [control, state] : c.clicks) dialog.OnCheckChanged(control, state);
        EXPECT_EQ(dialog.IsChecked(Controls::kThisPageOnly), c.thisPage);
        EXPECT_EQ(dialog.IsChecked(Controls::kSelectedOnly), c.selected);
    }
}

TEST_F(SaveDialogChoices, TheNextDialogOfTheSameIdStartsFromTheLastChoices) {
    {
        CDrawSaveDlg dialog(2, kExportFlags, L"Export");
        Answer(L"/d/pictures/a.png", {{Controls::kSelectedOnly, true}, {Controls::kUseDefaultValues, true}});
        QvoString path;
        ASSERT_TRUE(dialog.Show(L"Export", path));
        dialog.Accept(FILTER_PNG);
    }
    CDrawSaveDlg again(2, kExportFlags, L"Export");
    Answer(L"/d/pictures/b.pdf");
    QvoString path;
    ASSERT_TRUE(again.Show(L"Export", path));
    EXPECT_TRUE(again.Choices().selectedOnly);
    EXPECT_TRUE(again.Choices().thisPageOnly);
    EXPECT_TRUE(again.Choices().useDefaultValues);
    EXPECT_EQ(again.GetChosenFilter(), FILTER_PNG);
    EXPECT_EQ(again.GetInitialFolder(), SystemIO::Path::GetFolderName(L"/d/pictures/a.png"));
    again.Accept(FILTER_PDF);
    EXPECT_EQ(again.MruFilters(), (std::vector<int>{FILTER_PDF, FILTER_PNG}));

    // Another dialog id keeps choices of its own.
    CDrawSaveDlg other(2, kExportFlags, L"ExportPage");
    Answer(L"/d/c.png");
    ASSERT_TRUE(other.Show(L"Export", path));
    EXPECT_FALSE(other.Choices().selectedOnly);
}

TEST_F(SaveDialogChoices, AStoredSelectionChoiceIsReadOnlyWhereASelectionMayBeSaved) {
    SaveDialogSettings()["MainExportFile"] = {{"Selected only", true}, {"Export this page only", true}};
    const struct {
        unsigned flags;
        bool selected, thisPage;
    } cases[] = {
        {kExportFlags, true, true},
        {kExportFlags | Flags::kSelectionRefused, false, true},
        {kExportFlags | Flags::kVersionRecord, false, true},
        {Flags::kSelectionAllowed, true, false},
    };
    for (const auto& c : cases) {
        CDrawSaveDlg dialog(2, c.flags);
        dialog.LoadSettings();
        EXPECT_EQ(dialog.Choices().selectedOnly, c.selected) << c.flags;
        EXPECT_EQ(dialog.Choices().thisPageOnly, c.thisPage) << c.flags;
    }
}

TEST_F(SaveDialogChoices, DamagedSettingsKeepTheDefaults) {
    SaveDialogSettings()["MainExportFile"] = {
        {"Selected only", "yes"}, {"FILTER ID", "png"}, {"List of MRU Filter IDs", "802,x,,772"}};
    CDrawSaveDlg dialog(2, kExportFlags);
    dialog.LoadSettings();
    EXPECT_FALSE(dialog.Choices().selectedOnly);
    EXPECT_EQ(dialog.GetChosenFilter(), 0);
    EXPECT_EQ(dialog.MruFilters(), (std::vector<int>{802, 772}));
}

TEST_F(SaveDialogChoices, TheExportDialogHandsTheBoxesToTheExport) {
    WQZSaveExport driver;
    driver.SetDialogKind(2);
    driver.SetDialogFlags(kExportFlags);
    Answer(L"/d/a.png", {{Controls::kSelectedOnly, true}, {Controls::kEmbedMacroProject, true}});
    StringPairWithList record;
    SaveExportOptions options;
    ASSERT_TRUE(RunExportDialog(nullptr, nullptr, record, &options, driver));
    EXPECT_TRUE(options.selectionOnly);
    EXPECT_TRUE(options.thisPageOnly);
    EXPECT_FALSE(options.embedMacroProject) << "the export layout has no macro box";
}

}  // namespace
