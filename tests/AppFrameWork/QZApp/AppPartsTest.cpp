#include <gtest/gtest.h>

#include "AppFrameWork/QZApp/AppComponents.h"
#include "AppFrameWork/QZApp/AppLazyServices.h"
#include "TempHome.h"

namespace {

TEST(AppLazyServicesTest, EachServiceIsMadeOnFirstRequestAndKept) {
    AppLazyServices services;
    const void* clipboard = &services.ClipboardManager();
    const void* box = &services.SelectionBoxExtension();
    const void* listener = &services.SelectionDisplayListener();
    EXPECT_EQ(&services.ClipboardManager(), clipboard);
    EXPECT_EQ(&services.SelectionBoxExtension(), box);
    EXPECT_EQ(&services.SelectionDisplayListener(), listener);
}

TEST(AppComponentsTest, AddOnsReloadIntoANewManagerAndKeepTheirExtensionManager) {
    TempHome home;
    AppComponents components;
    EXPECT_TRUE(components.LoadAddons(false));
    const void* first = components.Addons();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(components.ExtensionManager(), nullptr);  // no application interface: none

    // The new manager is made while the old one still lives, so the two differ.
    ASSERT_TRUE(components.LoadAddons(true));
    EXPECT_NE(components.Addons(), first);
    const auto extensions = components.ExtensionManager();
    ASSERT_NE(extensions, nullptr);
    ASSERT_TRUE(components.LoadAddons(true));
    EXPECT_EQ(components.ExtensionManager(), extensions);

    // Without a core manager nothing is connected.
    components.ConnectInterfaces();
    EXPECT_EQ(components.CoreInterface(), nullptr);
    EXPECT_EQ(components.AddonInterface(), nullptr);

    components.Unload();
    EXPECT_EQ(components.Addons(), nullptr);
    EXPECT_EQ(components.Core(), nullptr);
    EXPECT_EQ(components.ExtensionManager(), extensions);  // it goes on its own
    components.ReleaseExtensionManager();
    EXPECT_EQ(components.ExtensionManager(), nullptr);
}

}  // namespace
