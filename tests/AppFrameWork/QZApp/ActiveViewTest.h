// A test with a blank document whose first view is the active view.
#pragma once

#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"

class ActiveViewTest : public DocsTest {
protected:
    void SetUp() override {
        DocsTest::SetUp();
        document = app->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
        view = document->GetFirstQZView();
        ASSERT_NE(view, nullptr);
        view->Activate();
    }

    WQZDoc* document = nullptr;
    WQZView* view = nullptr;
};
