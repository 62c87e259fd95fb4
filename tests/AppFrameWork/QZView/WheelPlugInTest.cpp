/*
 * Checks how a mouse wheel message becomes a zoom, a scroll or a pan. The decision is tested on
 * its own as a function of the preference, two modifiers and the delta, then on a real view, where
 * the change of scale shows the effect. The parser for console lines, which supplies the pointer,
 * the delta and the held keys, is tested separately.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/AppPreferences.h"
#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "AppFrameWork/QZView/WheelConsoleVerb.h"
#include "AppFrameWork/QZView/WheelPlugIn.h"

namespace {

using ViewWheel::Action;
using ViewWheel::Decide;

// The preference, the two modifier keys and the wheel delta, with the action they must lead to.
struct WheelCase {
    int behaviour;
    bool first, second;
    int delta;
    Action action;
};

TEST(ViewWheel, PreferenceAndModifiersDecideTheAction) {
    const WheelCase cases[] = {
        // The default: the wheel zooms, the first modifier scrolls, the second pans.
        {1, false, false, 120, Action::ZoomIn},
        {1, false, false, -120, Action::ZoomOut},
        {1, false, false, 0, Action::ZoomOut},  // 0 counts as backward
        {1, true, false, 120, Action::ScrollUp},
        {1, true, false, -120, Action::ScrollDown},
        {1, false, true, -120, Action::PanRight},
        {1, true, true, 120, Action::ScrollUp},  // both held: the first decides
        // Scrolling first.
        {0, false, false, 120, Action::ScrollUp},
        {0, true, false, -120, Action::ZoomOut},
        {0, false, true, 120, Action::PanLeft},
        {0, true, true, 120, Action::ZoomIn},
        // Anything else: nothing.
        {2, false, false, 120, Action::None},
        {-1, true, false, 120, Action::None},
    };
    for (const WheelCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.behaviour << " " << c.first << c.second << " " << c.delta);
        EXPECT_EQ(Decide(c.behaviour, c.first, c.second, c.delta), c.action);
    }
}

// Converts wide literals to the string type that the parser takes.
std::vector<QvoString> Words(std::initializer_list<const wchar_t*> words) {
    return std::vector<QvoString>(words.begin(), words.end());
}

TEST(ViewWheel, ConsoleLinesGiveThePointerTheDeltaAndTheKeys) {
    QvoString error;
    auto input = ViewWheel::ParseWheel(Words({L"10", L"-20", L"-120", L"ctrl", L"shift"}), error);
    ASSERT_TRUE(input) << error.ToUtf8();
    EXPECT_EQ(input->x, 10);
    EXPECT_EQ(input->y, -20);
    EXPECT_EQ(input->delta, -120);
    EXPECT_TRUE(input->ctrl && input->shift);

    // Refused are missing numbers, a delta that is not a number, an unknown key name, and 40000,
    // which does not fit the signed 16 bits in which a wheel message carries its delta.
    for (const auto& words : {Words({}), Words({L"1", L"2"}), Words({L"1", L"2", L"x"}),
                              Words({L"1", L"2", L"40000"}), Words({L"1", L"2", L"120", L"alt"})}) {
        // Cleared for each line, so a text found afterwards must come from this call.
        error = QvoString();
        EXPECT_FALSE(ViewWheel::ParseWheel(words, error));
        EXPECT_FALSE(error.empty());
    }
}

class ViewWheelTest : public ActiveViewTest {
protected:
    void TearDown() override {
        // The preference outlives the test; 1 is the setting listed above as the default.
        QZPrefs::MouseWheelBehavior.SetValue(static_cast<QvoCtl::EWheelBehaviour>(1));
        ActiveViewTest::TearDown();
    }
};

// One wheel message zooms the view a step in or out, or leaves the scale
// alone (scrolling and panning are the scroll bars' line steps).
TEST_F(ViewWheelTest, OneMessageZoomsScrollsOrPansTheView) {
    struct Case {
        int behaviour;
        bool first, second;
        int delta;
        int scale;  // +1 larger, -1 smaller, 0 unchanged
    };
    const Case cases[] = {
        {1, false, false, 120, +1}, {1, false, false, -120, -1}, {1, true, false, 120, 0},
        {0, false, true, 120, 0},   {0, true, false, -120, -1},  {2, false, false, 120, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.behaviour << " " << c.first << c.second << " " << c.delta);
        QZPrefs::MouseWheelBehavior.SetValue(static_cast<QvoCtl::EWheelBehaviour>(c.behaviour));
        // The view keeps its scale from case to case, so each case compares with the scale just
        // before its own message.
        const double scale = view->GetZoom().GetScale();
        ViewWheel::OnMouseWheel(*view, c.delta, c.first, c.second);
        const double after = view->GetZoom().GetScale();
        // The difference of the two comparisons is the sign of the change: 1 - 0 for larger, 0 - 1
        // for smaller and 0 for equal.
        EXPECT_EQ((after > scale) - (after < scale), c.scale);
    }
}

}  // namespace
