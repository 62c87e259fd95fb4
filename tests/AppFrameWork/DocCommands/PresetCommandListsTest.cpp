/*
 * Checks a preset list that merges a user folder and a shipped folder, using real files in a
 * temporary home. The fixture writes the files and then loads the list, and the tests read its
 * items, choose one and try to remove it. Removal depends on the current choice: it works for a
 * preset file of the user's own, and it deletes that file, reloads the list and drops the choice.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "AppFrameWork/DocCommands/PresetCommandLists.h"
#include "platform/Utilities/TempHome.h"

namespace {

class PresetCommandListTest : public ::testing::Test {
protected:
    void SetUp() override {
        Preset("user/FillOutline/Blue.pst", AttributePresetKind::FillOutline);
        Preset("user/FillOutline/Red.pst", AttributePresetKind::FillOutline);
        home.Touch("user/FillOutline/Damaged.pst");  // does not load: left out
        home.Touch("user/FillOutline/notes.txt");  // no preset
        Preset("user/Text/Heading.pst", AttributePresetKind::Text);
        Preset("shipped/FillOutline/Amber.pst", AttributePresetKind::FillOutline);
        Preset("outside.pst", AttributePresetKind::FillOutline);  // beside the folders, where "../" would reach
        list.Load(home.Wide("user"), home.Wide("shipped"));
    }
    // Returns void because ASSERT_TRUE needs that; a failure leaves this helper, not the set-up
    // calling it.
    void Preset(const char* file, AttributePresetKind kind) {
        home.Touch(file);
        AttributePreset preset;
        preset.kind = kind;
        ASSERT_TRUE(WriteAttributePresetFile(preset, home.Wide(file)));
    }

    // Copies the texts, so the result stays valid when the list is loaded again.
    std::vector<std::wstring> Names() const {
        std::vector<std::wstring> names;
        for (const auto& item : list.GetList().items) names.emplace_back(item.text.view());
        return names;
    }
    // A name that is not listed gives a default item, not a failure.
    WCmnUI_ListItem Item(const wchar_t* name) const {
        for (const auto& item : list.GetList().items)
            if (item.text == name) return item;
        return {};
    }

    TempHome home;
    PresetCommandList list{L"FillOutline", AttributePresetKind::FillOutline};
};

TEST_F(PresetCommandListTest, TheUsersPresetsComeBeforeTheShippedOnes) {
    // Sorting everything by name would put Amber first, so this order shows that the user's folder
    // comes first.
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Blue", L"Red", L"Amber"}));
    PresetCommandList text{L"Text", AttributePresetKind::Text};
    text.Load(home.Wide("user"), QvoString());  // no shipped folder
    ASSERT_EQ(text.GetPresets().size(), 1u);
    EXPECT_EQ(text.GetPresets()[0].name, L"Heading");
}

TEST_F(PresetCommandListTest, WithoutAChoiceTheCurrentItemShowsThePlaceholderAndCannotBeRemoved) {
    EXPECT_EQ(list.GetCurrent(L"(none)").text, L"(none)");
    EXPECT_FALSE(list.CanRemoveCurrent());
    EXPECT_FALSE(list.RemoveCurrent());
}

TEST_F(PresetCommandListTest, OnlyTheUsersOwnPresetsCanBeRemoved) {
    struct Case {
        WCmnUI_ListItem item;
        bool removable;
    };
    const Case cases[] = {
        {Item(L"Red"), true},
        {Item(L"Amber"), false},        // shipped only
        {{L"../../outside", 1}, false},  // a path, never followed
        {{L"..", 1}, false},
        {{L"Blue/x", 1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::wstring(c.item.text.view()));
        // SetCurrent accepts even the path-like names; the refusal comes from CanRemoveCurrent. It
        // returns true here because each item differs from the one before.
        EXPECT_TRUE(list.SetCurrent(c.item));
        EXPECT_EQ(list.CanRemoveCurrent(), c.removable);
    }
    list.RemoveCurrent();  // the last case names a path: nothing goes
    EXPECT_TRUE(std::filesystem::exists(home.Path() + "/outside.pst"));
    EXPECT_EQ(Names().size(), 3u);
}

TEST_F(PresetCommandListTest, RemovingDeletesTheFileAndListsAgainWithoutAChoice) {
    ASSERT_TRUE(list.SetCurrent(Item(L"Red")));
    // False means that nothing changed, not that the item is invalid; Red is still current for the
    // removal below.
    EXPECT_FALSE(list.SetCurrent(Item(L"Red")));  // already the current one
    ASSERT_TRUE(list.RemoveCurrent());
    EXPECT_FALSE(std::filesystem::exists(home.Path() + "/user/FillOutline/Red.pst"));
    EXPECT_EQ(Names(), (std::vector<std::wstring>{L"Blue", L"Amber"}));
    // The choice is cleared and does not move on to a neighbouring preset, so a second removal
    // needs a new choice.
    EXPECT_EQ(list.GetCurrentPreset(), nullptr);
}

}  // namespace
