/*
 * Checks the object snap data source against the preferences and the application's list of guide
 * angles. Most values go through the named properties and commands, while typed ones such as
 * colours and contexts are reached through the delegates in the reflection table. The property
 * change log tells which names were announced together, since one announcement can carry several
 * names separated by commas. Preferences and angles outlive the source, so the fixture saves them
 * before a test and puts them back afterwards, and tests that touch others restore those
 * themselves.
 */
#include <gtest/gtest.h>

#include <map>

#include "Binding/DataSourceAccess.h"
#include "snapping/DynamicGuides/DynamicGuidePrefs.h"
#include "snapping/ObjectSnap/ObjectSnapSources.h"
#include "snapping/Previews/GuideLineImage.h"
#include "tests/AppFunctionalCore/DocumentInFrame.h"

namespace {

namespace Gravity = QZPrefs::Gravity;

class ObjectSnapSourceTest : public DocumentInFrame {
protected:
    void SetUp() override {
        DocumentInFrame::SetUp();
        // The values are saved by position only, so this order has to match the array of
        // preferences in TearDown. A switch added to one list must be added to the other at the
        // same place.
        saved = {Gravity::SnapEdgesToEdges.GetValue(), Gravity::SnapEdgesToCenter.GetValue(),
                 Gravity::UseInsideMarginsX.GetValue(), Gravity::UseOutsideMarginsX.GetValue(),
                 Gravity::UseInsideMarginsY.GetValue(), Gravity::UseOutsideMarginsY.GetValue(),
                 AppPrefs::PrefDynamicGuideAngleTip.GetValue(), AppPrefs::PrefDynamicGuideDistanceTip.GetValue()};
        colour = Gravity::DynamicGuidesColor.GetValue();
        angles = application->GetDynamicGuideAngles();
        // A known list to start from, with 45 unchecked and 90 checked, whatever the application
        // held before.
        application->SetDynamicGuideAngles({{45, false}, {90, true}});
        source = dynamic_cast<ObjectSnapDS*>(frame->GetOrCreateDataSource(L"ObjectSnapDS")->GetDataSourceBase());
        ASSERT_NE(source, nullptr);
    }
    void TearDown() override {
        CAppPrefObject<bool>* prefs[] = {&Gravity::SnapEdgesToEdges, &Gravity::SnapEdgesToCenter,
                                         &Gravity::UseInsideMarginsX, &Gravity::UseOutsideMarginsX,
                                         &Gravity::UseInsideMarginsY, &Gravity::UseOutsideMarginsY,
                                         &AppPrefs::PrefDynamicGuideAngleTip, &AppPrefs::PrefDynamicGuideDistanceTip};
        for (size_t i = 0; i < saved.size(); ++i) prefs[i]->SetValue(saved[i]);
        Gravity::DynamicGuidesColor.SetValue(colour);
        application->SetDynamicGuideAngles(angles);
        DocumentInFrame::TearDown();
    }
    // What the last write announced, one entry per announcement.
    std::vector<QvoString> Heard() const { return source->GetPropertyChangeLog(); }
    void Set(const wchar_t* name, const wchar_t* value) {
        // Clearing the log first means Heard afterwards holds only what this write announced.
        source->ClearPropertyChangeLog();
        const Binding::AccessResult result = Binding::SetProperty(*source, name, value);
        ASSERT_TRUE(result.ok) << result.error.ToUtf8();
    }
    std::string Get(const wchar_t* name) { return Binding::GetProperty(*source, name).value.ToUtf8(); }
    void Run(const wchar_t* command) { ASSERT_TRUE(Binding::InvokeCommand(*source, command).ok) << command; }

    ObjectSnapDS* source = nullptr;
    std::vector<bool> saved;
    CLR_COLORSPEC colour;
    DynamicGuideAngleList angles;
};

TEST_F(ObjectSnapSourceTest, SwitchesWriteTheirPreferencesAndAnnounceChangesOnly) {
    Set(L"AlignToEdges", L"0");
    Set(L"AlignToCenters", L"0");
    // The group option is available only while edges or centres are aligned. With both off it
    // reads 0, and turning edges on again is enough to enable it.
    EXPECT_EQ(Get(L"AlignToGroupObjectsEnabled"), "0");
    Set(L"AlignToEdges", L"1");
    EXPECT_TRUE(Gravity::SnapEdgesToEdges.GetValue());
    EXPECT_EQ(Heard(), (std::vector<QvoString>{L"AlignToEdges,AlignToGroupObjectsEnabled"}));
    EXPECT_EQ(Get(L"AlignToGroupObjectsEnabled"), "1");
    // A nonzero number counts as on. The switch is on already, so nothing changes and nothing is
    // announced.
    Set(L"AlignToEdges", L"5");
    EXPECT_TRUE(Heard().empty()) << "already on";

    AppPrefs::PrefDynamicGuideAngleTip.SetValue(true);
    AppPrefs::PrefDynamicGuideDistanceTip.SetValue(false);
    // One of the two tips is enough for the property to read as on. Writing 1 must still go
    // through to both preferences, even though the property already reads 1.
    EXPECT_EQ(Get(L"UseScreenTips"), "1");
    Set(L"UseScreenTips", L"1");
    EXPECT_TRUE(AppPrefs::PrefDynamicGuideDistanceTip.GetValue()) << "both flags set";
    EXPECT_EQ(Get(L"GenerateParallelGuidesVisible"), "1");
}

TEST_F(ObjectSnapSourceTest, MarginPositionsStandForTheirPairOfSwitches) {
    // This item stands for inside on and outside off. The getter works back from the two switches
    // to the same item, so the position needs no preference of its own.
    Set(L"MarginsXPosition", L"2ca8a761-7cc1-3cb5-4c7f-a4b81ec7124c");
    EXPECT_TRUE(Gravity::UseInsideMarginsX.GetValue());
    EXPECT_FALSE(Gravity::UseOutsideMarginsX.GetValue());
    EXPECT_EQ(Get(L"MarginsXPosition"), "2ca8a761-7cc1-3cb5-4c7f-a4b81ec7124c");
    EXPECT_EQ(Get(L"MarginsXPositionToolTip"), "Inside margins");

    // The present values are taken as they are, because the test only needs to see that an unknown
    // item leaves both switches unchanged.
    const bool inside = Gravity::UseInsideMarginsY.GetValue(), outside = Gravity::UseOutsideMarginsY.GetValue();
    Set(L"MarginsYPosition", L"not-an-item");
    EXPECT_EQ(Gravity::UseInsideMarginsY.GetValue(), inside);
    EXPECT_EQ(Gravity::UseOutsideMarginsY.GetValue(), outside);
    EXPECT_EQ(Heard(), (std::vector<QvoString>{L"MarginsYPosition,MarginsYPositionToolTip"})) << "announced all the same";
}

TEST_F(ObjectSnapSourceTest, ColoursAndLineStyles) {
    EXPECT_NE(Get(L"LineColorItem"), Get(L"LineColorItem")) << "a new item each read";
    Set(L"DynamicGuidesLineType", L"1");
    EXPECT_EQ(Gravity::DynamicGuidesLineType.GetValue(), Transient::CPenStyle::kLargeDashed);
    EXPECT_EQ(Heard(), (std::vector<QvoString>{L"DynamicGuidesLineType,DynamicGuidesLineTypeList"}));
    // The setter takes a typed value and not text, so it is fetched from the reflection table and
    // called directly.
    const auto* entry = source->GetReflectionTable().Find(L"put_DynamicGuidesLineColorSpec");
    ASSERT_NE(entry, nullptr);
    const auto& put = QvoUtils::any_cast<const Binding::Setter<QvoUtils::Any>&>(entry->delegate);
    source->ClearPropertyChangeLog();
    // This Any holds a plain integer and not a CLR_COLORSPEC. The type is what makes the setter
    // ignore it, whatever the number.
    put(QvoUtils::Any(0xFF0000));
    EXPECT_TRUE(Heard().empty()) << "not a colour";
    put(QvoUtils::Any(MakeRgbColorSpec(255, 0, 0)));
    ASSERT_EQ(Heard().size(), 1u);
    EXPECT_NE(Heard()[0].Find(L"GuidesAnglePreviewItem"), QvoString::npos) << "the preview shows the new colour";
    EXPECT_EQ(ColorToRgb(Gravity::DynamicGuidesColor.GetValue()), ColorToRgb(MakeRgbColorSpec(255, 0, 0)));
    EXPECT_NE(Get(L"DynamicGuidesLineColorItem").find("#"), std::string::npos);
    // Position 0 means the text begins with 1, the style set above, so changing the colour did not
    // reset the style.
    EXPECT_EQ(Get(L"DynamicGuidesLineType").find("1"), 0u) << "the style kept";
    EXPECT_NE(source->GetReflectionTable().Find(L"get_DynamicGuidesLineColorImageList"), nullptr);
    // Each style of the list shows itself in the dynamic guides' colour.
    const auto* list = source->GetReflectionTable().Find(L"get_DynamicGuidesLineTypeList");
    ASSERT_NE(list, nullptr);
    const WCmnUI_List styles = QvoUtils::any_cast<const Binding::Getter<WCmnUI_List>&>(list->delegate)();
    ASSERT_EQ(styles.items.size(), 4u);
    for (const WCmnUI_ListItem& item : styles.items) {
        const auto* image = dynamic_cast<const GuideLineImage*>(item.image.get());
        ASSERT_NE(image, nullptr);
        // Each item's data is the pen pattern that its image draws, so choosing an item and seeing
        // it cannot differ.
        EXPECT_EQ(image->GetPattern(), item.data);
        EXPECT_EQ(image->GetColour(), RGB(255, 0, 0));
    }
    // The fixture does not save the line type, so the test sets it back itself.
    Gravity::DynamicGuidesLineType.SetValue(Transient::CPenStyle::kSmallDashed);
}

TEST_F(ObjectSnapSourceTest, EachColourHasItsPickerWhichWritesWhatIsPicked) {
    // The fixture saves only the dynamic guides' colour of these three, so the other two are kept
    // here and written back at the end.
    const CLR_COLORSPEC lineWas = Gravity::GuidesColor.GetValue(), marginWas = Gravity::MarginsColor.GetValue();
    struct Case {
        const wchar_t* context;
        colorUI::IColorSelector* picker;
        CAppPrefObject<CLR_COLORSPEC>* preference;
        const wchar_t* announced;
    };
    // The pickers are fetched before a context has been read in this test, so they must be
    // available from the source straight away.
    const Case cases[] = {
        {L"get_LineColorContext", source->GetLinePicker(), &Gravity::GuidesColor, L"LineColorSpec"},
        {L"get_MarginColorContext", source->GetMarginPicker(), &Gravity::MarginsColor, L"MarginColorSpec"},
        {L"get_DynamicGuidesLineColorContext", source->GetDynamicGuidesPicker(), &Gravity::DynamicGuidesColor,
         L"DynamicGuidesLineColorSpec"},
    };
    std::vector<IDataContext*> contexts;
    for (const Case& c : cases) {
        SCOPED_TRACE(QvoString(c.context).ToUtf8());
        ASSERT_NE(c.picker, nullptr);
        EXPECT_EQ(c.picker->GetColor(), c.preference->GetValue()) << "it shows the current colour";
        const auto* entry = source->GetReflectionTable().Find(c.context);
        ASSERT_NE(entry, nullptr);
        const auto& get = QvoUtils::any_cast<const Binding::Getter<IDataContext*>&>(entry->delegate);
        IDataContext* context = get();
        ASSERT_NE(context, nullptr);
        EXPECT_EQ(get(), context) << "the same context every read";
        contexts.push_back(context);
        source->ClearPropertyChangeLog();
        c.picker->PickColor(MakeRgbColorSpec(10, 200, 30));
        // ColorToRgb puts red in the highest byte: 10, 200 and 30 are 0x0A, 0xC8 and 0x1E, which
        // gives 0x0AC81E.
        EXPECT_EQ(ColorToRgb(c.preference->GetValue()), 0x0AC81Eu);
        ASSERT_EQ(Heard().size(), 1u);
        // Only part of the announcement is compared, since other names may be announced along with
        // the colour.
        EXPECT_NE(Heard()[0].Find(c.announced), QvoString::npos);
    }
    // Each colour needs a context of its own, or a pick meant for one could end up in another.
    EXPECT_NE(contexts[0], contexts[1]);
    EXPECT_NE(contexts[1], contexts[2]);
    // A colour written to the property shows in its picker.
    const auto* entry = source->GetReflectionTable().Find(L"put_MarginColorSpec");
    ASSERT_NE(entry, nullptr);
    QvoUtils::any_cast<const Binding::Setter<QvoUtils::Any>&>(entry->delegate)(QvoUtils::Any(MakeRgbColorSpec(1, 2, 3)));
    EXPECT_EQ(source->GetMarginPicker()->GetColor(), MakeRgbColorSpec(1, 2, 3));
    Gravity::GuidesColor.SetValue(lineWas);
    Gravity::MarginsColor.SetValue(marginWas);
}

TEST_F(ObjectSnapSourceTest, TheAngleListIsTheApplications) {
    // The new 0 is added checked and sorts to the front, giving 0 on, 45 off and 90 on. Selecting
    // all then only has to turn on 45.
    Set(L"GuideToAddAngle", L"0");
    Run(L"OnAddAngle");
    Run(L"OnSelectAllAngle");
    EXPECT_EQ(application->GetDynamicGuideAngles(), (DynamicGuideAngleList{{0, true}, {45, true}, {90, true}}));
    // The application's text form lists each angle with two decimals followed by its flag, all
    // joined by colons.
    EXPECT_EQ(application->ValueFlagListText(), QvoString(L"0.00:TRUE:45.00:TRUE:90.00:TRUE"));
    // Index 2 exists only once the third entry has reached the items shown to the page.
    EXPECT_NE(Get(L"AngleList").find("index=\"2\""), std::string::npos);
}

}  // namespace
