/*
 * Checks the reasons given for a file that cannot be opened, and where the report goes: to the
 * innermost active Capture, or to the user when there is none.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "AppFrameWork/DocServices/UserMessages.h"
#include "AppFrameWork/OpenImport/OpenFailure.h"
#include "platform/Utilities/TempHome.h"

TEST(OpenFailure, WhatKeepsAPathFromBeingReadIsNamed) {
    TempHome home;
    const QvoString readable = home.Touch("drawing.pxa");
    const QvoString locked = home.Touch("locked.pxa");
    ::chmod(locked.ToUtf8().c_str(), 0);
    // Root can read a file whose mode is 0, so the expected reason depends on what this process is
    // allowed to do.
    const bool rootReadsAll = ::access(locked.ToUtf8().c_str(), R_OK) == 0;
    const struct {
        QvoString path;
        const wchar_t* reason;
    } cases[] = {
        {home.Wide("missing.pxa"), L"the file does not exist"},
        {home.Wide(), L"it is a folder"},
        {QvoString(), L"no file was named"},
        {readable, L""},
        {locked, rootReadsAll ? L"" : L"the file cannot be read"},
    };
    for (const auto& c : cases) EXPECT_EQ(OpenFailure::ReasonBeforeReading(c.path), QvoString(c.reason)) << c.path.ToUtf8();
}

TEST(OpenFailure, AReportIsShownUnlessACaptureTakesIt) {
    ClearShownUserMessages();
    {
        // Captures nest. The inner one takes the first report, and once its scope ends the outer
        // one takes the next; neither reaches the user, so only the third, made outside both, is
        // shown.
        OpenFailure::Capture outer;
        {
            OpenFailure::Capture inner;
            OpenFailure::Report(L"a.pxa", L"it is a folder");
            EXPECT_EQ(inner.Message(), L"The file \"a.pxa\" could not be opened: it is a folder.");
        }
        OpenFailure::Report(L"b.pxa", OpenFailure::DamagedReason(L"no directory"));
        EXPECT_EQ(outer.Message(), L"The file \"b.pxa\" could not be opened: it is damaged: no directory.");
    }
    EXPECT_TRUE(ShownUserMessages().empty());
    OpenFailure::Report(L"c.pxa", OpenFailure::NotNativeReason());
    ASSERT_EQ(ShownUserMessages().size(), 1u);
    EXPECT_EQ(ShownUserMessages()[0].kind, UserMessageKind::Error);
}
