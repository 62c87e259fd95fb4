/*
 * Runs the launcher twice in one temporary home, so what the second run reads can only have come
 * from what the first left on disk. Both runs go through one lambda that rewrites the script,
 * appends quit and expects exit code 0.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "LauncherRun.h"
#include "platform/Utilities/TempHome.h"

namespace {

TEST(SnapSettingsLauncher, TheConsoleReachesTheSettingsPageAndTheNextStartReadsItsValues) {
    TempHome home;
    const std::string script = home.Path() + "/script.qzs";
    auto run = [&](const std::string& lines) {
        std::ofstream(script) << lines << "quit\n";
        int exitCode = -1;
        const std::string output = RunLauncherIn(home.Path(), "--strict --script '" + script + "'", &exitCode);
        EXPECT_EQ(exitCode, 0) << output;
        return output;
    };
    EXPECT_EQ(run("SnapToObjectsSettingsDS set GravityOn 0\n"
                  "SnapToObjectsSettingsDS set GravityRadius 12.5\n"
                  "SnapToObjectsSettingsDS get GravityOnCaption\n"),
              "SnapToObjectsSettingsDS.GravityOnCaption = Snap to objects\n");
    // A new process: 12.5 set before comes back as 13, a whole number.
    EXPECT_EQ(run("SnapToObjectsSettingsDS get GravityOn\n"
                  "SnapToObjectsSettingsDS get GravityRadius\n"),
              "SnapToObjectsSettingsDS.GravityOn = 0\nSnapToObjectsSettingsDS.GravityRadius = 13\n");
}

}  // namespace
