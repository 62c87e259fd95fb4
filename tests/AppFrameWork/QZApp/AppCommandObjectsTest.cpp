#include "AppFrameWork/Commands/ToolbarCommands.h"
#include "AppFrameWork/QZApp/AppTestFixture.h"

namespace {

using AppCommandObjectsTest = AppTest;

TEST_F(AppCommandObjectsTest, EachCommandObjectIsMadeOnceAndKept) {
    WQZApp& app = CreateApp();
    IQZToolbarCommands* toolbar = app.GetToolbarCommands();
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(app.GetToolbarCommands(), toolbar);
    const void* made[] = {app.GetDockerCommands(), app.GetCradletCommands(), app.GetRollOverCommands(),
                          app.GetTextCommands()};
    const void* again[] = {app.GetDockerCommands(), app.GetCradletCommands(), app.GetRollOverCommands(),
                           app.GetTextCommands()};
    for (size_t i = 0; i < std::size(made); ++i) {
        EXPECT_NE(made[i], nullptr);
        EXPECT_EQ(made[i], again[i]);
    }
}

}  // namespace
