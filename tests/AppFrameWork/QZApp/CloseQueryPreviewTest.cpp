#include "AppFrameWork/QZApp/DocsTestFixture.h"
#include "AppFrameWork/QZApp/StartupCallbacks.h"
#include "Framework/DataContext.h"
#include "datasources/DataSourcePropertyTable.h"

namespace {

// The print user interface's data source as the close query sees it.
class FakePrintDataSource : public DataSource<FakePrintDataSource> {
public:
    FakePrintDataSource() {
        AddPostConstructCallback([this] {
            DataSourcePropertyTable::RegisterIntAccessors(
                Table(), L"FramePanelsPrintPreview",
                Binding::Getter<int>::FromMember(this, &FakePrintDataSource::GetPreview));
            DataSourcePropertyTable::RegisterCommand(Table(), L"EndPrintPreviewSession", this,
                                                     &FakePrintDataSource::EndSession);
        });
        SetDataSourceName(L"PrintDataSource");
    }
    int GetPreview() { return preview; }
    void EndSession() {
        preview = 0;
        ++ended;
    }
    int preview = 1;
    int ended = 0;
};

// A template source answering the "OnNewFromTemplate" command.
class FakeTemplateSource : public DataSource<FakeTemplateSource> {
public:
    FakeTemplateSource() {
        AddPostConstructCallback([this] {
            DataSourcePropertyTable::RegisterCommand(Table(), L"OnNewFromTemplate", this, &FakeTemplateSource::Run);
        });
        SetDataSourceName(L"NewFromTemplateDS");
    }
    void Run() { ++runs; }
    int runs = 0;
};

class CloseQueryInFrame : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        ApplicationInfo::AppStartup::GetInstance().Parse({L"qzcore"});
        frame = std::make_unique<Framework::DataContext>(L"frame", L"frame,root", nullptr);
        IDataSource* appSource = IDataSourceRegistrar::GetInstance().CreateDataSource(L"AppDS", frame.get());
        ASSERT_NE(appSource, nullptr);
        frame->AddDataSource(appSource);
        inFrame = dynamic_cast<WQZApp*>(appSource->GetDataSourceBase());
        print = Add(new FakePrintDataSource());
        templates = Add(new FakeTemplateSource());
    }
    void TearDown() override {
        frame.reset();
        AppTest::TearDown();
        ApplicationInfo::AppStartup::GetInstance().Reload();
    }
    template <typename T>
    T* Add(T* source) {
        source->RunPostConstruct();
        frame->AddDataSource(source);
        return source;
    }

    std::unique_ptr<Framework::DataContext> frame;
    WQZApp* inFrame = nullptr;
    FakePrintDataSource* print = nullptr;
    FakeTemplateSource* templates = nullptr;
};

}  // namespace

TEST_F(CloseQueryInFrame, ARequestDuringPrintPreviewEndsThePreviewAndTheSecondCloses) {
    ASSERT_NE(inFrame, nullptr);
    inFrame->CreateBlankDocument();
    EXPECT_FALSE(inFrame->QueryCloseApplication(false));
    EXPECT_EQ(print->ended, 1);
    EXPECT_EQ(inFrame->GetDocumentList().size(), 1u);
    EXPECT_TRUE(inFrame->QueryCloseApplication(false));
    EXPECT_EQ(print->ended, 1);
    EXPECT_TRUE(inFrame->GetDocumentList().empty());
}

TEST_F(CloseQueryInFrame, TheTemplateActionRunsTheTemplateSourcesCommand) {
    ASSERT_NE(inFrame, nullptr);
    inFrame->RunInitialAction(4, L"", {});
    EXPECT_EQ(templates->runs, 1);
}

TEST_F(CloseQueryInFrame, ADocumentIsTheDataSourceOfItsOwnContextUntilItCloses) {
    ASSERT_NE(inFrame, nullptr);
    WQZDoc* document = inFrame->CreateBlankDocument();
    ASSERT_NE(document, nullptr);
    IDataContext* own = document->GetOwnDataContext();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->GetName(), L"WQZDoc");
    EXPECT_EQ(own->FindDataSource(L"WQZDoc"), static_cast<IDataSource*>(document));
    EXPECT_EQ(own->FindDataSource(L"PrintDataSource"), static_cast<IDataSource*>(print));
    document->Close(0);
    EXPECT_TRUE(inFrame->GetDocumentList().empty());
    EXPECT_EQ(inFrame->GetActiveDocument(), nullptr);
}

TEST_F(CloseQueryInFrame, DocumentsStillOpenGoWithTheFrame) {
    ASSERT_NE(inFrame, nullptr);
    inFrame->CreateBlankDocument();
    inFrame->CreateBlankDocument();
    frame.reset();  // destroys the documents' contexts, then the application
}

TEST_F(CloseQueryInFrame, ThePrintPreviewCallbackEndsThePreviewThenLetsTheApplicationClose) {
    ASSERT_NE(inFrame, nullptr);
    StartupRecord record;
    FillStartupCallbacks(record);
    EXPECT_FALSE(record.printPreview(false));
    EXPECT_EQ(print->ended, 1);
    EXPECT_TRUE(record.printPreview(false));
    EXPECT_EQ(print->ended, 1);
}

TEST_F(CloseQueryInFrame, AContextsDocumentIsTheDocumentDataSourceVisibleFromIt) {
    ASSERT_NE(inFrame, nullptr);
    WQZDoc* first = inFrame->CreateBlankDocument();
    WQZDoc* second = inFrame->CreateBlankDocument();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(inFrame->GetDocumentOfContext(first->GetOwnDataContext()), static_cast<CDrawlibDoc*>(first));
    EXPECT_EQ(inFrame->GetDocumentOfContext(second->GetOwnDataContext()), static_cast<CDrawlibDoc*>(second));
    EXPECT_EQ(inFrame->GetDocumentOfContext(frame.get()), nullptr);
    EXPECT_EQ(inFrame->GetDocumentOfContext(nullptr), inFrame->GetActiveDocument());
}
