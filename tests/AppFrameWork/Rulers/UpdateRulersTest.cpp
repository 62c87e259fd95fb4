/*
 * Checks what applying ruler settings to a document does to its preferences, to the notices sent
 * out and to the ruler on screen. The fixture activates a view with rulers shown. Apply listens on
 * the shared broadcaster for the length of one call and returns the refresh flags it heard, so an
 * empty list means that nothing was announced. The cases of the first test build on each other and
 * must stay in order.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../ViewFrame/FramedViewTest.h"
#include "AppFrameWork/Rulers/DocumentRulerOrigin.h"
#include "AppFrameWork/Rulers/UpdateRulersOnNotify.h"
#include "CommonUtil/Units.h"
#include "Framework/Events/EventBroadcaster.h"
#include "Framework/Frames/Ruler.h"

namespace {

// The "UpdateRulers" notices: their full-refresh flags.
class UpdateRulersRecorder {
public:
    UpdateRulersRecorder() { Hub().AddListener<std::uint64_t, bool>(L"UpdateRulers", Handler()); }
    // The hub outlives this object and the delegate points into it, so the listener must go before
    // the recorder does. Handler builds a second delegate from the same object and member for this
    // instead of keeping the first.
    ~UpdateRulersRecorder() { Hub().RemoveListener<std::uint64_t, bool>(L"UpdateRulers", Handler()); }
    std::vector<bool> full;

private:
    static QvoUtl::EventBroadcaster& Hub() { return IAppEventBroadcaster::GetInstance(); }
    QvoUtils::Delegate<void(std::uint64_t, bool)> Handler() {
        return QvoUtils::Delegate<void(std::uint64_t, bool)>::FromMember(this, &UpdateRulersRecorder::On);
    }
    void On(std::uint64_t, bool refresh) { full.push_back(refresh); }
};

class UpdateRulers : public FramedViewTest {
protected:
    void SetUp() override {
        FramedViewTest::SetUp();
        view->Activate();
        view->SetShowRulers(true);
    }
    std::vector<bool> Apply(const RulerSettingsRecord& record) {
        UpdateRulersRecorder recorder;
        UpdateRulersOnNotify::ApplyRulerSettings(document, record);
        return recorder.full;
    }
    static RulerSettingsRecord Units(int horizontal, int vertical) {
        RulerSettingsRecord record;
        // The flags name the fields that the record sets. Ticks and origin stay unflagged here and
        // are left alone.
        record.flags = kRulerHorizontalUnit | kRulerVerticalUnit;
        record.horizontalUnit = horizontal, record.verticalUnit = vertical;
        return record;
    }
};

}  // namespace

TEST_F(UpdateRulers, ChangesAreAnnouncedOnceAndPixelsOrTicksAskForAFullRefresh) {
    const auto ticks = [] {
        RulerSettingsRecord record;
        record.flags = kRulerTicksHorizontal;
        record.ticksHorizontal = 10;
        return record;
    };
    const auto origin = [] {
        RulerSettingsRecord record;
        record.flags = kRulerOriginX | kRulerOriginY;
        record.originX = 1000, record.originY = -2000;
        return record;
    };
    const struct {
        const char* what;
        RulerSettingsRecord record;
        std::vector<bool> notices;
    } cases[] = {
        {"the same units", Units(UNIT_INCHES, UNIT_INCHES), {}},
        {"millimetres", Units(UNIT_MILLIMETERS, UNIT_MILLIMETERS), {false}},
        {"to pixels", Units(UNIT_PIXELS, UNIT_MILLIMETERS), {true}},
        {"from pixels", Units(UNIT_POINTS, UNIT_MILLIMETERS), {true}},
        {"tick divisions", ticks(), {true}},
        {"the same ticks", ticks(), {}},
        {"the origin", origin(), {false}},
        {"the same origin", origin(), {}},
    };
    // All cases run on one document, each starting from what the one before left. "from pixels"
    // asks for a full refresh because the horizontal unit was pixels until then, although neither
    // new unit is pixels.
    for (const auto& c : cases) EXPECT_EQ(Apply(c.record), c.notices) << c.what;
    const CDocPrefs& prefs = document->GetDocPrefs();
    // The later ticks and origin records did not flag the units, so those of "from pixels" are
    // still in force.
    EXPECT_EQ(prefs.GetUnit(), UNIT_POINTS);
    EXPECT_EQ(prefs.GetVerticalUnit(), UNIT_MILLIMETERS);
    EXPECT_EQ(prefs.GetRulerValues().ticksHorizontal, 10);
    EXPECT_EQ(QZRulers::GetRulerOrigin(document).x, 1000);
    EXPECT_EQ(QZRulers::GetRulerOrigin(document).y, -2000);
}

TEST_F(UpdateRulers, TheActiveDocumentsRulersFollowTheirUnits) {
    Framework::WRuler* ruler = frame->GetRuler();
    ASSERT_NE(ruler, nullptr);
    const int before = view->GetInvalidateCount();
    Apply(Units(UNIT_CENTIMETERS, UNIT_POINTS));
    EXPECT_EQ(ruler->GetHorizontalUnit(), UNIT_CENTIMETERS);
    EXPECT_EQ(ruler->GetVerticalUnit(), UNIT_POINTS);
    EXPECT_GT(view->GetInvalidateCount(), before);
}

TEST_F(UpdateRulers, ANoticeForADocumentThatIsNotActiveChangesNothingOnScreen) {
    WQZDoc* other = app->CreateBlankDocument();
    ASSERT_NE(other, nullptr);
    // Makes the fixture's view the active one again, whatever creating the other document did, so
    // that the notice below concerns an inactive document.
    view->Activate();
    const int before = view->GetInvalidateCount();
    other->GetDocPrefs().SetUnit(UNIT_FEET);
    // The notice identifies a document by the address of its IDrawDocComponent part. The
    // static_cast has to come first, since a base part can lie at another address than the whole
    // object.
    UpdateRulersOnNotify::Create().RefreshViews(reinterpret_cast<std::uint64_t>(static_cast<IDrawDocComponent*>(other)),
                                                true);
    EXPECT_EQ(view->GetInvalidateCount(), before);
    // Feet would show here if the ruler had taken the other document's unit.
    EXPECT_EQ(frame->GetRuler()->GetHorizontalUnit(), UNIT_INCHES);
}
