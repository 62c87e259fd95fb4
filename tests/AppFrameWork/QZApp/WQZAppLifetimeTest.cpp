/*
 * Checks what exists before, during and after the life of the application object: the global
 * pointer, the registered data source factory, the timer and the recent value lists. The
 * application is created through the fixture, and the factory is then expected to find that same
 * object instead of making another.
 */
#include "AppFrameWork/QZApp/AppTestFixture.h"
#include "AppFrameWork/QZApp/AppMembers.h"
#include "Binding/DataSourceFactory.h"

using WQZAppLifetime = AppTest;

TEST_F(WQZAppLifetime, GetIsNullBeforeConstructionAndAfterDestruction) {
    EXPECT_EQ(WQZApp::Get(), nullptr);
    WQZApp& made = CreateApp();
    EXPECT_EQ(WQZApp::Get(), &made);
    EXPECT_EQ(&WQZApp::Instance(), &WQZApp::Instance());
    DestroyApp();
    // Destruction must clear the pointer, or later callers would reach a freed object.
    EXPECT_EQ(WQZApp::Get(), nullptr);
}

TEST_F(WQZAppLifetime, TheRegistrarKnowsTheFactoryAsAppDSInTheFrameContext) {
    // No application is created in this test, so the factory has to be registered independently of
    // one.
    IDataSourceFactory* factory = IDataSourceRegistrar::GetInstance().FindFactory(L"AppDS");
    ASSERT_NE(factory, nullptr);
    EXPECT_STREQ(factory->GetName(), L"AppDS");
    EXPECT_STREQ(factory->GetContextName(), L"frame");
}

TEST_F(WQZAppLifetime, ASecondRequestFindsTheSameApplication) {
    WQZApp& made = CreateApp();
    IDataSourceFactory* factory = IDataSourceRegistrar::GetInstance().FindFactory(L"AppDS");
    ASSERT_NE(factory, nullptr);
    // The provider is the fixture's own, and the pointer comparison rules out a second instance.
    EXPECT_EQ(dynamic_cast<WQZApp*>(factory->GetExisting(&provider)), &made);
    EXPECT_EQ(made.GetDataSourceName(), L"AppDS");
}

TEST_F(WQZAppLifetime, ConstructionStartsTheSixtySecondTimerWithTheBackupTick) {
    WQZApp& made = CreateApp();
    EXPECT_TRUE(made.GetApplicationTimer().IsRunning());
    // The period is in milliseconds, so 60000 is sixty seconds.
    EXPECT_EQ(made.GetApplicationTimer().Period(), 60000u);
    EXPECT_EQ(made.GetApplicationTimer().SubscriberCount(), 1u);
}

TEST_F(WQZAppLifetime, ConstructionCreatesTheFiveRecentValueLists) {
    WQZApp& made = CreateApp();
    struct Expected {
        const wchar_t* section;
        const wchar_t* list;
        int capacity;
    };
    // The position in this table is the index passed to GetFileList, so reordering the lists would
    // break code that asks for them by number. Four of them share a section and differ by list
    // name, and UrlPath holds 5 entries where the others hold 10.
    const Expected expected[] = {{L"Search Tool", L"FileName", 10},
                                 {L"Internet Toolbar Settings", L"UrlPath", 5},
                                 {L"Internet Toolbar Settings", L"TargetFrame", 10},
                                 {L"Internet Toolbar Settings", L"AlternateText", 10},
                                 {L"Internet Toolbar Settings", L"SoundFile", 10}};
    for (int i = 0; i < 5; ++i) {
        CFRWFileList* list = made.GetFileList(i);
        // A missing list ends the test here, before the pointer is used.
        ASSERT_NE(list, nullptr) << i;
        EXPECT_EQ(list->Section(), expected[i].section);
        EXPECT_EQ(list->ListName(), expected[i].list);
        EXPECT_EQ(list->Capacity(), expected[i].capacity);
        EXPECT_EQ(list->Flags(), 1);
    }
    // Valid indexes are 0 to 4; the first one past the end gives null.
    EXPECT_EQ(made.GetFileList(5), nullptr);
}
