// An application with no document until the test opens one, shown in a view
// (without a window) that becomes the active view.
#pragma once

#include <memory>

#include "AppFrameWork/QZApp/AppTestFixture.h"
#include "AppFrameWork/QZDoc2/WQZDoc.h"
#include "AppFrameWork/QZView/WQZView.h"

class OptionalDocumentTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        CreateApp();
    }
    void TearDown() override {
        if (document) {
            app->SetActiveView(nullptr);
            view.reset();
            app->RemoveDocument(document);
            delete document;
        }
        AppTest::TearDown();
    }
    void OpenDocument() {
        document = new WQZDoc();
        ASSERT_TRUE(document->OnNewDocument());
        app->AddDocument(document);
        view = std::make_unique<WQZView>(document);
        app->SetActiveView(view.get());
    }

    WQZDoc* document = nullptr;
    std::unique_ptr<WQZView> view;
};
