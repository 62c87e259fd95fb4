/*
 * Tests the small value types and settings that snapping rests on: the packed flag word, the
 * growing point list, the text conversion of a pen pattern, the gravity colour preference and the
 * captions of the snap kinds. The flag, list and conversion tests work on local values. The colour
 * and caption tests work on application-wide singletons, so they put back what they change before
 * they end.
 */
#include "snapping/SnapRecords.h"

#include <gtest/gtest.h>

#include "Framework/ModifierKeyMgr.h"
#include "Preferences/PrefObject.h"
#include "Win32/Environment.h"
#include "snapping/AbsoluteSnap.h"
#include "snapping/GridSnap.h"
#include "snapping/SnapConstants.h"
#include "snapping/SnappingPreferences.h"

TEST(SnapFlagTest, FieldsKeepTheirBits) {
    SNAPFLAG flags;
    // 0x15 is binary 10101, so a new flag word starts with three option bits set and with drag
    // mode and outline source at zero.
    EXPECT_EQ(flags.first, 0x15u);
    EXPECT_EQ(flags.first, SnapConstants::DefaultFlags().first);
    flags.SetDragMode(0x1FF);  // only eight bits are kept
    EXPECT_EQ(flags.DragMode(), 0xFFu);
    flags.SetOutlineSource(1);
    EXPECT_EQ(flags.OutlineSource(), 1u);
    EXPECT_EQ(flags.DragMode(), 0xFFu);
    EXPECT_TRUE(flags.Has(SNAPFLAG::kShowFeedback));
    // Clearing both fields has to give 0x15 again, which shows that neither setter spilled into
    // the option bits.
    flags.SetDragMode(0);
    flags.SetOutlineSource(0);
    EXPECT_EQ(flags.first, 0x15u);
}

TEST(DirectionalPtInfoTest, MergeAddsDistinctPointsAndGrows) {
    CDirectionalPtInfo list;
    EXPECT_EQ(list.GetCapacity(), 2u);
    EXPECT_EQ(list.GetCount(), 0u);
    list.Add({1, 1});
    // Merging a list into itself must end and add nothing, because its one point is already there.
    list.Merge(list);
    EXPECT_EQ(list.GetCount(), 1u);
    CDirectionalPtInfo other;
    other.Add({1, 1});
    other.Add({2, 2});
    CDirectionalPtInfo third;
    third.Add({3, 3});
    third.Add({4, 4});
    other.Merge(third);
    // The other list holds (1,1), (2,2), (3,3), (4,4) by now. The first is a duplicate, so three
    // are appended in order: the count goes from 1 to 4 and the capacity from 2 to 4.
    list.Merge(other);
    EXPECT_EQ(list.GetCount(), 4u);
    EXPECT_EQ(list.GetCapacity(), 4u);
    EXPECT_EQ(list.GetPoint(3).x, 4);
    CDirectionalPtInfo copy = list;
    EXPECT_EQ(copy.GetCount(), 4u);
    CDirectionalPtInfo small;
    // The target starts with room for two points, so assignment has to make it hold all four.
    small = copy;
    EXPECT_EQ(small.GetPoint(2).y, 3);
}

TEST(GravityPreferenceTest, PenPatternTexts) {
    using Policy = QvoPref::Detail::ConversionPolicy<Transient::CPenStyle::PenPattern>;
    struct Case {
        const wchar_t* text;
        bool valid;
        int value;
    };
    const Case cases[] = {
        {L"2", true, 2},         {L"-5", true, -5},     {L"+7", true, 7},
        {L"2147483647", true, 2147483647},               {L"-2147483648", true, -2147483647 - 1},
        {L"2147483648", false, 0}, {L"-2147483649", false, 0},
        {L"abc", false, 0},      {L"", false, 0},       {L"-", false, 0},
        {L" 2", false, 0},       {L"2x", false, 0},     {L"\u0662", false, 0},  // an Arabic-Indic two
    };
    for (const Case& c : cases) {
        if (c.valid) EXPECT_EQ(int(Policy::FromText(c.text)), c.value) << QvoString(c.text).ToUtf8();
        else EXPECT_THROW(Policy::FromText(c.text), QvoPref::Detail::BadConversion) << QvoString(c.text).ToUtf8();
    }
    EXPECT_EQ(Policy::ToText(Transient::CPenStyle::PenPattern(2)), L"2");
}

TEST(GravityPreferenceTest, SettingTheHeldColourAnnouncesNothing) {
    std::vector<QvoString> told;
    const int id = CAppPrefManager::GetInstance().AddChangeListener([&](const QvoString& key) { told.push_back(key); });
    const CLR_COLORSPEC held = QZPrefs::Gravity::GuidesColor.GetValue();
    QZPrefs::Gravity::GuidesColor.SetValue(held);
    EXPECT_TRUE(told.empty());
    QZPrefs::Gravity::GuidesColor.SetValue(MakeRgbColorSpec(1, 2, 3));
    QZPrefs::Gravity::GuidesColor.SetValue(held);
    // One call for the new colour and one for the way back; setting the held value added none.
    EXPECT_EQ(told.size(), 2u);
    // The listener refers to the local vector, so it must be gone before the test returns.
    CAppPrefManager::GetInstance().RemoveChangeListener(id);
}

TEST(GravityPreferenceTest, ADetachedColourAnswersItsDefault) {
    CAppPrefObject<CLR_COLORSPEC> colour(L"Options - Gravity Test", L"Detached", MakeRgbColorSpec(9, 8, 7));
    colour.Detach(colour.GetStore(), false);
    EXPECT_EQ(colour.GetValue(), MakeRgbColorSpec(9, 8, 7));
}

TEST(SnapPrefsCaptionTest, NamesTheBoundKeyAndFollowsItsState) {
    CmnUI_ModifierKeyMgr& keys = CmnUI_ModifierKeyMgr::Instance();
    CSnapPrefsInfo& grid = CGridSnap::CGridSnapPrefsInfo::Instance();
    EXPECT_EQ(grid.GetDescription(), L"Grid (G)") << "the key table's letter";
    // The braced id reaches the same command as the grid's own constant. The third argument is
    // display text: the caption shows Ctrl+G, yet holding G alone counts as pressed below.
    keys.BindKey(L"{0E511179-41E4-479B-A926-50E39033B2BC}", 'G', L"Ctrl+G");
    EXPECT_EQ(grid.GetDescription(), L"Grid (Ctrl+G)");
    EXPECT_FALSE(keys.IsModifierKeyPressed(CGridSnap::kCommandGuid));
    QvoWin32::SetKeyDown('G', true);
    EXPECT_TRUE(keys.IsModifierKeyPressed(CGridSnap::kCommandGuid));
    EXPECT_FALSE(keys.IsModifierKeyPressed(CAbsoluteSnap::kCommandGuid));
    QvoWin32::SetKeyDown('G', false);
    EXPECT_FALSE(keys.IsModifierKeyPressed(CGridSnap::kCommandGuid));
    // An empty key text drops the brackets from the caption as well.
    keys.BindKey(CGridSnap::kCommandGuid, 'G', L"");
    EXPECT_EQ(grid.GetDescription(), L"Grid");
    EXPECT_EQ(CAbsoluteSnap::CAbsoluteSnapPrefsInfo::Instance().GetDescription(), L"Suspend snapping (A)");
    keys.BindKey(CGridSnap::kCommandGuid, 'G', L"G");
}
