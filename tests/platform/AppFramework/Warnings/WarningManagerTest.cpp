#include <gtest/gtest.h>

#include "Framework/Warnings/WarningManager.h"

namespace {

using Framework::WarningManager;

TEST(WarningManagerTest, RegistrationIsCountedAndUndone) {
    EXPECT_TRUE(WarningManager::Register(L"TestWarningCounted", L"", false));
    EXPECT_TRUE(WarningManager::Register(L"TestWarningCounted", L"ignored", true));
    EXPECT_TRUE(WarningManager::Unregister(L"TestWarningCounted"));
    EXPECT_TRUE(WarningManager::IsRegistered(L"TestWarningCounted"));
    EXPECT_TRUE(WarningManager::Unregister(L"TestWarningCounted"));
    EXPECT_FALSE(WarningManager::IsRegistered(L"TestWarningCounted"));
    EXPECT_FALSE(WarningManager::Unregister(L"TestWarningCounted"));
}

TEST(WarningManagerTest, EnabledUntilTurnedOff) {
    WarningManager::Register(L"TestWarningShown", L"", false);
    EXPECT_TRUE(WarningManager::GetWarningEnabled(L"TestWarningShown"));
    WarningManager::SetWarningEnabled(L"TestWarningShown", false);
    EXPECT_FALSE(WarningManager::GetWarningEnabled(L"TestWarningShown"));
    WarningManager::SetWarningEnabled(L"TestWarningShown", true);
    EXPECT_TRUE(WarningManager::GetWarningEnabled(L"TestWarningShown"));
    EXPECT_TRUE(WarningManager::GetWarningEnabled(L"NeverRegistered"));
    WarningManager::Unregister(L"TestWarningShown");
}

TEST(WarningManagerTest, EmptyNameIsRefused) {
    EXPECT_FALSE(WarningManager::Register(L"", L"", false));
    EXPECT_FALSE(WarningManager::Register(nullptr, L"", false));
}

}  // namespace
