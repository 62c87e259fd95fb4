// A blank document's active view whose state machine knows the tools and
// the interactive states; after each test no text is edited, no key is
// held and the registrations are gone.
#pragma once

#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/ActiveViewTest.h"
#include "StateMachine/States/DrawStateFactories.h"
#include "StateMachine/TextEditing/LinkIndicators.h"
#include "StateMachine/TextEditing/OnCanvasEditSession.h"
#include "ToolBase/StateFactoryRegistry.h"
#include "ToolBase/StateMachineFunctions.h"
#include "Tools/ToolStateRegistration.h"
#include "Win32/Environment.h"

class TextStatesViewTest : public ActiveViewTest {
protected:
    void SetUp() override {
        ActiveViewTest::SetUp();
        StateFactoryRegistry::Instance().Clear();
        ASSERT_TRUE(RegisterToolStates());
        RegisterDrawStateFactoriesWith(RegisterStateFactory);
    }
    void TearDown() override {
        for (int key : {VK_SHIFT, VK_CONTROL, VK_MENU}) QvoWin32::SetKeyDown(key, false);
        TextEditSession::End();
        ClearLinkIndicators();
        ActiveViewTest::TearDown();
        SMSetActiveStateMachine(nullptr);
        StateFactoryRegistry::Instance().Clear();
    }
    GUID TopState() { return view->GetStateMachine().GetState(0)->Identifier(); }
};
