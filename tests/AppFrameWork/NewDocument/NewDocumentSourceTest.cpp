/*
 * Exercises the data source behind the new-document dialog by calling its setters and handlers
 * directly. Each test writes a destinations XML, loads it and starts the source, then changes
 * settings and looks at the selected destination and the values it holds. Results are read through
 * typed getters and through the string properties of the binding layer; whatever has to survive
 * the dialog is checked by loading the written file into a second DocDestinations. The launch
 * preference, the answer queue and the output sink are shared by the whole process, so the fixture
 * sets them both before and after a test.
 */
#include "AppFrameWork/NewDocument/NewDocumentSource.h"

#include <gtest/gtest.h>

#include <memory>

#include "AppFrameWork/DocPreferences/DocumentPreferences.h"
#include "AppFrameWork/NewDocument/DestinationsFixture.h"
#include "Framework/Answers.h"
#include "Framework/ConsoleOutput.h"
#include "Binding/DataSourceAccess.h"
#include "Binding/DataSourceRegistrar.h"
#include "CommonUtil/PaperTypeMgr.h"

namespace {

namespace Names = DocDestinationNames;

class NewDocumentSourceTest : public DestinationsTest {
protected:
    void SetUp() override {
        DestinationsTest::SetUp();
        // Start turns this preference off, so without the reset a test would begin on whatever
        // preset the test before it had left as the last one.
        QZPrefs::UseDefaultPresetOnLaunch.SetValue(true);
        Framework::AnswerQueue::Clear();
        // The empty sink swallows the framework's console lines, which would otherwise mix with
        // the test output.
        Framework::SetOutputSink([](const QvoString&, Framework::OutputStream) {});
        // The source is created by its registered name, as the binding layer does it. A fatal
        // failure in SetUp keeps the test body from running, so the tests use source without
        // checking it again.
        holder.reset(IDataSourceRegistrar::GetInstance().CreateDataSource(L"WNewDocumentDataSource", nullptr));
        ASSERT_NE(holder, nullptr);
        source = dynamic_cast<WNewDocumentDataSource*>(holder->GetDataSourceBase());
        ASSERT_NE(source, nullptr);
    }
    void TearDown() override {
        // The source goes while the sink is still silent, so that nothing it may print on
        // destruction reaches the console.
        holder.reset();
        Framework::SetOutputSink(nullptr);
        Framework::AnswerQueue::Clear();
        QZPrefs::UseDefaultPresetOnLaunch.SetValue(true);
    }
    // Loading has to come before Start, which picks the selection from the loaded presets. A
    // failed ASSERT leaves only this helper, not the test that called it.
    void StartWith(const std::string& xml) {
        Write(xml);
        ASSERT_TRUE(source->LoadDestinations(path));
        source->Start();
    }
    QvoString Selected() const { return source->GetDestination().GetAttribute(L"guid"); }
    // Picks an entry as a user would: the first call sets the selection, the second handles the
    // choice. Tests that expect the preset's values copied in need both; the removal test needs
    // only the selection.
    void Choose(const QvoString& guid) {
        source->SelectDestination(guid);
        source->OnDestinationSelected();
    }
    // Goes through the binding layer, where each value is text: switches compare as "0" or "1",
    // and the colour mode as a guid.
    std::string Get(const wchar_t* property) { return Binding::GetProperty(*holder, property).value.ToUtf8(); }

    // Owns the data source; the pointer below only leads into it and must not be used once this is
    // reset.
    std::unique_ptr<IDataSource> holder;
    WNewDocumentDataSource* source = nullptr;
};

// Start does two things while the preference is on: it selects the default preset and turns the
// preference off. That is why the same source started twice ends on two different presets, the
// second being the one the XML names as last chosen.
TEST_F(NewDocumentSourceTest, StartsOnTheDefaultPresetAndListsTheVisiblePresetsWithCustomLast) {
    StartWith(kDestinationsXml);
    EXPECT_EQ(Selected(), Names::DefaultPresetGuid);
    EXPECT_EQ(source->GetWidth(), defaultPreset.width);
    EXPECT_EQ(Get(L"RemovePresetEnable"), "0");
    std::vector<WXmlNode> items = source->GetDestinations().GetChildren(L"itemData");
    ASSERT_FALSE(items.empty());
    EXPECT_EQ(items.back().GetAttribute(L"guid"), Names::CustomGuid);
    // The next start of the dialog takes the last chosen preset.
    EXPECT_FALSE(QZPrefs::UseDefaultPresetOnLaunch.GetValue());
    source->Start();
    EXPECT_EQ(Selected(), L"shipped-1");
}

// The guid holds both kinds of quote, so a lookup that wrapped it in either kind would fail to
// find it. The preset is twice as wide as high, which is why PortraitMode reads 0.
TEST_F(NewDocumentSourceTest, APresetWhoseGuidAndNameCarryQuotesIsSelectedAndCopiedIn) {
    StartWith(kDestinationsXml);
    Choose(L"it's-\"mine\"");
    EXPECT_EQ(Selected(), L"it's-\"mine\"");
    EXPECT_EQ(source->GetDestination().GetAttribute(L"text"), L"Bob's \"Poster\"");
    EXPECT_EQ(source->GetWidth(), 5080000);
    EXPECT_EQ(source->GetHeight(), 2540000);
    EXPECT_EQ(Get(L"PortraitMode"), "0");
    EXPECT_EQ(Get(L"ColorMode"), "c2903383-0bf1-6c83-4ae6-8f23cf354678");
    EXPECT_EQ(source->GetResolutionItem().data, 150);
    EXPECT_EQ(source->GetNumOfPages(), 3);
    EXPECT_EQ(Get(L"RemovePresetEnable"), "1");
}

// One way to leave a preset. The name becomes the suffix of the test's name, so it must be unique
// and made of letters, digits or underscores, as GoogleTest requires.
struct CustomSwitch {
    const char* name;
    std::function<void(WNewDocumentDataSource&)> change;
};

class SwitchesToCustom : public NewDocumentSourceTest, public ::testing::WithParamInterface<CustomSwitch> {};

// Begins on a user preset and not on the custom entry, so the expected selection can only come
// from the change itself.
TEST_P(SwitchesToCustom, WhenASettingChanges) {
    StartWith(kDestinationsXml);
    Choose(L"it's-\"mine\"");
    GetParam().change(*source);
    EXPECT_EQ(Selected(), Names::CustomGuid);
}

// The Size case hands back the size the source already has: calling the setter is enough to switch
// to the custom entry, even with nothing changed.
INSTANTIATE_TEST_SUITE_P(
    NewDocumentSource, SwitchesToCustom,
    ::testing::Values(CustomSwitch{"Width", [](auto& s) { s.SetWidth(1000000.0); }},
                      CustomSwitch{"Height", [](auto& s) { s.SetHeight(1000000.0); }},
                      CustomSwitch{"PortraitMode", [](auto& s) { s.SetPortraitMode(1); }},
                      CustomSwitch{"Unit", [](auto& s) { s.SetUnitItem({L"", UNIT_MILLIMETERS}); }},
                      CustomSwitch{"ColorMode", [](auto& s) { s.SetColorMode(L"8f23cf35-0bf1-6c83-afb9-4ae6c2903383"); }},
                      CustomSwitch{"PreviewMode", [](auto& s) { s.SetPreviewModeItem({L"", 5}); }},
                      CustomSwitch{"Resolution", [](auto& s) { s.SetResolutionItem({L"72", 72}); }},
                      CustomSwitch{"NumOfPages", [](auto& s) { s.SetNumOfPages(7.0); }},
                      CustomSwitch{"Size", [](auto& s) { s.SetSize(s.GetSize()); }}),
    [](const ::testing::TestParamInfo<CustomSwitch>& info) { return std::string(info.param.name); });

// Pixels tie the preview to mode 5 and disable the choice. Going back to inches does not restore
// an earlier mode but sets mode 4.
TEST_F(NewDocumentSourceTest, PixelsSwitchThePreviewToPixelsAndLeavingThemToEnhanced) {
    StartWith(kDestinationsXml);
    source->SetUnitItem({L"", UNIT_PIXELS});
    EXPECT_EQ(source->GetPreviewModeId(), 5);
    EXPECT_EQ(Get(L"PreviewModeEnable"), "0");
    source->SetUnitItem({L"", UNIT_INCHES});
    EXPECT_EQ(source->GetPreviewModeId(), 4);
}

// The whole item is replaced, text and number alike, so the list shows 300 as well, and the stored
// resolution follows from the corrected number.
TEST_F(NewDocumentSourceTest, AResolutionBelowOneDotPerInchBecomes300) {
    StartWith(kDestinationsXml);
    source->SetResolutionItem({L"0", 0});
    EXPECT_EQ(source->GetResolutionItem(), (WCmnUI_ListItem{L"300", 300}));
    EXPECT_EQ(source->GetResolution(), ResolutionFromDpi(300));
}

TEST_F(NewDocumentSourceTest, ChoosingAPaperSizeTakesItsSizeAndUnit) {
    StartWith(kDestinationsXml);
    PaperInfo a4;
    ASSERT_TRUE(CPaperTypeMgr::GetInstance().GetPaperInfoAt(6, a4));
    WXmlNode size = source->GetSize();
    // Only the guid of the size node changes. The width, height and unit checked below therefore
    // have to come from the paper table, where the entry at index 6 is looked up.
    size.SetAttribute(L"guid", a4.guid);
    source->SetSize(size);
    source->OnSizeSelected();
    EXPECT_EQ(source->GetWidth(), a4.width);
    EXPECT_EQ(source->GetHeight(), a4.height);
    EXPECT_EQ(source->GetUnitId(), UNIT_MILLIMETERS);
    EXPECT_EQ(source->GetPaperTypeId(), 6);
    EXPECT_EQ(Selected(), Names::CustomGuid);
}

TEST_F(NewDocumentSourceTest, OkStoresTheChoicesInThePresetAndTheFile) {
    StartWith(kDestinationsXml);
    Choose(L"it's-\"mine\"");
    source->SetNumOfPages(4.0);  // now the custom entry is selected
    Choose(L"it's-\"mine\"");
    source->OnOK();
    EXPECT_TRUE(source->GetDialogResult());

    // A second object reads the file from scratch, so these checks fail if OnOK changed only the
    // presets in memory.
    DocDestinations reread;
    ASSERT_TRUE(reread.Load(path, defaultPreset, L"Custom"));
    EXPECT_EQ(reread.RecentlyUsed().front(), L"it's-\"mine\"");
    QvoString last;
    ASSERT_TRUE(reread.GetLastGuid(last));
    EXPECT_EQ(last, L"it's-\"mine\"");
    EXPECT_EQ(reread.Find(L"it's-\"mine\"")->preferredPaperTypes.front(), source->GetPaperTypeId());
}

TEST_F(NewDocumentSourceTest, RemovingDeletesUserPresetsHidesShippedOnesAndKeepsTheBuiltIns) {
    StartWith(kDestinationsXml);
    auto remove = [&](const QvoString& guid, Framework::AnswerKind answer) {
        source->SelectDestination(guid);
        // The answer is queued before the call because the handler asks for confirmation while it
        // runs. One that is left unread is dropped by the Clear in TearDown.
        Framework::AnswerQueue::Push({answer, {}});
        source->OnRemovePreset();
    };
    remove(L"it's-\"mine\"", Framework::AnswerKind::Cancel);
    EXPECT_NE(source->Destinations().Find(L"it's-\"mine\""), nullptr);
    remove(L"it's-\"mine\"", Framework::AnswerKind::Ok);
    EXPECT_EQ(source->Destinations().Find(L"it's-\"mine\""), nullptr);
    // A shipped preset stays in the list with its hidden mark set, while a user preset is erased;
    // both results must also be found in the reread file.
    remove(L"shipped-1", Framework::AnswerKind::Ok);
    ASSERT_NE(source->Destinations().Find(L"shipped-1"), nullptr);
    EXPECT_TRUE(source->Destinations().Find(L"shipped-1")->hidden);
    remove(Names::DefaultPresetGuid, Framework::AnswerKind::Ok);
    EXPECT_NE(source->Destinations().Find(Names::DefaultPresetGuid), nullptr);

    DocDestinations reread;
    ASSERT_TRUE(reread.Load(path, defaultPreset, L"Custom"));
    EXPECT_EQ(reread.Find(L"it's-\"mine\""), nullptr);
    EXPECT_TRUE(reread.Find(L"shipped-1")->hidden);
}

TEST_F(NewDocumentSourceTest, AddingAPresetUnderABuiltInNameOffersANewNameAndSavesTheNewPreset) {
    StartWith(kDestinationsXml);
    source->OnAddPreset();
    EXPECT_NE(source->GetAddPresetName().text, WNewDocumentDataSource::DefaultPresetName());
    source->SetAddPresetName({L"Flyer \"A5\"", 0});
    // The width changes after the name is entered but before OK, so the saved record shows that
    // the preset takes the values current at OK.
    source->SetWidth(1480000.0);
    source->OnAddPresetOK();
    EXPECT_EQ(source->GetDestination().GetAttribute(L"text"), L"Flyer \"A5\"");

    DocDestinations reread;
    ASSERT_TRUE(reread.Load(path, defaultPreset, L"Custom"));
    const DocumentPresetRecord* added = reread.Find(Selected());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->name, L"Flyer \"A5\"");
    EXPECT_EQ(added->width, 1480000);
}

TEST_F(NewDocumentSourceTest, TheConsoleReadsAndWritesItsProperties) {
    StartWith(kDestinationsXml);
    // Values go in as text, and the ok flag tells whether the property took them; Scale refuses
    // because it cannot be written.
    EXPECT_TRUE(Binding::SetProperty(*holder, L"Width", L"2540000").ok);
    EXPECT_EQ(Get(L"Width"), "2540000");
    EXPECT_TRUE(Binding::SetProperty(*holder, L"Title", L"Poster").ok);
    EXPECT_EQ(Get(L"Title"), "Poster");
    EXPECT_TRUE(Binding::InvokeCommand(*holder, L"OnCancel").ok);
    EXPECT_FALSE(Binding::SetProperty(*holder, L"Scale", L"2").ok);  // read-only
}

}  // namespace
