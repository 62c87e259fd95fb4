// An application in a frame data context with two blank documents (the
// second active) whose active layer holds one rectangle scaled by 2.
#pragma once

#include <memory>

#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "Binding/DataSourceRegistrar.h"
#include "Framework/DataContext.h"
#include "platform/DocEngine/SampleDrawing.h"

// Fixture that builds the application through a data source registered in a frame context, as a
// frame would, and keeps pointers to what it made. A derived SetUp must call this one before it
// uses them.
class DocumentInFrame : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        // Gives the startup information a known command line with just the program name; TearDown
        // reloads it so later tests do not inherit it.
        ApplicationInfo::AppStartup::GetInstance().Parse({L"qzcore"});
        frame = std::make_unique<Framework::DataContext>(L"frame", L"frame,root", nullptr);
        IDataSource* appSource = IDataSourceRegistrar::GetInstance().CreateDataSource(L"AppDS", frame.get());
        ASSERT_NE(appSource, nullptr);
        frame->AddDataSource(appSource);
        application = dynamic_cast<WQZApp*>(appSource->GetDataSourceBase());
        ASSERT_NE(application, nullptr);
        other = application->CreateBlankDocument();
        document = application->CreateBlankDocument();
        ASSERT_NE(document, nullptr);
        CDrawModel& model = *document->GetDrawModel();
        model.BeginChanges();
        NodeData rectangle = SampleDrawing::Rectangle(0, 0, 10, 10);
        // The geometry stays 10 x 10 and the matrix doubles it, so code that ignores the matrix
        // gets 10 where 20 is right.
        rectangle.matrix = MATRIX::Scaling(2, 2);
        box = model.CreateNode(model.GetActiveLayer(), rectangle);
        model.EndChanges();
        application->SetActiveDocument(document);
    }
    void TearDown() override {
        // The frame context goes before the base fixture is torn down, while what the base set up
        // still exists.
        frame.reset();
        AppTest::TearDown();
        ApplicationInfo::AppStartup::GetInstance().Reload();
    }

    std::unique_ptr<Framework::DataContext> frame;
    WQZApp* application = nullptr;
    WQZDoc* document = nullptr;
    WQZDoc* other = nullptr;
    WNodeHandle box;
};
