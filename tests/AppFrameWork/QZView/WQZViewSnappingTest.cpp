/*
 * Checks snapping from the cursor to the painted marker, and the preferences behind it. The
 * fixture activates and paints a framed view; the test then gives the document a one-inch grid,
 * turns grid snapping on and asks the view's snapping manager about a cursor near a grid point and
 * one far from it. The engine preferences are read and written both as text under a key and
 * through typed accessors, which share the same stored values.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "AppFrameWork/QZView/WindowPixels.h"
#include "AppFrameWork/ViewFrame/FramedViewTest.h"
#include "DocEngine/CDrawlibApp.h"
#include "DocEngine/WAppPrefs.h"
#include "Preferences/PrefManagers.h"
#include "TransientDraw/ObjectMgr.h"
#include "snapping/SnappingManager.h"

namespace {

class ViewSnappingTest : public FramedViewTest {
protected:
    void SetUp() override {
        FramedViewTest::SetUp();
        view->Activate();
        SnapshotPixels(view->GetViewHandle());
    }
    // The preference is kept outside the fixture, so grid snapping is switched off again before
    // the next test runs.
    void TearDown() override {
        prefs.SetSnapToGrid(false);
        FramedViewTest::TearDown();
    }
    WAppPrefs prefs;
};

}  // namespace

TEST_F(ViewSnappingTest, TheViewSnapsToTheDocumentGridAndShowsTheMarker) {
    ASSERT_NE(view->GetSnapping(), nullptr);
    EXPECT_EQ(view->GetSnappingManager(), view->GetSnapping());
    CDocPrefs::GridValues grid;
    grid.frequencyX = grid.frequencyY = 1;  // a line every inch
    document->GetDocPrefs().SetGridValues(grid);
    prefs.SetSnapToGrid(true);

    // The grid point nearest to the middle of the view, and a cursor 3 and 2 pixels off.
    const DocumentPoint middle = view->DeviceToDocument(200, 150);
    const POINT point{LONG(std::lround(middle.x / kInternalUnitsPerInch) * kInternalUnitsPerInch),
                      LONG(std::lround(middle.y / kInternalUnitsPerInch) * kInternalUnitsPerInch)};
    const DevicePoint device = view->GetZoom().DocumentToDevice({double(point.x), double(point.y)});
    // The marker is sampled 4 pixels left of the grid point, so the point must lie well inside the
    // window.
    ASSERT_GT(device.x, 10);
    ASSERT_GT(device.y, 10);
    const DocumentPoint near = view->DeviceToDocument(device.x + 3, device.y + 2);
    POINT snapped{};
    // The result is 0 when the point was snapped and 1, as below, when nothing was in reach.
    ASSERT_EQ(view->GetSnappingManager()->SnapPoint({LONG(near.x), LONG(near.y)}, nullptr, &snapped), 0);
    EXPECT_EQ(snapped.x, point.x);
    EXPECT_EQ(snapped.y, point.y);
    QvoString text;
    EXPECT_EQ(view->GetSnappingManager()->GetSnapDescription(text), L"Grid");

    // The marker is a transient object of the view: a snapshot shows it.
    EXPECT_TRUE(view->GetTransientObjectMgr()->IsObjectRegistered(&view->GetSnapping()->GetFeedback()));
    EXPECT_EQ(SnapshotPixels(view->GetViewHandle()).At(device.x - 4, device.y), 0x0060FFu);

    // Far from every grid point nothing snaps and the marker goes.
    const DocumentPoint far = view->DeviceToDocument(device.x + 40, device.y + 30);
    EXPECT_EQ(view->GetSnappingManager()->SnapPoint({LONG(far.x), LONG(far.y)}, nullptr, &snapped), 1);
    EXPECT_FALSE(view->GetTransientObjectMgr()->IsObjectRegistered(&view->GetSnapping()->GetFeedback()));
}

TEST(EngineSnappingPreferencesTest, LiveInThePreferenceStore) {
    struct Case {
        const wchar_t* key;
        const wchar_t* text;
    };
    const Case cases[] = {
        {L"Snapping/SnapOff", L"0"},           {L"Snapping/GravityRadius", L"10"},
        {L"Snapping/GravitySnap", L"1"},       {L"Snapping/DynamicGuides", L"0"},
        {L"Snapping/SnapToGrid", L"0"},        {L"Snapping/HighlightSnapNodes", L"1"},
        {L"Snapping/ShowSnapScreenTip", L"1"},
    };
    for (const Case& c : cases) {
        QvoString text;
        ASSERT_TRUE(CAppPrefManager::GetInstance().GetValueText(c.key, text)) << QvoString(c.key).ToUtf8();
        EXPECT_EQ(text, c.text);
    }
    WAppPrefs prefs;
    ASSERT_TRUE(CAppPrefManager::GetInstance().SetValueText(L"Snapping/GravityRadius", L"25"));
    EXPECT_EQ(prefs.GetGravityRadius(), 25);
    // One more than the largest 32-bit signed value is refused as text.
    EXPECT_FALSE(CAppPrefManager::GetInstance().SetValueText(L"Snapping/GravityRadius", L"2147483648"));
    // The typed setter accepts a negative radius but stores it as 0.
    prefs.SetGravityRadius(-4);
    EXPECT_EQ(prefs.GetGravityRadius(), 0);
    // The store is shared by the whole process, so the radius goes back to the 10 that the table
    // above expects.
    prefs.SetGravityRadius(10);
}
