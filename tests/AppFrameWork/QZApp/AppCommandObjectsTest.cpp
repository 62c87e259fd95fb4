#include "AppFrameWork/Commands/ToolbarCommands.h"
#include "AppFrameWork/QZApp/AppTestFixture.h"

namespace {

using AppCommandObjectsTest = AppTest;

TEST_F(AppCommandObjectsTest, EachCommandObjectIsMadeOnceAndKept) {
    WQZApp& app = CreateApp();
    IQZToolbarCommands* toolbar = app.GetToolbarCommands();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(app.GetToolbarCommands(), toolbar);
}

}  // namespace
