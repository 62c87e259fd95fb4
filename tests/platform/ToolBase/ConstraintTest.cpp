/*
 * Checks the constraint that turns a drag to the nearest multiple of a step angle while keeping
 * its length, and the key manager that tells whether a constraint's key is held. The snowflake
 * cases run through one parameterised test with a fixed origin. The key test simulates key
 * presses, whose state outlasts a call, so it releases each key it presses.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "Framework/ModifierKeyMgr.h"
#include "ToolBase/Constraint.h"
#include "Win32/Environment.h"

namespace {

struct SnowflakeCase {
    const char* name;
    double step;
    Math::Point point;  // dragged from (10, 20)
    Math::Point expected;
};

class SnowflakeTest : public testing::TestWithParam<SnowflakeCase> {};

const double kHalfDiagonal = std::sqrt(26.0);  // |(6, 4)| / sqrt(2)

}  // namespace

// A drag to (16, 24) is (6, 4) from the origin, at about 33.7 degrees, so a step of 45 turns it to
// 45 degrees. Its length sqrt(52) stays, which gives sqrt(26), about 5.1, on both axes. A step of
// 0 acts as 15 degrees: (10, 2.5) lies at about 14 and goes to 15.
TEST_P(SnowflakeTest, KeepsTheDirectionOnTheSteps) {
    const SnowflakeCase& c = GetParam();
    ConstraintSnowFlake flake(L"entry", c.step);
    const Math::Point origin{10, 20};
    Math::Point point = c.point;
    flake.Apply(origin, point);
    EXPECT_NEAR(point.x, c.expected.x, 1e-9);
    EXPECT_NEAR(point.y, c.expected.y, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SnowflakeTest,
    testing::Values(
        SnowflakeCase{"NearlyLevel", 15, {20, 21}, {10 + std::hypot(10.0, 1.0), 20}},
        SnowflakeCase{"NearlyDiagonalKeepsTheLength", 45, {16, 24}, {10 + kHalfDiagonal, 20 + kHalfDiagonal}},
        SnowflakeCase{"DownwardsToTheLeft", 90, {9, 10}, {10, 20 - std::hypot(1.0, 10.0)}},
        SnowflakeCase{"NoStepTakesTheDefault", 0, {20, 22.5}, {10 + std::hypot(10.0, 2.5) * std::cos(M_PI / 12), 20 + std::hypot(10.0, 2.5) * std::sin(M_PI / 12)}},
        SnowflakeCase{"NaNStepTakesTheDefault", std::numeric_limits<double>::quiet_NaN(), {20, 20}, {20, 20}},
        SnowflakeCase{"NoDragStays", 15, {10, 20}, {10, 20}}),
    [](const testing::TestParamInfo<SnowflakeCase>& info) { return std::string(info.param.name); });

TEST(ConstraintSnowFlake, SwitchedOffItLeavesThePoint) {
    ConstraintSnowFlake flake(L"entry", 45);
    flake.Switch(false);
    Math::Point point{3, 1};
    flake.Apply({0, 0}, point);
    EXPECT_EQ(point, (Math::Point{3, 1}));
    // The same point now turns: (3, 1) lies at about 18 degrees, nearer to 0 than to 45.
    flake.Switch(true);
    flake.Apply({0, 0}, point);
    EXPECT_NEAR(point.y, 0, 1e-9);
}

// An infinite drag has no finite length to keep, so the point must come back untouched, its finite
// coordinate included.
TEST(ConstraintSnowFlake, InfiniteDragStays) {
    ConstraintSnowFlake flake(L"entry", 45);
    Math::Point point{std::numeric_limits<double>::infinity(), 1};
    flake.Apply({0, 0}, point);
    EXPECT_TRUE(std::isinf(point.x));
    EXPECT_EQ(point.y, 1);
}

TEST(ModifierKeyMgr, EachEntryFollowsTheKeyTheTableBindsIt) {
    const ICmnUI_ModifierKeyMgr& keys = CmnUI_ModifierKeyMgr::Instance();
    struct Case {
        const wchar_t* entry;  // any case, braces allowed
        int key;
        const char* text;
    } cases[] = {
        {L"656af17b-7ace-4e67-b12d-8acd2f14d788", VK_CONTROL, "Ctrl"},
        {L"{5778B802-89B9-4b1e-8FFE-C83E6F710586}", VK_SHIFT, "Shift"},
        {L"CDD35BBB-E34A-4EC8-9720-65DBF26E4ABD", VK_MENU, "Alt"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keys.GetModifierKeyText(c.entry).ToUtf8(), c.text);
        EXPECT_FALSE(keys.IsModifierKeyPressed(c.entry));
        QvoWin32::SetKeyDown(c.key, true);
        EXPECT_TRUE(keys.IsModifierKeyPressed(c.entry)) << c.text;
        QvoWin32::SetKeyDown(c.key, false);
    }
    // Ctrl stays down through the unknown entries as well, so they must answer false even while a
    // bound key is held.
    QvoWin32::SetKeyDown(VK_CONTROL, true);
    EXPECT_FALSE(keys.IsModifierKeyPressed(L"5778B802-89B9-4b1e-8FFE-C83E6F710586")) << "another key's entry";
    for (const wchar_t* unknown : {L"not-an-entry", L"00000000-0000-0000-0000-000000000001", L""}) {
        EXPECT_FALSE(keys.IsModifierKeyPressed(unknown));
        EXPECT_TRUE(keys.GetModifierKeyText(unknown).empty());
    }
    QvoWin32::SetKeyDown(VK_CONTROL, false);
    for (const Framework::ModifierBinding& row : Framework::ModifierKeyTable())
        EXPECT_FALSE(keys.GetModifierKeyText(row.commandGuid).empty()) << QvoString(row.commandGuid).ToUtf8();

    // The snowflake asks the manager for its own entry.
    ConstraintSnowFlake flake(L"656AF17B-7ACE-4e67-B12D-8ACD2F14D788", 0);
    // The constraint was given the entry bound to Ctrl, so its answer must change with that key
    // alone being pressed.
    EXPECT_FALSE(flake.Test(keys));
    QvoWin32::SetKeyDown(VK_CONTROL, true);
    EXPECT_TRUE(flake.Test(keys));
    QvoWin32::SetKeyDown(VK_CONTROL, false);
}
