/*
 * Checks the list of drawing profiles offered in a combo box, from preset files on disk to the
 * profile installed in the document. The tests write presets to a folder, have the list built, and
 * read its items back as XML. Entry 0 is kept for a document profile that matches no preset, and
 * the files are numbered from 1 whether or not that entry is present. Choosing an item changes the
 * document's profile, and a change of that profile shows in the list in turn.
 */
#include "snapping/ProjectedAxes/ProfileTestFixture.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Framework/ConsoleOutput.h"

namespace {

// The guid is the entry's number as text, not a real GUID. The defaulted comparison lets a test
// check both parts at once.
struct Item {
    std::wstring guid, text;
    bool operator==(const Item&) const = default;
};

std::vector<Item> ItemsOf(const WXmlNode& items) {
    std::vector<Item> out;
    for (const WXmlNode& item : items.GetChildren(L"item"))
        out.push_back({item.GetAttribute(L"guid").c_str(), item.GetAttribute(L"text").c_str()});
    return out;
}

class DrawingProfileList : public ProfileTest {};

}  // namespace

TEST_F(DrawingProfileList, ListsThePresetFilesAndTheDocumentsOwnProfileWhenItMatchesNone) {
    // Angles are in millionths of a degree. The label shows the first as its distance from 360°
    // and the third as its distance from 180°: 340 gives 20° and 200 gives 20°.
    WritePreset(L"Dimetric", {340000000, 90000000, 200000000}, {1, 1, 0.5});
    WritePreset(L"Isometric", {330000000, 90000000, 210000000}, {1, 1, 1});
    WDrawingProfileDS* list = List();
    const std::vector<Item> items = ItemsOf(list->GetComboBoxItems());
    const std::wstring own = document->GetDrawingProfile()->GetName().c_str();
    // The document's own profile shows the same angles as Isometric and is still listed apart, so
    // equal angles in the label do not make a match.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], (Item{L"0", own + L" (30°, 90°, 30°)"}));
    EXPECT_EQ(items[1], (Item{L"1", L"Dimetric (20°, 90°, 20°)"}));
    EXPECT_EQ(items[2], (Item{L"2", L"Isometric (30°, 90°, 30°)"}));
    EXPECT_EQ(list->GetCurrentPresetIndex(), 0);
    EXPECT_EQ(list->GetCurrentItem().GetAttribute(L"guid"), L"0");
}

TEST_F(DrawingProfileList, AChosenPresetIsInstalledAndThenCurrentWithoutAnOwnEntry) {
    WritePreset(L"Dimetric", {340000000, 90000000, 200000000}, {1, 1, 0.5});
    WDrawingProfileDS* list = List();
    const WXmlNode items = list->GetComboBoxItems();
    // Building the list may already have logged changes. Clearing the log ties what is found below
    // to the choice itself.
    list->ClearPropertyChangeLog();
    list->SetCurrentItem(items.GetChildren(L"item")[1]);
    const DrawingProfile& profile = *document->GetDrawingProfile();
    EXPECT_EQ(profile.GetName(), L"Dimetric");
    EXPECT_EQ(profile.GetAxisAngles(), (std::array<long, 3>{340000000, 90000000, 200000000}));
    EXPECT_EQ(profile.GetAxisScales(), (std::array<double, 3>{1, 1, 0.5}));
    DrawingPlane expected;
    // This plane is spanned by the third and second axes, with the third scale negated: 0.5
    // becomes -0.5.
    expected.SetPlane(200000000, 90000000, -0.5, 1);
    EXPECT_EQ(profile.GetPlanes()[1], expected) << "the planes follow the axes";
    EXPECT_EQ(list->GetCurrentPresetIndex(), 1);
    const std::vector<QvoString> announced = list->GetPropertyChangeLog();
    EXPECT_NE(std::find(announced.begin(), announced.end(), L"DrawingProfileComboCurrentItem"), announced.end());
    // The profile now matches a file: a fresh list has no entry of its own.
    EXPECT_EQ(ItemsOf(List()->GetComboBoxItems()).size(), 2u) << "still the built list";
    list->ClearPropertyChangeLog();
    list->SetCurrentItem(list->GetCurrentItem());  // already current: nothing
    EXPECT_TRUE(list->GetPropertyChangeLog().empty());
}

TEST_F(DrawingProfileList, AnEditedProfileIsListedAnewAsEntryZero) {
    WritePreset(L"Dimetric", {340000000, 90000000, 200000000}, {1, 1, 0.5});
    WDrawingProfileDS* list = List();
    list->SetCurrentItem(list->GetComboBoxItems().GetChildren(L"item")[1]);
    ASSERT_EQ(ItemsOf(list->GetComboBoxItems()).size(), 2u);
    // The document now departs from the chosen preset, so its own entry must come back. The angles
    // 320 and 220 both read as 40° in the label.
    document->SetDrawingProfile(document->GetDrawingProfile()->RecordFor({320000000, 90000000, 220000000}, {1, 1, 1}, L"Mine"));
    const std::vector<Item> items = ItemsOf(list->GetComboBoxItems());
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], (Item{L"0", L"Mine (40°, 90°, 40°)"}));
    EXPECT_EQ(items[1].guid, L"1");
    EXPECT_EQ(list->GetCurrentItem().GetAttribute(L"guid"), L"0");
}

// A damaged preset is left on disk, not offered, and named with the reason;
// the readable ones are numbered without gaps.
TEST_F(DrawingProfileList, DamagedPresetsAreSkippedWithTheirReasonAndKept) {
    const QvoString good = WritePreset(L"Good", {330000000, 90000000, 210000000}, {1, 1, 1});
    const QvoString nan = WritePreset(L"NotANumber", {330000000, 90000000, 210000000},
                                      {1, std::numeric_limits<double>::quiet_NaN(), 1});
    std::string bytes;
    ASSERT_TRUE(SystemIO::File::ReadAll(good, bytes));
    const QvoString truncated = SystemIO::Path::Combine(PresetFolder(), L"Truncated.pst");
    // A readable preset without its last 8 bytes starts correctly and ends too early, unlike the
    // text file, which is wrong from its first byte.
    ASSERT_TRUE(SystemIO::File::WriteAll(truncated, bytes.substr(0, bytes.size() - 8)));
    const QvoString text = SystemIO::Path::Combine(PresetFolder(), L"Text.pst");
    ASSERT_TRUE(SystemIO::File::WriteAll(text, "not a preset"));
    std::vector<QvoString> errors;
    // The sink is shared and refers to a local vector, so it is removed before the first assertion
    // that could leave the test early.
    Framework::SetOutputSink([&](const QvoString& line, Framework::OutputStream stream) {
        if (stream == Framework::OutputStream::Error) errors.push_back(line);
    });
    WDrawingProfileDS* list = List();
    const std::vector<Item> items = ItemsOf(list->GetComboBoxItems());
    Framework::SetOutputSink(nullptr);
    // Two entries remain, the document's own and the good file. The three damaged ones use up no
    // numbers.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[1].guid, L"1");
    EXPECT_EQ(list->GetEntry(1)->GetPath(), good);
    ASSERT_EQ(list->GetSkippedFiles().size(), 3u);
    EXPECT_EQ(errors.size(), 3u);
    for (const auto& skipped : list->GetSkippedFiles()) {
        EXPECT_FALSE(skipped.reason.empty()) << skipped.path.ToUtf8();
        EXPECT_TRUE(SystemIO::File::Exists(skipped.path)) << "left as it was";
    }
    EXPECT_EQ(list->GetSkippedFiles()[0].path, nan);
    EXPECT_EQ(list->GetSkippedFiles()[0].reason, "a scale is not a finite number");
}

TEST_F(DrawingProfileList, WithoutAPresetManagerTheListStaysEmpty) {
    // With the managers shut down even the document's own entry is absent, although a readable
    // preset lies in the folder.
    app->GetManagers().ShutDown();
    WritePreset(L"Good", {330000000, 90000000, 210000000}, {1, 1, 1});
    EXPECT_TRUE(ItemsOf(List()->GetComboBoxItems()).empty());
}
