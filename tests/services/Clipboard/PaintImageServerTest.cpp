/*
 * Checks that ProbePaintImageServer follows the registry from the .BRM extension to a server path
 * and answers whether that server is available, using entries that Register writes for each case.
 */
#include <gtest/gtest.h>

#include <optional>

#include "../../platform/Utilities/TempHome.h"
#include "Win32/Registry.h"
#include "services/Clipboard/PaintImageServer.h"

namespace {

class PaintImageServer : public ::testing::Test {
protected:
    // .BRM → ProgID → class identifier → the server path (none: missing).
    void Register(const std::optional<QvoString>& server) {
        const QvoString clsid = L"{6A1F0C2E-1B2D-4C3E-8F40-5A6B7C8D9E0F}";
        ASSERT_TRUE(QvoWin32::RegWriteString(HKEY_CLASSES_ROOT, L".BRM", L"", L"Editor.Image.1"));
        ASSERT_TRUE(QvoWin32::RegWriteString(HKEY_CLASSES_ROOT, L"Editor.Image.1\\CLSID", L"", clsid));
        if (server) {
            ASSERT_TRUE(QvoWin32::RegWriteString(HKEY_CLASSES_ROOT, QvoString(L"CLSID\\") + clsid + L"\\LocalServer32",
                                                 L"", *server));
        }
    }
    TempHome home;
};

TEST_F(PaintImageServer, TheRegisteredServerPathDecides) {
    const QvoString editor = home.Touch("Editor.exe");
    // Quotes around the whole path are accepted, but an argument after it makes the answer false.
    // A full path must exist, while the bare file name counts as available.
    struct Case {
        std::optional<QvoString> server;
        bool available;
    } cases[] = {
        {editor, true},
        {L"\"" + editor + L"\"", true},
        {L"\"" + editor + L"\" /automation", false},
        {L"Editor.exe", true},
        {home.File("Missing.exe"), false},
        {std::nullopt, false},
    };
    for (const Case& c : cases) {
        HKEY root = HKEY_CLASSES_ROOT;
        // Register writes no server key when the case has none, so the key of the case before must
        // go first.
        RegDeleteTreeW(root, L"CLSID");
        Register(c.server);
        EXPECT_EQ(ProbePaintImageServer(), c.available) << (c.server ? c.server->ToUtf8() : "none");
    }
}

TEST_F(PaintImageServer, NothingRegisteredIsNotAvailable) { EXPECT_FALSE(ProbePaintImageServer()); }

}  // namespace
