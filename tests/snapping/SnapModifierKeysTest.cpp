/*
 * Checks the shared modifier key manager against a table that pairs snap command ids with letters.
 * For every row it reads the key's text, then puts the simulated key down and up around a query,
 * so the manager's answer has to come from the current key state and not from the binding alone.
 */
#include <gtest/gtest.h>

#include <set>

#include "Framework/ModifierKeyMgr.h"
#include "Win32/Environment.h"
#include "snapping/AbsoluteSnap.h"
#include "snapping/GridSnap.h"
#include "snapping/PixelSnap.h"

namespace {

// Every snap kind's command has a key of its own, held while it is down.
TEST(SnapModifierKeys, EachSnapCommandIsBoundToItsOwnKey) {
    struct Case {
        const wchar_t* command;
        int key;
    };
    const Case cases[] = {
        {L"c386f157-08ff-4a21-ad8a-f87bab10479c", 'N'}, {L"cbcfef4f-c143-4a79-8f14-c9feae120e90", 'I'},
        {L"a4d1ae7c-e350-4648-ac8e-f4c23a44c76a", 'M'}, {L"6dae40ff-c2c8-4267-b243-e51a4c3d3670", 'Q'},
        {L"62c68873-2c9d-4e4c-8312-4906c27ec130", 'T'}, {L"1266d1db-b390-439b-b43b-6e145e6c4f4b", 'E'},
        {L"e194b524-17b8-4e6c-a0d4-3c59904cd82f", 'C'}, {L"763B313A-6D8D-423a-A8DC-1A9EB51973BE", 'P'},
        {L"E731D52E-755B-4944-A0D6-E786BC7676E0", 'B'}, {CGridSnap::kCommandGuid, 'G'},
        {PixelSnap::kCommandGuid, 'X'},                 {CAbsoluteSnap::kCommandGuid, 'A'},
    };
    const CmnUI_ModifierKeyMgr& keys = CmnUI_ModifierKeyMgr::Instance();
    std::set<int> seen;
    for (const Case& c : cases) {
        const std::string name = QvoString(c.command).ToUtf8();
        // insert().second is false for a letter already in the set, so two commands sharing a key
        // fail here.
        EXPECT_TRUE(seen.insert(c.key).second) << name;
        EXPECT_EQ(keys.GetModifierKeyText(c.command), QvoString(1, wchar_t(c.key))) << name;
        EXPECT_FALSE(keys.IsModifierKeyPressed(c.command)) << name;
        QvoWin32::SetKeyDown(c.key, true);
        EXPECT_TRUE(keys.IsModifierKeyPressed(c.command)) << name;
        // The key state outlives the iteration, so each key is let go before the next row.
        QvoWin32::SetKeyDown(c.key, false);
    }
}

}  // namespace
