/*
 * Steps the pages of a document shown in a frame, forward and then back, and checks that the
 * frame's tab behaviour remembers the new active page after each step.
 */
#include <gtest/gtest.h>

#include "../ViewFrame/FramedViewTest.h"
#include "AppFrameWork/ViewCommands/ViewCommandSources.h"
#include "AppFrameWork/ViewFrame/FrameBehaviors.h"
#include "DocEngine/PageOrder.h"

using FramedPageStep = FramedViewTest;

TEST_F(FramedPageStep, ThePageTabsFollowAStep) {
    ASSERT_TRUE(InsertPages(document, 1, false, 1));
    view->Activate();
    WViewCommandsDS source;
    EXPECT_TRUE(source.StepPage(WViewCommandsDS::kNextPage, true));
    EXPECT_EQ(frame->GetTabBehavior()->GetRememberedActivePage(), 2);
    EXPECT_TRUE(source.StepPage(WViewCommandsDS::kPreviousPage, true));
    EXPECT_EQ(frame->GetTabBehavior()->GetRememberedActivePage(), 1);
}
