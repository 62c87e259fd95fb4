/*
 * Checks how a view's settings are read and written as bound properties: mode and zoom strings are
 * turned into numbers on a write and back into strings on a read. The tests use the source a data
 * context creates together with the active view. Besides the values they watch the source's log of
 * announcements, where a real change should show up once and a repeated value not at all. An
 * unknown string is no error; it selects a default.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "AppFrameWork/PageSorter/ViewPageSorter.h"
#include "AppFrameWork/PageSorter/WPageImageMgr.h"
#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "AppFrameWork/ViewCommands/WViewDataSource.h"
#include "Binding/DataSourceAccess.h"
#include "Framework/DataContext.h"
#include "Framework/Events/EventBroadcaster.h"

namespace {

class ViewDataSourceProperties : public ActiveViewTest {
protected:
    void SetUp() override {
        ActiveViewTest::SetUp();
        context = std::make_unique<Framework::DataContext>(L"Frame", L"frame", nullptr);
        IDataSource* found = context->GetOrCreateDataSource(L"WViewDataSource");
        ASSERT_NE(found, nullptr);
        source = dynamic_cast<WViewDataSource*>(found->GetDataSourceBase());
        ASSERT_NE(source, nullptr);
        // Without the listeners the events sent in the last test would not reach the source's log.
        source->RegisterAppEventListeners();
    }
    void TearDown() override {
        context.reset();
        ActiveViewTest::TearDown();
    }
    QvoString Get(const wchar_t* name) {
        const Binding::AccessResult read = Binding::GetProperty(*source, name);
        EXPECT_TRUE(read.ok) << QvoString(name).ToUtf8();
        return read.value;
    }
    void Set(const wchar_t* name, const QvoString& value) {
        EXPECT_TRUE(Binding::SetProperty(*source, name, value).ok) << QvoString(name).ToUtf8();
    }
    // Counts log entries equal to the whole string. A name inside a comma-joined entry is not
    // found, so the caller must pass the entry exactly as it is announced.
    int Announced(const wchar_t* names) const {
        const auto& log = source->GetPropertyChangeLog();
        return static_cast<int>(std::count(log.begin(), log.end(), QvoString(names)));
    }

    std::unique_ptr<Framework::DataContext> context;
    WViewDataSource* source = nullptr;
};

const struct {
    int quality;
    const wchar_t* mode;
} kModes[] = {
    {1, L"c67f5323-e8f7-47c4-8378-75ec08f4d830"}, {3, L"844cb5e2-5883-4b14-8916-e658a812cb58"},
    {4, L"e09c1ea0-fedc-4508-9453-5b120aa79b15"}, {5, L"6f9db850-7ba6-442f-8963-dc4348031cbd"},
    {6, L"141c5d5e-1b88-9cac-4187-9ca1d4f7b9a9"},
};

}  // namespace

TEST_F(ViewDataSourceProperties, ViewModeStringsChooseTheirQualities) {
    for (const auto& c : kModes) {
        SCOPED_TRACE(c.quality);
        // Starts from a quality other than the expected one, 1 for the case of 3 and 3 for the
        // others, so that no case can pass because the write did nothing.
        view->SetViewQuality(3 == c.quality ? 1 : 3);
        Set(L"ViewMode", c.mode);
        EXPECT_EQ(view->GetViewQuality(), c.quality);
        EXPECT_EQ(Get(L"ViewMode"), c.mode);
    }
    view->SetViewQuality(1);
    // The first mode's string in capitals is not recognised. Starting from 1, the view ends at 4
    // and not at 1, which shows that the match is exact and that 4 is the default.
    Set(L"ViewMode", L"C67F5323-E8F7-47C4-8378-75EC08F4D830");  // another string: enhanced
    EXPECT_EQ(view->GetViewQuality(), 4);
    // These qualities have no mode string and read as empty. The loop ends on 7, and the check
    // after it relies on that.
    for (int quality : {0, 2, 7}) {
        view->SetViewQuality(quality);
        EXPECT_EQ(Get(L"ViewMode"), L"") << quality;
    }
    EXPECT_TRUE(source->GetViewQualityComboCurrentItem().IsNull());  // quality 7 has no item
}

TEST_F(ViewDataSourceProperties, ZoomStringsChooseTheLevelAndAChangeIsAnnouncedOnce) {
    const struct {
        const wchar_t* text;
        int level;
        // False for the last case: in capitals the first string is unknown and gives level 2
        // instead of 1, and level 2 translates back to its own string, not to this one.
        bool ownString;  // the level's own string
    } cases[] = {{L"a9622ae5-e590-44c0-b978-92437f6db148", 1, true},
                 {L"c0cbd79f-d500-4281-8cd4-c6c8dc6c8d47", 2, true},
                 {L"59aed862-f406-4421-9d5d-f5494b38cde9", 3, true},
                 {L"A9622AE5-E590-44C0-B978-92437F6DB148", 2, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(WViewDataSource::LevelOfZoomString(c.text), c.level) << c.level;
        if (c.ownString) EXPECT_EQ(WViewDataSource::ZoomStringOfLevel(c.level), c.text);
    }
    // A level outside the known ones is treated as level 2 on the way back too.
    EXPECT_EQ(WViewDataSource::ZoomStringOfLevel(0), WViewDataSource::ZoomStringOfLevel(2));

    source->ClearPropertyChangeLog();
    Set(L"PageSorterZoomLevel", cases[2].text);
    // The second write repeats level 3, so it must not add to the count.
    Set(L"PageSorterZoomLevel", cases[2].text);
    EXPECT_EQ(Announced(L"PageSorterZoomLevel"), 1);
    EXPECT_EQ(Get(L"PageSorterZoomLevel"), cases[2].text);

    ASSERT_TRUE(view->EnterPageSorter());  // the sorter's thumbnails follow the level
    Set(L"PageSorterZoomLevel", cases[0].text);
    // Level 1 stands for thumbnails of 150, and a sorter already open takes the new size at once.
    EXPECT_EQ(ViewPageSorter::GetManager(view)->GetThumbnailSize(), 150);
    view->LeavePageSorter();

    app->SetActiveView(nullptr);  // stored, not announced
    source->ClearPropertyChangeLog();
    Set(L"PageSorterZoomLevel", cases[2].text);
    EXPECT_EQ(source->GetSorterZoomLevel(), 3);
    EXPECT_EQ(Announced(L"PageSorterZoomLevel"), 0);
}

TEST_F(ViewDataSourceProperties, TheComboItemsAreThereOnTheFirstReadAndChooseTheQuality) {
    const WXmlNode items = source->GetViewQualityComboBoxItems();
    std::vector<QvoString> ids;
    // The ids are view qualities in text form. Quality 6 has a mode string but no item here, so
    // the two tables must not be assumed to match.
    for (const WXmlNode& item : items.GetChildren(L"itemData")) {
        ids.push_back(item.GetAttribute(L"guid"));
        EXPECT_FALSE(item.GetAttribute(L"text").IsEmpty());
    }
    EXPECT_EQ(ids, (std::vector<QvoString>{L"1", L"3", L"4", L"5"}));
    EXPECT_EQ(source->GetViewQualityComboBoxItems().GetChildren().size(), 4u);  // not made twice

    view->SetViewQuality(3);
    EXPECT_EQ(source->GetViewQualityComboCurrentItem().GetAttribute(L"guid"), L"3");
    source->ClearPropertyChangeLog();
    // Index 3 is the item with id 5, so choosing it moves the view from quality 3 to 5.
    source->SetViewQualityComboCurrentItem(items.GetChildren(L"itemData")[3]);
    EXPECT_EQ(view->GetViewQuality(), 5);
    EXPECT_EQ(Announced(L"ViewQualityComboCurrentItem"), 1);
    source->SetViewQualityComboCurrentItem(items.GetChildren(L"itemData")[3]);  // the same: nothing
    EXPECT_EQ(Announced(L"ViewQualityComboCurrentItem"), 1);
}

TEST_F(ViewDataSourceProperties, PixelPreviewAndTheQualitySwitches) {
    view->SetViewQuality(3);
    Set(L"PixelPreviewMode", L"1");
    EXPECT_EQ(view->GetViewQuality(), 5);
    EXPECT_TRUE(document->GetDocPrefs().GetPixelPreview());
    // Moved away from 5 first; otherwise switching off could not be told apart from a fall to some
    // fixed quality.
    view->SetViewQuality(4);
    Set(L"PixelPreviewMode", L"0");  // off keeps the quality
    EXPECT_EQ(view->GetViewQuality(), 4);
    EXPECT_FALSE(document->GetDocPrefs().GetPixelPreview());

    view->SetViewQuality(3);  // overprints show only in the enhanced and pixel qualities
    // The write itself is accepted at quality 3, but the property goes on reading 0. At quality 5
    // the same write takes effect.
    Set(L"SimulateOverprintsMode", L"1");
    EXPECT_EQ(Get(L"SimulateOverprintsMode"), L"0");
    view->SetViewQuality(5);
    Set(L"SimulateOverprintsMode", L"1");
    EXPECT_EQ(Get(L"SimulateOverprintsMode"), L"1");
    Set(L"LimitEffectResolutionMode", L"1");  // only enhanced
    EXPECT_EQ(Get(L"LimitEffectResolutionMode"), L"0");

    // Two changes in a row make 1 the previous quality and 4 the current one; the toggle then goes
    // back to 1.
    view->SetViewQuality(1);
    view->SetViewQuality(4);
    ASSERT_TRUE(Binding::InvokeCommand(*source, L"OnToggleView").ok);
    EXPECT_EQ(view->GetViewQuality(), 1);
}

TEST_F(ViewDataSourceProperties, AnActiveViewChangeAnnouncesAllButTheZoomLevel) {
    source->ClearPropertyChangeLog();
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"ActiveViewChange");
    IAppEventBroadcaster::GetInstance().NotifyListeners(L"ViewQualityChange");
    const std::vector<QvoString> expected = {L"*,-PageSorterZoomLevel", L"ViewQualityComboCurrentItem,ViewMode"};
    EXPECT_EQ(source->GetPropertyChangeLog(), expected);
}
