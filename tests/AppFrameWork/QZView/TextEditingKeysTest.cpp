/*
 * Pins down which messages a text editor claims for itself and which modifier key counts as Alt
 * while editing. The message check and the key record are tested as plain values without an
 * application. The modifier tests work on shared state, namely the simulated keyboard and the
 * engine's constrain preference, so their fixture puts both back after a run.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/AppTestFixture.h"
#include "AppFrameWork/QZView/TextEditingKeys.h"
#include "DocEngine/DrawAppInterface.h"
#include "Win32/Environment.h"

namespace {

// The answer depends on the message and wParam together: 46 is taken with message 256 but not with
// 257. Neighbouring numbers fix the borders, such as 43039 taken and 43040 not, or 57636 refused
// between two accepted values.
TEST(TextEditingKeys, TheEditorTakesItsKeysCharactersPointerAndTextCommands) {
    struct Case {
        uint32_t message;
        uint64_t wParam;
        int expected;
    } cases[] = {
        {256, 46, 1},    {256, 8, 1},     {256, 37, 1},    {256, 40, 1},  {256, 45, 1},  {256, 33, 1},
        {256, 9, 0},     {256, 'A', 0},   {256, 41, 0},    {257, 16, 1},  {257, 46, 0},  {258, 'a', 1},
        {81, 0, 1},      {269, 0, 1},     {271, 0, 1},     {272, 0, 0},   {512, 0, 1},   {516, 0, 1},
        {517, 0, 0},     {642, 0, 1},     {646, 0, 1},     {656, 0, 1},   {43002, 0, 1}, {43039, 0, 1},
        {43040, 0, 0},   {42967, 0, 1},   {43046, 0, 1},   {57634, 0, 1}, {57635, 0, 1}, {57636, 0, 0},
        {57637, 0, 1},   {33548, 0, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(IsTextEditingMessage(c.message, c.wParam, 0), c.expected) << c.message << " " << c.wParam;
}

TEST(TextEditingKeys, ClearingTheRecordZeroesIt) {
    KeyHandlingRecord record{{1, 2, 3}};
    record.Clear();
    // The OR of the three values is zero only when each of them is zero.
    EXPECT_EQ(record.values[0] | record.values[1] | record.values[2], 0u);
}

class TextEditingModifier : public AppTest {
protected:
    // The engine may be absent when a test made no application, hence the null check. The reset
    // runs before the base class tears the application down.
    void TearDown() override {
        QvoWin32::ReleaseAllKeys();
        if (IDrawAppInterface* engine = DRAWGetAppInterface()) engine->SetConstrainPreference(true);
        AppTest::TearDown();
    }
};

TEST_F(TextEditingModifier, AltAndFlag32CountOnlyWhileTheOptionIsOffShiftOtherwise) {
    // This must come before CreateApp, since it covers the answer given when there is no engine to
    // ask.
    EXPECT_FALSE(IsAltModifierDown(32)) << "no application: Shift decides";
    CreateApp();
    IDrawAppInterface* engine = DRAWGetAppInterface();
    ASSERT_NE(engine, nullptr);
    engine->SetConstrainPreference(true);
    QvoWin32::SetKeyDown(18, true);
    EXPECT_FALSE(IsAltModifierDown(32));
    QvoWin32::SetKeyDown(16, true);
    // Key 18 is still held here, but the line above showed that it does not count, so key 16 makes
    // the difference.
    EXPECT_TRUE(IsAltModifierDown(0));
    QvoWin32::ReleaseAllKeys();
    engine->SetConstrainPreference(false);
    // With the keys released, flag 32 alone gives the answer; the next line drops the flag and the
    // answer turns false.
    EXPECT_TRUE(IsAltModifierDown(32));
    EXPECT_FALSE(IsAltModifierDown(0));
    QvoWin32::SetKeyDown(16, true);
    EXPECT_FALSE(IsAltModifierDown(0));
    QvoWin32::SetKeyDown(18, true);
    EXPECT_TRUE(IsAltModifierDown(0));
}

}  // namespace
