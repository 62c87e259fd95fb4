// The application's own snapping access is a view over the application's
// preferences and the snap kinds' settings entries, not a store of its own.
#include "AppFrameWork/QZApp/AppTestFixture.h"
#include "DocEngine/WAppPrefs.h"
#include "snapping/SnapConstants.h"
#include "snapping/SnapRecords.h"
#include "snapping/SnappingManager.h"
#include "snapping/Settings/SnapSettingsAccess.h"

namespace {

class AppSnapSettingsTest : public AppTest {
protected:
    void TearDown() override {
        // The preferences are reached through the application, so they are put back before the
        // base class tears it down. A test that never made an application has nothing to restore.
        if (app) {
            WAppPrefs& prefs = app->GetAppPrefs();
            prefs.SetGravityRadius(10);
            prefs.SetSnapToObjects(true);
            prefs.SetGravitySnap(true);
            prefs.SetHighlightSnapNodes(true);
            prefs.SetShowSnapScreenTip(true);
        }
        AppTest::TearDown();
    }
};

TEST_F(AppSnapSettingsTest, ServesTheApplicationsPreferencesAndTheSnapKindsEntries) {
    // The application is made first, because the access under test serves its preferences.
    WQZApp& made = CreateApp();
    SnapSettings::IAccess* access = SnapSettings::GetAccess();
    ASSERT_NE(access, nullptr);
    WAppPrefs& prefs = made.GetAppPrefs();

    // Written on one side and read on the other, in both directions: an access that kept a copy
    // would fail one of the two checks.
    access->SetGravityRadius(17);
    EXPECT_EQ(prefs.GetGravityRadius(), 17);
    prefs.SetGravityRadius(12);
    EXPECT_EQ(access->GetGravityRadius(), 12);

    // Pairs each switch of the access with its preference through member pointers, so one loop
    // covers them; a new switch needs just a row.
    struct Flag {
        const char* name;
        bool (SnapSettings::IAccess::*get)();
        void (SnapSettings::IAccess::*set)(bool);
        bool (WAppPrefs::*prefGet)() const;
        void (WAppPrefs::*prefSet)(bool);
    } const flags[] = {
        {"objects", &SnapSettings::IAccess::GetObjectSnapping, &SnapSettings::IAccess::SetObjectSnapping,
         &WAppPrefs::GetSnapToObjects, &WAppPrefs::SetSnapToObjects},
        {"gravity", &SnapSettings::IAccess::GetGravitySnap, &SnapSettings::IAccess::SetGravitySnap,
         &WAppPrefs::GetGravitySnap, &WAppPrefs::SetGravitySnap},
        {"highlight", &SnapSettings::IAccess::GetHighlightSnapNodes, &SnapSettings::IAccess::SetHighlightSnapNodes,
         &WAppPrefs::GetHighlightSnapNodes, &WAppPrefs::SetHighlightSnapNodes},
        {"tip", &SnapSettings::IAccess::GetShowSnapScreenTip, &SnapSettings::IAccess::SetShowSnapScreenTip,
         &WAppPrefs::GetShowSnapScreenTip, &WAppPrefs::SetShowSnapScreenTip},
    };
    for (const Flag& flag : flags) {
        SCOPED_TRACE(flag.name);
        (access->*flag.set)(false);
        // The access writes false and the preference then writes true, so the second check cannot
        // pass on the value left by the first.
        EXPECT_FALSE((prefs.*flag.prefGet)());
        (prefs.*flag.prefSet)(true);
        EXPECT_TRUE((access->*flag.get)());
    }

    EXPECT_EQ(access->IsSnapToObjectsFeature(), SnapConstants::kSnapToObjectsFeature);
    std::vector<CSnapPrefsInfo*> kinds;
    CSnappingManager::GetSnapPrefsInfos(kinds);
    // Guards the comparison below, which two empty lists would also satisfy. That comparison is of
    // pointers, so the access must hand out the same entries in the same order.
    EXPECT_FALSE(kinds.empty());
    EXPECT_EQ(access->GetModeEntries(), kinds);
}

}  // namespace
