/*
 * Ties a registration to the life of a C++ object: each test registers a probe inside an inner
 * block, finds it there, and expects it gone once the block has ended.
 */
#include <gtest/gtest.h>

#include "AppFrameWork/Registrations/StaticControlType.h"
#include "AppFrameWork/Registrations/StaticWarning.h"
#include "Framework/Warnings/WarningManager.h"

namespace {

class ProbeControlType : public IControlFactoryFactory {
public:
    IControlFactory* Create(ControlFactoryArgument argument) override { return new IControlFactory(Name(), argument); }
    const wchar_t* Name() const override { return L"probeCtrl"; }
};

TEST(StaticRegistrationLifetimeTest, WarningLeavesWithItsObject) {
    {
        StaticWarning warning(L"ProbeWarning", L"930461c9-f7bb-44d5-a117-c8e01d0fe407");
        EXPECT_TRUE(Framework::WarningManager::IsRegistered(L"ProbeWarning"));
    }
    EXPECT_FALSE(Framework::WarningManager::IsRegistered(L"ProbeWarning"));
}

TEST(StaticRegistrationLifetimeTest, ControlTypeLeavesWithItsObject) {
    {
        StaticControlType<ProbeControlType> type;
        // Compares addresses: the registrar must hand out the very factory that the object holds,
        // which is why the entry must go when the object does.
        EXPECT_EQ(WControlTypeRegistrar::GetInstance().FindControlFactory(L"probeCtrl"), &type.Factory());
    }
    EXPECT_EQ(WControlTypeRegistrar::GetInstance().FindControlFactory(L"probeCtrl"), nullptr);
}

}  // namespace
