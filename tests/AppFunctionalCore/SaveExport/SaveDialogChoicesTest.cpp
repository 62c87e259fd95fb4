/*
 * Checks what the save and export dialog remembers: how its boxes affect one another, which stored
 * choices it reads back, and what it writes for the next run. Choices pass from dialog to dialog
 * through one global JSON object, keyed by the dialog's id, and not through the dialog objects. A
 * dialog reads that object when it is shown or told to load, and Accept writes its choices there
 * and to the settings file. Several tests fill the object by hand to see how odd or damaged values
 * are treated.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/DocSave/SaveRecord.h"
#include "AppFunctionalCore/SaveExport/CDrawSaveDlg.h"
#include "AppFunctionalCore/SaveExport/WQZSaveExport.h"
#include "Filter/FilterIds.h"
#include "Framework/Answers.h"
#include "Preferences/IniProfile.h"
#include "Utilities/File.h"
#include "Utilities/Path.h"
#include "platform/Utilities/TempHome.h"

namespace {

namespace Controls = SaveDialogControls;
namespace Flags = SaveDialogFlags;
constexpr unsigned kExportFlags = Flags::kSelectionAllowed | Flags::kThisPageAllowed;

// Empties the answer queue and the global settings around a test, because both outlive the dialogs
// and would carry choices into the next test.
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
    // The settings files land in a home of the test's own.
    TempHome home;
};

TEST_F(SaveDialogChoices, PageAndSelectionBoxesFollowEachOther) {
    struct Case {
        std::vector<std::pair<int, bool>> clicks;
        bool thisPage, selected;
    };
    // Ticking the selection box also ticks the page box, and clearing the page box clears the
    // selection box. The reverse does not hold: ticking the page box leaves the selection box
    // alone, and clearing the selection box leaves the page box ticked, as the last case shows.
    const Case cases[] = {
        {{{Controls::kSelectedOnly, true}}, true, true},
        {{{Controls::kSelectedOnly, true}, {Controls::kThisPageOnly, false}}, false, false},
        {{{Controls::kThisPageOnly, true}}, true, false},
        {{{Controls::kThisPageOnly, true}, {Controls::kSelectedOnly, true}, {Controls::kSelectedOnly, false}}, true,
         false},
    };
    for (const Case& c : cases) {
        CDrawSaveDlg dialog(2, kExportFlags);
        // The order of the clicks matters, since a click can change the other box as well.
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
        // The choices are kept at this step, together with the filter that was used; the block
        // then ends, so the second dialog can learn of them only through the stored settings.
        dialog.Accept(FILTER_PNG);
    }
    CDrawSaveDlg again(2, kExportFlags, L"Export");
    Answer(L"/d/pictures/b.pdf");
    QvoString path;
    ASSERT_TRUE(again.Show(L"Export", path));
    EXPECT_TRUE(again.Choices().selectedOnly);
    // Only the selection box was ticked in the first dialog; the page box was ticked along with
    // it, and that state was stored too.
    EXPECT_TRUE(again.Choices().thisPageOnly);
    EXPECT_TRUE(again.Choices().useDefaultValues);
    // Still the stored PNG, although the queued answer names a .pdf file: the chosen filter does
    // not follow the path.
    EXPECT_EQ(again.GetChosenFilter(), FILTER_PNG);
    EXPECT_EQ(again.GetInitialFolder(), SystemIO::Path::GetFolderName(L"/d/pictures/a.png"));
    again.Accept(FILTER_PDF);
    // The filter accepted last comes first in the list.
    EXPECT_EQ(again.MruFilters(), (std::vector<int>{FILTER_PDF, FILTER_PNG}));

    // Another dialog id keeps choices of its own.
    CDrawSaveDlg other(2, kExportFlags, L"ExportPage");
    Answer(L"/d/c.png");
    ASSERT_TRUE(other.Show(L"Export", path));
    EXPECT_FALSE(other.Choices().selectedOnly);
}

TEST_F(SaveDialogChoices, AStoredSelectionChoiceIsReadOnlyWhereASelectionMayBeSaved) {
    // A dialog of kind 2 that is given no id keeps its choices under this name.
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
    // Values of the wrong type are passed over one by one and leave their defaults, without
    // spoiling the rest. In the filter list the entry that is no number and the empty one are
    // skipped, which leaves 802 and 772.
    SaveDialogSettings()["MainExportFile"] = {
        {"Selected only", "yes"}, {"FILTER ID", "png"}, {"List of MRU Filter IDs", "802,x,,772"}};
    CDrawSaveDlg dialog(2, kExportFlags);
    dialog.LoadSettings();
    EXPECT_FALSE(dialog.Choices().selectedOnly);
    EXPECT_EQ(dialog.GetChosenFilter(), 0);
    EXPECT_EQ(dialog.MruFilters(), (std::vector<int>{802, 772}));
}

TEST_F(SaveDialogChoices, NumbersBeyondTheirRangeKeepTheDefaults) {
    // None of the three fits an int, so a plain conversion would give a wrong or undefined filter
    // id. The first two are stored as floating point and the last as an unsigned integer, which
    // covers both ways the JSON library holds such numbers.
    for (const nlohmann::json& filter : {nlohmann::json(2.2e80), nlohmann::json(-1e12), nlohmann::json(1ull << 40)}) {
        SaveDialogSettings()["MainExportFile"] = {{"FILTER ID", filter}};
        CDrawSaveDlg dialog(2, kExportFlags);
        dialog.LoadSettings();
        EXPECT_EQ(dialog.GetChosenFilter(), 0) << filter.dump();
    }
    SaveDialogSettings()["MainExportFile"] = {{"FILTER ID", 802.0}};
    CDrawSaveDlg dialog(2, kExportFlags);
    dialog.LoadSettings();
    EXPECT_EQ(dialog.GetChosenFilter(), 802) << "a whole number written as a double still reads";
}

TEST_F(SaveDialogChoices, TheExportDialogHandsTheBoxesToTheExport) {
    WQZSaveExport driver;
    // The kind and flags are set on the driver before the dialog runs, as the dialog gets its
    // layout from them.
    driver.SetDialogKind(2);
    driver.SetDialogFlags(kExportFlags);
    // The macro box is ticked too, though this layout does not have it, and the tick must have no
    // effect on the options.
    Answer(L"/d/a.png", {{Controls::kSelectedOnly, true}, {Controls::kEmbedMacroProject, true}});
    StringPairWithList record;
    SaveExportOptions options;
    ASSERT_TRUE(RunExportDialog(nullptr, nullptr, record, &options, driver));
    EXPECT_TRUE(options.selectionOnly);
    EXPECT_TRUE(options.thisPageOnly);
    EXPECT_FALSE(options.embedMacroProject) << "the export layout has no macro box";
}

TEST_F(SaveDialogChoices, KeptChoicesAndCompressionsGoToTheSettingsFileForTheNextRun) {
    CDrawSaveDlg dialog(2, kExportFlags, L"Export");
    dialog.SetCompressionType(FILTER_JPEG, 3);
    dialog.SetCompressionType(FILTER_PNG, 1);
    // A second value for the same filter replaces the first in its old place: JPEG stays ahead of
    // PNG, and the stored text is 774:2;802:1; with no trace of the 3.
    dialog.SetCompressionType(FILTER_JPEG, 2);
    Answer(L"/d/a.jpg", {{Controls::kSelectedOnly, true}});
    QvoString path;
    ASSERT_TRUE(dialog.Show(L"Export", path));
    dialog.Accept(FILTER_JPEG);

    std::string bytes;
    ASSERT_TRUE(SystemIO::File::ReadAll(SaveDialogSettingsFile(), bytes));
    nlohmann::json stored;
    ASSERT_TRUE(ParseSaveDialogSettings(bytes, stored));
    // The file must hold exactly what is in memory after Accept, so that the next run starts from
    // the same state.
    EXPECT_EQ(stored, SaveDialogSettings());
    EXPECT_EQ(stored["Export"]["List of Filter_Compression Type ID pair"], "774:2;802:1;");
    // This single value is the compression of the filter just accepted, JPEG, and not the last one
    // in the list.
    EXPECT_EQ(stored["Export"]["Compression Type"], 2);

    CDrawSaveDlg next(2, kExportFlags, L"Export");
    next.LoadSettings();
    EXPECT_EQ(next.GetCompressionType(FILTER_JPEG), 2);
    EXPECT_EQ(next.GetCompressionType(FILTER_PNG), 1);
    // A filter that was never given a compression type reads as 0.
    EXPECT_EQ(next.GetCompressionType(FILTER_PDF), 0);
    EXPECT_TRUE(next.Choices().selectedOnly);
}

TEST_F(SaveDialogChoices, ASettingsFileThatIsNoObjectGivesFreshSettings) {
    // Valid JSON is not enough: an array, a number or a string is turned down just like empty or
    // cut-off text, while an empty object is accepted.
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {"[]", false}, {"{", false}, {"42", false}, {"\"text\"", false},
        {"{\"Export\": {\"FILTER ID\": 802}}", true}, {"{}", true},
    };
    for (const auto& [bytes, ok] : cases) {
        // Starts with old content to show that a failed parse clears it and leaves an empty
        // object, which callers can index straight away.
        nlohmann::json settings = {{"left", "over"}};
        EXPECT_EQ(ParseSaveDialogSettings(bytes, settings), ok) << bytes;
        EXPECT_TRUE(settings.is_object()) << bytes;
        if (!ok) EXPECT_TRUE(settings.empty()) << bytes;
    }
}

TEST_F(SaveDialogChoices, ThePdfAndFilterSettingsFilesGiveTheirDefaults) {
    ASSERT_TRUE(QvoPref::IniProfile::WriteString(L"Config", L"ObjectsOnPageOnly", L"1", PdfSettingsFile()));
    ASSERT_TRUE(QvoPref::IniProfile::WriteString(L"Defaults", L"mruExport", L"774,1333", FilterSettingsFile()));
    ASSERT_TRUE(QvoPref::IniProfile::WriteString(L"Defaults", L"mruSave", L"1795", FilterSettingsFile()));
    struct Case {
        int kind, filters;
        std::vector<int> mru;
    };
    // The kind picks the list: 2 reads mruExport and 1 reads mruSave. The filter count decides
    // whether the file's list is used at all: 6 filters take it, 5 leave the list empty.
    const Case cases[] = {{2, 6, {774, 1333}}, {1, 9, {1795}}, {2, 5, {}}};
    for (const Case& c : cases) {
        CDrawSaveDlg dialog(c.kind, kExportFlags, L"Fresh");
        // The count has to be set before loading, because LoadSettings uses it to decide on the
        // recent filters.
        dialog.SetFilterCount(c.filters);
        dialog.LoadSettings();
        EXPECT_TRUE(dialog.IsChecked(Controls::kObjectsOnPageOnly));
        EXPECT_EQ(dialog.MruFilters(), c.mru) << c.kind << " " << c.filters;
    }
    // Recent filters of its own win over the file's.
    SaveDialogSettings()["Fresh"] = {{"List of MRU Filter IDs", "802"}};
    CDrawSaveDlg kept(2, kExportFlags, L"Fresh");
    kept.SetFilterCount(9);
    kept.LoadSettings();
    EXPECT_EQ(kept.MruFilters(), std::vector<int>{802});
}

}  // namespace
