/*
 * Tests how the application data source reads and switches the snapping settings. The five modes
 * live in three places (a global preference, the document's preferences and the application's
 * preferences), and the source presents them as properties that announce their changes. The tests
 * write through the binding or straight to the stores, then compare values, stores and the
 * property change log. Setting the active document to null covers the paths that fall back to
 * defaults or do nothing.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZView/WQZView.h"
#include "Binding/DataSourceAccess.h"
#include "Framework/Dockers.h"
#include "Framework/Events/EventBroadcaster.h"
#include "datasources/AppData/AppDataSource.h"
#include "snapping/ObjectSnap/ObjectSnapSources.h"
#include "snapping/SnappingPreferences.h"
#include "tests/AppFunctionalCore/DocumentInFrame.h"

namespace {

// The view quality in which pixel snapping takes effect.
constexpr int kPixelPreview = 5;

class SnappingSettings : public DocumentInFrame {
protected:
    void SetUp() override {
        DocumentInFrame::SetUp();
        source = dynamic_cast<WAppDataSource*>(frame->GetOrCreateDataSource(L"WAppDataSource")->GetDataSourceBase());
        ASSERT_NE(source, nullptr);
        view = document->GetFirstQZView();
        ASSERT_NE(view, nullptr);
        view->Activate();
        // The delegate holds this fixture's address, so TearDown has to remove it before the
        // fixture is destroyed. Counter builds an equal delegate each time, by which the listener
        // is found again.
        IAppEventBroadcaster::GetInstance().AddListener<>(L"SnapOffChanged", Counter());
    }
    void TearDown() override {
        IAppEventBroadcaster::GetInstance().RemoveListener<>(L"SnapOffChanged", Counter());
        // This preference belongs to no document and would carry over into later tests.
        QZPrefs::Gravity::SnapToPage.SetValue(false);
        DocumentInFrame::TearDown();
    }
    QvoUtils::Delegate<void()> Counter() { return QvoUtils::Delegate<void()>::FromMember(this, &SnappingSettings::Count); }
    void Count() { ++snapOffBroadcasts; }
    int Get(const wchar_t* name) { return std::stoi(Binding::GetProperty(*source, name).value.ToUtf8()); }
    void Put(const wchar_t* name, int value) { ASSERT_TRUE(Binding::SetProperty(*source, name, QvoString::Format(L"%d", value)).ok); }
    // Sets the five modes: page, pixel, grid, guidelines, objects.
    void SetModes(std::array<bool, 5> on) {
        // Writes the stores directly, bypassing the source, so the tests check that its getters
        // read the current state.
        QZPrefs::Gravity::SnapToPage.SetValue(on[0]);
        document->GetDocPrefs().SetSnapToPixel(on[1]);
        document->GetDocPrefs().SetSnapToGrid(on[2]);
        document->GetDocPrefs().SetSnapToGuidelines(on[3]);
        application->GetAppPrefs().SetSnapToObjects(on[4]);
    }
    WAppDataSource* source = nullptr;
    WQZView* view = nullptr;
    int snapOffBroadcasts = 0;
};

TEST_F(SnappingSettings, AllAndNoneAreEnabledWhileAModeIsLeftToSwitch) {
    // "All" is enabled while some mode is still off, "none" while some mode is on. With all five
    // on that gives 0 and 1; with a mixed set both are 1.
    struct Case {
        std::array<bool, 5> modes;
        int all, none;
    } cases[] = {
        {{true, true, true, true, true}, 0, 1},
        {{false, true, true, true, true}, 1, 1},
        {{false, false, false, false, false}, 1, 0},
        {{false, false, false, false, true}, 1, 1},
    };
    for (const Case& c : cases) {
        SetModes(c.modes);
        EXPECT_EQ(Get(L"IsAllSnapEnabled"), c.all);
        EXPECT_EQ(Get(L"IsNoneSnapEnabled"), c.none);
    }
    // Object snapping is still on from the last case, yet both commands are disabled: without a
    // document the modes do not matter.
    application->SetActiveDocument(nullptr);
    EXPECT_EQ(Get(L"IsAllSnapEnabled"), 0);
    EXPECT_EQ(Get(L"IsNoneSnapEnabled"), 0);
}

TEST_F(SnappingSettings, AllThenNoneSwitchEveryModeInStepOrder) {
    // Without the pixel preview SnapToPixel would read 0, and the check that each mode is on after
    // OnAllSnap would fail.
    view->ChangeViewQuality(kPixelPreview);
    SetModes({false, false, false, false, false});
    ASSERT_TRUE(Binding::InvokeCommand(*source, L"OnAllSnap").ok);
    EXPECT_EQ(Get(L"IsAllSnapEnabled"), 0);
    for (const wchar_t* mode : {L"SnapToPage", L"SnapToPixel", L"SnapToGrid", L"SnapToGuidelines", L"SnapToObjects"})
        EXPECT_EQ(Get(mode), 1) << QvoString(mode).ToUtf8();
    source->ClearPropertyChangeLog();
    ASSERT_TRUE(Binding::InvokeCommand(*source, L"OnNoneSnap").ok);
    EXPECT_EQ(Get(L"IsNoneSnapEnabled"), 0);
    // Each mode announces itself together with the two command states, because any single switch
    // can change them. The log also fixes the order, which differs from that of SetModes: objects,
    // pixel, page, grid, guidelines.
    EXPECT_EQ(source->GetPropertyChangeLog(),
              (std::vector<QvoString>{L"SnapToObjects,IsAllSnapEnabled,IsNoneSnapEnabled",
                                      L"SnapToPixel,IsAllSnapEnabled,IsNoneSnapEnabled",
                                      L"SnapToPage,IsAllSnapEnabled,IsNoneSnapEnabled",
                                      L"SnapToGrid,IsAllSnapEnabled,IsNoneSnapEnabled",
                                      L"SnapToGuidelines,IsAllSnapEnabled,IsNoneSnapEnabled"}));

    // Without a document the commands change nothing.
    application->SetActiveDocument(nullptr);
    source->ClearPropertyChangeLog();
    ASSERT_TRUE(Binding::InvokeCommand(*source, L"OnAllSnap").ok);
    EXPECT_TRUE(source->GetPropertyChangeLog().empty());
    // OnNoneSnap cleared this flag earlier, so a stray OnAllSnap on the inactive document would
    // show here.
    EXPECT_FALSE(document->GetDocPrefs().GetSnapToPixel());
}

TEST_F(SnappingSettings, PixelSnappingCountsOnlyInThePixelPreview) {
    document->GetDocPrefs().SetSnapToPixel(true);
    EXPECT_EQ(Get(L"SnapToPixelEnable"), 0);
    EXPECT_EQ(Get(L"SnapToPixel"), 0) << "whatever the stored flag";
    source->ClearPropertyChangeLog();
    // Changing the quality writes no setting, but it changes what SnapToPixel reads, so the source
    // must announce the mode, its availability and both command states.
    view->ChangeViewQuality(kPixelPreview);
    EXPECT_EQ(source->GetPropertyChangeLog(),
              (std::vector<QvoString>{L"SnapToPixel,SnapToPixelEnable,IsAllSnapEnabled,IsNoneSnapEnabled"}));
    EXPECT_EQ(Get(L"SnapToPixelEnable"), 1);
    EXPECT_EQ(Get(L"SnapToPixel"), 1);
    Put(L"SnapToPixel", 0);
    EXPECT_FALSE(document->GetDocPrefs().GetSnapToPixel());
}

TEST_F(SnappingSettings, GravityTogglesOnEveryPutAndSnapOffBroadcastsOnlyWhenSet) {
    // Starts from on: putting 1 gives off, then putting 0 gives on again.
    application->GetAppPrefs().SetGravitySnap(true);
    Put(L"GravitySnap", 1);
    EXPECT_EQ(Get(L"GravitySnap"), 0) << "a put toggles whatever it carries";
    Put(L"GravitySnap", 0);
    EXPECT_EQ(Get(L"GravitySnap"), 1);

    source->ClearPropertyChangeLog();
    // Putting 0 is still announced as a property change, which is why the log below holds two
    // entries for one broadcast.
    Put(L"SnapOff", 0);
    EXPECT_EQ(snapOffBroadcasts, 0);
    Put(L"SnapOff", 1);
    EXPECT_EQ(snapOffBroadcasts, 1);
    EXPECT_EQ(Get(L"SnapOff"), 1);
    EXPECT_EQ(source->GetPropertyChangeLog(), (std::vector<QvoString>{L"SnapOff", L"SnapOff"}));
}

TEST_F(SnappingSettings, GridAndGuidelinesFollowTheNewDocumentsDefaultsWithoutADocument) {
    application->SetActiveDocument(nullptr);
    // Without a document the put changes the defaults for new documents. These outlast the test,
    // so the value read here is put back below.
    const int grid = Get(L"SnapToGrid");
    Put(L"SnapToGrid", !grid);
    EXPECT_EQ(Get(L"SnapToGrid"), !grid);
    Put(L"SnapToGrid", grid);
    application->SetActiveDocument(document);
    Put(L"SnapToGuidelines", 0);
    EXPECT_FALSE(document->GetDocPrefs().GetSnapToGuidelines());
    EXPECT_EQ(Get(L"SnapToGuidelines"), 0);
    // Any value other than 0 switches the guides on.
    Put(L"DynamicGuides", 7);
    EXPECT_TRUE(application->GetAppPrefs().GetDynamicGuides());
}

TEST_F(SnappingSettings, TheSetupCommandsOpenTheObjectSnappingDockerAtTheirSection) {
    // The docker source is fetched first so that the test watches the same instance that the setup
    // commands scroll.
    auto* docker = dynamic_cast<ObjectSnapDS*>(frame->GetOrCreateDataSource(L"ObjectSnapDS")->GetDataSourceBase());
    ASSERT_NE(docker, nullptr);
    ASSERT_TRUE(Binding::InvokeCommand(*source, L"OnDynamicGuidesSetup").ok);
    EXPECT_EQ(docker->GetScrolledSection(), L"f8a5da7e-c2ae-495a-9597-a59c9fd0203d");
    // Drops the first command's announcement, so the single ScrollTo entry below belongs to the
    // second.
    docker->ClearPropertyChangeLog();
    ASSERT_TRUE(Binding::InvokeCommand(*source, L"OnAlignmentGuidesSetup").ok);
    EXPECT_EQ(Binding::GetProperty(*docker, L"ScrollTo").value, L"273e18a8-e59a-4f44-ad00-05f39492b372");
    EXPECT_EQ(docker->GetPropertyChangeLog(), std::vector<QvoString>{L"ScrollTo"});
    Put(L"CloseSnapToFlyout", 1);
    // The put is accepted, but the property reads 0 afterwards, so it works as a signal rather
    // than a stored state.
    EXPECT_EQ(Get(L"CloseSnapToFlyout"), 0);
}

}  // namespace
